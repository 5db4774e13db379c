// Linked into a program to end it as soon as its window has painted: the
// time a child takes from start to exit is then its start-up. Any widget's
// first paint counts: a window its children cover whole gets none itself.
#include <QCoreApplication>
#include <QPixmap>
#include <QEvent>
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
                // On request, the window as it is then (to hold the peer to
                // the program's picture); never in a timed run.
                const QString shot = qEnvironmentVariable("FIRST_PAINT_SHOT");
                if (!shot.isEmpty() && !window->grab().save(shot)) _exit(4);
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
