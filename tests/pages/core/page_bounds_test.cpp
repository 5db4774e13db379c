// The search for the lengths that fit a page.
#include "pages/core/page_bounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace gp;

// The search against every length in turn, on pages whose lines fall as the
// square of the length but not steadily, and whose largest length has a
// twip of rounding past the edge.
TEST(FitLength, FindsTheSmallestAndLargestLengthOfAllThatFit) {
    // In the first row 1000 twips take 400 lines but 1001 take about 559, so a longer length can
    // need more lines than a shorter one. The upper edge is ragged too: 3001 is too large while
    // 3002 is not. A search that assumed steady growth or a clean edge would stop at the wrong
    // length.
    const struct {
        const char* what;
        std::function<double(int)> lines;
        std::function<bool(int)> tooLarge;
    } pages[] = {
        {"odd lengths take 1.4 times the lines", [](int L) { return 4e8 / (double(L) * L) * (L % 2 ? 1.4 : 1); },
         [](int L) { return L > 3000 && L != 3002; }},
        {"every third length packs tighter", [](int L) { return 9e8 / (double(L) * L) * (L % 3 ? 1.3 : 1); },
         [](int L) { return L > 12000 && L != 12001; }},
        {"steady", [](int L) { return 1e9 / (double(L) * L); }, [](int L) { return L > 32000; }},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.what);
        // Stands in for measuring a real page. A length that is too large is reported as a page
        // with no items, and the item count is cut off one past the budget, with overBudget set by
        // the uncut number.
        auto measure = [&](int L) {
            PageMeasure m;
            const double n = p.lines(L);
            m.overBudget = n > kPrintLineBudget;
            m.items = p.tooLarge(L) ? 0 : long(std::min(n, double(kPrintLineBudget + 1)));
            return m;
        };
        auto good = [](const PageMeasure& m) { return m.fits(kPrintLineBudget); };
        int least = 0, most = 0;
        // Tries every length from 1 to 32767 to get the reference answer: the first that fits and
        // the last that fits. Lengths between the two may still fail.
        for (int L = 1; L <= 32767; ++L)
            if (good(measure(L))) {
                if (!least) least = L;
                most = L;
            }
        ASSERT_GT(least, 0);
        // Takes in a negative length, zero, both sides of each edge, a fractional length and one
        // beyond 32767.
        for (const double raw : {-5.0, 0.0, 1.0, double(least) * 0.8, least - 1.0, least + 1.0, least * 2.0,
                                 most - 1.0, most + 1.0, most * 1.05, 40000.0}) {
            SCOPED_TRACE(raw);
            const LengthFit f = FitLength(raw, measure, good);
            // The range is tested before the conversion to int. A fractional length is judged by
            // its whole part.
            const bool prints = raw >= 1 && raw <= 32767 && good(measure(int(raw)));
            EXPECT_EQ(f.fits, prints);
            if (prints) continue;
            // Only the bound on the side that FitLength reports is compared. A refused length
            // between least and most, such as 3001 in the first row, may be called too small or
            // too large, but the bound it names must be exact.
            if (f.tooSmall) {
                EXPECT_EQ(f.least, least);
            } else {
                EXPECT_EQ(f.most, most);
            }
            // Outside the range from least to most there is only one right side to report, so here
            // the direction is checked as well.
            if (raw < least || raw > most) {
                EXPECT_EQ(f.tooSmall, raw < least);
            }
        }
    }
}
