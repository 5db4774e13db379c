// Built only by the test that a page cannot reach the printer: a page unit
// that declares the windows' Printer() itself, past any include path, and
// calls it. Linked with the pages library alone, it has no Printer().
#include "pages/core/canvas.h"

namespace gp {
Canvas& Printer();
} // namespace gp

int main() {
    gp::Printer().Line(gp::kStartGiven, 0, 0, 1440, 1440);
    return 0;
}
