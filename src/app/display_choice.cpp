#include "app/display_choice.h"

#include "pages/core/messages.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

#include <dlfcn.h>
#include <memory>

namespace gp {

namespace {

// The client libraries are loaded only to ask, so that the program links
// against neither: each is there wherever its Qt platform plugin is.
class Library {
public:
    explicit Library(const char* name) : handle_(::dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}
    ~Library() {
        if (handle_) ::dlclose(handle_);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    template <typename Fn>
    Fn get(const char* symbol) const {
        return handle_ ? reinterpret_cast<Fn>(::dlsym(handle_, symbol)) : nullptr;
    }

private:
    void* handle_;
};

// The connection, or null when the X display does not answer.
std::shared_ptr<void> xConnection() {
    const auto xcb = std::make_shared<Library>("libxcb.so.1");
    const auto connect = xcb->get<void* (*)(const char*, int*)>("xcb_connect");
    const auto hasError = xcb->get<int (*)(void*)>("xcb_connection_has_error");
    const auto disconnect = xcb->get<void (*)(void*)>("xcb_disconnect");
    if (!connect || !hasError || !disconnect) return nullptr;
    // A failed connection is an error object, never null, freed alike.
    void* conn = connect(nullptr, nullptr);
    if (!conn) return nullptr;
    if (hasError(conn) != 0) {
        disconnect(conn);
        return nullptr;
    }
    return std::shared_ptr<void>(conn, [xcb, disconnect](void* c) { disconnect(c); });
}

bool waylandAnswers() {
    // A socket handed down as a descriptor can be taken only once: it is
    // Qt's to take.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) return true;
    // A socket named relative to a runtime folder that is not set: nothing
    // to ask (libwayland would only complain of the folder).
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && !qEnvironmentVariable("WAYLAND_DISPLAY").startsWith('/'))
        return false;
    const Library wl("libwayland-client.so.0");
    const auto connect = wl.get<void* (*)(const char*)>("wl_display_connect");
    const auto disconnect = wl.get<void (*)(void*)>("wl_display_disconnect");
    if (!connect || !disconnect) return false;
    void* display = connect(nullptr);
    if (display) disconnect(display);
    return display != nullptr;
}

// Qt's platform plugin for `prefix` (libqxcb, libqwayland-*) is installed
// where Qt looks for plugins.
bool pluginInstalled(const QString& prefix) {
    QStringList dirs;
    for (const QString& d : qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        dirs << d + QStringLiteral("/platforms");
    const QString platformDir = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!platformDir.isEmpty()) dirs << platformDir;
    dirs << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    for (const QString& d : dirs)
        if (!QDir(d).entryList({prefix + QStringLiteral("*.so")}, QDir::Files).isEmpty()) return true;
    return false;
}

struct Probe {
    std::shared_ptr<void> connection;  // X only
    bool named = false;
    bool answered = false;
    bool plugin = false;
    bool usable() const { return answered && plugin; }
};

Probe probeX() {
    Probe p;
    p.named = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (p.named) p.connection = xConnection();
    p.answered = p.connection != nullptr;
    p.plugin = pluginInstalled(QStringLiteral("libqxcb"));
    return p;
}

Probe probeWayland() {
    Probe p;
    p.named = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET");
    p.answered = p.named && waylandAnswers();
    p.plugin = pluginInstalled(QStringLiteral("libqwayland"));
    return p;
}

QString describe(const Probe& x, const Probe& wl) {
    QStringList said;
    if (!x.named && !wl.named) return Messages::tr("neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (x.named && !x.answered)
        said << Messages::tr("the X display %1 does not answer").arg(qEnvironmentVariable("DISPLAY"));
    else if (x.named && !x.plugin)
        said << Messages::tr("the X display answers, but Qt's X11 support (package libqt6gui6) is missing");
    if (wl.named && !wl.answered)
        said << Messages::tr("the Wayland display %1 does not answer").arg(qEnvironmentVariable("WAYLAND_DISPLAY"));
    else if (wl.named && !wl.plugin)
        said << Messages::tr("the Wayland display answers, but Qt's Wayland support (package qt6-wayland) is not installed");
    return said.join(QStringLiteral("; "));
}

} // namespace

DisplayChoice ChooseDisplay() {
    DisplayChoice c;
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (!asked.isEmpty()) {
        // Qt tries the platforms of a list in turn: one that can start is enough.
        // Those with no display to reach (offscreen, vnc, eglfs...) are trusted.
        for (const QByteArray& entry : asked.split(';')) {
            const qsizetype colon = entry.indexOf(':');
            const QByteArray name = (colon < 0 ? entry : entry.left(colon)).trimmed();
            if (name == "xcb") {
                const Probe x = probeX();
                c.usable = x.usable();
                c.held = x.connection;
            } else {
                c.usable = !name.startsWith("wayland") || probeWayland().usable();
            }
            if (c.usable) return c;
        }
        c.why = Messages::tr("QT_QPA_PLATFORM is %1, and %2")
                    .arg(QString::fromLocal8Bit(asked), describe(probeX(), probeWayland()));
        return c;
    }
    const Probe x = probeX();
    const Probe wl = probeWayland();
    c.usable = x.usable() || wl.usable();
    if (x.usable()) c.held = x.connection;
    if (!c.usable)
        c.why = describe(x, wl);
    else if (x.usable() != wl.usable())
        c.platform = x.usable() ? QByteArrayLiteral("xcb") : QByteArrayLiteral("wayland");
    return c;
}

} // namespace gp
