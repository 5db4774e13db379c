#pragma once
#include <functional>

namespace gp {

// Every event (a click, a change, a timer tick, a key, a mouse press)
// enters the program's code through here.
// Runs one event handler to completion. A RuntimeError, or any other
// exception (running out of memory among them), thrown inside it stops the
// handler, discards the printer page it left unfinished, is shown in a modal
// message box (a PrinterFault under the title "Printer": printer trouble,
// not a fault of the program), and the program goes on. Once the program is
// ending it runs nothing: this is the one place that decides so.
void RunHandler(const std::function<void()>& handler);

// Runs f once no handler is running any more: at once when none is, else
// when the outermost one has ended.
void AfterHandlers(const std::function<void()>& f);

} // namespace gp
