#pragma once
// The program's style: the system's own, drawing exactly as it does, with
// one thing put off until it is needed.

namespace gp {

// Wraps the application's current style. Call once the QApplication
// exists, before the first window is made.
void UseProgramStyle();

} // namespace gp
