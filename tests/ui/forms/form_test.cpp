/*
 * Drives a real form with simulated mouse and key input and checks what its handlers were told.
 * TestForm wires its controls and timer to counters and lists, which the tests compare after each
 * action. Keys go to the native window and not to a chosen control, so Qt's focus rules decide who
 * receives them; the form therefore has to be shown and active before a key is sent. The remaining
 * tests compare grabbed images for the focus mark, wait on the timer and query the accessibility
 * interface.
 */
#include "pages/core/runtime_error.h"
#include "ui/forms/form.h"
#include "ui/forms/looks.h"
#include "ui/forms/timer_control.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace gp;

namespace {

// Coordinates are in twips. The constructor's controls fill a column from 100 to 1000, and the add
// helpers place theirs from 1100, so the two do not overlap. Each helper uses one fixed spot: a
// second call to the same one would cover the first control.
class TestForm : public Form {
public:
    TestForm() : Form("test", 3000, 2000, RGB(255, 255, 255)) {
        field = AddTextBox("field", "", 100, 100, 900, 300);
        other = AddTextBox("other", "", 100, 500, 900, 300);
        label = AddLabel("label", "Angle =", 100, 900, 900, 300);
        button = AddButton("button", "Go", 100, 1300, 900, 400);
        // Only field is watched, so lost does not count focus leaving other.
        OnLostFocus(field, [this] { ++lost; });
        OnMouseDown(label, [this](int b, int, Single x, Single y) {
            buttons << b;
            at = QPointF(x, y);
        });
        OnControlClick(label, [this] { ++clicks; });
        timer = std::make_unique<TimerControl>(this, [this] { ++ticks; });
    }
    void Form_KeyDown(int key, int) override { keys << key; }
    QPushButton* addButton(const QString& name) { return AddButton(name, name, 1100, 1300, 900, 400); }
    QCheckBox* addCheckBox(const QString& name) { return AddCheckBox(name, name, 1100, 100, 900, 300); }
    // The parameter hides the member of the same name, so the label is tied to the widget passed
    // in.
    QLabel* nameField(const QString& caption, QWidget* field) {
        QLabel* l = AddLabel("named", caption, 1100, 900, 900, 300);
        NameField(l, field);
        return l;
    }
    QLineEdit *field, *other;
    QLabel* label;
    QPushButton* button;
    std::unique_ptr<TimerControl> timer;
    QList<int> keys, buttons;
    QPointF at;
    int lost = 0, clicks = 0, ticks = 0;
};

// The ASSERT returns from this helper only; a test whose window never becomes active still runs
// on, with its keys likely to go astray.
void showActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// A key as the window system delivers it: to whatever has the keyboard.
void key(QWidget& w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // windowHandle() is null until the native window has been created, so the form must be shown
    // first.
    QTest::keyClick(w.windowHandle(), k, mods);
}

} // namespace

TEST(FormEvents, ControlsReportLostFocusMouseDownAndClicks) {
    TestForm f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.field->setFocus(Qt::TabFocusReason);
    f.other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.lost, 1);
    // other already has the focus, so this call moves nothing and sends no focus event.
    f.other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.lost, 1) << "only the field that had the focus loses it";

    QTest::mousePress(f.label, Qt::RightButton, {}, QPoint(4, 6));
    QTest::mouseRelease(f.label, Qt::RightButton, {}, QPoint(4, 6));
    // Checked before the left click, which would overwrite at: that click lands at the label's
    // centre, not at (4, 6).
    EXPECT_EQ(f.at, QPointF(4 * 15, 6 * 15)) << "mouse positions in twips";
    QTest::mouseClick(f.label, Qt::LeftButton);
    EXPECT_EQ(f.buttons, (QList<int>{2, 1}));
    EXPECT_EQ(f.clicks, 1) << "a right press is no click";
}

TEST(FormEvents, KeysReachTheWindowOnlyWhenNoControlHasTheKeyboard) {
    TestForm f;
    showActive(f);
    f.button->setFocus();
    key(f, Qt::Key_Q);
    f.field->setFocus();
    key(f, Qt::Key_Q);
    EXPECT_TRUE(f.keys.isEmpty());
    EXPECT_EQ(f.field->text(), "q");
    // Clearing the focus leaves the window active with no focused control, so the same key now
    // goes to the window itself.
    QApplication::focusWidget()->clearFocus();
    key(f, Qt::Key_Q);
    EXPECT_EQ(f.keys, QList<int>{Qt::Key_Q});
}

// Neither the window, its client area nor a label is a Tab stop, and
// clicking them leaves the keyboard (and the field's lost-focus check) alone.
TEST(FormEvents, ClicksOffTheControlsLeaveTheKeyboardWhereItWas) {
    TestForm f;
    showActive(f);
    QSet<QWidget*> stops;
    // Even rounds step back and then forward, ending where they began; odd rounds step forward
    // twice. With three stops the odd rounds end 2, 1, 0 and 2 places past the first round's stop,
    // so all three are collected.
    for (int i = 0; i < 8; ++i) {
        key(f, i % 2 ? Qt::Key_Tab : Qt::Key_Backtab, i % 2 ? Qt::NoModifier : Qt::ShiftModifier);
        key(f, Qt::Key_Tab);
        stops << QApplication::focusWidget();
    }
    EXPECT_EQ(stops, (QSet<QWidget*>{f.field, f.other, f.button}));

    f.field->setFocus(Qt::TabFocusReason);
    // The Tab presses above moved the focus out of the field several times, so the count starts
    // afresh.
    f.lost = 0;
    QWidget* const places[] = {f.label, f.client()};
    for (QWidget* w : places) {
        SCOPED_TRACE(w->objectName().toStdString());
        // The click is sent to the window so that Qt finds the widget under it and applies its
        // focus policy. In the client area, 5 pixels is 75 twips, short of the controls that begin
        // at 100.
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, w->mapTo(&f, QPoint(5, 5)));
        EXPECT_EQ(QApplication::focusWidget(), f.field);
        EXPECT_EQ(f.lost, 0);
    }
    EXPECT_EQ(f.clicks, 1) << "the label still takes its click";
}

TEST(FormEvents, EnterAndSpacePressTheFocusedButton) {
    const struct { Qt::Key key; Qt::KeyboardModifiers mods; int presses; } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 1},
        {Qt::Key_Enter, Qt::KeypadModifier, 1},
        {Qt::Key_Space, Qt::NoModifier, 1},
        {Qt::Key_Return, Qt::ControlModifier, 0},
        {Qt::Key_A, Qt::NoModifier, 0},
    };
    TestForm f;
    showActive(f);
    int presses = 0;
    QObject::connect(f.button, &QPushButton::clicked, [&] { ++presses; });
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.mods).toString().toStdString());
        presses = 0;
        f.button->setFocus();
        key(f, c.key, c.mods);
        EXPECT_EQ(presses, c.presses);
    }
    // The last row leaves presses at 0, which the check below relies on; a new last row that
    // presses the button would need a reset here.
    f.field->setFocus();
    key(f, Qt::Key_Return);
    EXPECT_EQ(presses, 0) << "Enter in a field presses no button";
}

TEST(FormEvents, EscapeLeavesAShownWindowAsItsExitButtonDoes) {
    TestForm f;
    auto* exit = new QPushButton(f.client());
    exit->setObjectName("cmdExit");
    int exits = 0;
    QObject::connect(exit, &QPushButton::clicked, [&] {
        ++exits;
        f.Hide();
    });
    // ShowModal has to return while the window is still open, because the keys are sent after it.
    f.ShowModal();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.field->setFocus();
    key(f, Qt::Key_A);
    key(f, Qt::Key_Escape);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.field->text(), "a") << "hidden, not unloaded";
    EXPECT_TRUE(f.keys.isEmpty());
}

// The control with the keyboard carries a plain dark mark, on the system's
// grey face as on a coloured one and on check boxes.
TEST(FormEvents, TheFocusedButtonIsVisiblyMarked) {
    TestForm f;
    QPushButton* coloured = f.addButton("coloured");
    SetButtonFace(coloured, RGB(0, 255, 255));
    QWidget* const controls[] = {f.button, coloured, f.addCheckBox("check")};
    showActive(f);
    for (QWidget* w : controls) {
        SCOPED_TRACE(w->objectName().toStdString());
        // Focus goes to the field first so that the two images differ only by the control's own
        // focus.
        f.field->setFocus();
        const QImage plain = w->grab().toImage();
        w->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(w->hasFocus());
        const QImage marked = w->grab().toImage();
        // Pixels that turned dark: a mark round the control, not a shade.
        int darker = 0;
        // A pixel counts only if it was light before and is dark now, so caption text that is dark
        // in both images adds nothing.
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (qGray(marked.pixel(x, y)) < 80 && qGray(plain.pixel(x, y)) >= 80) ++darker;
        // The 900 by 300 twip check box is 60 by 20 pixels, so at least 40 must darken, about a
        // quarter of its outline.
        EXPECT_GE(darker, (plain.width() + plain.height()) / 2);
    }
}

TEST(FormEvents, TimerTicksWhileEnabledWithAnInterval) {
    TestForm f;
    f.timer->SetEnabled(true);
    QTest::qWait(60);
    EXPECT_EQ(f.ticks, 0) << "an interval of 0 never ticks";
    f.timer->SetInterval(5);
    // Waits for a number of ticks with a generous limit, so a slow machine delays the test but
    // does not fail it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.ticks >= 3; }, 5000));
    f.timer->SetEnabled(false);
    const int stopped = f.ticks;
    // 40 ms is eight intervals of 5 ms, long enough for a timer still running to show itself.
    QTest::qWait(40);
    EXPECT_EQ(f.ticks, stopped);
    EXPECT_THROW(f.timer->SetInterval(-1), RuntimeError);
    EXPECT_THROW(f.timer->SetInterval(65536), RuntimeError);
}

// A label tied to its field names it for a screen reader, and the letter
// after an "&" in its caption takes the keyboard to the field.
TEST(FormLabels, ALabelNamesItsFieldAndItsAltKeyReachesIt) {
    TestForm f;
    f.nameField("&Other side", f.other);
    showActive(f);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(f.other);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name), "Other side");
    // The focus starts on the other text box, so only the Alt key can have moved it.
    f.field->setFocus();
    key(f, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.other);
    // A field no label is tied to has no name.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.field)->text(QAccessible::Name), "");
}
