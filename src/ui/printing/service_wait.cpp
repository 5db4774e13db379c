#include "ui/printing/service_wait.h"

#include "pages/core/busy.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcutEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <exception>
#include <memory>
#include <mutex>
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

// One wait, shared by the window thread and the work's thread, which may
// outlive the wait when the window is left.
struct Wait {
    std::function<void()> work;
    std::exception_ptr failure;
    std::mutex m;
    QEventLoop* loop = nullptr;  // while the window thread waits for the work
    bool left = false, committed = false;
};

thread_local Wait* current = nullptr;
Wait* waitedOn = nullptr;  // the wait the window thread is in, if any

// The window a wait watches: the one the user works in.
QWidget* frontWindow() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

// Ends the wait when the watched window goes.
class WatchWindow : public QObject {
public:
    WatchWindow(QWidget* window, QEventLoop& loop) : window_(window), loop_(loop) {
        if (window) window->installEventFilter(this);
    }
    bool left() const { return watched_ && (!window_ || !window_->isVisible()); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == window_ && (e->type() == QEvent::Hide || e->type() == QEvent::Close)) {
            // Closing may still be refused; the window is left once it has gone.
            QTimer::singleShot(0, this, [this] {
                if (left()) loop_.quit();
            });
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    const bool watched_ = !window_.isNull();
    QEventLoop& loop_;
};

} // namespace

bool CommitOffWindowThread() {
    Wait* w = current;
    if (!w) return true;
    const std::lock_guard<std::mutex> lock(w->m);
    if (w->left) return false;
    w->committed = true;
    return true;
}

bool WaitingOffWindowThread() { return waiting > 0; }

bool WaitedWorkCommitted() {
    if (!waitedOn) return false;
    const std::lock_guard<std::mutex> lock(waitedOn->m);
    return waitedOn->committed;
}

void RunOffWindowThread(std::function<void()> work) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread() || waiting > 0) {
        work();
        return;
    }
    auto wait = std::make_shared<Wait>();
    wait->work = std::move(work);
    QEventLoop loop;
    wait->loop = &loop;
    std::thread worker([wait] {
        current = wait.get();
        try {
            wait->work();
        } catch (...) {
            wait->failure = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(wait->m);
        if (wait->loop) QMetaObject::invokeMethod(wait->loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    bool left = false;
    {
        ++waiting;
        waitedOn = wait.get();
        const BusyWait busy;
        OnlyExitAnswered filter;
        const WatchWindow watch(frontWindow(), loop);
        app->installEventFilter(&filter);
        loop.exec();
        app->removeEventFilter(&filter);
        waitedOn = nullptr;
        --waiting;
        left = watch.left();
    }
    bool underWay = false;
    {
        const std::lock_guard<std::mutex> lock(wait->m);
        wait->loop = nullptr;
        wait->left = left;
        underWay = wait->committed;
    }
    if (left) {
        // The work ends within its own time limit; nobody waits for it.
        worker.detach();
        throw WindowLeft{underWay};
    }
    worker.join();
    if (wait->failure) std::rethrow_exception(wait->failure);
}

} // namespace gp
