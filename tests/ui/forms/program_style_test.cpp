// The program's style draws every window as the system's style does; only
// the menu bar's overflow icon is read later, and it is still the style's own.
#include "support/between_tests.h"
#include "ui/forms/program_style.h"
#include "ui/menu/activities.h"
#include "ui/menu/frmGrids.h"

#include <QApplication>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace gp;

namespace {

struct Shot {
    QString window;
    QImage image;
};

// Showing the window and running pending events lets layout and styling settle before the grab.
// show() does not block, even for a dialog, so no answer is needed.
QImage Drawn(QWidget& w) {
    w.show();
    QApplication::processEvents();
    const QImage image = w.grab().toImage();
    w.hide();
    return image;
}

// The main menu and every window it opens, as they are drawn now; and the
// kinds of box the program shows.
std::vector<Shot> EveryWindow() {
    // The order of the pictures is the same on each call, which lets the test pair two runs by
    // index.
    std::vector<Shot> shots;
    QMessageBox message(QMessageBox::Question, QStringLiteral("Printer"), QStringLiteral("Save the page as a PDF?"),
                        QMessageBox::Yes | QMessageBox::No);
    shots.push_back({QStringLiteral("message box"), Drawn(message)});
    QInputDialog input;
    input.setLabelText(QStringLiteral("Interval"));
    shots.push_back({QStringLiteral("input box"), Drawn(input)});
    Form& menu = Instance<frmGrids>();
    shots.push_back({QStringLiteral("main menu"), menu.grab().toImage()});
    for (const Activity& a : Activities()) {
        Form& f = a.open();
        f.show();
        QApplication::processEvents();
        shots.push_back({QString::fromLatin1(a.window), f.grab().toImage()});
        // Hiding does not unload, so the caller unloads the windows before drawing them under
        // another style.
        f.hide();
    }
    return shots;
}

// QIcon has no equality operator, so icons are compared by the pixels they render at a given size.
QImage Pixels(const QIcon& icon, const QSize& size) { return icon.pixmap(size).toImage(); }

// A fresh copy of the style the program's style wraps.
std::unique_ptr<QStyle> SystemsStyle() {
    // Gives null when the running style is no proxy. A new copy is made because the proxy owns its
    // base style, which would be destroyed along with it.
    auto* ours = qobject_cast<QProxyStyle*>(QApplication::style());
    return std::unique_ptr<QStyle>(ours ? QStyleFactory::create(ours->baseStyle()->name()) : nullptr);
}

} // namespace

TEST(ProgramStyle, EveryWindowLooksExactlyAsUnderTheSystemsStyle) {
    std::unique_ptr<QStyle> systems = SystemsStyle();
    ASSERT_NE(systems, nullptr);
    // Windows left from earlier tests are dropped, so that each run builds its own under the style
    // being drawn.
    support::UnloadAllWindows();
    const std::vector<Shot> ours = EveryWindow();
    support::UnloadAllWindows();
    // QApplication takes ownership of the style and deletes the old one, hence release() and the
    // copy made beforehand.
    QApplication::setStyle(systems.release());
    const std::vector<Shot> plain = EveryWindow();
    support::UnloadAllWindows();
    // The program's style goes back before the first ASSERT on the pictures, since an early return
    // would leave later tests under the wrong style.
    UseProgramStyle();
    ASSERT_EQ(ours.size(), plain.size());
    for (size_t i = 0; i < ours.size(); ++i) {
        SCOPED_TRACE(ours[i].window.toStdString());
        ASSERT_FALSE(ours[i].image.isNull());
        EXPECT_EQ(ours[i].image, plain[i].image);
    }
}

TEST(ProgramStyle, TheMenuBarsOverflowButtonShowsTheStylesIcon) {
    const std::unique_ptr<QStyle> plain = SystemsStyle();
    ASSERT_NE(plain, nullptr);
    QStyleOptionToolButton rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;
    // A style may choose its icon by text direction, so both a missing option and a right-to-left
    // one are passed through.
    const QStyleOption* const options[] = {nullptr, &rightToLeft};
    for (const QStyleOption* option : options) {
        SCOPED_TRACE(option ? "right to left" : "no option");
        const QIcon theirs = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, option);
        const QIcon ours = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, option);
        ASSERT_FALSE(theirs.isNull());
        EXPECT_FALSE(ours.isNull());
        // The tall, narrow size also checks how the icon fits a space that is not square.
        for (const QSize& size : {QSize(16, 16), QSize(8, 32)}) {
            EXPECT_EQ(ours.actualSize(size), theirs.actualSize(size));
            EXPECT_EQ(Pixels(ours, size), Pixels(theirs, size));
        }
    }
    // And the one a menu bar really shows, on a bar too narrow for its menus.
    QMenuBar bar;
    // Eight menus cannot fit in 120 pixels, which makes the bar show its overflow button.
    for (int i = 0; i < 8; ++i) bar.addMenu(QStringLiteral("Menu number %1").arg(i));
    bar.resize(120, bar.sizeHint().height());
    bar.show();
    QApplication::processEvents();
    // This is the object name Qt itself gives the button, so the lookup depends on Qt's internals.
    auto* more = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->isVisible());
    const QIcon theirs = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_EQ(Pixels(more->icon(), more->iconSize()), Pixels(theirs, more->iconSize()));
}
