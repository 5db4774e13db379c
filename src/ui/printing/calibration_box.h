#pragma once
// Calibrating a printer with the ruler page: the page printed on it as
// drawn, then what its square measured asked for and kept.
#include "ui/printing/printer_calibration.h"

#include <QCoreApplication>
#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace gp {

// The box that asks what the ruler page's square measured across and down.
// It closes on OK only with both measures taken.
class CalibrationBox : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CalibrationBox)

public:
    CalibrationBox(QWidget* owner, const QString& printer);
    // The factors of the measures typed; set once the box is accepted.
    Calibration calibration() const { return calibration_; }
    void accept() override;

    QLineEdit* txtAcross;
    QLineEdit* txtDown;
    QLabel* lblHow;

private:
    Calibration calibration_;
};

// Prints the ruler page on the printer (empty: the system's default) and
// asks what it measured: the factors, or nothing when the page was not
// printed or the box was cancelled.
std::optional<Calibration> MeasureRulerPage(const QString& printer);

// Calibrates the printer with the ruler page and keeps its factors, saying
// so (or that they could not be kept). True when factors were kept.
bool CalibrateWithRulerPage(const QString& printer);

// Tests take the shown box in hand: the hook runs while it is up, and
// accepts or rejects it.
using CalibrationBoxHook = std::function<void(CalibrationBox&)>;
void SetCalibrationBoxHook(CalibrationBoxHook hook);

} // namespace gp
