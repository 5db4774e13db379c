#include "ui/printing/printer_choice_box.h"

#include "pages/core/dialogs.h"
#include "pages/core/runtime_error.h"
#include "ui/forms/dialog_boxes.h"
#include "ui/forms/print_strip.h"
#include "ui/printing/sent_notice.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QAbstractItemView>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace gp {

namespace {
PrinterChoiceBoxHook boxHook;
}

PrinterChoiceBox::PrinterChoiceBox(QWidget* owner, const PrintQueues& queues, const PrinterChoice& current)
    : QDialog(owner) {
    setObjectName(QStringLiteral("PrinterChoiceBox"));
    setWindowTitle(tr("Printer and Copies"));
    cboPrinter = new QComboBox(this);
    cboPrinter->setObjectName(QStringLiteral("cboPrinter"));
    cboPrinter->addItem(queues.systemDefault.isEmpty()
                            ? tr("The system's default printer")
                            : tr("The system's default printer (%1)").arg(queues.systemDefault),
                        QString());
    for (const QString& q : queues.names) cboPrinter->addItem(q, q);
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
    txtCopies->setRange(1, kMaxCopies);
    txtCopies->setValue(std::clamp(current.copies, 1, kMaxCopies));

    lblNote = new QLabel(tr("The print service does not answer, so its printers are not listed."), this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    lblNote->setVisible(queues.answer != ServiceAnswer::Answered);

    auto* form = new QFormLayout;
    form->addRow(tr("&Printer:"), cboPrinter);
    form->addRow(tr("&Copies of each page:"), txtCopies);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblNote);
    layout->addWidget(buttons);
    cboPrinter->setFocus();
}

PrinterChoice PrinterChoiceBox::choice() const {
    return PrinterChoice{cboPrinter->currentData().toString(), txtCopies->value()};
}

std::optional<PrinterChoice> AskPrinterChoice(const PrintQueues& queues, const PrinterChoice& current) {
    PrinterChoiceBox box(QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                           : QApplication::activeWindow(),
                         queues, current);
    RunModalBox(box, boxHook ? std::function<void()>([&box] { boxHook(box); }) : nullptr);
    if (box.result() != QDialog::Accepted) return std::nullopt;
    return box.choice();
}

QString WherePagesPrint() {
    const PrinterChoice c = ChosenPrinter();
    return DescribeChoice(c, c.printer.isEmpty() ? SystemDefaultPrinter() : QString());
}

void ChoosePrinterAndCopies() {
    const std::optional<PrinterChoice> c = AskPrinterChoice(ListPrintQueues(), ChosenPrinter());
    if (!c) return;
    const bool kept = SetChosenPrinter(*c);
    RefreshPrintStrips();
    if (!kept)
        MsgBox(PrinterChoiceBox::tr("The printer and copies chosen hold until Grid Pages ends: they could not be kept "
                                    "for the next time in \"%1\".")
                   .arg(QDir::toNativeSeparators(PrinterSettingsPath())),
               kOkOnly, PrinterTitle());
    ShowSentNotice(PrinterChoiceBox::tr("Pages print on %1.").arg(WherePagesPrint()));
}

void SetPrinterChoiceBoxHook(PrinterChoiceBoxHook hook) { boxHook = std::move(hook); }

} // namespace gp
