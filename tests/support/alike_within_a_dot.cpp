/*
 * Compares two grey images dot by dot, looking around a dot's place only where the two differ, and
 * reports through gtest's checks.
 */
#include "support/alike_within_a_dot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace support {

void ExpectAlikeWithinADot(const QImage& a, const QImage& b, long minInk) {
    ASSERT_FALSE(a.isNull());
    ASSERT_EQ(a.size(), b.size());
    // The rows below are read as one byte a dot, which needs a depth of 8.
    ASSERT_EQ(a.depth(), 8);
    ASSERT_EQ(b.depth(), 8);
    auto near = [](const QImage& img, int x, int y, int grey) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = x + dx, py = y + dy;
                if (px >= 0 && py >= 0 && px < img.width() && py < img.height() &&
                    std::abs(img.constScanLine(py)[px] - grey) <= 2)
                    return true;
            }
        return false;
    };
    long differ = 0, far = 0, ink = 0;
    const int width = a.width(), height = a.height();
    for (int y = 0; y < height; ++y) {
        const uchar* ra = a.constScanLine(y);
        const uchar* rb = b.constScanLine(y);
        for (int x = 0; x < width; ++x) ink += ra[x] < 250;
        // Compares only width bytes, as QImage pads its rows to four bytes and the padding may
        // differ.
        if (std::memcmp(ra, rb, size_t(width)) == 0) continue;
        for (int x = 0; x < width; ++x) {
            if (std::abs(ra[x] - rb[x]) <= 2) continue;
            ++differ;
            // Both ways are needed: a lone dark dot in b on white passes the first search, since b
            // has white beside it, and fails only the second.
            if (!near(b, x, y, ra[x]) || !near(a, x, y, rb[x])) ++far;
        }
    }
    EXPECT_GT(ink, minInk) << "the lines are on the page";
    EXPECT_EQ(far, 0) << differ << " dots differ";
}

} // namespace support
