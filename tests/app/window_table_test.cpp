/*
 * Goes through the menu's buttons, clicks each one and compares the window that opens with its row
 * in a table. The row fetches its form through Instance, and the test requires that very object to
 * be the active modal window, so a button wired to another form fails. It counts on click()
 * returning while the window is still open. Failures are recorded without leaving the loop, so one
 * bad row does not hide the others.
 */
#include "app/frmGrids.h"
#include "explode/frmExplodeIt.h"
#include "grids/frmHexagon.h"
#include "grids/frmParabola.h"
#include "grids/frmSquares.h"
#include "grids/frmSquares2.h"
#include "grids/frmTriangle.h"
#include "stringart/frmStickCurves.h"
#include "stringart/frmString2.h"
#include "templates/frmGreatDodeca.h"
#include "templates/frmHalfCube.h"
#include "templates/frmOneSixthCube.h"
#include "templates/frmRhombiCube.h"
#include "templates/frmRhombiDodec.h"
#include "support/scoped.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

using namespace gp;

namespace {

struct Row {
    const char* button;
    // A function and not a reference, so the form is fetched when its row is reached, after the
    // click, and not while the table is being built.
    std::function<Form&()> window;
    const char* caption;
    // Compared with the canvas's ScaleWidth and ScaleHeight, so given in the units of that scale
    // and not in pixels of the widget.
    int w, h;
    Color background;
};

// Names the return type so that lambdas for different form classes all fit the one function type
// in Row.
template <class F>
std::function<Form&()> win() { return [] () -> Form& { return Instance<F>(); }; }

} // namespace

// Every window the menu opens: its button, caption, client area and
// background; its Exit button hides it again.
TEST(WindowTable, EachMenuButtonOpensItsWindowAsDesigned) {
    // The system's 3D highlight colour.
    const QColor light = QApplication::palette().color(QPalette::Light);
    // Worked out at run time because it follows the palette in use; the other backgrounds in the
    // table are fixed colours.
    const Color highlight = RGB(light.red(), light.green(), light.blue());
    const Row rows[] = {
        {"cmdSquares", win<frmSquares>(), "Squares", 6615, 4485, RGB(128, 255, 128)},
        {"cmdTriangle", win<frmTriangle>(), "Triangle grids", 4680, 3195, RGB(192, 255, 192)},
        {"cmdHexagon", win<frmHexagon>(), "Hexagons", 4680, 3195, RGB(192, 255, 192)},
        {"cmdParabola", win<frmParabola>(), "Draw a Parabola", 4680, 3195, RGB(192, 255, 192)},
        {"cmdRhomb", win<frmRhombiCube>(), "RhombusCube Layout Printing", 9405, 8400, RGB(0, 192, 192)},
        {"cmdHalfCube", win<frmHalfCube>(), "Folding Half Cube Template", 9405, 8400, RGB(0, 192, 192)},
        {"cmdDodecaRombus", win<frmRhombiDodec>(), "Rhombus Dodecahedron Template", 9405, 8400, RGB(0, 192, 192)},
        {"cmdGreatDodeca", win<frmGreatDodeca>(), "Great Dodecagon Template", 9405, 8415, RGB(128, 255, 128)},
        {"cmdSquares2", win<frmSquares2>(), "Squares", 10620, 7605, RGB(128, 255, 128)},
        {"cmdStickCurves", win<frmStickCurves>(), "Stick Curves", 13875, 9495, RGB(255, 255, 255)},
        {"cmdString2", win<frmString2>(), "String Art Point Plotting", 13890, 8985, RGB(255, 255, 255)},
        {"cmdAnimate", win<frmExplodeIt>(), "Explode It", 12375, 9390, highlight},
        {"Command1", win<frmOneSixthCube>(), "Folding One-Sixth Cube Pyramid", 9405, 8400, RGB(0, 192, 192)},
    };
    // Opening "Explode It" asks for the tick interval.
    support::ScopedInputBoxes defaults([](const QString&, const QString&, const QString& def, int, int) { return def; });
    frmGrids& menu = Instance<frmGrids>();
    menu.show();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        auto* b = menu.findChild<QPushButton*>(r.button);
        if (!b) {
            ADD_FAILURE() << "no such button";
            continue;
        }
        b->click();
        Form& f = r.window();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &f);
        EXPECT_EQ(f.windowTitle(), r.caption);
        EXPECT_EQ(f.canvas().ScaleWidth(), r.w);
        EXPECT_EQ(f.canvas().ScaleHeight(), r.h);
        EXPECT_EQ(f.client()->palette().color(QPalette::Window), ToQColor(r.background));
        // Looked up by object name, since Form, the type the table works with, is shared by
        // windows that declare their own buttons.
        if (auto* exit = f.findChild<QPushButton*>("cmdExit")) {
            exit->click();
            EXPECT_FALSE(f.isVisible()) << "Exit hides it";
        } else {
            ADD_FAILURE() << "no Exit button";
        }
        // Done even when no Exit button was found, so that this row's window is put away before
        // the next button is clicked.
        f.Unload();
        QApplication::processEvents();
    }
    // processEvents() does not by itself carry out a deleteLater() made outside an event loop, so
    // the waiting deletions are sent here, before the test ends.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
