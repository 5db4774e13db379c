// Linked into a program to end it as soon as its window has painted: the
// time a child takes from start to exit is then its start-up. Any widget's
// first paint counts: a window its children cover whole gets none itself.
// On request it first leaves what was there at that moment: the window's
// picture (FIRST_PAINT_SHOT=file, to hold a peer to the program's picture)
// or what the process has mapped (FIRST_PAINT_MAPS=1, on standard output).
// Never in a timed run.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!seen_ && e->type() == QEvent::Paint && o->isWidgetType()) {
            seen_ = true;
            // The children paint in the same pass; leave once it is over.
            QWidget* window = static_cast<QWidget*>(o)->window();
            QTimer::singleShot(0, [window] {
                const QString shot = qEnvironmentVariable("FIRST_PAINT_SHOT");
                if (!shot.isEmpty() && !window->grab().save(shot)) _exit(4);
                if (qEnvironmentVariableIsSet("FIRST_PAINT_MAPS")) {
                    QFile maps(QStringLiteral("/proc/self/maps"));
                    if (!maps.open(QIODevice::ReadOnly)) _exit(3);
                    const QByteArray all = maps.readAll();
                    std::fwrite(all.constData(), 1, size_t(all.size()), stdout);
                }
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void watch() { QCoreApplication::instance()->installEventFilter(new FirstPaint); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)
