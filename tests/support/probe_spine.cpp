#include "support/probe.h"

#include "pages/core/runtime_error.h"
#include "ui/forms/event_boundary.h"
#include "ui/printing/printer.h"

#include <cstdio>

namespace {
// Reads the printable area in both orientations, drawing nothing.
probe::Register area("area", [](const probe::Fields&) {
    gp::RunHandler([] {
        gp::Canvas& p = gp::Printer();
        std::printf("portrait %.1f x %.1f\n", p.ScaleWidth(), p.ScaleHeight());
        p.SetOrientation(2);
        std::printf("landscape %.1f x %.1f\n", p.ScaleWidth(), p.ScaleHeight());
        p.SetOrientation(1);
    });
});

// A handler that draws half a page and then meets an overflow.
probe::Register errorMidPage("error-mid-page", [](const probe::Fields&) {
    gp::RunHandler([] {
        for (int i = 0; i < 50; ++i) gp::Printer().Line(gp::kStartGiven, 0, i * 100.0f, 5000, i * 100.0f);
        gp::Integer big = 32767;
        big = big + 1;
        gp::Printer().EndDoc();
    });
});
} // namespace
