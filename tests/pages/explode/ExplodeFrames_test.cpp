// The Explode It frames apart from the window: each kind of step from the
// same small shape, as segments, point texts and drawn lines.
#include "pages/core/recording_canvas.h"
#include "pages/explode/ExplodeFrames.h"

#include <gtest/gtest.h>

using namespace gp;
using Kind = RecordingCanvas::Kind;

namespace {

struct Pt {
    double x, y;
};

TEST(ExplodeFrames, EachKindMovesTheShapeByStepTimesStepSizePlusStart) {
    // Step 2 at a step size of .5 from a start of .5: an offset of 1.5.
    const struct {
        const char* name;
        ExplodeKind kind;
        std::vector<Pt> drawn;  // graph units
        std::vector<QString> xs, ys;
    } cases[] = {
        {"Scalar", ExplodeKind::Scalar, {{1.5, 3}, {4.5, -1.5}, {0, 0}}, {" 1.5", " 4.5"}, {" 3", "-1.5"}},
        {"Right", ExplodeKind::Right, {{2.5, 2}, {4.5, -1}, {1.5, 0}}, {" 2.5", " 4.5"}, {" 2", "-1"}},
        {"Up", ExplodeKind::Up, {{1, 3.5}, {3, 0.5}, {0, 1.5}}, {" 1", " 3"}, {" 3.5", " .5"}},
        // x' = 2x, y' = x + y, whatever the step.
        {"Multiplier", ExplodeKind::Multiplier, {{2, 3}, {6, 2}, {0, 0}}, {" 2", " 6"}, {" 3", " 2"}},
    };
    const auto checkRow = [&](const auto& c) {
        ExplodePoints x{}, y{};
        const Pt shape[] = {{1, 2}, {3, -1}, {0, 0}};
        for (int i = 1; i <= 3; ++i) {
            x[i] = CSng(shape[i - 1].x);
            y[i] = CSng(shape[i - 1].y);
        }
        const ExplodeFrame f = PlotFrame(c.kind, x, y, 3, 0.5f, 0.5f, {2, 0, 1, 1}, 2);
        EXPECT_EQ(f.xTexts, std::vector<QString>(c.xs));
        EXPECT_EQ(f.yTexts, std::vector<QString>(c.ys));
        RecordingCanvas screen(12375, 9390);
        DrawFrame(screen, f);
        const auto lines = screen.of(Kind::Line);
        ASSERT_EQ(lines.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_FLOAT_EQ(lines[i].x1, 6000 + 240 * c.drawn[i].x) << i;
            EXPECT_FLOAT_EQ(lines[i].y1, 5400 - 240 * c.drawn[i].y) << i;
            EXPECT_FLOAT_EQ(lines[i].x2, 6000 + 240 * c.drawn[i + 1].x) << i;
            EXPECT_FLOAT_EQ(lines[i].y2, 5400 - 240 * c.drawn[i + 1].y) << i;
        }
        // Only the multiplier keeps what it did for the next frame.
        const bool kept = c.kind == ExplodeKind::Multiplier;
        EXPECT_EQ(x[2], kept ? 6.0f : 3.0f);
        EXPECT_EQ(y[2], kept ? 2.0f : -1.0f);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        checkRow(c);
    }
}

} // namespace
