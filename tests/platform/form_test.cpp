/*
 * Builds a small form with text fields, a label, a button and a timer, feeds it simulated input
 * and checks which handlers ran. The handlers only count or store their arguments in the form's
 * public members, where the tests read them. The focus and key tests first wait until the form is
 * active, because Qt gives the keyboard focus only to widgets of the active window.
 */
#include "platform/form.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace gp;

namespace {

class TestForm : public Form {
public:
    TestForm() : Form("test", 3000, 2000, RGB(255, 255, 255)) {
        field = AddTextBox("field", "", 100, 100, 900, 300);
        other = AddTextBox("other", "", 100, 500, 900, 300);
        label = AddLabel("label", "Angle =", 100, 900, 900, 300);
        button = AddButton("button", "Go", 100, 1300, 900, 400);
        // Only field reports a lost focus; leaving other would not change the count.
        OnLostFocus(field, [this] { ++lost; });
        OnMouseDown(label, [this](int b, int, Single x, Single y) {
            buttons << b;
            at = QPointF(x, y);
        });
        OnControlClick(label, [this] { ++clicks; });
        timer = std::make_unique<TimerControl>(this, [this] { ++ticks; });
    }
    void Form_KeyDown(int key, int) override { keys << key; }
    QLineEdit *field, *other;
    QLabel* label;
    QPushButton* button;
    std::unique_ptr<TimerControl> timer;
    QList<int> keys, buttons;
    QPointF at;
    int lost = 0, clicks = 0, ticks = 0;
};

} // namespace

TEST(FormEvents, ControlsReportLostFocusMouseDownAndClicks) {
    TestForm f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.field->setFocus(Qt::TabFocusReason);
    f.other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.lost, 1);
    // The focus is already on other, so this call moves nothing and the count stays at 1.
    f.other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.lost, 1) << "only the field that had the focus loses it";

    QTest::mousePress(f.label, Qt::RightButton, {}, QPoint(4, 6));
    QTest::mouseRelease(f.label, Qt::RightButton, {}, QPoint(4, 6));
    // Checked before the left click below, which presses elsewhere on the label and overwrites the
    // position. Pixel (4, 6) becomes (60, 90).
    EXPECT_EQ(f.at, QPointF(4 * 15, 6 * 15)) << "mouse positions in twips";
    QTest::mouseClick(f.label, Qt::LeftButton);
    EXPECT_EQ(f.buttons, (QList<int>{2, 1}));
    EXPECT_EQ(f.clicks, 1) << "a right press is no click";
}

TEST(FormEvents, KeysReachTheWindowOnlyWhenItHasTheKeyboardItself) {
    TestForm f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.button->setFocus();
    // A Qt button passes on a key it does not use to its parent, so the form has to tell such keys
    // from its own.
    QTest::keyClick(f.button, Qt::Key_Q);
    f.field->setFocus();
    QTest::keyClick(f.field, Qt::Key_Q);
    EXPECT_TRUE(f.keys.isEmpty());
    f.setFocus();
    QTest::keyClick(&f, Qt::Key_Q);
    EXPECT_EQ(f.keys, QList<int>{Qt::Key_Q});
}

TEST(FormEvents, TimerTicksWhileEnabledWithAnInterval) {
    TestForm f;
    // No interval has been set yet, so enabling alone must not start any ticks.
    f.timer->SetEnabled(true);
    QTest::qWait(60);
    EXPECT_EQ(f.ticks, 0) << "an interval of 0 never ticks";
    f.timer->SetInterval(5);
    // Waits for three ticks rather than a fixed time, so a slow machine only takes longer, up to
    // five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.ticks >= 3; }, 5000));
    f.timer->SetEnabled(false);
    const int stopped = f.ticks;
    QTest::qWait(40);
    EXPECT_EQ(f.ticks, stopped);
    EXPECT_THROW(f.timer->SetInterval(-1), RuntimeError);
    // 65536 is one more than 16 unsigned bits can hold.
    EXPECT_THROW(f.timer->SetInterval(65536), RuntimeError);
}
