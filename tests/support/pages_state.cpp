#include "between_tests.h"

#include "platform/busy.h"
#include "platform/dialogs.h"
#include "platform/random.h"

namespace support {

void ResetPagesState() {
    gp::SetMsgBoxHook(nullptr);
    gp::SetInputBoxHook(nullptr);
    gp::SetSaveFileBoxHook(nullptr);
    gp::SetTimerHook(nullptr);
    gp::SetBusyClock(nullptr);
    gp::ResetRandom();
}

} // namespace support
