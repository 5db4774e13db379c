/*
 * Works out the line segments and coordinate texts for one step of an animated figure, and draws
 * the segments on a canvas. The points form an open chain, indexed from 1 to count, each joined to
 * the next. The Multiplier kind changes the caller's points; the other kinds derive a scale or
 * shift from the step number and leave the points alone. BeginFrame clears the canvas, so it has
 * to run before DrawFrame.
 */
#include "pages/explode/ExplodeFrames.h"

namespace gp {

// The plot's origin sits at (6000, 5400) with y pointing up: point (1, 1) maps to (6240, 5160).
Single MapX(double x) { return CSng(6000 + 240 * x); }
Single MapY(double y) { return CSng(5400 - 240 * y); }

Single ExplodeStepSize(Single start, Single end, double steps) {
    return steps == 0 ? 0.0f : CSng((double(end) - start) / steps);
}

ExplodeFrame PlotFrame(ExplodeKind kind, ExplodePoints& X, ExplodePoints& Y, Integer count, Single start,
                       Single stepSize, const ExplodeMatrix& m, Integer Step) {
    ExplodeFrame f;
    const int n = count.value();
    auto segment = [&](double x1, double y1, double x2, double y2) {
        f.segments.push_back({CSng(x1), CSng(y1), CSng(x2), CSng(y2)});
    };
    auto show = [&](int i, double x, double y) {
        // Texts stop after the eleventh point; segments do not.
        if (i > 11) return;
        f.xTexts.push_back(PointText(x));
        f.yTexts.push_back(PointText(y));
    };
    switch (kind) {
    case ExplodeKind::Multiplier:
        for (int i = 1; i <= n; ++i) {
            // Both old values are read first, or the new X would leak into Y. The results are
            // stored, so repeated calls compound: doubling takes 1 to 2, then 4.
            const double x = X[i], y = Y[i];
            X[i] = CSng(m.m11 * x + m.m12 * y);
            Y[i] = CSng(m.m21 * x + m.m22 * y);
        }
        for (int i = 1; i <= n - 1; ++i) {
            segment(MapX(X[i]), MapY(Y[i]), MapX(X[i + 1]), MapY(Y[i + 1]));
            show(i, X[i], Y[i]);
        }
        break;
    case ExplodeKind::Scalar: {
        // With start 1 and stepSize 0.5, Step 2 gives a scale of 2.
        const double s = Step * double(stepSize) + start;
        for (int i = 1; i <= n - 1; ++i) {
            segment(CSng(6000 + (240.0 * X[i]) * s), CSng(5400 - (240.0 * Y[i]) * s),
                    CSng(6000 + (240.0 * X[i + 1]) * s), CSng(5400 - (240.0 * Y[i + 1]) * s));
            show(i, s * X[i], s * Y[i]);
        }
        break;
    }
    case ExplodeKind::Right: {
        const double d = Step * double(stepSize) + start;
        for (int i = 1; i <= n - 1; ++i) {
            segment(MapX(X[i] + d), MapY(Y[i]), MapX(X[i + 1] + d), MapY(Y[i + 1]));
            show(i, X[i] + d, Y[i]);
        }
        break;
    }
    case ExplodeKind::Up: {
        // The same shift twice, in canvas units and in plot units: start 1, stepSize 0.5 and Step
        // 2 give 480 and 2.
        const double lift = (240 * Step) * double(stepSize) + 240.0 * start;
        const double shown = Step * double(stepSize) + start;
        for (int i = 1; i <= n - 1; ++i) {
            segment(MapX(X[i]), CSng(5400 - 240.0 * Y[i] - lift), MapX(X[i + 1]), CSng(5400 - 240.0 * Y[i + 1] - lift));
            show(i, X[i], Y[i] + shown);
        }
        break;
    }
    }
    return f;
}

void DrawFrame(Canvas& c, const ExplodeFrame& frame) {
    for (const ExplodeFrame::Segment& s : frame.segments) c.Line(kStartGiven, s.x1, s.y1, s.x2, s.y2);
}

void BeginFrame(Canvas& c, Integer step) {
    c.Cls();
    c.SetFontName(QStringLiteral("Arial"));
    c.SetFontSize(8.25);
    c.SetCurrentX(8700);
    c.SetCurrentY(1100);
    c.Print(Str(step));
}

QString PointText(double v) { return Str(Int(10 * v) / 10); }

} // namespace gp
