#pragma once
#include <QByteArray>
#include <QString>

#include <memory>

namespace gp {

// The window system the program starts on, chosen before QApplication
// exists: Qt aborts when the platform it picks cannot start, so a display
// that is named but does not answer (a stale DISPLAY, a WAYLAND_DISPLAY
// with no compositor behind it, a compositor but no Qt Wayland support)
// is found here and said in the program's own words.
struct DisplayChoice {
    bool usable = false;
    // The QT_QPA_PLATFORM to set before QApplication; empty keeps Qt's own
    // choice (QT_QPA_PLATFORM given, or every display answers).
    QByteArray platform;
    QString why;  // when not usable: what was tried
    // The X connection the check made, to be let go once Qt has made its
    // own: an X server that has no other client (Xvfb) resets as the last
    // one leaves, and turns Qt away meanwhile.
    std::shared_ptr<void> held;
};

DisplayChoice ChooseDisplay();

} // namespace gp
