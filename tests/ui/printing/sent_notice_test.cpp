#include "support/settle.h"
#include "ui/grids/frmTriangle.h"
#include "ui/printing/sent_notice.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace gp;

// Where a page went shows over the window for a moment: nothing on the
// window moves, what is under the notice still takes clicks, and it goes
// by itself.
TEST(SentNotice, ShowsForAMomentOverTheWindowWithoutMovingAnything) {
    frmTriangle& w = Instance<frmTriangle>();
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QSize window = w.size(), client = w.client()->size();
    const QRect exit = w.cmdExit->geometry();
    EXPECT_EQ(SentNoticeOn(&w), nullptr);

    ShowSentNotice(QStringLiteral("Sent to the printer \"letter\", 30 copies."));
    auto* notice = qobject_cast<QLabel*>(SentNoticeOn(&w));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), "Sent to the printer \"letter\", 30 copies.");
    EXPECT_FALSE(notice->isWindow()) << "no box of its own";
    EXPECT_EQ(w.size(), window);
    EXPECT_EQ(w.client()->size(), client);
    EXPECT_EQ(w.cmdExit->geometry(), exit);
    EXPECT_LE(notice->geometry().bottom(), w.height());
    EXPECT_EQ(notice->focusPolicy(), Qt::NoFocus);

    // A second notice takes the first one's place; then it goes by itself.
    ShowSentNotice(QStringLiteral("Saved as \"/tmp/Ruler page.pdf\"."), 300);
    EXPECT_EQ(w.findChildren<QLabel*>(QStringLiteral("lblSentNotice")).size(), 1);
    ASSERT_EQ(SentNoticeOn(&w), notice);
    EXPECT_EQ(notice->text(), "Saved as \"/tmp/Ruler page.pdf\".");
    EXPECT_TRUE(QTest::qWaitFor([&] { return SentNoticeOn(&w) == nullptr; }, 3000));
    EXPECT_TRUE(w.isVisible());

    // The exit button lies under it and still takes a click there.
    ShowSentNotice(QStringLiteral("Sent."));
    ASSERT_EQ(SentNoticeOn(&w), notice);
    const QRect under = notice->geometry() & QRect(w.cmdExit->mapTo(&w, QPoint(0, 0)), w.cmdExit->size());
    ASSERT_FALSE(under.isEmpty()) << "the test needs the notice over the button";
    QSignalSpy clicked(w.cmdExit, &QPushButton::clicked);
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, under.center());
    EXPECT_EQ(clicked.count(), 1);
    w.Unload();
    support::Settle();
}
