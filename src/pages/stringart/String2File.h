#pragma once
#include "pages/core/numbers.h"

#include <QString>
#include <vector>

namespace gp {

// A string art drawing as its file holds it: the next point's index, the
// point count and the coordinate pairs of points 1..count.
struct DrawingFileContent {
    Integer nextPt = 1;
    Integer numPts = 0;
    std::vector<Integer> xs, ys;  // points 1..numPts at index 0..numPts-1
};

// The most a drawing file is read of: a file of 200 points takes under
// 4 KB, this leaves room for any spacing of the numbers.
constexpr qint64 kMaxDrawingFileBytes = 256 * 1024;

// Writes the drawing, one number a line. The file appears under its name
// only once it is complete, so a failed save leaves what was there before;
// two saves at once leave one of the two drawings whole. A name that is not
// a regular file (a device, a pipe, a folder) is refused. An existing file
// keeps its mode; a hard link to it is split, the other names keeping the
// drawing they had. Faults are run-time errors.
void WriteDrawingFile(const QString& path, const DrawingFileContent& drawing);

// Reads a whole drawing file; a missing file, a name that is not a regular
// file, a file larger than kMaxDrawingFileBytes, a short file, a field that
// is not a whole number of 16 bits, or more than maxPoints points is a
// run-time error.
DrawingFileContent ReadDrawingFile(const QString& path, int maxPoints);

} // namespace gp
