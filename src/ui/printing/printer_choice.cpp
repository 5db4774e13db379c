#include "ui/printing/printer_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <QStringDecoder>

#include <cstdio>
#include <map>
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

// The file's texts by key, read from its bytes each time: QSettings keeps
// what it read of a file per process, and takes a file of the same size
// renamed into place within one tick of the clock for the one it read.
// Read here is what QSettings writes for one of our choices (a plain text,
// quoted when it holds ",", ";" or "=", a first "@" doubled); anything else
// (a list, an escape, a stored value of another kind) is not understood.
using Entries = std::map<QString, QString>;

std::optional<QString> readText(QString v) {
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
        v = v.mid(1, v.size() - 2);
    else if (v.contains(QLatin1Char(',')) || v.contains(QLatin1Char(';')))
        return std::nullopt;
    if (v.contains(QLatin1Char('"')) || v.contains(QLatin1Char('\\'))) return std::nullopt;
    if (v.startsWith(QLatin1String("@@"))) return v.mid(1);
    if (v.startsWith(QLatin1Char('@'))) return std::nullopt;
    return v;
}

std::optional<Entries> readEntries(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError() || text.contains(QChar(0))) return std::nullopt;
    Entries entries;
    QString section;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) return std::nullopt;
        const std::optional<QString> value = readText(line.mid(eq + 1).trimmed());
        if (!value) return std::nullopt;
        entries[section + QLatin1Char('/') + line.left(eq).trimmed()] = *value;
    }
    return entries;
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return refused();
    const QByteArray bytes = file.read(kMaxSettingsBytes + 1);
    if (bytes.size() > kMaxSettingsBytes) return refused();
    const std::optional<Entries> entries = readEntries(bytes);
    if (!entries) return refused();
    PrinterChoice c;
    if (const auto name = entries->find(kNameKey); name != entries->end()) {
        const QString n = name->second;
        if (!n.isEmpty() && !plausibleQueueName(n)) return refused();
        c.printer = n;
    }
    if (const auto copies = entries->find(kCopiesKey); copies != entries->end()) {
        bool ok = false;
        const int n = copies->second.toInt(&ok);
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
        where = QCoreApplication::translate("gp::PrinterChoice", "%1 (the system's default printer)").arg(systemDefault);
    else
        where = QCoreApplication::translate("gp::PrinterChoice", "the system's default printer");
    return QCoreApplication::translate("gp::PrinterChoice", "%1, %2").arg(where, CopiesText(choice.copies));
}

QString CopiesText(int copies) {
    return copies == 1 ? QCoreApplication::translate("gp::PrinterChoice", "1 copy")
                       : QCoreApplication::translate("gp::PrinterChoice", "%1 copies").arg(copies);
}

} // namespace gp
