/*
 * Prints the ruler page on one printer, asks what its square measured and keeps the factors that
 * come of it. CalibrateWithRulerPage drives the run: MeasureRulerPage prints first and shows the
 * CalibrationBox only once a job has gone, and the box yields factors only when both fields could
 * be read. The factors are then stored, and the print strips and the notice follow only if storing
 * them succeeded.
 */
#include "ui/printing/calibration_box.h"

#include "pages/core/dialogs.h"
#include "pages/core/runtime_error.h"
#include "pages/grids/RulerPage.h"
#include "ui/forms/dialog_boxes.h"
#include "ui/forms/print_strip.h"
#include "ui/printing/printer.h"
#include "ui/printing/sent_notice.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace gp {

namespace {
CalibrationBoxHook boxHook;

// An open modal box comes first, so that the new box stands over it and not behind it; null when
// no window of the program is active.
QWidget* front() {
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
}
} // namespace

CalibrationBox::CalibrationBox(QWidget* owner, const QString& printer) : QDialog(owner) {
    setObjectName(QStringLiteral("CalibrationBox"));
    setWindowTitle(tr("Calibrate with the Ruler Page"));
    lblHow = new QLabel(tr("The ruler page has gone to the printer \"%1\", printed as drawn. Measure its 10 cm "
                           "square (or its 5 in square) across and down with a ruler of your own, and type what "
                           "you measured, in cm, mm or in (\"9.8 cm\", \"98 mm\", \"4 15/16 in\"). Pages sent to "
                           "this printer are then scaled to come out at true size; PDF files stay exact.")
                            .arg(printer),
                        this);
    lblHow->setObjectName(QStringLiteral("lblHow"));
    lblHow->setWordWrap(true);
    txtAcross = new QLineEdit(this);
    txtAcross->setObjectName(QStringLiteral("txtAcross"));
    txtDown = new QLineEdit(this);
    txtDown->setObjectName(QStringLiteral("txtDown"));
    auto* form = new QFormLayout;
    form->addRow(tr("&Across:"), txtAcross);
    form->addRow(tr("&Down:"), txtDown);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so OK lands in CalibrationBox::accept below, which may refuse and leave
    // the box open.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHow);
    layout->addLayout(form);
    layout->addWidget(buttons);
    txtAcross->setFocus();
}

void CalibrationBox::accept() {
    // A measure refused is said, and its field keeps the focus to mend it.
    Calibration c;
    // Each row ties a field to the factor it fills. The rows are read in order, so with both
    // fields wrong the one across is complained of first.
    const struct {
        QLineEdit* field;
        QString what;
        double* factor;
    } fields[] = {{txtAcross, tr("measure across"), &c.across}, {txtDown, tr("measure down"), &c.down}};
    for (const auto& f : fields) {
        const MeasuredSide side = ReadMeasuredSide(f.field->text(), f.what);
        if (!side.factor) {
            MsgBox(side.refusal, kOkOnly, tr("Calibrate"));
            f.field->setFocus();
            f.field->selectAll();
            return;
        }
        *f.factor = *side.factor;
    }
    // Reached only with both sides read: a refusal returns earlier, leaving calibration_ untouched
    // and the box up.
    calibration_ = c;
    QDialog::accept();
}

std::optional<Calibration> MeasureRulerPage(const QString& printer) {
    SystemPrinter& system = TheSystemPrinter();
    {
        // Lives only for this block, so it covers the printing of the ruler page and is gone
        // before the box goes up.
        const SystemPrinter::UncalibratedTo to(printer);
        // The count before and after tells whether a job went, as PrintRulerPage's own outcome is
        // not looked at here.
        const int before = system.JobsSent();
        PrintRulerPage(system);
        // Refused, or offered as a PDF file instead: nothing to measure.
        if (system.JobsSent() == before) return std::nullopt;
    }
    CalibrationBox box(front(), printer);
    RunModalBox(box, boxHook ? std::function<void()>([&box] { boxHook(box); }) : nullptr);
    if (box.result() != QDialog::Accepted) return std::nullopt;
    return box.calibration();
}

bool CalibrateWithRulerPage(const QString& printer) {
    const std::optional<Calibration> c = MeasureRulerPage(printer);
    if (!c) return false;
    // False comes back both for a run given up and for factors that could not be stored; only the
    // second is reported here.
    if (!SetCalibration(printer, *c)) {
        MsgBox(QCoreApplication::translate("gp::Calibration",
                                           "The calibration of the printer \"%1\" could not be kept in \"%2\": "
                                           "pages sent to it print as drawn.")
                   .arg(printer, QDir::toNativeSeparators(CalibrationSettingsPath())),
               kOkOnly, PrinterTitle());
        return false;
    }
    RefreshPrintStrips();
    ShowSentNotice(QCoreApplication::translate("gp::Calibration", "Pages sent to \"%1\" print %2.")
                       .arg(printer, CalibrationWords(*c)));
    return true;
}

void SetCalibrationBoxHook(CalibrationBoxHook hook) { boxHook = std::move(hook); }

} // namespace gp
