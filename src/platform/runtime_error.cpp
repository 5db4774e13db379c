#include "runtime_error.h"

#include "busy.h"
#include "dialogs.h"
#include "form.h"
#include "printer.h"

namespace gp {

RuntimeError::RuntimeError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

RuntimeError RuntimeError::Overflow() { return RuntimeError(QStringLiteral("Overflow")); }
RuntimeError RuntimeError::DivisionByZero() { return RuntimeError(QStringLiteral("Division by zero")); }
RuntimeError RuntimeError::TypeMismatch() { return RuntimeError(QStringLiteral("Type mismatch")); }

namespace {
// However a handler ends, what it drew reaches its windows and the busy
// cursor goes, before any message about it shows.
struct HandlerBoundary {
    BusyScope busy;
    ~HandlerBoundary() {
        if (BusyScope::Depth() == 1) WindowCanvas::EndAllPainting();
    }
};
} // namespace

void RunHandler(const std::function<void()>& handler) {
    try {
        const HandlerBoundary boundary;
        handler();
    } catch (const RuntimeError& e) {
        // An unfinished page must never come out under the next one.
        Printer().Abort();
        MsgBox(QStringLiteral("Run-time error: ") + e.message(), 16);
    }
}

} // namespace gp
