#pragma once

namespace gp {

// Puts the program's own message, input and file boxes behind MsgBox,
// InputBox and SaveFileBox. Every window does so when it is made.
void InstallSystemDialogBoxes();

} // namespace gp
