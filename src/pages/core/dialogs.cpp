/*
 * Sends each box request to the first taker: the test hook, then the box the windows installed,
 * then a fixed answer. The hooks and boxes are shared by the whole program and stay until
 * replaced; setting an empty hook brings the installed box back.
 */
#include "pages/core/dialogs.h"

#include <QDebug>

namespace gp {

namespace {
MsgBoxHook msgHook;
InputBoxHook inputHook;
SaveFileBoxHook saveHook;
DialogBoxes system;
} // namespace

void SetMsgBoxHook(const MsgBoxHook& hook) { msgHook = hook; }
void SetInputBoxHook(const InputBoxHook& hook) { inputHook = hook; }
void SetSaveFileBoxHook(const SaveFileBoxHook& hook) { saveHook = hook; }
void InstallDialogBoxes(DialogBoxes boxes) { system = std::move(boxes); }

int MsgBox(const QString& prompt, int buttons, const QString& title) {
    if (msgHook) return msgHook(prompt, buttons, title);
    if (system.msgBox) return system.msgBox(prompt, buttons, title);
    qWarning().noquote() << (title.isEmpty() ? kProgramTitle : title) << ":" << prompt;
    // The mask drops the icon bit, so kCritical alone (16) counts as kOkOnly and answers kOk;
    // kYesNo answers kCancel.
    return (buttons & 7) == kOkOnly ? kOk : kCancel;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, int xpos, int ypos) {
    if (inputHook) return inputHook(prompt, title, defaultText, xpos, ypos);
    if (system.inputBox) return system.inputBox(prompt, title, defaultText, xpos, ypos);
    // The same empty text as a Cancel, so callers need no extra case.
    return {};
}

QString SaveFileBox(const QString& title, const QString& suggested, const QString& suffix) {
    if (saveHook) return saveHook(title, suggested, suffix);
    if (system.saveFileBox) return system.saveFileBox(title, suggested, suffix);
    return {};
}

} // namespace gp
