#include "support/probe.h"

namespace {

// The table and then the puzzle sheet in one run, as a user pressing both would.
probe::Register tableThenPuzzle("table-then-puzzle", [](const probe::Fields& f) {
    probe::Print("table", f);
    probe::Press(support::FindPage(QStringLiteral("table")).activity->open(), "cmdStart");
});

} // namespace
