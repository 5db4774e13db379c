// Linked into the program for a test: when its window has painted (the
// first paint of any widget, and the rest of that pass), it prints what the
// process has mapped (/proc/self/maps) and ends.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

class PrintMapsAtFirstPaint : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!seen_ && e->type() == QEvent::Paint && o->isWidgetType()) {
            seen_ = true;
            // After the whole pass: the children paint in it too.
            QTimer::singleShot(0, [] {
                QFile maps(QStringLiteral("/proc/self/maps"));
                if (!maps.open(QIODevice::ReadOnly)) _exit(3);
                const QByteArray all = maps.readAll();
                std::fwrite(all.constData(), 1, size_t(all.size()), stdout);
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void watch() { QCoreApplication::instance()->installEventFilter(new PrintMapsAtFirstPaint); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)
