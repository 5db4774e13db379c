// Pseudo-pages that set how the pages after them print, and the main
// menu's printer entries.
#include "support/probe.h"

#include "pages/core/dialogs.h"
#include "ui/menu/frmGrids.h"
#include "ui/forms/print_strip.h"
#include "ui/printing/calibration_box.h"
#include "ui/printing/copies_question.h"
#include "ui/printing/page_preview.h"
#include "ui/printing/print_service.h"
#include "ui/printing/printer_choice_box.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cstdio>

namespace {

QString value(const probe::Fields& f, const char* key, const QString& otherwise = {}) {
    const auto it = f.find(QString::fromLatin1(key));
    return it == f.end() ? otherwise : it->second;
}

// The pages after it print through their windows' buttons.
probe::Register direct("direct", [](const probe::Fields&) { probe::CurrentMode().via = probe::Via::Button; });

// The windows show before they print, and say where their pages went.
probe::Register shown("shown", [](const probe::Fields&) { probe::CurrentMode().shown = true; });

// The pages after it are previewed first: preview
// [answer=print|pdf|pdf+print|close] [area=on] [pdf=PREFIX] [grab=PREFIX].
// pdf+print saves the page, says whether the preview is still open, and
// prints it; area=on shows the printable area. Each preview's own page is
// written to PREFIX-N.pdf, and a picture of the preview to PREFIX-N.png.
probe::Register preview("preview", [](const probe::Fields& f) {
    probe::CurrentMode().via = probe::Via::Preview;
    const QString answer = value(f, "answer", QStringLiteral("print"));
    const QString pdf = value(f, "pdf"), grab = value(f, "grab");
    const bool area = value(f, "area") == QLatin1String("on");
    gp::SetPreviewHook([=, n = 0](gp::PagePreview& box) mutable {
        ++n;
        box.chkPrintableArea->setChecked(area);
        box.view()->updatePreview();
        std::printf("PREVIEW: %d page(s), \"%s\", %s\n", box.view()->pageCount(), qPrintable(box.windowTitle()),
                    qPrintable(box.lblWhere->text()));
        if (!grab.isEmpty()) box.grab().save(QStringLiteral("%1-%2.png").arg(grab).arg(n));
        if (!pdf.isEmpty()) {
            box.view()->printToPdf(QStringLiteral("%1-%2.pdf").arg(pdf).arg(n));
        }
        if (answer == QLatin1String("pdf+print")) {
            box.cmdSavePdf->click();
            std::printf("AFTER SAVE: %s\n", box.isVisible() ? "open" : "closed");
        }
        (answer == QLatin1String("pdf") ? box.cmdSavePdf : answer == QLatin1String("close") ? box.cmdClose : box.cmdPrint)
            ->click();
    });
});

// The pages after it are saved from the Page menu, the boxes answered as
// AnswerSaving says (path=... for the file box).
probe::Register savePdf("savepdf", [](const probe::Fields& f) {
    probe::CurrentMode().via = probe::Via::SavePdf;
    probe::AnswerSaving(f);
});

// With no print service installed here: the scheduler's program is nowhere.
probe::Register noCupsd("no-cupsd", [](const probe::Fields&) { gp::SetSchedulerPlaces({}); });

// The main menu's "Printer and Copies...": choose printer=NAME (empty: the
// system's default) copies=N, or cancel=1. The box's printers are listed.
probe::Register choose("choose", [](const probe::Fields& f) {
    gp::SetPrinterChoiceBoxHook([&f](gp::PrinterChoiceBox& box) {
        QStringList items;
        for (int i = 0; i < box.cboPrinter->count(); ++i) items << box.cboPrinter->itemText(i);
        std::printf("CHOICES: %s | %s, %d\n", qPrintable(items.join(QStringLiteral(", "))),
                    qPrintable(box.cboPrinter->currentText()), box.txtCopies->value());
        if (!box.lblNote->isHidden()) std::printf("NOTE: %s\n", qPrintable(box.lblNote->text()));
        if (value(f, "cancel") == QLatin1String("1")) {
            box.reject();
            return;
        }
        const int at = box.cboPrinter->findData(value(f, "printer"));
        if (at >= 0) box.cboPrinter->setCurrentIndex(at);
        box.txtCopies->setValue(value(f, "copies", QStringLiteral("1")).toInt());
        box.accept();
    });
    gp::Instance<gp::frmGrids>().mnuChoosePrinter->trigger();
});

// "Printer and Copies..." > "Calibrate with the Ruler Page...": calibrate
// [printer=NAME] across=TEXT down=TEXT, or cancel=1 to close the measure
// box unanswered; reset=1 presses "Reset" instead. The box is then left
// with OK, and what it and the main menu's strip say is written out;
// grab=PREFIX keeps pictures of both boxes (PREFIX-measure.png, PREFIX-choice.png).
probe::Register calibrate("calibrate", [](const probe::Fields& f) {
    gp::SetCalibrationBoxHook([&f](gp::CalibrationBox& box) {
        std::printf("MEASURE: %s\n", qPrintable(box.windowTitle()));
        if (!value(f, "grab").isEmpty()) box.grab().save(value(f, "grab") + QStringLiteral("-measure.png"));
        if (value(f, "cancel") == QLatin1String("1")) {
            box.reject();
            return;
        }
        box.txtAcross->setText(value(f, "across"));
        box.txtDown->setText(value(f, "down"));
        box.accept();
        // A measure refused leaves the box open: it is then given up.
        if (box.isVisible()) {
            std::printf("REFUSED, FOCUS ON: %s\n", qPrintable(box.focusWidget() ? box.focusWidget()->objectName() : QString()));
            box.reject();
        }
    });
    gp::SetPrinterChoiceBoxHook([&f](gp::PrinterChoiceBox& box) {
        if (const int at = box.cboPrinter->findData(value(f, "printer")); at >= 0 && !value(f, "printer").isEmpty())
            box.cboPrinter->setCurrentIndex(at);
        std::printf("BEFORE: %s\n", qPrintable(box.lblCalibration->text()));
        if (!value(f, "grab").isEmpty()) box.grab().save(value(f, "grab") + QStringLiteral("-choice.png"));
        (value(f, "reset") == QLatin1String("1") ? box.cmdReset : box.cmdCalibrate)->click();
        std::printf("AFTER: %s\n", qPrintable(box.lblCalibration->text()));
        box.accept();
    });
    auto& menu = gp::Instance<gp::frmGrids>();
    menu.show();
    menu.mnuChoosePrinter->trigger();
    if (const gp::PrintStrip* strip = gp::PrintStripOf(&menu)) {
        std::printf("NOTICE: %s\n", qPrintable(strip->Notice()));
        std::printf("STRIP: %s\n", qPrintable(QString(strip->text()).remove(QLatin1Char('&'))));
    }
    menu.hide();
});

probe::Register ruler("ruler", [](const probe::Fields&) { probe::Press(gp::Instance<gp::frmGrids>(), "mnuRulerPage"); });

probe::Register about("about", [](const probe::Fields&) { gp::Instance<gp::frmGrids>().mnuAbout->trigger(); });

// How the question before a job of several copies is answered, from then
// on: copies answer=print|one|cancel [dontask=1]. Until it is set, Print.
// Each question shown is written out.
probe::Register copiesQuestion("copies", [](const probe::Fields& f) {
    const QString answer = value(f, "answer", QStringLiteral("print"));
    const bool dontAsk = value(f, "dontask") == QLatin1String("1");
    gp::SetCopiesQuestionHook([=](gp::CopiesQuestion& box) {
        std::printf("COPIES QUESTION: %s | %s\n", qPrintable(box.lblQuestion->text()), qPrintable(box.windowTitle()));
        box.chkDontAsk->setChecked(dontAsk);
        (answer == QLatin1String("one") ? box.cmdPrintOne : answer == QLatin1String("cancel") ? box.cmdCancel : box.cmdPrint)
            ->click();
    });
});

} // namespace
