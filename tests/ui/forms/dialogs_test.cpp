/*
 * Opens the program's modal boxes, answers them from inside and checks both what they showed and
 * what the call returned. A modal call does not return until its box closes, so a test first
 * queues an action with whenModal and only then opens the box, whose event loop runs that action.
 * The action copies what it sees into locals captured by reference, and the test checks them after
 * the call. The handler test instead sets a hook that answers for the message box. The last test
 * checks seeded random numbers and the clock.
 */
#include "pages/core/dialogs.h"
#include "pages/core/random.h"
#include "pages/core/runtime_error.h"
#include "pages/core/twips.h"
#include "support/scoped.h"
#include "ui/forms/event_boundary.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <vector>

using namespace gp;

namespace {

// Acts on the next modal box once it is up.
void whenModal(const std::function<void(QWidget*)>& act) {
    // A zero-delay timer fires when an event loop next runs, here the box's own, so whenModal has
    // to come before the call that opens the box. act is captured by copy because whenModal has
    // returned by then.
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
    // An ASSERT inside the lambda leaves only that lambda, so the remaining rows still run after
    // one fails.
    const auto checkRow = [&](const auto& c) {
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
            // The click comes last because it ends the box; everything to be checked is read
            // before it.
            box->button(c.press)->click();
        });
        EXPECT_EQ(MsgBox("Do you want random colors?", c.buttons, c.buttons == kYesNo ? "Colors?" : ""), c.answer);
        EXPECT_EQ(text, "Do you want random colors?");
        EXPECT_EQ(title, c.buttons == kYesNo ? "Colors?" : "Grid Pages") << "no title: the program's own";
        EXPECT_EQ(shownButtons, c.count);
        EXPECT_EQ(critical, c.buttons == kCritical);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "buttons " << c.buttons << " press " << int(c.press));
        checkRow(c);
    }
    // Closing a Yes/No/Cancel box counts as Cancel.
    whenModal([](QWidget* w) { w->close(); });
    EXPECT_EQ(MsgBox("?", kYesNoCancel), kCancel);
}

TEST(Dialogs, InputBoxPreselectsItsDefaultAndStandsWhereAsked) {
    QString selected;
    QPoint at;
    whenModal([&](QWidget* w) {
        auto* e = w->findChild<QLineEdit*>("inputText");
        ASSERT_NE(e, nullptr);
        selected = e->selectedText();
        at = w->pos();
        e->setText("Shape2");
        qobject_cast<QDialog*>(w)->accept();
    });
    EXPECT_EQ(InputBox("Enter the name of the file you want to Save:", "Save File Name", "Shape1", 1500, 3000), "Shape2");
    EXPECT_EQ(selected, "Shape1");
    // The position is asked for in twips and read in pixels: at 15 twips a pixel, 1500 and 3000
    // give the point (100, 200).
    EXPECT_EQ(at, QPoint(TwipsToPixels(1500), TwipsToPixels(3000)));

    whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    // The default is not empty here, so an empty answer can come only from the cancel.
    EXPECT_EQ(InputBox("?", "t", "Shape1"), "") << "Cancel gives the empty string";
}

// Whatever escapes a handler stops it there with a message; the program and
// the next handler go on.
TEST(Dialogs, RunHandlerStopsTheHandlerOnAnyFaultAndGoesOn) {
    // The rows throw different types: the program's own error, bad_alloc, length_error from
    // reserving past max_size, out_of_range from at(5) on two elements, and an int, which is no
    // std::exception. shows is only the start of the expected message.
    const struct { const char* what; std::function<void()> fault; const char* shows; } cases[] = {
        {"run-time error", [] { throw RuntimeError::DivisionByZero(); }, "Run-time error: Division"},
        {"memory", [] { throw std::bad_alloc(); }, "Out of memory"},
        {"too long", [] { std::vector<int>().reserve(std::vector<int>().max_size() + 1); }, "Run-time error: "},
        {"out of range", [] { (void)std::vector<int>(2).at(5); }, "Run-time error: "},
        {"anything", [] { throw 42; }, "Run-time error: "},
    };
    const auto checkRow = [&](const auto& c) {
        QStringList shown;
        int buttons = -1;
        SetMsgBoxHook([&](const QString& p, int b, const QString&) {
            shown << p;
            buttons = b;
            return int(kOk);
        });
        bool rest = false, after = false;
        RunHandler([&] {
            c.fault();
            rest = true;
        });
        RunHandler([&] { after = true; });
        // The hook refers to locals of this lambda, so it is taken out before the ASSERT below,
        // which could return early and leave it pointing at dead variables.
        SetMsgBoxHook(nullptr);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith(c.shows)) << shown[0].toStdString();
        // The message must run more than three characters past the prefix: "Out of memory" has 13,
        // so at least 17 are needed.
        EXPECT_GT(shown[0].size(), QString(c.shows).size() + 3) << "the box says what happened";
        EXPECT_EQ(buttons, kCritical);
        EXPECT_FALSE(rest) << "the handler stops where it failed";
        EXPECT_TRUE(after);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        checkRow(c);
    }
}

// A box opens centred over the window it belongs to, also when the system
// has no active window at that moment (as just after another box closed).
TEST(Dialogs, BoxesOpenCentredOverTheWindowShownModally) {
    QWidget owner;
    // Set before show(), since Qt applies a modality only when a window is shown. The owner is now
    // modal itself, so the null check in whenModal would not notice a missing box; the parent
    // check does, as the owner has no parent.
    owner.setWindowModality(Qt::ApplicationModal);
    owner.resize(500, 360);
    owner.move(40, 30);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    const std::function<void()> boxes[] = {
        [] { MsgBox("File: Shape1 has been stored successfully", kOkOnly, "Saved"); },
        [] { MsgBox("You cancelled the Save."); },
        [] { InputBox("Enter the name of the file you want to Save:", "Save File Name", "Shape1"); },
    };
    for (bool active : {true, false}) {
        QApplication::setActiveWindow(active ? &owner : nullptr);
        for (const auto& box : boxes) {
            QWidget* parent = nullptr;
            QRect at;
            whenModal([&](QWidget* w) {
                parent = w->parentWidget();
                at = w->frameGeometry();
                w->close();
            });
            box();
            SCOPED_TRACE(active ? "owner active" : "no active window");
            EXPECT_EQ(parent, &owner);
            // manhattanLength adds the two distances: 2 across and 2 down passes, 3 and 2 does
            // not. The slack leaves room for rounding when sizes are halved.
            EXPECT_LE((at.center() - owner.frameGeometry().center()).manhattanLength(), 4)
                << at.center().x() << "," << at.center().y();
        }
    }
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
    Randomize(12345);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Rnd(), first[i]);
    double sum = 0;
    for (Single r : first) sum += r;
    // The mean of 1000 even draws has a standard deviation of about 0.009, so 0.05 is a wide
    // margin, and the fixed seed makes the result repeat.
    EXPECT_NEAR(sum / first.size(), 0.5, 0.05);
    const Single t = Timer();
    EXPECT_GE(t, 0.0f);
    EXPECT_LT(t, 86400.0f);
}
