#pragma once
// Lines found on a page rendered in grey (support/print_queue's
// RenderPage), by the dark dots in its columns or rows.
#include <QImage>
#include <vector>

namespace e2e {

// The ink in each column (vertical) or row of a rendering: its dark dots,
// and the longest unbroken run of them.
struct LineInk {
    int dots = 0, longest = 0;
};
std::vector<LineInk> InkPerLine(const QImage& img, bool vertical);

// The centres of the lines `keep` takes, neighbours joined, in order.
template <class Keep>
std::vector<double> LineCentres(const std::vector<LineInk>& ink, Keep keep) {
    std::vector<double> centres;
    const int n = int(ink.size());
    for (int i = 0; i < n;) {
        if (!keep(ink[i])) {
            ++i;
            continue;
        }
        const int first = i;
        while (i < n && keep(ink[i])) ++i;
        centres.push_back((first + i - 1) / 2.0);
    }
    return centres;
}

// The distances between neighbouring lines that lie within `around` +- 15 %.
std::vector<double> GapsNear(const std::vector<double>& centres, double around);

} // namespace e2e
