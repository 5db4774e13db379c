// The busy cursor at the handler boundary.
#include "platform/busy.h"
#include "platform/dialogs.h"
#include "platform/recording_canvas.h"
#include "platform/event_boundary.h"
#include "platform/runtime_error.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

using namespace gp;

namespace {

// Qt returns a null pointer while no override cursor is set, so that is tested before the shape is
// read. An override of another shape does not count as busy.
bool busyShown() {
    const QCursor* c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

// Draws on a canvas for at least ms milliseconds.
void drawFor(Canvas& c, int ms) {
    QElapsedTimer t;
    t.start();
    // The clock is read once per hundred lines, so the loop may run a little past ms but does not
    // stop short of it.
    while (t.elapsed() < ms)
        for (int i = 0; i < 100; ++i) c.Line(kStartGiven, 0, 0, 100, i);
}

// Stands in for the message box and notes the cursor at the moment the box would open. The hook
// captures this, so the destructor has to clear it before the object is gone. busyAtBox starts as
// true, so a hook that is not called cannot pass for a cursor taken away in time.
struct BoxCapture {
    BoxCapture() {
        SetMsgBoxHook([this](const QString& text, int, const QString&) {
            texts << text;
            busyAtBox = busyShown();
            return int(kOk);
        });
    }
    ~BoxCapture() { SetMsgBoxHook(nullptr); }
    QStringList texts;
    bool busyAtBox = true;
};

} // namespace

TEST(BusyCursor, LongWorkShowsItAndTheHandlerBoundaryTakesItBack) {
    RecordingCanvas c;
    const struct { const char* what; int ms; bool busy; } cases[] = {
        {"a quick handler", 5, false},
        {"a long handler", 2 * BusyScope::kDelayMs, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        bool during = false;
        RunHandler([&] {
            drawFor(c, k.ms);
            // Read inside the handler, as the cursor is expected to be gone once RunHandler
            // returns.
            during = busyShown();
        });
        EXPECT_EQ(during, k.busy);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "nothing left on the cursor stack";
    }
}

TEST(BusyCursor, GoesBeforeTheMessageOfARunTimeError) {
    BoxCapture boxes;
    RecordingCanvas c;
    RunHandler([&] {
        drawFor(c, 2 * BusyScope::kDelayMs);
        // A failed ASSERT leaves only the lambda: the throw is then skipped and the count of boxes
        // below fails too.
        ASSERT_TRUE(busyShown());
        throw RuntimeError::Overflow();
    });
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_FALSE(boxes.busyAtBox);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(BusyCursor, WaitingForTheUserIsNoWork) {
    // A handler that waits in the event loop (as a box does) is idle meanwhile:
    // a busy cursor shown before goes, and the wait does not count towards it.
    RecordingCanvas c;
    // Both start as the opposite of what is expected, so a handler that ends early fails the
    // checks.
    bool afterWait = true, afterMore = false;
    RunHandler([&] {
        drawFor(c, 2 * BusyScope::kDelayMs);
        EXPECT_TRUE(busyShown());
        QEventLoop wait;
        // The wait lasts twice the delay, long enough to bring the cursor up if waiting counted as
        // work.
        QTimer::singleShot(2 * BusyScope::kDelayMs, &wait, &QEventLoop::quit);
        wait.exec();
        EXPECT_FALSE(busyShown());
        // A quarter of the delay is too little by itself; the cursor would show here only if the
        // earlier drawing or the wait still counted.
        drawFor(c, BusyScope::kDelayMs / 4);
        afterWait = busyShown();
        drawFor(c, 2 * BusyScope::kDelayMs);
        afterMore = busyShown();
    });
    EXPECT_FALSE(afterWait);
    EXPECT_TRUE(afterMore);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(BusyCursor, SendingAPageShowsItAtOnceAndNestedHandlersKeepTheStackBalanced) {
    RecordingCanvas page;
    bool atSend = false, afterInner = false;
    RunHandler([&] {
        page.Line(kStartGiven, 0, 0, 10, 10);
        page.EndDoc();
        // Only one line has been drawn so far, so the cursor comes from EndDoc and not from the
        // time spent.
        atSend = busyShown();
        RunHandler([&] { drawFor(page, 5); });
        afterInner = busyShown();
    });
    EXPECT_TRUE(atSend);
    EXPECT_TRUE(afterInner) << "an inner handler leaves the outer one's cursor";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
