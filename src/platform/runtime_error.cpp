#include "runtime_error.h"

#include "dialogs.h"
#include "printer.h"

namespace gp {

RuntimeError::RuntimeError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

RuntimeError RuntimeError::Overflow() { return RuntimeError(QStringLiteral("Overflow")); }
RuntimeError RuntimeError::DivisionByZero() { return RuntimeError(QStringLiteral("Division by zero")); }
RuntimeError RuntimeError::TypeMismatch() { return RuntimeError(QStringLiteral("Type mismatch")); }

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const RuntimeError& e) {
        // An unfinished page must never come out under the next one.
        Printer().Abort();
        MsgBox(QStringLiteral("Run-time error: ") + e.message(), 16);
    }
}

} // namespace gp
