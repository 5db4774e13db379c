#pragma once
// The file of a page's distinct lines the peer programs draw: a count, then
// each line in twips from the printable area's top-left, its colour
// (0xBBGGRR), width in printer dots and style (0 solid, 1 dashed, 2 a dot).
#include <cstdint>
#include <cstdio>
#include <vector>

namespace peers {

struct Line {
    float x1, y1, x2, y2;
    std::uint32_t color;
    std::int16_t width, style;
};

inline bool WriteLines(const char* path, const std::vector<Line>& lines) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    const std::uint32_t n = std::uint32_t(lines.size());
    bool ok = std::fwrite(&n, sizeof n, 1, f) == 1 && std::fwrite(lines.data(), sizeof(Line), n, f) == n;
    return std::fclose(f) == 0 && ok;
}

inline std::vector<Line> ReadLines(const char* path) {
    std::vector<Line> lines;
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return lines;
    std::uint32_t n = 0;
    if (std::fread(&n, sizeof n, 1, f) == 1) {
        lines.resize(n);
        if (std::fread(lines.data(), sizeof(Line), n, f) != n) lines.clear();
    }
    std::fclose(f);
    return lines;
}

// Peak resident memory of this process, in megabytes.
inline double PeakMegabytes() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char row[256];
    double kb = 0;
    while (std::fgets(row, sizeof row, f))
        if (std::sscanf(row, "VmHWM: %lf", &kb) == 1) break;
    std::fclose(f);
    return kb / 1024;
}

} // namespace peers
