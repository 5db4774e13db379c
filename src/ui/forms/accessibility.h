#pragma once

class QWidget;

namespace gp {

// What a screen reader learns of the program's own widgets: each window is
// a window (the menu) or a dialog (an activity shown over it), never a bare
// container, and a window's client area is a canvas once it is named as a
// drawing area. Installed once, by the first window.
void InstallAccessibility();
// A line or rectangle drawn behind the controls: a screen reader hears of it
// as a separator, which it passes over, not as an unnamed frame.
void MarkDecoration(QWidget* w);

} // namespace gp
