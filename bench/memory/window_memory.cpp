// Memory of the windows: the peak after opening every window once, beside
// an empty Qt window in a process of its own, and the resident size while
// every window is opened and closed again and again.
//
//   DISPLAY=:N build/window_memory [rounds]
//
// Each figure comes from a fresh child process of this program, so one
// measurement cannot inherit another's heap.
#include "pages/core/dialogs.h"
#include "ui/forms/form.h"
#include "ui/menu/activities.h"
#include "ui/menu/frmGrids.h"
#include "ui/forms/program_style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QThread>

#include <cstdio>

namespace {

long statusKb(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(qsizetype(strlen(key))).trimmed().split(' ').at(0).toLong();
    return -1;
}

// Lets the windows show and paint, as a user's pause would.
void pump(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

QWidget* openWindow(QWidget& menu) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &menu && w->isVisible() && dynamic_cast<gp::Form*>(w)) return w;
    return nullptr;
}

int child(const QString& mode, int rounds) {
    gp::SetMsgBoxHook([](const QString&, int, const QString&) { return int(gp::kOk); });
    gp::SetInputBoxHook([](const QString&, const QString&, const QString& d, int, int) { return d; });
    if (mode == QLatin1String("empty")) {
        QWidget w;
        w.resize(400, 300);
        w.show();
        pump(1000);
        std::printf("%ld\n", statusKb("VmHWM:"));
        return 0;
    }
    auto& menu = gp::Instance<gp::frmGrids>();
    menu.show();
    pump(300);
    for (int r = 0; r < rounds; ++r) {
        for (const gp::Activity& a : gp::Activities()) {
            menu.ActivityButton(a.button)->click();
            pump(40);
            if (QWidget* w = openWindow(menu)) {
                if (mode == QLatin1String("once")) w->hide();  // Exit: the window stays loaded
                else w->close();                             // the close box unloads it
            }
            pump(20);
        }
        if (mode == QLatin1String("cycle")) std::printf("%ld\n", statusKb("VmRSS:"));
    }
    if (mode == QLatin1String("once")) std::printf("%ld\n", statusKb("VmHWM:"));
    return 0;
}

QList<long> run(const QString& self, const QStringList& args) {
    QProcess p;
    p.start(self, args);
    p.waitForFinished(600000);
    QList<long> out;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty()) out << line.trimmed().toLong();
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    gp::UseProgramStyle();
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args.at(1) == QLatin1String("--child")) return child(args.at(2), args.value(3, "1").toInt());
    const int rounds = args.size() >= 2 ? args.at(1).toInt() : 50;
    const QString self = QCoreApplication::applicationFilePath();

    const QList<long> empty = run(self, {"--child", "empty"});
    const QList<long> once = run(self, {"--child", "once"});
    const QList<long> cycle = run(self, {"--child", "cycle", QString::number(rounds)});
    if (empty.isEmpty() || once.isEmpty() || cycle.size() < 2) {
        std::fprintf(stderr, "a measuring run failed\n");
        return 1;
    }
    std::printf("peak, an empty Qt window:            %7.1f MB\n", empty.at(0) / 1024.0);
    std::printf("peak, every window opened once:      %7.1f MB (%.2fx)\n", once.at(0) / 1024.0,
                double(once.at(0)) / empty.at(0));
    const int n = int(cycle.size());
    std::printf("resident, open and close all, round 1 and %d: %.1f and %.1f MB, %.3f MB a round\n", n,
                cycle.first() / 1024.0, cycle.last() / 1024.0, (cycle.last() - cycle.first()) / 1024.0 / (n - 1));
    return 0;
}
