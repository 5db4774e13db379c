#pragma once
#include <algorithm>
#include <vector>

namespace support {

// A walk through n kinds, starting at the first, in which every kind comes
// right after every kind (itself too) exactly once: Hierholzer's walk of
// the complete directed graph with loops, n * n + 1 steps long.
inline std::vector<int> EveryPairOnce(int n) {
    std::vector<int> next(n, 0), stack{0}, walk;
    while (!stack.empty()) {
        const int v = stack.back();
        if (next[v] < n) {
            stack.push_back(next[v]++);
        } else {
            walk.push_back(v);
            stack.pop_back();
        }
    }
    std::reverse(walk.begin(), walk.end());
    return walk;
}

} // namespace support
