// Keyboard and close box on every activity window, as the menu opens it.
#include "pages/core/dialogs.h"
#include "support/menu_test.h"
#include "support/settle.h"
#include "support/window_design.h"
#include "ui/menu/frmGrids.h"
#include "ui/stringart/frmStickCurves.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace gp;

namespace {

class WindowKeys : public support::MenuTest<std::string> {
protected:
    static void settle() { support::Settle(); }
    Form* open() { return MenuTest::open(GetParam()); }
    Form* openActive() {
        Form* f = open();
        if (!f) return nullptr;
        QApplication::setActiveWindow(f);
        return QTest::qWaitForWindowActive(f) ? f : nullptr;
    }
};

} // namespace

// The close box sent the moment the window is up unloads it, every time.
TEST_P(WindowKeys, CloseBoxRightAfterShowingUnloadsEveryTime) {
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const QPointer<Form> f = open();
        ASSERT_TRUE(f && f->isVisible());
        // The close request the close box makes.
        f->windowHandle()->close();
        ASSERT_FALSE(f && f->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        settle();
        EXPECT_TRUE(f.isNull()) << "unloaded";
    }
}

// Tab and Shift+Tab stop only on visible controls that take the keyboard,
// and every one shows a mark while it has it.
TEST_P(WindowKeys, TabStopsAreVisibleControls) {
    Form* f = openActive();
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 80; ++i) {
        QTest::keyClick(f->windowHandle(), i < 40 ? Qt::Key_Tab : Qt::Key_Backtab,
                        i < 40 ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr) << i;
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_NE(w, f);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)) << w->metaObject()->className();
        ASSERT_TRUE(f->isVisible()) << "a Tab never leaves the window";
    }
}

// Escape leaves the window as its Exit button does: hidden, values kept.
TEST_P(WindowKeys, EscapeHidesTheWindowAndKeepsItsValues) {
    Form* f = openActive();
    ASSERT_NE(f, nullptr);
    // The last field: none the window fills in itself when shown.
    const QList<QLineEdit*> fields = f->findChildren<QLineEdit*>();
    QLineEdit* field = fields.isEmpty() ? nullptr : fields.last();
    if (field) field->setText("7.25");
    QTest::keyClick(f->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    settle();
    EXPECT_EQ(open(), f) << "still loaded";
    if (field) {
        EXPECT_EQ(field->text(), "7.25");
    }
    f->Unload();
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, WindowKeys, ::testing::ValuesIn(support::ActivityButtons()),
                         support::ButtonName());

// A click on a label does not take the keyboard from the field next to it,
// so the field's lost-focus check does not run: the label only steps it.
TEST(WindowKeysLabels, ClickOnTheAngleLabelStepsTheAngleWithoutItsCheck) {
    QStringList boxes;
    SetMsgBoxHook([&](const QString&, int, const QString& title) {
        boxes << title;
        return int(kOk);
    });
    frmStickCurves& f = Instance<frmStickCurves>();
    f.ShowModal();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.txtAngle->setFocus(Qt::MouseFocusReason);
    f.txtAngle->setText("-3");
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, f.lblAngle->mapTo(&f, QPoint(10, 10)));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(", ").toStdString();
    EXPECT_NE(f.txtAngle->text(), "-3") << "the label stepped the angle";
    EXPECT_EQ(QApplication::focusWidget(), f.txtAngle);
    f.Unload();
    support::Settle();
    SetMsgBoxHook(nullptr);
}
