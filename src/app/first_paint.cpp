/*
 * Calls a function once after a window's first paint, using an event filter that belongs to the
 * window and deletes itself afterwards.
 */
#include "app/first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace gp {

namespace {

class FirstPaint : public QObject {
public:
    FirstPaint(QWidget& window, const std::function<void()>& then) : QObject(&window), then_(then) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            // Removed at once, so a second paint before the timer fires cannot schedule another
            // call.
            o->removeEventFilter(this);
            // The zero timer waits for the event loop, when this paint is over.
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

void AfterFirstPaint(QWidget& window, const std::function<void()>& then) { new FirstPaint(window, then); }

} // namespace gp
