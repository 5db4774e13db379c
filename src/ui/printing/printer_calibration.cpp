/*
 * Keeps a pair of scale factors for each printer name in a settings file, works out a factor from
 * a measured square, and puts factors into words. Nothing is cached here: a lookup goes through
 * readEntries again, and a write rebuilds the whole file from what readEntries returns, then reads
 * it back to see that it took. Factors come out of the file through factorFrom, which turns down
 * text that is no number or lies outside kLeastFactor to kMostFactor.
 */
#include "ui/printing/printer_calibration.h"

#include "pages/core/lengths.h"
#include "ui/printing/printer_choice.h"
#include "ui/printing/settings_text.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <map>

namespace gp {

namespace {

// Printer names are no keys of their own: QSettings would escape most of
// what a queue's name may hold. Each printer is a numbered entry instead.
const QString kGroup = QStringLiteral("calibration/");

struct Entry {
    QString printer;
    QString across, down;
};

// Gathers the keys that share a number into one Entry, in whatever order they come. A file that
// cannot be read gives an empty map, the same as one with no calibrations.
std::map<int, Entry> readEntries(const QString& path) {
    std::map<int, Entry> out;
    const std::optional<SettingsEntries> entries = ReadSettingsFile(path);
    if (!entries) return out;
    for (const auto& [key, value] : *entries) {
        if (!key.startsWith(kGroup)) continue;
        // "calibration/2/across" leaves "2" and "across". With any other count of parts, or a
        // first part that is no whole number, ok stays false and the key is skipped.
        const QStringList parts = key.mid(kGroup.size()).split(QLatin1Char('/'));
        bool ok = false;
        const int n = parts.size() == 2 ? parts[0].toInt(&ok) : 0;
        if (!ok) continue;
        // The first key of a number creates its entry. A field whose key is missing stays empty,
        // and factorFrom refuses empty text.
        Entry& e = out[n];
        if (parts[1] == QLatin1String("printer")) e.printer = value;
        else if (parts[1] == QLatin1String("across")) e.across = value;
        else if (parts[1] == QLatin1String("down")) e.down = value;
    }
    return out;
}

std::optional<double> factorFrom(const QString& text) {
    bool ok = false;
    const double f = text.toDouble(&ok);
    if (!ok || !(f >= kLeastFactor && f <= kMostFactor)) return std::nullopt;
    return f;
}

// The shortest digits that read back as the very same double. WriteCalibration needs this, as it
// compares the factors it reads back for equality.
QString factorText(double f) { return QString::number(f, 'g', QLocale::FloatingPointShortest); }

// Percent larger or smaller, to two places.
QString change(double f, const QString& way) {
    // The sign is dropped because the words carry it: 1.0204 gives "2.04 % larger", 0.98 gives
    // "2.00 % smaller".
    const QString percent = QString::number(std::abs(f - 1) * 100, 'f', 2);
    return f >= 1 ? QCoreApplication::translate("gp::Calibration", "%1 % larger %2").arg(percent, way)
                  : QCoreApplication::translate("gp::Calibration", "%1 % smaller %2").arg(percent, way);
}

} // namespace

// Follows PrinterSettingsPath, so a path set with SetPrinterSettingsPath moves this file along
// with the printer choice's.
QString CalibrationSettingsPath() {
    return QFileInfo(PrinterSettingsPath()).dir().filePath(QStringLiteral("calibration.conf"));
}

Calibration ReadCalibration(const QString& path, const QString& printer) {
    // An entry without its printer key has an empty name, which an empty `printer` would otherwise
    // match.
    if (printer.isEmpty()) return {};
    for (const auto& [n, e] : readEntries(path)) {
        if (e.printer != printer) continue;
        const std::optional<double> across = factorFrom(e.across), down = factorFrom(e.down);
        // Half an entry, or one out of range, was not written by us: none.
        if (!across || !down) return {};
        return {*across, *down};
    }
    return {};
}

Calibration CalibrationOf(const QString& printer) { return ReadCalibration(CalibrationSettingsPath(), printer); }

// Carries over the other printers' valid entries and puts this one's last. Entries with no name or
// an unusable factor are dropped on the way. A factor out of range reads back as no calibration,
// so the comparison at the end gives false.
bool WriteCalibration(const QString& path, const QString& printer, const Calibration& c) {
    if (printer.isEmpty()) return false;
    SettingsEntries out;
    int n = 0;
    auto add = [&](const QString& name, const QString& across, const QString& down) {
        // Numbers are handed out afresh from 1, so gaps left by dropped entries close up; a number
        // does not identify a printer from one write to the next.
        const QString at = kGroup + QString::number(++n) + QLatin1Char('/');
        out[at + QStringLiteral("printer")] = name;
        out[at + QStringLiteral("across")] = across;
        out[at + QStringLiteral("down")] = down;
    };
    for (const auto& [k, e] : readEntries(path))
        if (e.printer != printer && !e.printer.isEmpty() && factorFrom(e.across) && factorFrom(e.down))
            add(e.printer, e.across, e.down);
    // Factors of 1 and 1 are not written, which is how a printer is forgotten; reading then finds
    // no entry and returns 1 and 1, equal to c.
    if (c.InUse()) add(printer, factorText(c.across), factorText(c.down));
    return WriteSettingsFile(path, out) && ReadCalibration(path, printer) == c;
}

bool SetCalibration(const QString& printer, const Calibration& c) {
    return WriteCalibration(CalibrationSettingsPath(), printer, c);
}

MeasuredSide ReadMeasuredSide(const QString& typed, const QString& what) {
    const std::optional<Length> measured = ReadLength(typed);
    if (!measured) return {std::nullopt, NotALength(what, typed)};
    // Which square was measured shows in the length: the sides a printer
    // within range prints of one never reach those of the other.
    for (const double side : {10 / 2.54, 5.0}) {
        // Both lengths are in inches. A 10 cm side measured as 9.8 cm gives 10 / 9.8, about
        // 1.0204: the page must grow by what the printer took off.
        const double f = side / measured->inches;
        if (f >= kLeastFactor - 1e-12 && f <= kMostFactor + 1e-12) return {f, {}};
    }
    // The measures that give factors in range, rounded inwards so that
    // each number said is taken.
    const auto least = [](double side) { return QString::number(std::ceil(side / kMostFactor * 1000) / 1000, 'f', 3); };
    // The smallest factor belongs to the longest side: 5 / 0.90 is 5.5555..., said as 5.555.
    // Rounding to 5.556 would name a measure that is itself refused.
    const auto most = [](double side) { return QString::number(std::floor(side / kLeastFactor * 1000) / 1000, 'f', 3); };
    return {std::nullopt,
            QCoreApplication::translate("gp::Calibration", "The %1, %2, is too far from the ruler page's squares for Grid Pages to correct: on a printer at "
               "most 10 % off, the 10 cm square measures from %3 to %4 cm and the 5 in square from %5 to %6 in. "
               "Measure the square again; if it is that far off, the printer or its driver scales the pages: turn "
               "off \"fit to page\" in its settings.")
                .arg(what, Quoted(typed), least(10), most(10), least(5), most(5))};
}

QString CalibrationWords(const Calibration& c) {
    // One factor other than 1 is enough to name both directions, so an untouched one reads "0.00 %
    // larger".
    if (!c.InUse()) return QCoreApplication::translate("gp::Calibration", "as drawn");
    return QCoreApplication::translate("gp::Calibration", "%1 and %2")
        .arg(change(c.across, QCoreApplication::translate("gp::Calibration", "across")),
             change(c.down, QCoreApplication::translate("gp::Calibration", "down")));
}

QString WithCalibration(const QString& where, const QString& printer) {
    return CalibrationOf(printer).InUse() ? QCoreApplication::translate("gp::Calibration", "%1, calibrated").arg(where)
                                          : where;
}

} // namespace gp
