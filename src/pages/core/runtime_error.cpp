#include "pages/core/runtime_error.h"

namespace gp {

RuntimeError::RuntimeError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

RuntimeError::RuntimeError(const QString& message, const QString& reason)
    : std::runtime_error(message.toStdString()), message_(message), reason_(reason) {}

RuntimeError RuntimeError::Overflow() { return RuntimeError(QStringLiteral("Overflow")); }
RuntimeError RuntimeError::DivisionByZero() { return RuntimeError(QStringLiteral("Division by zero")); }
RuntimeError RuntimeError::TypeMismatch() { return RuntimeError(QStringLiteral("Type mismatch")); }

} // namespace gp
