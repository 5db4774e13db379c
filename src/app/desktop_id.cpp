/*
 * Gives the program's windows the id a desktop matches them by, in two steps around the making of
 * the application object. The first only fills an environment variable, so it must run before Qt
 * reads it. The second names the desktop file and, where X11 is in use and xcb was built in,
 * installs an application-wide event filter that writes the id on windows as they are created.
 */
#include "app/desktop_id.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#ifdef GRIDPAGES_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <cstdlib>
#include <cstring>
#endif

namespace gp {

namespace {

#ifdef GRIDPAGES_HAVE_XCB
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    // The 0 has the server make the atom if it is new, so XCB_ATOM_NONE comes back only when the
    // request fails.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// Sets the ids on each top-level window as its X11 window is made.
class X11Marker final : public QObject {
public:
    X11Marker(QObject* parent, xcb_connection_t* c) : QObject(parent), conn_(c) {
        utf8_ = atom(c, "UTF8_STRING");
        gtk_ = atom(c, "_GTK_APPLICATION_ID");
        kde_ = atom(c, "_KDE_NET_WM_DESKTOP_FILE");
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // A window whose surface is destroyed and made again has a new X11 window, so it is marked
        // again here.
        if (e->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(e)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated) {
            auto* w = qobject_cast<QWindow*>(o);
            if (w && w->isTopLevel() && utf8_ != XCB_ATOM_NONE) {
                const auto id = xcb_window_t(w->winId());
                for (const xcb_atom_t name : {gtk_, kde_})
                    if (name != XCB_ATOM_NONE)
                        xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, id, name, utf8_, 8,
                                            uint32_t(std::strlen(kDesktopId)), kDesktopId);
                // xcb only queues requests; this sends them now.
                xcb_flush(conn_);
            }
        }
        return false;
    }

private:
    // Borrowed from Qt, so not closed here.
    xcb_connection_t* conn_;
    xcb_atom_t utf8_ = XCB_ATOM_NONE, gtk_ = XCB_ATOM_NONE, kde_ = XCB_ATOM_NONE;
};
#endif

} // namespace

void PrepareDesktopId() {
    if (qEnvironmentVariableIsEmpty("RESOURCE_NAME")) qputenv("RESOURCE_NAME", kDesktopId);
}

void ApplyDesktopId(QGuiApplication& app) {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
#ifdef GRIDPAGES_HAVE_XCB
    // Null on other platforms, such as Wayland.
    if (auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t* c = x11->connection()) app.installEventFilter(new X11Marker(&app, c));
#else
    (void)app;
#endif
}

} // namespace gp
