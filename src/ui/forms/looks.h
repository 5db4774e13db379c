#pragma once
#include "pages/core/color.h"

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace gp {

// Look of controls.
void SetBackground(QWidget* w, Color c);
void SetFont(QWidget* w, const QString& family, double points, bool bold = false);
void SetButtonFace(QPushButton* b, Color c);
// Breaks a button's caption into lines that fit its width, as classic
// buttons wrap their captions.
void WrapCaption(QPushButton* b);
// Steps a label's font down until its caption fits the label, rather than
// be cut off where the system's fonts run wider than the window was laid
// out for.
void ShrinkToFit(QLabel* l, double smallestPoints = 6);

// Whether the windows' texts are in another language than the one they
// were laid out for: then a text that would not fit its control takes a
// smaller font instead (FitTexts, as a window is first shown).
void SetTextsTranslated(bool translated);
bool TextsTranslated();
// Steps down the font of each caption of the window's controls (labels,
// buttons, check boxes, option buttons, frames) that does not fit its
// control, until it does; its place and size stay as designed.
void FitTexts(QWidget* window);

} // namespace gp
