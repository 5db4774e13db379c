/*
 * Drives the menu window and the triangle window it opens, checking the menu against the table of
 * activities and then following windows as they open, hide, unload and end the program. The menu
 * and the triangle form come from Instance, so they can outlive a test, and the fixture resets
 * what a test leaves behind. Program ends are counted through a hook and printing goes to a
 * recording canvas, so tests can go on after an Exit. Calling click() reaches a button directly,
 * while the AsUser helpers send input through the window's handle, where a modal window can block
 * it.
 */
#include "pages/core/dialogs.h"
#include "pages/core/recording_canvas.h"
#include "support/settle.h"
#include "ui/forms/program_end.h"
#include "ui/grids/frmTriangle.h"
#include "ui/menu/activities.h"
#include "ui/menu/frmGrids.h"
#include "ui/printing/printer.h"

#include <QApplication>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace gp;

namespace {

class Navigation : public ::testing::Test {
protected:
    void SetUp() override {
        SetEndProgramHook([this] { ++ends; });
        SetPrinter(&page);
        menu = &Instance<frmGrids>();
        menu->show();
        // Lets the show take effect before a test sends input to the menu's window handle.
        QApplication::processEvents();
    }
    // The triangle form is unloaded because some tests leave it only hidden, with typed values
    // that would carry over. The ending state is reset because after an Exit no handler runs,
    // which would silence the next test. The end hook and the printer refer to members of this
    // fixture, so both are taken off before it is destroyed.
    void TearDown() override {
        Instance<frmTriangle>().Unload();
        QApplication::processEvents();
        ResetProgramEnding();
        SetEndProgramHook(nullptr);
        SetPrinter(nullptr);
    }
    QPushButton* button(const char* name) const { return menu->ActivityButton(name); }
    frmGrids* menu = nullptr;
    int ends = 0;
    RecordingCanvas page;
};

// A button's caption may be broken over lines, while the table holds it as one line.
QString plainCaption(const QPushButton* b) { return b->text().replace('\n', ' '); }

// Input as the window system delivers it, so window modality applies.
void clickAsUser(QWidget* w) {
    QWidget* top = w->window();
    // The event goes to the top window, so the widget's centre is mapped into that window's
    // coordinates.
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, w->rect().center()));
}
void altKeyAsUser(QWidget* top, Qt::Key key) {
    QTest::keyClick(top->windowHandle(), key, Qt::AltModifier);
}

} // namespace

// Exit, then a button for every activity of the table, in its order.
TEST_F(Navigation, MenuHasAButtonPerActivityInTabOrder) {
    EXPECT_EQ(menu->windowTitle(), "Types of Grid Pages");
    EXPECT_EQ(menu->canvas().ScaleWidth(), 9000);
    EXPECT_EQ(menu->canvas().ScaleHeight(), 7245);
    // One more than the rows, for Exit, which is not in the table.
    EXPECT_EQ(menu->findChildren<QPushButton*>().size(), qsizetype(Activities().size() + 1));
    std::vector<const QPushButton*> order = {menu->cmdExit};
    for (const Activity& a : Activities()) {
        SCOPED_TRACE(a.button);
        const QPushButton* b = menu->ActivityButton(a.button);
        ASSERT_NE(b, nullptr);
        // The "&" stays in the text, as in E&xit: it gives the Alt key.
        EXPECT_EQ(plainCaption(b), QString::fromLatin1(a.caption));
        EXPECT_EQ(b->geometry(), QRect(a.left / 15, a.top / 15, a.width / 15, a.height / 15));
        EXPECT_EQ(b->font().family(), a.font);
        EXPECT_EQ(b->font().pointSizeF(), a.fontSize);
        EXPECT_TRUE(b->font().bold());
        order.push_back(b);
    }
    // Stops one short of the end, so the step from the last button back round is not checked. Each
    // button must follow the one before directly, with no other widget between them in the chain.
    for (size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(order[i]->nextInFocusChain(), order[i + 1]) << order[i]->objectName().toStdString();
    // The design's values, spot-checked against the table.
    EXPECT_EQ(plainCaption(button("cmdSquares")), "Multiplication Table and Squares");
    EXPECT_EQ(plainCaption(button("Command1")), "Pyramid = 1/6 Cube");
    EXPECT_EQ(menu->cmdExit->text(), "E&xit");
    // 1815 x 975 twips at 15 twips a pixel, placed at (240, 120).
    EXPECT_EQ(button("cmdSquares")->geometry(), QRect(16, 8, 121, 65));
    EXPECT_EQ(button("cmdTriangle")->font().pointSizeF(), 12);
    EXPECT_EQ(button("cmdDodecaRombus")->font().pointSizeF(), 9.75);
    EXPECT_EQ(button("cmdRhomb")->font().family(), "Arial Narrow");
    // Yellow faces; the exit button keeps the system's.
    for (const QPushButton* b : order) {
        // The colour is looked for as QColor spells it, "#ffff00".
        const bool yellow = b->styleSheet().contains(QColor(255, 255, 0).name());
        EXPECT_EQ(yellow, b != menu->cmdExit) << b->objectName().toStdString();
    }
}

TEST_F(Navigation, ExitKeepsTheTypedValuesAndTheCloseBoxBringsBackTheDesignValues) {
    button("cmdTriangle")->click();
    frmTriangle* first = &Instance<frmTriangle>();
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), first);
    first->txtLeng->setText("1.5");
    first->cmdExit->click();
    EXPECT_FALSE(first->isVisible());

    button("cmdTriangle")->click();
    EXPECT_EQ(&Instance<frmTriangle>(), first) << "the same window, not a second one";
    EXPECT_EQ(first->txtLeng->text(), "1.5");
    int shown = 0;
    // Counts the visible triangle windows themselves, since a stray second one would not show in
    // the pointer Instance returns.
    for (QWidget* w : QApplication::topLevelWidgets()) shown += dynamic_cast<frmTriangle*>(w) && w->isVisible();
    EXPECT_EQ(shown, 1);

    first->close();  // the close box
    support::Settle();
    button("cmdTriangle")->click();
    // Fetched through Instance again, since the close box has unloaded the form that first pointed
    // to.
    EXPECT_EQ(Instance<frmTriangle>().txtLeng->text(), "1") << "unloaded: design values again";
    EXPECT_EQ(ends, 0);
}

TEST_F(Navigation, MenuTakesNoInputWhileAnActivityIsShown) {
    clickAsUser(button("cmdTriangle"));
    ASSERT_TRUE(Instance<frmTriangle>().isVisible());
    clickAsUser(menu->cmdExit);
    altKeyAsUser(menu, Qt::Key_X);
    // An Alt key's click comes a moment after the key, so a check made at once would pass even if
    // the menu had reacted.
    QTest::qWait(300);
    EXPECT_EQ(ends, 0) << "the menu reacted while the activity was modal";

    clickAsUser(Instance<frmTriangle>().cmdExit);
    EXPECT_FALSE(Instance<frmTriangle>().isVisible());
    // The same click now ends the program, which shows that the earlier one was held back by the
    // modal window and did not simply miss the button.
    clickAsUser(menu->cmdExit);
    EXPECT_EQ(ends, 1);
}

TEST_F(Navigation, MenuExitEndsAtOnceAndNoHandlerRunsAfterIt) {
    button("cmdTriangle")->click();
    frmTriangle& t = Instance<frmTriangle>();
    t.cmdExit->click();  // hidden, still loaded
    menu->cmdExit->click();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(ProgramEnding());
    // click() works on a hidden button too, so only the ended state keeps the print handler from
    // drawing on the page.
    t.cmdPrintIt->click();
    EXPECT_TRUE(page.calls().empty()) << "a handler ran after the end";
}

TEST_F(Navigation, AltXOnTheMenuEnds) {
    // Qt matches an Alt key only in the active window, so the menu must be active before the key
    // is sent.
    QApplication::setActiveWindow(menu);
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    altKeyAsUser(menu, Qt::Key_X);
    // A mnemonic presses its button visibly, so the click comes a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends == 1; }, 2000));
}

TEST_F(Navigation, ClosingTheMenuEndsTheProgram) {
    menu->close();
    EXPECT_EQ(ends, 1);
}

// The menu bar's one entry shows the version, and the bar sits above the
// client area rather than taking room from it.
TEST_F(Navigation, AboutOnTheMenuBarShowsTheVersion) {
    QStringList prompts, titles;
    // Answers the message box with OK and keeps its texts, so no box waits for a user.
    SetMsgBoxHook([&](const QString& prompt, int, const QString& title) {
        prompts << prompt;
        titles << title;
        return int(kOk);
    });
    auto* bar = menu->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(menu->mnuAbout, nullptr);
    EXPECT_EQ(menu->mnuAbout->text(), "&About");
    EXPECT_EQ(menu->mnuAbout->menu(), nullptr) << "it acts when clicked, with no drop-down";
    // An entry of the bar is an action and not a widget, so the click goes to the bar at the
    // middle of the entry's rectangle.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->mnuAbout).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !prompts.isEmpty(); }, 2000));
    // The hook refers to the local lists, so it is removed before the next ASSERT, which leaves
    // the function when it fails.
    SetMsgBoxHook(nullptr);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains(GRIDPAGES_VERSION_EXPECTED)) << prompts[0].toStdString();
    EXPECT_EQ(titles[0], "About Grid Pages");
    EXPECT_EQ(ends, 0);
    // 9000 x 7245 twips at 15 twips a pixel, wholly below the bar.
    EXPECT_EQ(menu->client()->size(), QSize(600, 483));
    EXPECT_GE(menu->client()->geometry().top(), bar->geometry().bottom());
}
