#include "probe.h"

#include "grids/frmHexagon.h"
#include "grids/frmParabola.h"
#include "grids/frmSquares.h"
#include "grids/frmSquares2.h"

#include <QCheckBox>

namespace {

template <class F>
probe::PageFn press(const char* button, bool table = false) {
    return [button, table](const probe::Fields& f) {
        auto& w = gp::Instance<F>();
        probe::Fill(w, f);
        if constexpr (std::is_same_v<F, gp::frmSquares>) w.chkMult->setChecked(table);
        probe::Press(w, button);
    };
}

probe::Register squares("squares", press<gp::frmSquares>("cmdPrintIt"));
probe::Register table("table", press<gp::frmSquares>("cmdPrintIt", true));
// The table and then the puzzle sheet in one run, as a user pressing both would.
probe::Register tableThenPuzzle("table-then-puzzle", [](const probe::Fields& f) {
    press<gp::frmSquares>("cmdPrintIt", true)(f);
    probe::Press(gp::Instance<gp::frmSquares>(), "cmdStart");
});
probe::Register puzzle("puzzle", press<gp::frmSquares2>("cmdStart"));
probe::Register centred("centred", press<gp::frmSquares2>("cmdPrintIt"));
probe::Register honeycomb("honeycomb", press<gp::frmHexagon>("cmdPrintIt"));
probe::Register target("target", press<gp::frmHexagon>("cmdTarget"));
probe::Register inscribed("inscribed", press<gp::frmHexagon>("cmdHexInscribed"));
probe::Register parabola("parabola", press<gp::frmParabola>("cmdGraph"));

} // namespace
