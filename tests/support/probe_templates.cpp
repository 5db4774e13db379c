/*
 * Registers five template windows as probe pages through one function template, which fills a
 * window from the fields and then presses its print button.
 */
#include "probe.h"

#include "templates/frmGreatDodeca.h"
#include "templates/frmHalfCube.h"
#include "templates/frmOneSixthCube.h"
#include "templates/frmRhombiCube.h"
#include "templates/frmRhombiDodec.h"

namespace {
template <class F>
probe::PageFn PrintIt() {
    // The window is fetched inside the lambda, so registering during static initialisation does
    // not yet ask for it.
    return [](const probe::Fields& f) {
        auto& w = gp::Instance<F>();
        probe::Fill(w, f);
        probe::Press(w, "cmdPrintIt");
    };
}

probe::Register halfCube("halfcube", PrintIt<gp::frmHalfCube>());
probe::Register pyramid("pyramid", PrintIt<gp::frmOneSixthCube>());
probe::Register rhombiCube("rhombicube", PrintIt<gp::frmRhombiCube>());
probe::Register rhombiDodec("rhombidodec", PrintIt<gp::frmRhombiDodec>());
probe::Register greatDodeca("greatdodeca", PrintIt<gp::frmGreatDodeca>());
} // namespace
