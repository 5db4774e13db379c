/*
 * Moves blocking work to a second thread while the calling window thread turns a local event loop,
 * with an application-wide filter dropping most input. When the work ends or throws, the worker
 * queues a quit to that loop. The window thread then takes the filter off, joins the worker and
 * rethrows a stored exception. A counter marks the wait, so that a call made from inside the loop
 * runs its work directly.
 */
#include "ui/printing/service_wait.h"

#include "pages/core/busy.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcutEvent>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <exception>
#include <thread>

namespace gp {

namespace {

// A plain int will do for RunOffWindowThread, which touches it only once its thread test has
// passed.
int waiting = 0;

bool isExit(QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    return w && w->objectName() == QLatin1String("cmdExit");
}

// Lets through what leaves the window and holds back every other input.
// The windows themselves pass input on to their widgets, which decide.
class OnlyExitAnswered : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::Drop:
            return !qobject_cast<QWindow*>(o) && !isExit(o);
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return !qobject_cast<QWindow*>(o) && static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape;
        case QEvent::InputMethod:
            return !qobject_cast<QWindow*>(o);
        case QEvent::Shortcut:
            return !isExit(o) && static_cast<QShortcutEvent*>(e)->key() != QKeySequence(Qt::Key_Escape);
        default:
            return false;
        }
    }
};

} // namespace

bool WaitingOffWindowThread() { return waiting > 0; }

void RunOffWindowThread(const std::function<void()>& work) {
    QCoreApplication* app = QCoreApplication::instance();
    // The order matters: the thread test needs app, and waiting is read last, so another thread
    // does not get that far.
    if (!app || QThread::currentThread() != app->thread() || waiting > 0) {
        work();
        return;
    }
    std::exception_ptr failure;
    QEventLoop loop;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued, so work that finishes before exec() starts still ends the loop; a direct quit()
        // would come too early and be lost.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    {
        ++waiting;
        const BusyWait busy;
        OnlyExitAnswered filter;
        app->installEventFilter(&filter);
        loop.exec();
        app->removeEventFilter(&filter);
        --waiting;
    }
    // After the join the worker can no longer write to failure, so it can be read.
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

} // namespace gp
