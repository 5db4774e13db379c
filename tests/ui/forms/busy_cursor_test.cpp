// The busy cursor at the handler boundary.
#include "pages/core/busy.h"
#include "pages/core/dialogs.h"
#include "pages/core/recording_canvas.h"
#include "pages/core/runtime_error.h"
#include "ui/forms/event_boundary.h"

#include <QAbstractEventDispatcher>
#include <QCursor>
#include <QGuiApplication>
#include <QEventLoop>
#include <gtest/gtest.h>

#include <cstdint>

using namespace gp;

namespace {

bool busyShown() {
    const QCursor* c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

// The busy cursor's clock, moved on only by the test: how fast the machine
// is makes no difference.
struct TestClock {
    TestClock() { SetBusyClock([this] { return ms; }); }
    ~TestClock() { SetBusyClock(nullptr); }
    std::int64_t ms = 1000;
};
TestClock* testClock = nullptr;

// Draws on a canvas while ms milliseconds pass, with plenty of drawing
// calls in each.
void drawFor(Canvas& c, int ms) {
    for (int t = 0; t < ms; ++t) {
        ++testClock->ms;
        for (int i = 0; i < 100; ++i) c.Line(kStartGiven, 0, 0, 100, i);
    }
}

class BusyCursor : public ::testing::Test {
protected:
    BusyCursor() { testClock = &clock; }
    ~BusyCursor() override { testClock = nullptr; }
    TestClock clock;
};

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

TEST_F(BusyCursor, LongWorkShowsItAndTheHandlerBoundaryTakesItBack) {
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
            during = busyShown();
        });
        EXPECT_EQ(during, k.busy);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "nothing left on the cursor stack";
    }
}

TEST_F(BusyCursor, GoesBeforeTheMessageOfARunTimeError) {
    BoxCapture boxes;
    RecordingCanvas c;
    RunHandler([&] {
        drawFor(c, 2 * BusyScope::kDelayMs);
        ASSERT_TRUE(busyShown());
        throw RuntimeError::Overflow();
    });
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_FALSE(boxes.busyAtBox);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(BusyCursor, WaitingForTheUserIsNoWork) {
    // A handler that waits in the event loop (as a box does) is idle meanwhile:
    // a busy cursor shown before goes, and the wait does not count towards it.
    RecordingCanvas c;
    bool afterWait = true, afterMore = false;
    RunHandler([&] {
        drawFor(c, 2 * BusyScope::kDelayMs);
        EXPECT_TRUE(busyShown());
        QEventLoop wait;
        // The time goes by while the loop is blocked, on the test's clock;
        // then what it waited for comes (an event), and it ends.
        QObject during;
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &during, [&] {
            clock.ms += 2 * BusyScope::kDelayMs;
            QMetaObject::invokeMethod(&wait, &QEventLoop::quit, Qt::QueuedConnection);
        });
        wait.exec();
        EXPECT_FALSE(busyShown());
        drawFor(c, BusyScope::kDelayMs / 4);
        afterWait = busyShown();
        drawFor(c, 2 * BusyScope::kDelayMs);
        afterMore = busyShown();
    });
    EXPECT_FALSE(afterWait);
    EXPECT_TRUE(afterMore);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(BusyCursor, SendingAPageShowsItAtOnceAndNestedHandlersKeepTheStackBalanced) {
    RecordingCanvas page;
    bool atSend = false, afterInner = false;
    RunHandler([&] {
        page.Line(kStartGiven, 0, 0, 10, 10);
        page.EndDoc();
        atSend = busyShown();
        RunHandler([&] { drawFor(page, 5); });
        afterInner = busyShown();
    });
    EXPECT_TRUE(atSend);
    EXPECT_TRUE(afterInner) << "an inner handler leaves the outer one's cursor";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
