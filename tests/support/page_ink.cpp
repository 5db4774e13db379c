/*
 * Tallies the dark dots of a grey rendering for each column or row in one pass over its scan
 * lines, and picks line gaps near an expected size.
 */
#include "support/page_ink.h"

#include <algorithm>
#include <cmath>

namespace e2e {

std::vector<LineInk> InkPerLine(const QImage& img, bool vertical) {
    std::vector<LineInk> ink(vertical ? img.width() : img.height());
    // Columns are met one dot per scan line, so each needs its own run; rows share one, cleared
    // per line.
    std::vector<int> run(vertical ? img.width() : 1, 0);
    for (int y = 0; y < img.height(); ++y) {
        const uchar* row = img.constScanLine(y);
        if (!vertical) run[0] = 0;
        for (int x = 0; x < img.width(); ++x) {
            LineInk& l = ink[vertical ? x : y];
            int& r = run[vertical ? x : 0];
            if (row[x] < 128) {
                ++l.dots;
                l.longest = std::max(l.longest, ++r);
            } else {
                r = 0;
            }
        }
    }
    return ink;
}

std::vector<double> GapsNear(const std::vector<double>& centres, double around) {
    std::vector<double> gaps;
    for (size_t i = 1; i < centres.size(); ++i) {
        const double g = centres[i] - centres[i - 1];
        // Strict bound: around 100, 114 passes and 115 does not.
        if (std::abs(g - around) < 0.15 * around) gaps.push_back(g);
    }
    return gaps;
}

} // namespace e2e
