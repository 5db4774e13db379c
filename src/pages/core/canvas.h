#pragma once
#include "pages/core/color.h"
#include "pages/core/numbers.h"

#include <QPointF>
#include <QString>

namespace gp {

// The most lines a page may take: beyond it a page prints too slowly and
// holds too much memory, so page code refuses such input before drawing.
inline constexpr long kMaxPageLines = 1'000'000;

// The flags of Line and PSet, as types so that a call cannot pass one the
// call does not read: PSet takes only the point flags, Line those and
// kStartGiven too.
struct PointFlags {
    int bits = 0;
};
struct LineFlags {
    int bits = 0;
    constexpr LineFlags() = default;
    constexpr explicit LineFlags(int b) : bits(b) {}
    constexpr LineFlags(PointFlags p) : bits(p.bits) {}
};
constexpr PointFlags operator|(PointFlags a, PointFlags b) { return {a.bits | b.bits}; }
constexpr LineFlags operator|(LineFlags a, LineFlags b) { return LineFlags(a.bits | b.bits); }

inline constexpr PointFlags kNoFlags{};      // the current point, the fore colour
inline constexpr PointFlags kColorGiven{2};  // else the fore colour
inline constexpr PointFlags kStep{8};        // the point is an offset from the current point
inline constexpr LineFlags kStartGiven{4};   // else the line starts at the current point

// A drawing surface in twips: origin at the top-left of the drawing area,
// x to the right, y downwards. The current point, pen and font logic lives
// here once; each kind of surface supplies the primitives below.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual Single ScaleWidth() = 0;
    virtual Single ScaleHeight() = 0;

    Single CurrentX() const { return cx_; }
    Single CurrentY() const { return cy_; }
    void SetCurrentX(Single x) { cx_ = x; }
    void SetCurrentY(Single y) { cy_ = y; }

    int DrawWidth() const { return drawWidth_; }
    int DrawStyle() const { return drawStyle_; }
    Color ForeColor() const { return foreColor_; }
    void SetDrawWidth(int w);
    void SetDrawStyle(int s);
    void SetForeColor(Color c) { foreColor_ = c; }

    QString FontName() const { return fontName_; }
    double FontSize() const { return fontSize_; }
    void SetFontName(const QString& name) { fontName_ = name; }
    void SetFontSize(double points) { fontSize_ = points; }

    // 1 portrait, 2 landscape; applies to the page being started.
    int Orientation() const { return orientation_; }
    void SetOrientation(int o);

    // With kStep the second point is an offset from the first.
    void Line(LineFlags flags, Single x1, Single y1, Single x2, Single y2, Color color = 0);
    void PSet(PointFlags flags, Single x, Single y, Color color = 0);
    // Text top-left at the current point; then x = 0 on the next line.
    void Print(const QString& text);

    virtual Single TextWidth(const QString& s) = 0;
    virtual Single TextHeight(const QString& s) = 0;

    // Erases all drawing; the current point goes to (0,0).
    void Cls();
    // Ends the page and sends it; the next drawing starts a new one at (0,0),
    // drawn solid until a page sets another style.
    void EndDoc();
    // Drops an unfinished page without sending it.
    void Abort();

    // The name the print queue shows for the page being drawn; EndDoc and
    // Abort put back the default.
    QString JobTitle() const { return jobTitle_; }
    void SetJobTitle(const QString& title) { jobTitle_ = title; }
    static QString DefaultJobTitle() { return QStringLiteral("Grid Pages"); }

    // What a page leaves set for the next one: the pen, the colour, the font,
    // the orientation and the current point. A page drawn only to be looked
    // at puts back what it found.
    struct Settings {
        int drawWidth, drawStyle;
        Color foreColor;
        QString fontName;
        double fontSize;
        int orientation;
        Single x, y;
    };
    Settings CurrentSettings() const;
    void Restore(const Settings& s);

    // Bracket a run of hatch lines of one colour that overlap into one solid
    // fill cell. Output back ends may send the run as one filled outline;
    // the lines themselves are still drawn through Line as usual.
    virtual void BeginCell() {}
    virtual void EndCell() {}

    // Whether a page that knows its distinct lines may draw those in place
    // of the strokes it builds them from: the printer, which joins strokes
    // into lines anyway, does; a surface that records or counts the page's
    // calls does not.
    virtual bool TakesDistinctLines() const { return false; }

protected:
    virtual void DrawSegment(QPointF a, QPointF b, Color c) = 0;
    virtual void DrawDot(QPointF p, Color c) = 0;
    virtual void DrawText(QPointF topLeft, const QString& s) = 0;
    virtual void DoCls() {}
    virtual void DoEndDoc() {}
    virtual void DoAbort() {}

private:
    Single cx_ = 0, cy_ = 0;
    int drawWidth_ = 1;
    int drawStyle_ = 0;
    Color foreColor_ = 0;
    QString fontName_ = QStringLiteral("Arial");
    double fontSize_ = 10;
    int orientation_ = 1;
    QString jobTitle_ = DefaultJobTitle();
};

} // namespace gp
