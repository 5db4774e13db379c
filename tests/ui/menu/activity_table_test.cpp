// What a row of the table of activities must give for the menu and the
// windows to hold together: names of its own, a button that keeps to its
// own place on the menu and an Alt key of its own, and a Page menu entry
// for each page its window prints. Built into every windows test program,
// so an activity a program adds is checked too.
#include "pages/core/dialogs.h"
#include "support/menu_test.h"
#include "support/settle.h"
#include "support/window_design.h"
#include "ui/menu/activities.h"
#include "ui/menu/frmGrids.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace gp;

namespace {

// The key an "&" in the caption gives, as "Alt+D"; empty when none.
QString altKey(const QString& caption) { return QKeySequence::mnemonic(caption).toString(); }

} // namespace

// A name given twice would open or print the first row's window for both.
TEST(ActivityTable, EveryNameIsItsRowsOwn) {
    std::map<std::string, std::string> buttons = {{"cmdExit", "the menu's Exit button"}}, windows, pages;
    const auto claim = [](std::map<std::string, std::string>& taken, const char* name, const std::string& by,
                          const char* what) {
        const auto [it, fresh] = taken.emplace(name, by);
        EXPECT_TRUE(fresh) << by << " gives the " << what << " name " << name << ", which " << it->second
                           << " has already: give each its own";
    };
    int n = 0;
    for (const Activity& a : Activities()) {
        const std::string row = "row " + std::to_string(++n) + " (\"" + a.caption + "\")";
        claim(buttons, a.button, row, "button");
        claim(windows, a.window, row, "window");
        for (const PageKind& k : a.pages) claim(pages, k.name, row, "page");
    }
}

TEST(MenuLayout, NoButtonCoversAnotherOrLeavesTheClientArea) {
    frmGrids menu;
    const QList<QPushButton*> all = menu.findChildren<QPushButton*>();
    ASSERT_GT(all.size(), 1);
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QPushButton* a = all[i];
        EXPECT_EQ(a->parentWidget(), menu.client()) << a->objectName().toStdString();
        EXPECT_TRUE(menu.client()->rect().contains(a->geometry()))
            << a->objectName().toStdString() << " at (" << a->x() << ", " << a->y() << ") " << a->width() << " x "
            << a->height() << " pixels leaves the menu's client area of " << menu.client()->width() << " x "
            << menu.client()->height();
        for (qsizetype j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(a->geometry().intersects(all[j]->geometry()))
                << a->objectName().toStdString() << " and " << all[j]->objectName().toStdString() << " overlap";
    }
}

// Each "&" of a caption gives a key no other button or menu entry of the
// menu has, and that key opens the activity.
TEST(MenuLayout, AnAltKeyOfACaptionIsItsOwnAndOpensTheActivity) {
    SetInputBoxHook([](const QString&, const QString&, const QString& def, int, int) { return def; });
    SetMsgBoxHook([](const QString&, int, const QString&) { return int(kOk); });
    frmGrids menu;
    std::map<QString, std::string> keys = {{altKey(menu.cmdExit->text()), "cmdExit"}};
    for (const QAction* entry : menu.findChild<QMenuBar*>()->actions())
        keys.emplace(altKey(entry->text()), "the menu bar's " + entry->text().toStdString());
    menu.show();
    for (const Activity& a : Activities()) {
        const QString key = altKey(QString::fromLatin1(a.caption));
        if (key.isEmpty()) continue;
        SCOPED_TRACE(a.button);
        const auto [it, fresh] = keys.emplace(key, a.button);
        EXPECT_TRUE(fresh) << a.button << "'s " << key.toStdString() << " is " << it->second << "'s already";
        if (!fresh) continue;
        QApplication::setActiveWindow(&menu);
        // The window the Alt keys go to; the platform's focus may lag
        // behind once an activity's window has closed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &menu; }, 2000));
        QTest::keyClick(menu.windowHandle(), QKeySequence(key)[0].key(), Qt::AltModifier);
        Form& f = a.open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.isVisible(); }, 2000)) << key.toStdString() << " opens no window";
        f.Unload();
        support::Settle();
    }
    SetInputBoxHook(nullptr);
    SetMsgBoxHook(nullptr);
}

namespace {
using PageMenu = support::MenuTest<std::string>;
} // namespace

// Each page of a row can be seen and saved from its window's Page menu,
// under its print button's name without "cmd".
TEST_P(PageMenu, HasAPreviewAndASaveEntryForEveryPageOfTheRow) {
    const Activity* a = FindActivity(GetParam().c_str());
    ASSERT_NE(a, nullptr);
    Form* f = open(GetParam());
    ASSERT_NE(f, nullptr) << "the button opens no window";
    for (const PageKind& k : a->pages) {
        const QString command = QString::fromLatin1(k.button).mid(3);
        for (const QString& entry : {"mnuPreview" + command, "mnuPdf" + command})
            EXPECT_NE(f->findChild<QAction*>(entry), nullptr)
                << "the window of " << a->button << " has no Page menu entry " << entry.toStdString() << " for page "
                << k.name << ": give it AddPageMenu with a command for " << k.button;
    }
    f->Unload();
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, PageMenu, ::testing::ValuesIn(support::ActivityButtons()),
                         support::ButtonName());
