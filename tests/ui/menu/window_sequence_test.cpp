// Window pictures drawn one after another in one run: each is the picture
// it is when drawn first, in a fresh program, whatever the windows drew
// before it.
#include "pages/core/random.h"
#include "support/between_tests.h"
#include "support/every_pair.h"
#include "support/scoped.h"
#include "ui/explode/frmExplodeIt.h"
#include "ui/forms/event_boundary.h"
#include "ui/nets/frmGreatDodeca.h"
#include "ui/nets/frmHalfCube.h"
#include "ui/nets/frmOneSixthCube.h"
#include "ui/nets/frmRhombiCube.h"
#include "ui/nets/frmRhombiDodec.h"
#include "ui/stringart/frmStickCurves.h"
#include "ui/stringart/frmString2.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace gp;

namespace {

struct Picture {
    const char* name;
    // Draws the picture as the user would ask for it, and returns its window.
    std::function<Form&()> draw;
};

template <class F>
Picture Preview(const char* name) {
    return {name, [] () -> Form& {
                F& f = Instance<F>();
                RunHandler([&] { f.Form_Activate(); });
                return f;
            }};
}

Picture Stick(const char* name, const char* angle, const char* tics, bool doubled, QRadioButton* frmStickCurves::*fill,
              bool animate = false) {
    return {name, [=] () -> Form& {
                frmStickCurves& f = Instance<frmStickCurves>();
                f.txtAngle->setText(angle);
                f.txtTics->setText(tics);
                f.chkDouble->setChecked(doubled);
                (f.*fill)->setChecked(true);
                (animate ? f.cmdAnimate : f.cmdDrawIt)->click();
                return f;
            }};
}

// The window's strings add up until "Clear It": each picture starts there.
Picture String2(const char* name, const char* shape, bool colours) {
    return {name, [=] () -> Form& {
                frmString2& f = Instance<frmString2>();
                f.chkColorIt->setChecked(colours);
                RunHandler([&] { f.Form_Activate(); });
                f.Command1->click();
                if (shape) f.findChild<QAction*>(shape)->trigger();
                else RunHandler([&] { f.Form_Activate(); });
                return f;
            }};
}

// Every picture the windows draw, at or near their design values.
const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> pictures{
        Preview<frmHalfCube>("half cube preview"),
        Preview<frmOneSixthCube>("pyramid preview"),
        Preview<frmRhombiCube>("rhombi-cube preview"),
        Preview<frmRhombiDodec>("rhombic dodecahedron preview"),
        Preview<frmGreatDodeca>("great dodecahedron preview"),
        Stick("stick curves filled", "54", ".5", false, &frmStickCurves::optRandColor),
        Stick("stick rhombus filled, 100 tics", "54", ".08", true, &frmStickCurves::optSame),
        Stick("stick curves unfilled", "120", ".25", false, &frmStickCurves::optNoColor),
        Stick("stick curves, many angles", "90", ".5", false, &frmStickCurves::optNoColor, true),
        String2("String Art 2 as opened", nullptr, false),
        String2("String Art 2 octagon in random colours", "mnuOcta3", true),
        String2("String Art 2 tetrahedron", "mnuTetra1", false),
        // The third step of the animation, which the next tick draws.
        {"Explode It, step 3", [] () -> Form& {
             frmExplodeIt& f = Instance<frmExplodeIt>();
             RunHandler([&] { f.Form_Activate(); });
             RunHandler([&] { f.cmdBegin_Click(); });
             f.Timer1.SetEnabled(false);
             f.StepNumber = 2;
             RunHandler([&] { f.Timer1_Timer(); });
             return f;
         }},
    };
    return pictures;
}

// The picture drawn now; the random numbers start alike for each.
QImage Draw(const Picture& p) {
    Randomize(4321);
    return p.draw().canvas().image().copy();
}

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

TEST(WindowSequence, EveryPictureAfterEveryOtherIsThePictureItIsWhenDrawnFirst) {
    support::ScopedMsgBoxes boxes;
    support::ScopedInputBoxes interval([](const QString&, const QString&, const QString& typed, int, int) { return typed; });
    const int n = int(Pictures().size());
    // Each picture as the first drawing of a program with no window loaded.
    std::vector<QImage> first;
    for (const Picture& p : Pictures()) {
        support::UnloadAllWindows();
        first.push_back(Draw(p));
        ASSERT_FALSE(first.back().isNull()) << p.name;
    }
    // Then every picture right after every other, the windows staying
    // loaded with what they drew.
    support::UnloadAllWindows();
    const std::vector<int> order = support::EveryPairOnce(n);
    for (size_t i = 0; i < order.size(); ++i) {
        const Picture& p = Pictures()[order[i]];
        SCOPED_TRACE(::testing::Message() << p.name << " after " << (i ? Pictures()[order[i - 1]].name : "nothing"));
        const QImage now = Draw(p);
        ASSERT_EQ(DifferingPixels(first[order[i]], now), 0);
    }
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().prompt.toStdString();
}
