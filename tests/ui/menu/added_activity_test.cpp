// A fifteenth activity added to the table the way a new one is: one row,
// its window and its window's design. The menu shows its button, and the
// per-window suites (window table, keys and close box, Tab order) take it
// up with no other list to edit.
#include "pages/core/recording_canvas.h"
#include "support/page_kinds.h"
#include "support/settle.h"
#include "support/window_design.h"
#include "ui/menu/activities.h"
#include "ui/menu/frmGrids.h"
#include "ui/printing/printer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace gp;

namespace {

// A dot grid page with one length field, a print button and an exit button.
class frmDots : public Form {
public:
    frmDots() : Form(QStringLiteral("Dot grids"), 4680, 2400, RGB(255, 224, 192)) {
        QLabel* label = AddLabel(QStringLiteral("lblLeng"), QStringLiteral("&Spacing (inches)"), 120, 240, 1935, 255);
        txtLeng = AddTextBox(QStringLiteral("txtLeng"), QStringLiteral("0.5"), 2160, 240, 975, 285);
        cmdPrintIt = AddButton(QStringLiteral("cmdPrintIt"), QStringLiteral("Print It"), 360, 1200, 1575, 735);
        cmdExit = AddButton(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 2880, 1200, 1335, 615);
        NameField(label, txtLeng);
        TabOrder({txtLeng, cmdPrintIt, cmdExit});
        OnClick(cmdPrintIt, [this] { cmdPrintIt_Click(); });
        AddPageMenu({{"PrintIt", QStringLiteral("Dot Grid"), [this] { cmdPrintIt_Click(); }}});
        OnClick(cmdExit, [this] { Hide(); });
    }
    void cmdPrintIt_Click() {
        Canvas& p = Printer();
        const float step = txtLeng->text().toFloat() * 1440;
        for (float x = 0; x <= 1440; x += step) p.PSet(kNoFlags, x, 0);
        p.EndDoc();
    }
    bool Form_QueryUnload() override {
        Hide();
        return false;
    }
    QLineEdit* txtLeng;
    QPushButton *cmdPrintIt, *cmdExit;
};

const bool added = [] {
    AddActivity({"cmdDots", "Dot Grids", 240, 5400, 1815, 735, "Arial", 12, "frmDots",
                 [] () -> Form& { return Instance<frmDots>(); }, {{"dots", "cmdPrintIt"}}});
    return true;
}();
const support::RegisterDesign design("cmdDots",
                                     {"Dot grids", 4680, 2400, RGB(255, 224, 192), {"txtLeng", "cmdPrintIt", "cmdExit"}});

} // namespace

TEST(AddedActivity, TheMenuShowsItsButtonAndTheButtonOpensItsWindow) {
    ASSERT_TRUE(added);
    frmGrids menu;
    QPushButton* b = menu.ActivityButton("cmdDots");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), "Dot Grids");
    EXPECT_EQ(b, menu.findChildren<QPushButton*>().last()) << "after the designed ones";
    b->click();
    EXPECT_TRUE(Instance<frmDots>().isVisible());
    Instance<frmDots>().Unload();
    support::Settle();
}

TEST(AddedActivity, ItsPageIsPrintedByTheNameItsRowGives) {
    RecordingCanvas page;
    SetPrinter(&page);
    EXPECT_TRUE(support::PrintPage(QStringLiteral("dots"), {{QStringLiteral("txtLeng"), QStringLiteral("0.25")}}));
    SetPrinter(nullptr);
    EXPECT_EQ(page.count(RecordingCanvas::Kind::Dot), 5);
    EXPECT_EQ(page.pagesSent(), 1);
    Instance<frmDots>().Unload();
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
            if (name.size() > 8 && name.compare(name.size() - 8, 8, "/cmdDots") == 0)
                suites.insert(s.name() + std::string(".") + name);
        }
    }
    const std::set<std::string> expected = {
        "EveryActivity/WindowTable.MenuButtonOpensItsWindowAsDesigned/cmdDots",
        "EveryActivity/WindowKeys.CloseBoxRightAfterShowingUnloadsEveryTime/cmdDots",
        "EveryActivity/WindowKeys.TabStopsAreVisibleControls/cmdDots",
        "EveryActivity/WindowKeys.EscapeHidesTheWindowAndKeepsItsValues/cmdDots",
        "EveryWindow/TabOrder.FollowsTheDesignAndComesRoundAgain/cmdDots",
        "EveryActivity/PrintStrips.NamesThePrinterAndCopiesAndChangesThemWhenClickedOrWithItsAltKey/cmdDots",
        "EveryActivity/PrintStrips.ANoticeChangesNoPixelOfAnyControl/cmdDots",
    };
    EXPECT_EQ(suites, expected);
}
