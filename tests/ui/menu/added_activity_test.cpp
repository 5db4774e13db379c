// One more activity added to the table the way a new one is: one row, its
// window and its window's design. The menu shows its button, and the
// per-window suites (window table, keys and close box, Tab order, Page
// menu, the menu's layout and Alt keys) take it up with no other list to
// edit. Its names are its own, and it takes a free place on the menu, so
// that the README's example names and any place stay free for a real
// activity.
#include "pages/core/dialogs.h"
#include "pages/core/lengths.h"
#include "pages/core/recording_canvas.h"
#include "support/page_kinds.h"
#include "support/settle.h"
#include "support/window_design.h"
#include "ui/menu/activities.h"
#include "ui/menu/frmGrids.h"
#include "ui/printing/printer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

using namespace gp;

namespace {

// A page of dots in a row, with one length field, a print button, its Page
// menu and an exit button.
class frmAddedGrid : public Form {
public:
    frmAddedGrid() : Form(QStringLiteral("Added grid"), 4680, 2400, RGB(255, 224, 192)) {
        QLabel* label = AddLabel(QStringLiteral("lblLeng"), QStringLiteral("&Spacing (inches)"), 120, 240, 1935, 255);
        txtLeng = AddTextBox(QStringLiteral("txtLeng"), QStringLiteral("0.5"), 2160, 240, 975, 285);
        cmdPrintIt = AddButton(QStringLiteral("cmdPrintIt"), QStringLiteral("Print It"), 360, 1200, 1575, 735);
        cmdExit = AddButton(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 2880, 1200, 1335, 615);
        NameField(label, txtLeng);
        TabOrder({txtLeng, cmdPrintIt, cmdExit});
        OnClick(cmdPrintIt, [this] { print(); });
        OnClick(cmdExit, [this] { Hide(); });
        AddPageMenu({{"PrintIt", QStringLiteral("the Added Grid"), [this] { print(); }}});
    }
    void print() {
        const std::optional<Length> spacing =
            ReadLengthField(txtLeng->text(), QStringLiteral("spacing"), QStringLiteral("Spacing"));
        if (!spacing) return;
        const double step = spacing->twips();
        if (step < 1) {
            MsgBox(QStringLiteral("The spacing must be one twip or more."), kCritical, QStringLiteral("Spacing"));
            return;
        }
        Canvas& p = Printer();
        for (double x = 0; x <= 1440; x += step) p.PSet(kNoFlags, Single(x), 0);
        p.EndDoc();
    }
    bool Form_QueryUnload() override {
        Hide();
        return false;
    }
    QLineEdit* txtLeng;
    QPushButton *cmdPrintIt, *cmdExit;
};

// The lowest, then leftmost, place on the menu, in twips, where a button of
// that size covers none of the table's nor the menu's Exit: a new activity
// of the table put anywhere leaves the stand-in room. Off the menu when
// there is none, which the menu layout test names.
QPoint FreeSpot(int width, int height) {
    const auto pixels = [](int l, int t, int w, int h) { return QRect(l / 15, t / 15, w / 15, h / 15); };
    std::vector<QRect> taken = {pixels(360, 4320, 1455, 735)};
    for (const Activity& a : Activities()) taken.push_back(pixels(a.left, a.top, a.width, a.height));
    const QRect mine = pixels(0, 0, width, height), menu(0, 0, 9000 / 15, 7245 / 15);
    for (int y = menu.height() - mine.height() - 2; y >= 0; y -= 8)
        for (int x = 2; x + mine.width() + 2 <= menu.width(); x += 8) {
            const QRect r = mine.translated(x, y).adjusted(-2, -2, 2, 2);
            if (std::none_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(r); }))
                return {x * 15, y * 15};
        }
    return {9000, 7245};
}

const bool added = [] {
    const QPoint at = FreeSpot(1815, 735);
    AddActivity({"cmdAddedGrid", "Added &Grid", at.x(), at.y(), 1815, 735, "Arial", 12, "frmAddedGrid",
                 [] () -> Form& { return Instance<frmAddedGrid>(); }, {{"addedgrid", "cmdPrintIt", "txtLeng"}}});
    return true;
}();
const support::RegisterDesign design("cmdAddedGrid", {"Added grid", 4680, 2400, RGB(255, 224, 192),
                                                      {"txtLeng", "cmdPrintIt", "cmdExit"}});

} // namespace

TEST(AddedActivity, TheMenuShowsItsButtonAndTheButtonOpensItsWindow) {
    ASSERT_TRUE(added);
    frmGrids menu;
    QPushButton* b = menu.ActivityButton("cmdAddedGrid");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), "Added &Grid");
    EXPECT_EQ(b, menu.findChildren<QPushButton*>().last()) << "after the designed ones";
    b->click();
    EXPECT_TRUE(Instance<frmAddedGrid>().isVisible());
    Instance<frmAddedGrid>().Unload();
    support::Settle();
}

TEST(AddedActivity, ItsPageIsPrintedByTheNameItsRowGives) {
    RecordingCanvas page;
    SetPrinter(&page);
    EXPECT_TRUE(support::PrintPage(QStringLiteral("addedgrid"), {{QStringLiteral("txtLeng"), QStringLiteral("0.25")}}));
    SetPrinter(nullptr);
    EXPECT_EQ(page.count(RecordingCanvas::Kind::Dot), 5);
    EXPECT_EQ(page.pagesSent(), 1);
    Instance<frmAddedGrid>().Unload();
    support::Settle();
}

// The suites that walk every activity's window hold a test for this one.
TEST(AddedActivity, EveryPerWindowSuiteTakesItsWindow) {
    std::set<std::string> suites;
    const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& s = *all.GetTestSuite(i);
        for (int j = 0; j < s.total_test_count(); ++j) {
            const std::string name = s.GetTestInfo(j)->name();
            const std::string suffix = "/cmdAddedGrid";
            if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                suites.insert(s.name() + std::string(".") + name);
        }
    }
    const std::set<std::string> expected = {
        "EveryActivity/PageMenu.HasAPreviewAndASaveEntryForEveryPageOfTheRow/cmdAddedGrid",
        "EveryActivity/WindowTable.MenuButtonOpensItsWindowAsDesigned/cmdAddedGrid",
        "EveryActivity/WindowKeys.CloseBoxRightAfterShowingUnloadsEveryTime/cmdAddedGrid",
        "EveryActivity/WindowKeys.TabStopsAreVisibleControls/cmdAddedGrid",
        "EveryActivity/WindowKeys.EscapeHidesTheWindowAndKeepsItsValues/cmdAddedGrid",
        "EveryWindow/TabOrder.FollowsTheDesignAndComesRoundAgain/cmdAddedGrid",
        "EveryActivity/PrintStrips.NamesThePrinterAndCopiesAndChangesThemWhenClickedOrWithItsAltKey/cmdAddedGrid",
        "EveryActivity/PrintStrips.ANoticeChangesNoPixelOfAnyControl/cmdAddedGrid",
    };
    EXPECT_EQ(suites, expected);
}
