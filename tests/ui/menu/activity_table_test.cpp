// What a row of the table of activities must give for the menu and the
// windows to hold together: names of its own, a button that keeps to its
// own place on the menu and an Alt key of its own, and a Page menu entry
// for each page its window prints. Built into every windows test program,
// so an activity a program adds is checked too.
#include "pages/core/dialogs.h"
#include "pages/core/lengths.h"
#include "pages/core/random.h"
#include "pages/core/recording_canvas.h"
#include "support/menu_test.h"
#include "support/page_kinds.h"
#include "support/settle.h"
#include "support/window_design.h"
#include "ui/menu/activities.h"
#include "ui/menu/frmGrids.h"
#include "ui/printing/printer.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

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

// A window's design registered for a button no row has: the row is missing.
TEST(ActivityTable, EveryWindowDesignIsOfARow) {
    for (const std::string& button : support::DesignedButtons())
        EXPECT_NE(FindActivity(button.c_str()), nullptr)
            << "a window design is registered for " << button
            << ", which no row of the table of activities has: add the activity's row";
}

TEST(MenuLayout, NoButtonCoversAnotherOrLeavesTheClientArea) {
    // A button's place as its row gives it, near enough.
    const auto twips = [](const QPushButton* b) {
        return "(" + std::to_string(b->x() * 15) + ", " + std::to_string(b->y() * 15) + ") " +
               std::to_string(b->width() * 15) + " x " + std::to_string(b->height() * 15) + " twips";
    };
    frmGrids menu;
    const QList<QPushButton*> all = menu.findChildren<QPushButton*>();
    ASSERT_GT(all.size(), 1);
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QPushButton* a = all[i];
        EXPECT_EQ(a->parentWidget(), menu.client()) << a->objectName().toStdString();
        EXPECT_TRUE(menu.client()->rect().contains(a->geometry()))
            << a->objectName().toStdString() << " at " << twips(a) << " leaves the menu's client area of "
            << menu.client()->width() * 15 << " x " << menu.client()->height() * 15 << " twips";
        for (qsizetype j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(a->geometry().intersects(all[j]->geometry()))
                << a->objectName().toStdString() << " at " << twips(a) << " and " << all[j]->objectName().toStdString()
                << " at " << twips(all[j]) << " overlap";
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
    // And each entry's page is in the row, so that the page tests take it;
    // the puzzle sheet both square windows print is named once, in the
    // centred squares' row.
    for (const QAction* entry : f->findChildren<QAction*>()) {
        const QString name = entry->objectName();
        if (!name.startsWith(QLatin1String("mnuPreview"))) continue;
        // A page printed by a button (cmd...) or a menu entry (mnu...).
        const std::string button = "cmd" + name.mid(10).toStdString();
        if (GetParam() == "cmdSquares" && button == "cmdStart") continue;
        EXPECT_TRUE(std::any_of(a->pages.begin(), a->pages.end(), [&](const PageKind& k) {
            return std::string(k.button).substr(3) == button.substr(3);
        }))
            << "the window of " << a->button << " previews a page printed by " << button
            << ", which its row in the table of activities does not name: add the page to the row";
    }
    f->Unload();
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, PageMenu, ::testing::ValuesIn(support::ActivityButtons()),
                         support::ButtonName());

namespace {

struct SizedPage {
    std::string name;
    const Activity* row;
    const PageKind* kind;
};
void PrintTo(const SizedPage& p, std::ostream* os) { *os << p.name; }

// Every page of the table a typed length sizes.
std::vector<SizedPage> sizedPages() {
    std::vector<SizedPage> all;
    for (const support::PageRun& r : support::EveryPage()) {
        const support::PageOf p = support::FindPage(QString::fromStdString(r.name));
        if (p.kind->lengthField && *p.kind->lengthField) all.push_back({r.name, p.activity, p.kind});
    }
    return all;
}

class TypedLength : public ::testing::TestWithParam<SizedPage> {
protected:
    void SetUp() override {
        SetMsgBoxHook([this](const QString& prompt, int, const QString&) {
            boxes << prompt;
            return int(kOk);
        });
        SetPrinter(&page);
        // A page that seeds its colours from the clock gets the same seed each time.
        SetTimerHook([] { return Single(1); });
    }
    void TearDown() override {
        SetTimerHook(nullptr);
        SetPrinter(nullptr);
        SetMsgBoxHook(nullptr);
    }
    // The page printed from its window at its design values but for the
    // length typed, on a printer fresh from its start; the window unloaded
    // afterwards, so each print starts afresh.
    std::vector<RecordingCanvas::Call> print(const QString& length) {
        page = RecordingCanvas{11520, 15120};
        boxes.clear();
        Randomize(1);
        const QString field = QString::fromLatin1(GetParam().kind->lengthField);
        EXPECT_TRUE(support::PrintPage(QString::fromStdString(GetParam().name), {{field, length}}));
        GetParam().row->open().Unload();
        support::Settle();
        return page.calls();
    }
    // The length field's design value.
    QString designLength() {
        Form& f = GetParam().row->open();
        auto* e = f.findChild<QLineEdit*>(QString::fromLatin1(GetParam().kind->lengthField));
        const QString text = e ? e->text() : QString();
        f.Unload();
        support::Settle();
        return text;
    }
    RecordingCanvas page{11520, 15120};
    QStringList boxes;
};

// The same value as a simple fraction: "1/2" for 0.5, "4/4" for 1.
QString asFraction(double v) {
    for (int d : {4, 8, 10, 100, 1000})
        if (std::abs(v * d - std::round(v * d)) < 1e-9) return QStringLiteral("%1/%2").arg(std::lround(v * d)).arg(d);
    return {};
}

bool samePage(const std::vector<RecordingCanvas::Call>& a, const std::vector<RecordingCanvas::Call>& b) {
    // Texts and the job title may word the value as typed.
    const auto same = [](const RecordingCanvas::Call& p, const RecordingCanvas::Call& q) {
        return p.kind == q.kind && p.x1 == q.x1 && p.y1 == q.y1 && p.x2 == q.x2 && p.y2 == q.y2 &&
               p.color == q.color && p.width == q.width && p.style == q.style && p.orientation == q.orientation;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

} // namespace

// A length field reads what people type, as the lengths helpers do: a
// fraction prints what its decimal prints, and text that is no number is
// one message and no page.
TEST_P(TypedLength, AFractionPrintsAsItsDecimalAndTextIsRefused) {
    const QString design = designLength();
    const std::optional<double> value = ReadNumber(design);
    ASSERT_TRUE(value) << "the design value of " << GetParam().kind->lengthField << " is no number: " << design.toStdString();
    const QString fraction = asFraction(*value);
    ASSERT_FALSE(fraction.isEmpty()) << design.toStdString();
    const auto decimal = print(design);
    ASSERT_EQ(page.pagesSent(), 1) << GetParam().kind->button << " sends no page at the design value "
                                   << design.toStdString() << " " << boxes.join(' ').toStdString();
    EXPECT_TRUE(samePage(print(fraction), decimal))
        << fraction.toStdString() << " prints another page than " << design.toStdString()
        << " (read the field with the helpers in pages/core/lengths) " << boxes.join(' ').toStdString();
    EXPECT_EQ(page.pagesSent(), 1);
    EXPECT_TRUE(print(QStringLiteral("1abc")).empty()) << "\"1abc\" printed";
    EXPECT_EQ(boxes.size(), 1) << "\"1abc\" is one message";
}

INSTANTIATE_TEST_SUITE_P(EveryPage, TypedLength, ::testing::ValuesIn(sizedPages()),
                         [](const ::testing::TestParamInfo<SizedPage>& i) { return i.param.name; });
