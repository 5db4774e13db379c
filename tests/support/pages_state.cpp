/*
 * Clears the dialog, timer and busy-clock hooks and resets the random state, so no test inherits
 * another's.
 */
#include "support/between_tests.h"

#include "pages/core/busy.h"
#include "pages/core/dialogs.h"
#include "pages/core/random.h"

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
