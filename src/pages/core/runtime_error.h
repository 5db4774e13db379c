#pragma once
#include <QCoreApplication>
#include <QString>
#include <stdexcept>

namespace gp {

// The one error type that stops an event handler. It carries a message that
// names the cause; the handler boundary (RunHandler) shows it and goes on.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const QString& message);
    // `reason` is the cause alone, for a message of the caller's own:
    // "Permission denied" where the message names the file too.
    RuntimeError(const QString& message, const QString& reason);
    QString message() const { return message_; }
    QString reason() const { return reason_.isEmpty() ? message_ : reason_; }

    static RuntimeError Overflow();
    static RuntimeError DivisionByZero();
    static RuntimeError TypeMismatch();

private:
    QString message_;
    QString reason_;
};

// A fault of the printer or of the print service. It stops the handler as a
// run-time error does, but the user reads it as printer trouble: the message
// names the printer and says what to do, under the title "Printer".
class PrinterFault : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

// The title of the messages about the printer, in the language in force.
inline QString PrinterTitle() { return QCoreApplication::translate("Messages", "Printer"); }

} // namespace gp
