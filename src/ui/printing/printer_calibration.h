#pragma once
// A printer that prints its pages a little too small or too large, made
// true to size: the factors its pages are scaled by, across and down the
// paper, kept for each printer by its name. Only jobs sent to that printer
// are scaled; PDF files stay exact.
#include <QCoreApplication>
#include <QString>
#include <optional>

namespace gp {

inline constexpr double kLeastFactor = 0.90, kMostFactor = 1.10;

struct Calibration {
    double across = 1, down = 1;
    bool InUse() const { return across != 1 || down != 1; }
    bool operator==(const Calibration&) const = default;
};

// The file the calibrations are kept in, beside the printer choice's.
QString CalibrationSettingsPath();

// The calibration kept for the printer, read afresh from the file: none
// (1 and 1) when there is none, or the file or its entry cannot be read.
Calibration CalibrationOf(const QString& printer);
Calibration ReadCalibration(const QString& path, const QString& printer);
// Keeps the calibration for the printer (none: forgets it), those of the
// other printers as they were. False when it could not be kept.
bool SetCalibration(const QString& printer, const Calibration& c);
bool WriteCalibration(const QString& path, const QString& printer, const Calibration& c);

// A side of the ruler page's 10 cm or 5 in square as measured, typed in
// cm, mm or in: the factor that makes it true, or the message that refuses
// it, naming the field `what` ("measure across").
struct MeasuredSide {
    std::optional<double> factor;
    QString refusal;
};
MeasuredSide ReadMeasuredSide(const QString& typed, const QString& what);

// What the factors do to a page: "2.04 % larger across and 1.01 % larger
// down"; "as drawn" when they do nothing.
QString CalibrationWords(const Calibration& c);
// `where` ("letter, 3 copies") with ", calibrated" when the printer is.
QString WithCalibration(const QString& where, const QString& printer);

} // namespace gp
