/*
 * Fills in the run-time error's texts, keeping each message both as UTF-8 for what() and as a
 * QString for message().
 */
#include "pages/core/runtime_error.h"
#include "pages/core/messages.h"

namespace gp {

// With reason_ left empty, reason() falls back to the whole message, as for the three named errors
// below.
RuntimeError::RuntimeError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

RuntimeError::RuntimeError(const QString& message, const QString& reason)
    : std::runtime_error(message.toStdString()), message_(message), reason_(reason) {}

RuntimeError RuntimeError::Overflow() { return RuntimeError(Messages::tr("Overflow")); }
RuntimeError RuntimeError::DivisionByZero() { return RuntimeError(Messages::tr("Division by zero")); }
RuntimeError RuntimeError::TypeMismatch() { return RuntimeError(Messages::tr("Type mismatch")); }

} // namespace gp
