#include "pages/core/page_bounds.h"

#include "pages/core/dialogs.h"
#include "pages/core/lengths.h"
#include "pages/core/messages.h"
#include "pages/core/runtime_error.h"

#include <algorithm>
#include <cmath>

namespace gp {

namespace {

// Counts what a page draws and keeps nothing; sizes and text extents are
// the real surface's.
class CountingCanvas : public Canvas {
public:
    CountingCanvas(const PageArea& area, long budget, int firstCount)
        : real_(*area.real), budget_(budget), firstCount_(firstCount), w_(area.width), h_(area.height),
          orientation_(area.orientation) {
        SetOrientation(orientation_);
        SetFontName(real_.FontName());
        SetFontSize(real_.FontSize());
    }
    Single ScaleWidth() override { return Orientation() == orientation_ ? w_ : h_; }
    Single ScaleHeight() override { return Orientation() == orientation_ ? h_ : w_; }
    // Where a text stands along its line changes no count; the height of a
    // line of text is the font's, asked once per font.
    Single TextWidth(const QString&) override { return 0; }
    Single TextHeight(const QString& s) override {
        if (heightFont_ != FontName() || heightSize_ != FontSize()) {
            heightFont_ = FontName();
            heightSize_ = FontSize();
            height_ = withMyFont([&] { return real_.TextHeight(s); });
        }
        return height_;
    }

    PageMeasure m;

protected:
    void DrawSegment(QPointF a, QPointF b, Color) override {
        if (lines_ < firstCount_) {
            const QRectF r = QRectF(a, b).normalized();
            m.first = lines_ == 0 ? r : m.first.united(r);
            // A rectangle of no width does not unite: keep its extent by hand.
            m.first.setLeft(std::min({m.first.left(), a.x(), b.x()}));
            m.first.setRight(std::max({m.first.right(), a.x(), b.x()}));
            m.first.setTop(std::min({m.first.top(), a.y(), b.y()}));
            m.first.setBottom(std::max({m.first.bottom(), a.y(), b.y()}));
            if (++lines_ == firstCount_) m.firstDrawn = true;
        }
        count();
    }
    void DrawDot(QPointF, Color) override { count(); }
    void DrawText(QPointF, const QString&) override { count(); }

private:
    void count() {
        if (++m.items > budget_) {
            m.overBudget = true;
            throw PageTooLarge{};
        }
    }
    template <class F>
    Single withMyFont(F f) {
        const QString name = real_.FontName();
        const double size = real_.FontSize();
        real_.SetFontName(FontName());
        real_.SetFontSize(FontSize());
        const Single v = f();
        real_.SetFontName(name);
        real_.SetFontSize(size);
        return v;
    }
    Canvas& real_;
    long budget_;
    int firstCount_;
    int lines_ = 0;
    Single w_, h_;
    int orientation_;
    QString heightFont_;
    double heightSize_ = -1;
    Single height_ = 0;
};

} // namespace

PageArea AreaOf(Canvas& real) { return {&real, real.ScaleWidth(), real.ScaleHeight(), real.Orientation()}; }

PageMeasure MeasurePage(const PageArea& area, long budget, int firstCount, const std::function<void(Canvas&)>& draw) {
    CountingCanvas c(area, budget, firstCount);
    try {
        draw(c);
    } catch (const PageTooLarge&) {
        c.m.overBudget = true;
    } catch (const RuntimeError& e) {
        c.m.fault = true;
        c.m.faultText = e.message();
    }
    if (firstCount <= 0) c.m.firstDrawn = c.m.items > 0;
    return c.m;
}

QString ThicknessKind() { return Messages::tr("a whole number of points such as 2"); }

int FirstTrue(int lo, int hi, const std::function<bool(int)>& ok) {
    int a = lo, b = hi + 1;  // ok fails below a, holds from b on
    while (a < b) {
        const int mid = a + (b - a) / 2;
        if (ok(mid)) b = mid;
        else a = mid + 1;
    }
    return a;
}

namespace {

const int kTop = 32767;

// Where the bounds lie, seen from the edge a binary search finds. Lines
// grow as the square of the page's length over the length, so two thirds
// of the edge take about 2.25 times its lines: past the swing from one
// length to the next (a half cube of an odd side takes up to 1.4 times the
// lines of the even sides beside it). What is too large grows with the
// length, and an eighth more is far past a twip of rounding.
int leastGood(const std::function<PageMeasure(int)>& measure, const std::function<bool(const PageMeasure&)>& good) {
    const int edge = FirstTrue(1, kTop, [&](int L) { return !measure(L).overBudget; });
    if (edge > kTop) return -1;
    for (int L = std::max(1, edge * 2 / 3), end = std::min(kTop, 2 * edge); L <= end; ++L)
        if (good(measure(L))) return L;
    return -1;
}

int mostGood(int below, const std::function<PageMeasure(int)>& measure,
             const std::function<bool(const PageMeasure&)>& good) {
    // `below` is too large (or breaks): the edge is at or under it.
    const int edge = FirstTrue(1, below, [&](int L) {
        const PageMeasure m = measure(L);
        return !good(m) && !m.overBudget;
    });
    const int last = edge - 1;
    for (int L = std::min(kTop, last + last / 8 + 1), end = std::max(1, last / 2); L >= end; --L)
        if (good(measure(L))) return L;
    return -1;
}

} // namespace

LengthFit FitLength(double raw, const std::function<PageMeasure(int)>& measure,
                    const std::function<bool(const PageMeasure&)>& good) {
    LengthFit f;
    if (raw >= 1 && raw <= kTop) {
        const PageMeasure m = measure(int(raw));
        if (good(m)) {
            f.fits = true;
            f.least = f.most = int(raw);
            return f;
        }
        f.tooSmall = m.overBudget;
    } else {
        f.tooSmall = !(raw > kTop);  // nothing, nought or less typed
    }
    if (f.tooSmall) f.least = leastGood(measure, good);
    else f.most = mostGood(raw <= kTop ? int(raw) : kTop, measure, good);
    return f;
}

QString LengthRefusal(const RefusalWords& w, const QString& typed, double raw, const LengthFit& fit) {
    if (fit.tooSmall && fit.least > 0) {
        const QString least = LengthWords(fit.least, true, w.unit);
        if (!(raw >= 1))
            return Messages::tr("The %1 must be at least %2%3, not %4.").arg(w.noun, least, w.under, Quoted(typed));
        return Messages::tr("A %1 of %2%3 %4. The smallest %1 that works%5 is %6.")
            .arg(w.noun, Quoted(typed), w.at, w.tooMany, w.under, least);
    }
    if (!fit.tooSmall && fit.most > 0)
        return Messages::tr("A %1 of %2 does not fit this paper%3. The largest %1 %4%5 is %6.")
            .arg(w.noun, Quoted(typed), w.at, w.largest, w.under, LengthWords(fit.most, false, w.unit));
    return w.none;
}

bool ReadThickness(const QString& text, int least, const QString& field, int& dots) {
    const std::optional<double> number = ReadNumber(text);
    if (!number) {
        MsgBox(MustBe(Messages::tr("thickness"), ThicknessKind(), text), kCritical, field);
        return false;
    }
    const double v = Int(*number);
    if (v >= least && v <= 32767) {
        dots = int(v);
        return true;
    }
    MsgBox(Messages::tr("The thickness must be from %1 to 32767 (only its whole part counts), not %2.")
               .arg(least)
               .arg(Quoted(text)),
           kCritical, field);
    return false;
}

} // namespace gp
