#include "ui/forms/event_boundary.h"

#include "pages/core/busy.h"
#include "pages/core/dialogs.h"
#include "pages/core/messages.h"
#include "pages/core/runtime_error.h"
#include "ui/forms/dialog_boxes.h"
#include "ui/forms/program_end.h"
#include "ui/forms/window_canvas.h"
#include "ui/printing/printer.h"
#include "ui/printing/service_wait.h"

#include <new>
#include <vector>

namespace gp {

namespace {
// However a handler ends, what it drew reaches its windows and the busy
// cursor goes, before any message about it shows.
struct HandlerBoundary {
    BusyScope busy;
    ~HandlerBoundary() {
        if (BusyScope::Depth() == 1) WindowCanvas::EndAllPainting();
    }
};

// The handler has stopped: an unfinished page must never come out under the
// next one, and the user learns why.
void Stopped(const QString& message, const QString& title = {}) {
    try {
        Printer().Abort();
    } catch (...) {
        // Nothing was left to throw away.
    }
    MsgBox(message, kCritical, title);
}

} // namespace

namespace {
std::vector<std::function<void()>> afterHandlers;

void runAfterHandlers() {
    while (BusyScope::Depth() == 0 && !afterHandlers.empty()) {
        std::function<void()> f = std::move(afterHandlers.front());
        afterHandlers.erase(afterHandlers.begin());
        f();
    }
}
} // namespace

void AfterHandlers(const std::function<void()>& f) {
    afterHandlers.push_back(f);
    runAfterHandlers();
}

void RunHandler(const std::function<void()>& handler) {
    // Once the program is ending, no handler runs any more.
    if (ProgramEnding()) return;
    InstallSystemDialogBoxes();
    // No fault may leave a handler into the event loop: that would end the
    // program.
    try {
        const HandlerBoundary boundary;
        handler();
    } catch (const WindowLeft&) {
        // The user closed the window the command waited in: it ends there,
        // and its page with it.
        try {
            Printer().Abort();
        } catch (...) {
            // Nothing was left to throw away.
        }
    } catch (const PrinterFault& e) {
        Stopped(e.message(), PrinterTitle());
    } catch (const RuntimeError& e) {
        Stopped(Messages::tr("Run-time error: %1").arg(e.message()));
    } catch (const std::bad_alloc&) {
        Stopped(Messages::tr("Out of memory: the command needed more memory than there is, and was stopped."));
    } catch (const std::exception& e) {
        Stopped(Messages::tr("Run-time error: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        Stopped(Messages::tr("Run-time error: an unexpected fault stopped the command."));
    }
    runAfterHandlers();
}

} // namespace gp
