/*
 * Checks that a callback given to gp::AfterFirstPaint waits for the window's first paint and runs
 * once, not again on a later repaint.
 */
#include "app/first_paint.h"

#include <QEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Counts the paints a widget has had.
class Paints : public QObject {
public:
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        n += e->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

TEST(AfterFirstPaint, RunsOnceWhenTheWindowHasPainted) {
    QWidget w;
    w.resize(200, 100);
    Paints paints;
    w.installEventFilter(&paints);
    int runs = 0, paintsThen = -1;
    gp::AfterFirstPaint(w, [&] {
        ++runs;
        // Takes the paint count as the callback sees it: a run ahead of the paint would store 0
        // and fail the check below.
        paintsThen = paints.n;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "nothing painted yet";
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 2000);
    EXPECT_GE(paintsThen, 1);
    w.update();
    QTest::qWait(50);
    EXPECT_EQ(runs, 1) << "a later paint runs nothing";
}
