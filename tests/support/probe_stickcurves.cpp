/*
 * Registers a probe page that hands its fields to Fill, sets the check box and one colour option
 * from them, and presses print last so that the page is drawn with those settings.
 */
#include "support/probe.h"

#include "ui/stringart/frmStickCurves.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// stick [txtAngle=..] [txtTics=..] [double=1] [fill=random|same|none]
probe::Register stick("stick", [](const probe::Fields& f) {
    auto& w = gp::Instance<gp::frmStickCurves>();
    probe::Fill(w, f);
    const auto value = [&](const char* key) {
        const auto it = f.find(QString::fromLatin1(key));
        return it == f.end() ? QString() : it->second;
    };
    w.chkDouble->setChecked(value("double") == QLatin1String("1"));
    // A missing or unknown fill, such as fill=sam, falls through to optRandColor.
    const QString fill = value("fill");
    (fill == QLatin1String("none") ? w.optNoColor : fill == QLatin1String("same") ? w.optSame : w.optRandColor)
        ->setChecked(true);
    probe::Press(w, "cmdPrintIt");
});

} // namespace
