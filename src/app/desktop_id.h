#pragma once

class QGuiApplication;

namespace gp {

// The id of the installed desktop entry (io.github.gridpages.desktop) and
// its icon, which docks and task switchers match the program's windows to.
inline constexpr const char* kDesktopId = "io.github.gridpages";

// Before QApplication: the X11 instance name (the first half of WM_CLASS),
// which Qt reads from RESOURCE_NAME, unless the user set one.
void PrepareDesktopId();

// After it: the desktop file name Qt is given (the Wayland app id), and on
// X11 _GTK_APPLICATION_ID and _KDE_NET_WM_DESKTOP_FILE on every top-level
// window, which Qt 6.4 does not set.
void ApplyDesktopId(QGuiApplication& app);

} // namespace gp
