#include "ui/printing/printer_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <optional>

namespace gp {

namespace {

const QString kNameKey = QStringLiteral("printer/name");
const QString kCopiesKey = QStringLiteral("printer/copies");

// A settings file is a few lines; anything larger is not ours.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

QString customPath;
std::optional<PrinterChoice> inForce;
bool unreadableNote = false;  // the last read found a file it could not read, not yet said

// A queue name as the print system gives them: printable, no blanks, no
// quotes, a bounded length ("name" or "name/instance").
bool plausibleQueueName(const QString& name) {
    if (name.isEmpty() || name.size() > 255) return false;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c.isSpace() ||
            c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('\\') || c == QLatin1Char('#'))
            return false;
    return true;
}

} // namespace

QString PrinterSettingsPath() {
    if (!customPath.isEmpty()) return customPath;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("gridpages/gridpages.conf"));
}

void SetPrinterSettingsPath(const QString& path) {
    customPath = path;
    inForce.reset();
    unreadableNote = false;
}

PrinterChoice ReadPrinterChoice(const QString& path, bool* unreadable) {
    // What is there but cannot be read or makes no sense: the defaults, said so.
    const auto refused = [unreadable] {
        if (unreadable) *unreadable = true;
        return PrinterChoice{};
    };
    if (unreadable) *unreadable = false;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return {};
    // Only a plain file of settings size: a folder, a device or a pipe in
    // its place could not be read, or not without waiting.
    if (!info.isFile() || info.size() > kMaxSettingsBytes) return refused();
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) return refused();
    PrinterChoice c;
    const QVariant name = file.value(kNameKey), copies = file.value(kCopiesKey);
    // A value there that is no text at all is not ours either.
    if ((file.contains(kNameKey) && !name.isValid()) || (file.contains(kCopiesKey) && !copies.isValid())) return refused();
    if (name.isValid()) {
        if (name.typeId() != QMetaType::QString) return refused();
        const QString n = name.toString();
        if (!n.isEmpty() && !plausibleQueueName(n)) return refused();
        c.printer = n;
    }
    if (copies.isValid()) {
        bool ok = false;
        const int n = copies.typeId() == QMetaType::QString ? copies.toString().toInt(&ok) : 0;
        if (!ok || n < 1 || n > kMaxCopies) return refused();
        c.copies = n;
    }
    return c;
}

bool WritePrinterChoice(const QString& path, const PrinterChoice& choice) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return false;
    if (!QDir().mkpath(info.absolutePath())) return false;
    // Written afresh beside it, then put in its place at once: whatever was
    // there, a file that could not be read among them, is replaced whole,
    // and a write that fails leaves it as it was.
    const QString fresh = path + QStringLiteral(".new");
    QFile::remove(fresh);
    {
        QSettings file(fresh, QSettings::IniFormat);
        file.setValue(kNameKey, choice.printer);
        file.setValue(kCopiesKey, QString::number(choice.copies));
        file.sync();
        if (file.status() != QSettings::NoError) {
            QFile::remove(fresh);
            return false;
        }
    }
    if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(fresh);
        return false;
    }
    return ReadPrinterChoice(path) == choice;
}

PrinterChoice ChosenPrinter() {
    if (!inForce) {
        bool unreadable = false;
        inForce = ReadPrinterChoice(PrinterSettingsPath(), &unreadable);
        unreadableNote = unreadable;
    }
    return *inForce;
}

QString TakeUnreadableChoiceNote() {
    ChosenPrinter();
    if (!unreadableNote) return {};
    unreadableNote = false;
    return QCoreApplication::translate("gp::PrinterChoice",
                                       "The printer and copies chosen before could not be read from \"%1\", so "
                                       "pages print on the system's default printer, 1 copy, until others are "
                                       "chosen under \"Printer\" > \"Printer and Copies...\" on the main menu.")
        .arg(QDir::toNativeSeparators(PrinterSettingsPath()));
}

bool SetChosenPrinter(const PrinterChoice& choice) {
    inForce = choice;
    unreadableNote = false;
    return WritePrinterChoice(PrinterSettingsPath(), choice);
}

QString DescribeChoice(const PrinterChoice& choice, const QString& systemDefault) {
    QString where;
    if (!choice.printer.isEmpty())
        where = choice.printer;
    else if (!systemDefault.isEmpty())
        where = QStringLiteral("%1 (the system's default printer)").arg(systemDefault);
    else
        where = QStringLiteral("the system's default printer");
    return where + QStringLiteral(", ") + CopiesText(choice.copies);
}

QString CopiesText(int copies) {
    return copies == 1 ? QStringLiteral("1 copy") : QStringLiteral("%1 copies").arg(copies);
}

} // namespace gp
