#include "support/settle.h"
#include "ui/explode/frmExplodeIt.h"
#include "ui/forms/print_strip.h"
#include "ui/grids/frmTriangle.h"
#include "ui/printing/sent_notice.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace gp;

// Where a page went shows for a moment in the window's print strip: nothing
// on the window moves, a second notice takes the first one's place, and it
// goes by itself. From a box over the window, it shows on the window.
TEST(SentNotice, ShowsForAMomentInTheStripWithoutMovingAnything) {
    frmTriangle& w = Instance<frmTriangle>();
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QSize window = w.size();
    const QRect client = w.client()->geometry(), exit = w.cmdExit->geometry();
    EXPECT_EQ(SentNoticeOn(&w), "");

    ShowSentNotice(QStringLiteral("Sent to the printer \"letter\", 30 copies."));
    EXPECT_EQ(SentNoticeOn(&w), "Sent to the printer \"letter\", 30 copies.");
    EXPECT_EQ(w.size(), window);
    EXPECT_EQ(w.client()->geometry(), client);
    EXPECT_EQ(w.cmdExit->geometry(), exit);
    EXPECT_EQ(w.findChildren<QWidget*>(QStringLiteral("lblSentNotice")).size(), 0) << "nothing over the window";

    ShowSentNotice(QStringLiteral("Saved as \"/tmp/Ruler page.pdf\"."), 30);
    EXPECT_EQ(SentNoticeOn(&w), "Saved as \"/tmp/Ruler page.pdf\".");
    EXPECT_TRUE(QTest::qWaitFor([&] { return SentNoticeOn(&w).isEmpty(); }, 3000));
    EXPECT_EQ(PrintStripOf(&w)->Shown(), "To: the system's default printer, 1 copy");
    EXPECT_EQ(w.size(), window);

    {
        QDialog box(&w);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        ShowSentNotice(QStringLiteral("Saved as \"/tmp/a.pdf\"."));
        EXPECT_EQ(SentNoticeOn(&w), "Saved as \"/tmp/a.pdf\".") << "on the window the box is over";
    }
    w.Unload();
    support::Settle();
}

// A window that prints nothing has no strip, and a notice there adds nothing to it.
TEST(SentNotice, AWindowWithoutAStripGetsNothingOverIt) {
    frmExplodeIt& w = Instance<frmExplodeIt>();
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const int children = int(w.findChildren<QWidget*>().size());
    ShowNoticeOn(&w, QStringLiteral("Sent."));
    EXPECT_EQ(SentNoticeOn(&w), "");
    EXPECT_EQ(int(w.findChildren<QWidget*>().size()), children);
    w.Unload();
    support::Settle();
}
