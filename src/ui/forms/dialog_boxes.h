#pragma once
#include <functional>

class QDialog;

namespace gp {

// Puts the program's own message, input and file boxes behind MsgBox,
// InputBox and SaveFileBox. Every window does so when it is made.
void InstallSystemDialogBoxes();

// Shows a box of the program's own modally over the program and returns
// when it closes; with a hook (tests), the hook takes the shown box in hand
// instead of the user.
void RunModalBox(QDialog& box, const std::function<void()>& hook);

} // namespace gp
