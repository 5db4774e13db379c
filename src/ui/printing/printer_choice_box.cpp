/*
 * Runs the dialog that picks a printer and a number of copies, and the menu command that puts the
 * answer in force. The dialog is built from a list of queues already fetched and the current
 * choice, and hands back a new choice only when accepted. While it is up, its calibration text and
 * buttons follow the printer shown, and calibrating or resetting acts at once, whether the box is
 * then accepted or cancelled. The command stores the accepted choice before the strips are
 * refreshed and the closing notice is worded, since both describe the choice in force.
 */
#include "ui/printing/printer_choice_box.h"

#include "pages/core/dialogs.h"
#include "pages/core/runtime_error.h"
#include "ui/forms/dialog_boxes.h"
#include "ui/forms/event_boundary.h"
#include "ui/forms/print_strip.h"
#include "ui/printing/calibration_box.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_calibration.h"
#include "ui/printing/sent_notice.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace gp {

namespace {
// Empty except when SetPrinterChoiceBoxHook has set it; AskPrinterChoice then gives RunModalBox no
// callback.
PrinterChoiceBoxHook boxHook;
}

// Widgets are children of the box, which deletes them. The calibration label and buttons must
// exist before showCalibration first runs.
PrinterChoiceBox::PrinterChoiceBox(QWidget* owner, const PrintQueues& queues, const PrinterChoice& current)
    : QDialog(owner), systemDefault_(queues.systemDefault) {
    setObjectName(QStringLiteral("PrinterChoiceBox"));
    setWindowTitle(tr("Printer and Copies"));
    cboPrinter = new QComboBox(this);
    cboPrinter->setObjectName(QStringLiteral("cboPrinter"));
    // The item's data, not its text, is what choice() returns. This first item carries an empty
    // name, so choosing it keeps following the system's default instead of fixing today's printer.
    cboPrinter->addItem(queues.systemDefault.isEmpty()
                            ? tr("The system's default printer")
                            : tr("The system's default printer (%1)").arg(queues.systemDefault),
                        QString());
    for (const QString& q : queues.names) cboPrinter->addItem(q, q);
    // Searched by data, so an empty current printer finds the first item, and only a named printer
    // missing from the list gives -1. Its added item keeps the bare name as data, so accepting the
    // box unchanged does not store the "(not set up)" mark.
    int at = cboPrinter->findData(current.printer);
    if (at < 0) {
        // A printer chosen before and gone since stays in view, marked.
        cboPrinter->addItem(tr("%1 (not set up)").arg(current.printer), current.printer);
        at = cboPrinter->count() - 1;
    }
    cboPrinter->setCurrentIndex(at);
    // Its drop-down list too is read out by name.
    cboPrinter->view()->setAccessibleName(tr("Printers"));

    txtCopies = new QSpinBox(this);
    txtCopies->setObjectName(QStringLiteral("txtCopies"));
    // The range goes first: a spin box starts with 0 to 99, so a value of 150 set before it would
    // be cut to 99. A count of 0 shows as 1, and 1200 as 999.
    txtCopies->setRange(1, kMaxCopies);
    txtCopies->setValue(std::clamp(current.copies, 1, kMaxCopies));

    lblNote = new QLabel(tr("The print service does not answer, so its printers are not listed."), this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    lblNote->setVisible(queues.answer != ServiceAnswer::Answered);

    lblCalibration = new QLabel(this);
    lblCalibration->setObjectName(QStringLiteral("lblCalibration"));
    lblCalibration->setWordWrap(true);
    cmdCalibrate = new QPushButton(tr("Calibrate with the R&uler Page..."), this);
    cmdCalibrate->setObjectName(QStringLiteral("cmdCalibrate"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then start
    // a calibration instead of accepting the box.
    cmdCalibrate->setAutoDefault(false);
    cmdReset = new QPushButton(tr("R&eset"), this);
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    cmdReset->setAutoDefault(false);
    connect(cmdCalibrate, &QPushButton::clicked, this, [this] {
        RunHandler([this] { CalibrateWithRulerPage(printerShown()); });
        // Read again once the handler is done, so the text and the buttons match the calibration
        // now stored.
        showCalibration();
    });
    connect(cmdReset, &QPushButton::clicked, this, [this] {
        RunHandler([this] {
            if (!SetCalibration(printerShown(), {}))
                MsgBox(tr("The calibration of the printer \"%1\" could not be reset in \"%2\".")
                           .arg(printerShown(), QDir::toNativeSeparators(CalibrationSettingsPath())),
                       kOkOnly, PrinterTitle());
            // The strips may name the printer as calibrated, so they are drawn anew after a reset.
            RefreshPrintStrips();
        });
        showCalibration();
    });
    // Connected only after the list is filled and its index set, as those changes would call
    // showCalibration before its label exists. The direct call below gives the first text.
    connect(cboPrinter, &QComboBox::currentIndexChanged, this, [this] { showCalibration(); });
    showCalibration();

    auto* form = new QFormLayout;
    form->addRow(tr("&Printer:"), cboPrinter);
    form->addRow(tr("&Copies of each page:"), txtCopies);
    auto* calibrating = new QHBoxLayout;
    calibrating->addWidget(cmdCalibrate);
    calibrating->addWidget(cmdReset);
    calibrating->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblNote);
    layout->addWidget(lblCalibration);
    layout->addLayout(calibrating);
    layout->addWidget(buttons);
    cboPrinter->setFocus();
}

// Calibrations are kept by real printer name, so the default item's empty data is replaced by the
// default's name. Still empty when the service named no default.
QString PrinterChoiceBox::printerShown() const {
    const QString name = cboPrinter->currentData().toString();
    return name.isEmpty() ? systemDefault_ : name;
}

// Sets the text and both buttons together from the printer shown. Calibrating needs a named
// printer and no PDF folder, since the ruler page has to come out on paper; resetting only needs a
// calibration in use, so it stays possible with --pdf.
void PrinterChoiceBox::showCalibration() {
    const QString printer = printerShown();
    const bool toFolder = !PdfFolder().isEmpty();
    const Calibration c = CalibrationOf(printer);
    // Whole sentences, each with what is said of PDF files after it.
    const QString pdf = toFolder ? tr("Pages are saved as PDF files in the folder given with --pdf just now, "
                                      "and PDF files always stay exact.")
                                 : tr("PDF files, saved or with --pdf, always stay exact.");
    // Where several values go in, one arg call takes them all, so a printer name that itself
    // contains "%2" is not filled in by a later value.
    QString text;
    if (printer.isEmpty())
        text = tr("With no default printer known, there is none to calibrate: choose a printer to calibrate it. %1")
                   .arg(pdf);
    else if (c.InUse())
        text = tr("Calibrated: pages sent to \"%1\" print %2, to come out at true size on it. %3")
                   .arg(printer, CalibrationWords(c), pdf);
    else
        text = tr("Not calibrated: pages sent to \"%1\" print as drawn. %2").arg(printer, pdf);
    lblCalibration->setText(text);
    cmdCalibrate->setEnabled(!printer.isEmpty() && !toFolder);
    cmdReset->setEnabled(c.InUse());
}

PrinterChoice PrinterChoiceBox::choice() const {
    return PrinterChoice{cboPrinter->currentData().toString(), txtCopies->value()};
}

// Owned by the modal box already up, if there is one, so that it opens above it; otherwise by the
// active window. The box lives on this stack frame, and the hook holds a reference to it only for
// the modal run.
std::optional<PrinterChoice> AskPrinterChoice(const PrintQueues& queues, const PrinterChoice& current) {
    PrinterChoiceBox box(QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                           : QApplication::activeWindow(),
                         queues, current);
    RunModalBox(box, boxHook ? std::function<void()>([&box] { boxHook(box); }) : nullptr);
    if (box.result() != QDialog::Accepted) return std::nullopt;
    return box.choice();
}

// The system is asked for its default only when the choice names no printer. The calibration is
// then looked up under that default's name, not under the empty name in the choice.
QString WherePagesPrint() {
    const PrinterChoice c = ChosenPrinter();
    const QString systemDefault = c.printer.isEmpty() ? SystemDefaultPrinter() : QString();
    NoteSystemDefault(systemDefault);
    return WithCalibration(DescribeChoice(c, systemDefault), c.printer.isEmpty() ? systemDefault : c.printer);
}

void ChoosePrinterAndCopies() {
    const std::optional<PrinterChoice> c = AskPrinterChoice(ListPrintQueues(), ChosenPrinter());
    if (!c) return;
    // The choice is in force even when this is false, so the strips are refreshed either way and
    // only the message differs.
    const bool kept = SetChosenPrinter(*c);
    RefreshPrintStrips();
    if (!kept)
        MsgBox(PrinterChoiceBox::tr("The printer and copies chosen hold until Grid Pages ends: they could not be kept "
                                    "for the next time in \"%1\".")
                   .arg(QDir::toNativeSeparators(PrinterSettingsPath())),
               kOkOnly, PrinterTitle());
    ShowSentNotice(PrinterChoiceBox::tr("Pages print on %1.").arg(WherePagesPrint()));
}

// Replaces the hook before; an empty function takes it away.
void SetPrinterChoiceBoxHook(PrinterChoiceBoxHook hook) { boxHook = std::move(hook); }

} // namespace gp
