// Every window's client area as it looked before the windows had their
// print strip: the pictures in tests/ui/menu/pictures were taken from the
// windows then, and what is drawn below the menu bar must stay as it was.
// With GRIDPAGES_WRITE_PICTURES set to a folder the test writes the
// pictures there instead of comparing.
#include "pages/core/random.h"
#include "support/menu_test.h"
#include "support/window_design.h"
#include "ui/menu/activities.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using namespace gp;

namespace {

// The client area as the window shows it: whatever the window draws over
// it counts too.
QImage clientPicture(Form& f) {
    support::Settle();
    return f.grab(f.client()->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Compares with the picture of that name, or writes it; the pixels that differ.
int differingFromBefore(const QString& name, const QImage& now) {
    const QString out = qEnvironmentVariable("GRIDPAGES_WRITE_PICTURES");
    if (!out.isEmpty()) {
        EXPECT_TRUE(now.save(QDir(out).filePath(name + QStringLiteral(".png"))));
        return 0;
    }
    const QImage before =
        QImage(QStringLiteral(GRIDPAGES_SOURCE_DIR "/tests/ui/menu/pictures/") + name + QStringLiteral(".png"))
            .convertToFormat(QImage::Format_RGB32);
    if (before.isNull() || before.size() != now.size()) return -1;
    int n = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) n += before.pixel(x, y) != now.pixel(x, y);
    return n;
}

class WindowPictures : public support::MenuTest<std::string> {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // A caret that blinks would make two pictures of one window differ.
        flash_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        Randomize(4321);
    }
    void TearDown() override {
        QApplication::setCursorFlashTime(flash_);
        MenuTest::TearDown();
    }
    int flash_ = 0;
};

} // namespace

TEST_P(WindowPictures, ClientAreaBelowTheMenuBarIsAsBefore) {
    Form* f = open(GetParam());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    EXPECT_EQ(differingFromBefore(QString::fromStdString(GetParam()), clientPicture(*f)), 0);
    f->Unload();
}

TEST_P(WindowPictures, ClientAreaShownAgainAfterExitIsAsBefore) {
    // Left with Exit the window stays loaded, its picture packed; shown
    // again it must look as it did. The focus is taken off its controls for
    // both pictures: where it lands on showing again is not the point here.
    Form* f = open(GetParam());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    const auto unfocused = [f] {
        if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
        return clientPicture(*f);
    };
    const QImage first = unfocused();
    const QImage drawing = f->canvas().HasImage() ? f->canvas().image().copy() : QImage();
    f->Hide();
    support::Settle();
    EXPECT_EQ(f->canvas().IsPacked(), !drawing.isNull());
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    const QImage again = unfocused();
    EXPECT_FALSE(f->canvas().IsPacked());
    EXPECT_EQ(again, first);
    if (!drawing.isNull()) EXPECT_EQ(f->canvas().image(), drawing);
    f->Unload();
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, WindowPictures, ::testing::ValuesIn(support::ActivityButtons()),
                         support::ButtonName());

TEST(MainMenuPicture, ClientAreaBelowTheMenuBarIsAsBefore) {
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    frmGrids menu;
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_EQ(differingFromBefore(QStringLiteral("frmGrids"), clientPicture(menu)), 0);
    QApplication::setCursorFlashTime(flash);
}
