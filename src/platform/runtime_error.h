#pragma once
#include <QString>
#include <functional>
#include <stdexcept>

namespace gp {

// The one error type that stops an event handler. It carries a message that
// names the cause; the handler boundary (RunHandler) shows it and goes on.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const QString& message);
    QString message() const { return message_; }

    static RuntimeError Overflow();
    static RuntimeError DivisionByZero();
    static RuntimeError TypeMismatch();

private:
    QString message_;
};

// Runs one event handler to completion. A RuntimeError, or any other
// exception (running out of memory among them), thrown inside it stops the
// handler, discards the printer page it left unfinished, is shown in a modal
// message box, and the program goes on.
void RunHandler(const std::function<void()>& handler);

} // namespace gp
