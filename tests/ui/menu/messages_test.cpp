// What the windows say about what was typed: text that is no number of its
// field's kind is told what to type, never a range it may well be inside,
// and every field of the table of activities is checked for it.
#include "pages/core/dialogs.h"
#include "pages/core/recording_canvas.h"
#include "support/between_tests.h"
#include "support/page_kinds.h"
#include "support/window_design.h"
#include "ui/forms/event_boundary.h"
#include "ui/menu/activities.h"
#include "ui/printing/printer.h"
#include "ui/stringart/frmStickCurves.h"
#include "ui/stringart/frmString2.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace gp;

namespace {

struct Box {
    QString prompt;
    int buttons;
    QString title;
};

class Messages : public ::testing::Test {
protected:
    void SetUp() override {
        SetMsgBoxHook([this](const QString& p, int b, const QString& t) {
            boxes.push_back({p, b, t});
            return int(kNo);
        });
        SetInputBoxHook([this](const QString&, const QString&, const QString&, int, int) { return answer; });
        SetPrinter(&page);
    }
    void TearDown() override {
        SetPrinter(nullptr);
        SetMsgBoxHook(nullptr);
        SetInputBoxHook(nullptr);
    }
    // The refusals among the boxes: those with the critical-stop icon.
    std::vector<Box> refusals() const {
        std::vector<Box> out;
        for (const Box& b : boxes)
            if (b.buttons & kCritical) out.push_back(b);
        return out;
    }
    std::vector<Box> boxes;
    QString answer = QStringLiteral("500");
    RecordingCanvas page{11520, 15120};
};

// A range or a bound named with a number: "from 1 to", "at least 0.05",
// "up to 1000", "> 10".
const QRegularExpression kRange(QStringLiteral("\\b(from|at least|at most|more than|less than|up to)\\s+-?[0-9.]|[<>]"));

// The commands that read a window's fields besides the print commands of
// the table, which Explode It has none of: what to press for each.
using Command = std::function<void(Form&)>;
const std::map<std::string, std::vector<Command>>& OtherCommands() {
    static const std::map<std::string, std::vector<Command>> commands = {
        {"cmdStickCurves",
         {[](Form& f) { static_cast<frmStickCurves&>(f).cmdDrawIt_Click(); },
          [](Form& f) { static_cast<frmStickCurves&>(f).cmdAnimate_Click(); }}},
        {"cmdString2", {[](Form& f) { static_cast<frmString2&>(f).lblSetPos_Click(); }}},
        {"cmdAnimate",
         {[](Form& f) {
             // The matrix entries are read with the multiplier chosen.
             f.findChild<QRadioButton*>(QStringLiteral("optMultiplier"))->setChecked(true);
             f.findChild<QAbstractButton*>(QStringLiteral("cmdBegin"))->click();
             f.findChild<QAbstractButton*>(QStringLiteral("cmdQuit"))->click();
         }}},
    };
    return commands;
}

// Explode It's point boxes show the shape's points; nothing reads what is
// typed into them.
bool IsReadByNoCommand(const std::string& button, const QString& field) {
    static const QRegularExpression shown(QStringLiteral("^txt[XY]\\(\\d+\\)$"));
    return button == "cmdAnimate" && shown.match(field).hasMatch();
}

class NumberFields : public Messages, public ::testing::WithParamInterface<std::string> {};

} // namespace

// A format problem in each number field of each window: the command that
// reads it refuses it in one box that quotes it and shows what to type,
// with no range in it, and draws nothing.
TEST_P(NumberFields, AFormatProblemIsToldWhatToTypeNeverARange) {
    const gp::Activity* activity = FindActivity(GetParam().c_str());
    ASSERT_NE(activity, nullptr);
    Form& w = activity->open();
    RunHandler([&] { w.Form_Activate(); });
    std::map<QString, QString> design;
    for (QLineEdit* e : w.findChildren<QLineEdit*>()) design[e->objectName()] = e->text();
    ASSERT_FALSE(design.empty());

    std::vector<std::pair<std::string, Command>> commands;
    for (const gp::PageKind& k : activity->pages)
        commands.push_back({k.name, [&k](Form&) { support::PrintPage(QString::fromLatin1(k.name), {}); }});
    if (const auto it = OtherCommands().find(GetParam()); it != OtherCommands().end())
        for (size_t i = 0; i < it->second.size(); ++i) commands.push_back({"command " + std::to_string(i), it->second[i]});
    ASSERT_FALSE(commands.empty());

    const QString typed = QStringLiteral("3pt");
    for (const auto& [field, designText] : design) {
        if (IsReadByNoCommand(GetParam(), field)) continue;
        SCOPED_TRACE(field.toStdString());
        int refusedBy = 0;
        for (const auto& [name, run] : commands) {
            SCOPED_TRACE(name);
            for (const auto& [other, text] : design) w.findChild<QLineEdit*>(other)->setText(text);
            w.findChild<QLineEdit*>(field)->setText(typed);
            boxes.clear();
            page.clear();
            RunHandler([&, &run = run] { run(w); });
            const std::vector<Box> said = refusals();
            if (said.empty()) continue;
            ++refusedBy;
            ASSERT_EQ(said.size(), 1u);
            const QString& p = said[0].prompt;
            EXPECT_TRUE(p.contains("\"3pt\"")) << p.toStdString();
            EXPECT_TRUE(p.contains("such as")) << p.toStdString();
            EXPECT_FALSE(p.contains(kRange)) << p.toStdString();
            EXPECT_FALSE(said[0].title.isEmpty());
            EXPECT_EQ(page.pagesSent(), 0);
        }
        EXPECT_GE(refusedBy, 1) << "no command told " << field.toStdString() << " what to type";
    }
    w.Unload();
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, NumberFields, ::testing::ValuesIn(support::ActivityButtons()),
                         support::ButtonName());

namespace {

struct Case {
    const char* what;
    std::function<void()> run;  // types and presses, as the teacher did
    QString says;               // the one refusal, exactly
    QString title;
};

void Press(const char* page, const support::Fields& fields) {
    ASSERT_TRUE(support::PrintPage(QString::fromLatin1(page), fields)) << page;
}

frmStickCurves& Stick() { return Instance<frmStickCurves>(); }
frmString2& Art() { return Instance<frmString2>(); }

// String Art 2's File > Open with the default drawing and that tic count.
std::function<void()> OpenWithTics(const char* tics) {
    return [tics] {
        RunHandler([] { Art().Form_Activate(); });
        Art().txtTics->setText(QString::fromLatin1(tics));
        RunHandler([] { Art().mnuOpen_Click(); });
    };
}

} // namespace

// The refusals that sent a teacher the wrong way, each with what it says now.
TEST_F(Messages, EachRefusalSaysWhatToTypeOrTheBoundThatHolds) {
    const QString points = QStringLiteral("The thickness must be a whole number of points such as 2, not \"%1\".");
    const Case cases[] = {
        // A number with a unit after it is no thickness; it is inside the range.
        {"thickness 7in", [] { Press("triangle", {{"txtThick", "7in"}}); }, points.arg("7in"), "Thickness"},
        {"thickness 3pt", [] { Press("honeycomb", {{"txtThick", "3pt"}}); }, points.arg("3pt"), "Thickness"},
        {"thickness 2 dots", [] { Press("squares", {{"txtThick", "2 dots"}}); }, points.arg("2 dots"), "Line thick"},
        {"angle 71in", [] { Press("triangle", {{"txtAngle", "71in"}}); },
         "The angle must be a number of degrees such as 60, not \"71in\".", "Angle"},
        // The least width is a twip, not anything above nought.
        {"width 0.0005 with no height", [] { Press("squares", {{"txtWidth", "0.0005"}, {"txtHigh", "0"}}); },
         "The width must be at least 0.001 inch, not \"0.0005\".", "Width"},
        // Both fields limit the page: both are named.
        {"a 12 in triangle", [] { Press("triangle", {{"txtLeng", "12 in"}, {"txtAngle", "60"}}); },
         "A 12 in side at 60 degrees does not fit on the page: make the length at most 9.6 in or the angle at most "
         "41 degrees.",
         "Length and Angle"},
        {"MultiDrawing1 with 1.21x",
         [] {
             Stick().txtTics->setText("1.21x");
             RunHandler([] { Stick().cmdAnimate_Click(); });
         },
         "\"1.21x\" can not be used for the distance between tics: type a distance such as 0.5 or 1/2 (inches), 1 cm "
         "or 12 mm.",
         "Distance"},
        {"leaving the angle box with 85.23 deg",
         [] {
             Stick().txtAngle->setText("85.23 deg");
             RunHandler([] { Stick().txtAngle_LostFocus(); });
         },
         "The angle must be a number of degrees such as 54, not \"85.23 deg\".", "Angle Error"},
        {"Draw It with no distance",
         [] {
             Stick().txtTics->setText("");
             RunHandler([] { Stick().cmdDrawIt_Click(); });
         },
         "The distance between tics is empty: type a distance such as 0.5 or 1/2 (inches), 1 cm or 12 mm.", "Distance"},
        // Open says why it cannot draw a file, before asking for one.
        {"Open with no tic count", OpenWithTics(""),
         "The number of tics on each line is empty: type a whole number such as 15.", "Number of tics"},
        {"Open with tic count abc", OpenWithTics("abc"),
         "The number of tics on each line must be a whole number such as 15, not \"abc\".", "Number of tics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::UnloadAllWindows();  // each from its window's design values
        boxes.clear();
        answer = QStringLiteral("no file asked for");
        c.run();
        ASSERT_EQ(boxes.size(), 1u) << (boxes.empty() ? "" : boxes[1].prompt.toStdString());
        EXPECT_EQ(boxes[0].prompt.toStdString(), c.says.toStdString());
        EXPECT_EQ(boxes[0].title, c.title);
        EXPECT_EQ(boxes[0].buttons, int(kCritical));
        EXPECT_EQ(page.pagesSent(), 0);
    }
}
