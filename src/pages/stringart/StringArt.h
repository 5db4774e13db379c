#pragma once
#include "pages/core/canvas.h"

#include <array>
#include <functional>

namespace gp {

// A point-plotting string art drawing: the points are chained by segments,
// and every pair of consecutive segments is filled with strings between
// their tic marks. It draws on any canvas; the window that owns it reads
// its controls and passes the tic count and the colour source in.
class StringArt {
public:
    // The drawing area's left edge in window twips; data x counts from here.
    static constexpr int kLeft = 1560;
    static constexpr int kLastIndex = 200;

    // Gives one colour component, 0..254, per call; three calls make a
    // string colour. An empty source draws in black.
    using ColorSource = std::function<Integer()>;

    // The point list: indices 0..200, points at 1..NumPts.
    std::array<Integer, kLastIndex + 1> PtX{}, PtY{};
    Integer NextPt = 1;
    Integer NumPts = 0;
    // The window's drawing area; y counts up from its bottom edge.
    Integer AreaW = 0, AreaH = 0;
    // The components of the last string colour.
    Integer ColR = 0, ColG = 0, ColB = 0;

    // A segment between two data points, in the next string colour.
    void Lin(Canvas& screen, Integer x1, Integer y1, Integer x2, Integer y2, const ColorSource& colors);
    // The strings of the pair of segments ending at point NextPt: `tics`
    // strings in one colour; none when tics is below 1.
    void ConnectEm(Canvas& screen, Integer tics, const ColorSource& colors);
    // Draws the stored drawing from its first segment on.
    void Redraw(Canvas& screen, Integer tics, const ColorSource& colors);
    // "Change Colors": fifteen rounds of new colours, each painting over the
    // one before. Only the last is drawn; the earlier rounds still take their
    // colours, one per segment and pair, so the picture is that of the
    // fifteenth.
    void Colorize(Canvas& screen, Integer tics, const ColorSource& random);

    // The printed drawing is turned a quarter turn: data y runs across the
    // page, data x down it.
    void PrintLin(Canvas& page, Integer a, Integer b, Integer c, Integer d);
    // The tics + 1 strings of the pair ending at NextPt, in the page's fore
    // colour.
    void PrintConnectEm(Canvas& page, Integer tics);
    // The same in one new colour.
    void PrintEmColor(Canvas& page, Integer tics, const ColorSource& random);

    using Points = std::array<Integer, kLastIndex + 1>;
    // Raises an overflow where one of points 1..count (at least the first
    // three, which a drawing always reads) would leave the 16-bit range on
    // the window (x + kLeft, AreaH - y), as drawing it would: a drawing
    // that does not fit is refused before it replaces the one shown.
    void CheckFitsWindow(const Points& xs, const Points& ys, int count) const;

    // The size of the paper in twips, read before anything is asked.
    struct Paper {
        Integer width, height;
    };
    static Paper PaperOf(Canvas& page);
    // Whether the points spread both across and down, so the drawing can be
    // scaled to the paper.
    bool CanScale() const;
    // Prints points 1..NumPts on one page, scaled to the paper (100 twips
    // free on the tighter side, centred) or at true size, in random colours
    // a pair when `colors` is given, titled after the tic count, and sends
    // it. Whatever happens on the way, the points are the same afterwards
    // and NextPt follows the last one.
    void PrintDrawing(Canvas& page, Paper paper, Integer tics, bool scaled, const ColorSource& colors);

private:
    Color NextColor(const ColorSource& colors);
    void PrintStrings(Canvas& page, Integer tics, const ColorSource* colors);
};

} // namespace gp
