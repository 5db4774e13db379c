/*
 * Saves a drawing as text and reads it back: nextPt, numPts, then an x and a y for each point, an
 * order both functions must keep.
 */
#include "pages/stringart/String2File.h"

#include "pages/core/messages.h"
#include "pages/core/runtime_error.h"
#include "pages/core/text_file.h"

namespace gp {

void WriteDrawingFile(const QString& path, const DrawingFileContent& d) {
    TextFile f;
    f.OpenOutput(path);
    f.PrintNumber(d.nextPt.value());
    f.PrintNumber(d.numPts.value());
    // The length of xs decides how many pairs are written, but reading goes by numPts, so the two
    // must agree.
    for (size_t i = 0; i < d.xs.size(); ++i) {
        f.PrintNumber(d.xs[i].value());
        f.PrintNumber(d.ys[i].value());
    }
    f.Close();
}

DrawingFileContent ReadDrawingFile(const QString& path, int maxPoints) {
    TextFile f;
    f.OpenInput(path, kMaxDrawingFileBytes);
    DrawingFileContent d;
    d.nextPt = f.InputInteger();
    d.numPts = f.InputInteger();
    if (d.numPts > maxPoints) throw RuntimeError(Messages::tr("Subscript out of range"));
    for (int i = 1; i <= d.numPts.value(); ++i) {
        d.xs.push_back(f.InputInteger());
        d.ys.push_back(f.InputInteger());
    }
    f.Close();
    return d;
}

} // namespace gp
