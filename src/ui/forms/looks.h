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

} // namespace gp
