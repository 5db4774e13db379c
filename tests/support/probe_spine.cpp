#include "probe.h"

#include "grids/frmTriangle.h"

namespace {
probe::Register triangle("triangle", [](const probe::Fields& f) {
    auto& w = gp::Instance<gp::frmTriangle>();
    probe::Fill(w, f);
    probe::Press(w, "cmdPrintIt");
});
} // namespace
