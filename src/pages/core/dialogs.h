#pragma once
#include <QString>
#include <functional>

namespace gp {

// Button sets and answers of MsgBox.
enum MsgBoxButtons { kOkOnly = 0, kYesNoCancel = 3, kYesNo = 4, kCritical = 16 };
enum MsgBoxResult { kOk = 1, kCancel = 2, kYes = 6, kNo = 7 };

inline const QString kProgramTitle = QStringLiteral("Grid Pages");

// Modal message box; without a title it shows the program's title.
int MsgBox(const QString& prompt, int buttons = kOkOnly, const QString& title = {});

// Modal one-line entry with the default text preselected. xpos and ypos, in
// twips from the screen's top-left corner, place the box's top-left corner
// (negative: the system's place). The typed text, or "" on Cancel.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {},
                 int xpos = -1, int ypos = -1);

// Modal file box asking where to save a file; suggested is the name it
// starts on, and suffix (as "pdf") is added to a name typed without one,
// so that the box itself works with the name that will be written. It does
// not ask about replacing: its caller does. The chosen path, or "" on
// Cancel.
QString SaveFileBox(const QString& title, const QString& suggested, const QString& suffix);

// Tests answer the boxes themselves instead of showing them.
using MsgBoxHook = std::function<int(const QString& prompt, int buttons, const QString& title)>;
// The hook also learns where the box would stand (twips, negative: the system's place).
using InputBoxHook = std::function<QString(const QString& prompt, const QString& title, const QString& defaultText,
                                           int xpos, int ypos)>;
using SaveFileBoxHook = std::function<QString(const QString& title, const QString& suggested, const QString& suffix)>;
void SetMsgBoxHook(const MsgBoxHook& hook);
void SetSaveFileBoxHook(const SaveFileBoxHook& hook);
void SetInputBoxHook(const InputBoxHook& hook);

// The boxes as the program shows them; the windows install them. Without
// them a box is answered as if it was closed at once.
struct DialogBoxes {
    MsgBoxHook msgBox;
    InputBoxHook inputBox;
    SaveFileBoxHook saveFileBox;
};
void InstallDialogBoxes(DialogBoxes boxes);

} // namespace gp
