#include "support/probe.h"

#include "pages/core/dialogs.h"
#include "ui/stringart/frmString2.h"

#include <QAction>
#include <cstdio>
#include <deque>

namespace {

// string2 [shape=mnuTriangle1] [answers=7,7] [txtTics=...]: the window as
// opened, a preset from the Shapes menu, then Print It with the questions
// answered in order. Boxes with only OK are written out as the probe does.
probe::Register string2("string2", [](const probe::Fields& f) {
    auto& w = gp::Instance<gp::frmString2>();
    w.Form_Activate();
    probe::Fields typed = f;
    typed.erase(QStringLiteral("shape"));
    typed.erase(QStringLiteral("answers"));
    probe::Fill(w, typed);
    if (f.count(QStringLiteral("shape"))) {
        auto* item = w.findChild<QAction*>(f.at(QStringLiteral("shape")));
        if (!item) {
            std::fprintf(stderr, "no shape %s\n", qPrintable(f.at(QStringLiteral("shape"))));
            std::exit(2);
        }
        item->trigger();
    }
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
