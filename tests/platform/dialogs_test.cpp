/*
 * Answers modal boxes from inside their own event loop: a callback is queued first, then the
 * blocking box call runs it and returns the answer it gave. What the callback reads from the
 * widgets goes into locals, which are compared after the box has closed. The remaining tests check
 * that an error thrown in one handler ends in a message box without stopping the next handler, and
 * that random numbers stay in range and repeat for a seed.
 */
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/runtime_error.h"
#include "platform/twips.h"
#include "support/scoped.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace gp;

namespace {

// Acts on the next modal box once it is up.
void whenModal(std::function<void(QWidget*)> act) {
    // A zero timer fires when an event loop next runs, here that of the box opened right after.
    // The callback is copied because whenModal returns before it runs; locals it captures by
    // reference must live until the box call returns. It also has to close the box, or that call
    // keeps waiting.
    QTimer::singleShot(0, [act] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        act(w);
    });
}

} // namespace

TEST(Dialogs, MsgBoxButtonSetsAndAnswers) {
    const struct { int buttons; QMessageBox::StandardButton press; int answer; int count; } cases[] = {
        {kOkOnly, QMessageBox::Ok, kOk, 1},
        {kCritical, QMessageBox::Ok, kOk, 1},
        {kYesNoCancel, QMessageBox::Yes, kYes, 3},
        {kYesNoCancel, QMessageBox::Cancel, kCancel, 3},
        {kYesNo, QMessageBox::No, kNo, 2},
    };
    for (const auto& c : cases) {
        QString title, text;
        int shownButtons = 0;
        bool critical = false;
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            shownButtons = box->buttons().size();
            critical = box->icon() == QMessageBox::Critical;
            // The click closes the box, so it comes after everything has been read from it.
            box->button(c.press)->click();
        });
        EXPECT_EQ(MsgBox("Do you want random colors?", c.buttons, c.buttons == kYesNo ? "Colors?" : ""), c.answer);
        EXPECT_EQ(text, "Do you want random colors?");
        EXPECT_EQ(title, c.buttons == kYesNo ? "Colors?" : "Grid Pages") << "no title: the program's own";
        EXPECT_EQ(shownButtons, c.count);
        EXPECT_EQ(critical, c.buttons == kCritical);
    }
    // Closing a Yes/No/Cancel box counts as Cancel.
    whenModal([](QWidget* w) { w->close(); });
    EXPECT_EQ(MsgBox("?", kYesNoCancel), kCancel);
}

TEST(Dialogs, InputBoxPreselectsItsDefaultAndStandsWhereAsked) {
    QString selected;
    QPoint at;
    whenModal([&](QWidget* w) {
        // The text field is found by its object name, so renaming it in the dialog breaks this
        // lookup.
        auto* e = w->findChild<QLineEdit*>("inputText");
        ASSERT_NE(e, nullptr);
        selected = e->selectedText();
        // Position and selection are taken while the dialog is still up, and before setText
        // replaces the selected default.
        at = w->pos();
        e->setText("Shape2");
        qobject_cast<QDialog*>(w)->accept();
    });
    EXPECT_EQ(InputBox("Enter the name of the file you want to Save:", "Save File Name", "Shape1", 1500, 3000), "Shape2");
    EXPECT_EQ(selected, "Shape1");
    EXPECT_EQ(at, QPoint(TwipsToPixels(1500), TwipsToPixels(3000)));

    whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    // Cancel drops the default as well: the result is empty, not Shape1.
    EXPECT_EQ(InputBox("?", "t", "Shape1"), "") << "Cancel gives the empty string";
}

TEST(Dialogs, RunHandlerShowsTheCauseAndGoesOn) {
    support::ScopedMsgBoxes shown;
    bool after = false;
    RunHandler([] { throw RuntimeError::DivisionByZero(); });
    // This handler runs only if RunHandler kept the exception of the first one from getting out.
    RunHandler([&] { after = true; });
    ASSERT_EQ(shown.boxes.size(), 1u);
    EXPECT_TRUE(shown.boxes[0].prompt.contains("Division by zero")) << shown.boxes[0].prompt.toStdString();
    EXPECT_EQ(shown.boxes[0].buttons, kCritical);
    EXPECT_TRUE(after);
}

TEST(Randomness, RndStaysInItsRangeAndRepeatsForASeed) {
    Randomize(12345);
    std::vector<Single> first;
    for (int i = 0; i < 1000; ++i) {
        const Single r = Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        first.push_back(r);
    }
    // The same seed must restart the sequence, so the values are compared exactly and not within a
    // tolerance.
    Randomize(12345);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Rnd(), first[i]);
    double sum = 0;
    for (Single r : first) sum += r;
    // The mean of 1000 even draws strays from 0.5 by about 0.009 as a rule, so 0.05 leaves ample
    // room.
    EXPECT_NEAR(sum / first.size(), 0.5, 0.05);
    const Single t = Timer();
    EXPECT_GE(t, 0.0f);
    EXPECT_LT(t, 86400.0f);
}
