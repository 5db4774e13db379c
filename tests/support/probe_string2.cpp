#include "support/probe.h"

#include "pages/core/dialogs.h"
#include "pages/core/recording_canvas.h"
#include "ui/stringart/frmString2.h"

#include <QAction>
#include <cstdio>
#include <deque>

namespace {

// The window as opened, with a preset from the Shapes menu, its fields typed
// (but shape, answers and clicks).
gp::frmString2& Opened(const probe::Fields& f) {
    auto& w = gp::Instance<gp::frmString2>();
    w.Form_Activate();
    probe::Fields typed = f;
    for (const char* key : {"shape", "answers", "clicks"}) typed.erase(QString::fromLatin1(key));
    probe::Fill(w, typed);
    if (f.count(QStringLiteral("shape"))) {
        auto* item = w.findChild<QAction*>(f.at(QStringLiteral("shape")));
        if (!item) {
            std::fprintf(stderr, "no shape %s\n", qPrintable(f.at(QStringLiteral("shape"))));
            std::exit(2);
        }
        item->trigger();
    }
    // clicks=x:y;x:y;...: after Clear It, points clicked at those window twips.
    if (f.count(QStringLiteral("clicks"))) {
        w.Command1_Click();
        for (const QString& p : f.at(QStringLiteral("clicks")).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList xy = p.split(QLatin1Char(':'));
            w.Form_MouseDown(1, 0, xy.value(0).toFloat(), xy.value(1).toFloat());
        }
    }
    return w;
}

// string2 [shape=mnuTriangle1] [answers=7,7] [txtTics=...]: the window as
// opened, a preset from the Shapes menu, then Print It with the questions
// answered in order. Boxes with only OK are written out as the probe does.
probe::Register string2("string2", [](const probe::Fields& f) {
    auto& w = Opened(f);
    std::deque<int> answers;
    if (f.count(QStringLiteral("answers")))
        for (const QString& a : f.at(QStringLiteral("answers")).split(QLatin1Char(','))) answers.push_back(a.toInt());
    gp::SetMsgBoxHook([answers](const QString& prompt, int buttons, const QString&) mutable {
        if ((buttons & 7) == gp::kOkOnly || answers.empty()) {
            std::printf("MSGBOX: %s\n", qPrintable(prompt));
            return int(gp::kOk);
        }
        const int a = answers.front();
        answers.pop_front();
        return a;
    });
    probe::Press(w, "cmdPrintIt");
});

} // namespace

namespace {

// stitchcard2 [shape=mnuTriangle1] [clicks=x:y;...] [txtTics=...] [drawn=1]:
// the window as opened, a preset or clicked points, then its stitch card;
// with drawn=1 the window's drawing is drawn again first and its lines
// written as "STRING x1 y1 x2 y2" in window twips, in the order drawn.
probe::Register stitchcard2("stitchcard2", [](const probe::Fields& f) {
    auto& w = Opened(f);
    if (f.count(QStringLiteral("drawn"))) {
        gp::RecordingCanvas screen(w.Screen().ScaleWidth(), w.Screen().ScaleHeight());
        w.SetScreen(&screen);
        w.Redraw();
        w.SetScreen(nullptr);
        for (const auto& c : screen.of(gp::RecordingCanvas::Kind::Line))
            std::printf("STRING %.3f %.3f %.3f %.3f\n", c.x1, c.y1, c.x2, c.y2);
    }
    probe::Press(w, "mnuStitchCard");
});

} // namespace
