/*
 * Holds the printer and copies in force for the run, read from the settings file when
 * ChosenPrinter first needs them and kept in memory from then on. ReadPrinterChoice checks what
 * the file says, and WritePrinterChoice reads back through it to confirm a write. A file that
 * could not be used leaves a note, which TakeUnreadableChoiceNote hands out once.
 */
#include "ui/printing/printer_choice.h"

#include "ui/printing/settings_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <optional>

namespace gp {

namespace {

const QString kNameKey = QStringLiteral("printer/name");
const QString kCopiesKey = QStringLiteral("printer/copies");

// While this is empty, the standard configuration folder is used. None of these variables has a
// lock, so the functions that use them must be called from one thread at a time.
QString customPath;
QString knownDefault;
// No value means not read yet, which differs from a choice that holds the defaults.
std::optional<PrinterChoice> inForce;
bool unreadableNote = false;  // the last read found a file it could not read, not yet said

// A queue name as the print system gives them: printable, no blanks, no
// quotes, a bounded length ("name" or "name/instance").
bool plausibleQueueName(const QString& name) {
    // An empty name fails here, though it is valid in the file, where it stands for the system's
    // default; ReadPrinterChoice lets it through before asking.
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
    // Without this the choice read from the former path would stay in force; now the next
    // ChosenPrinter call reads the new one.
    inForce.reset();
    unreadableNote = false;
}

// All or nothing: a good printer name with copies of "0" gives the defaults for both, not the name
// with one copy. A key that is merely absent keeps its default and is no fault. `unreadable` may
// be null.
PrinterChoice ReadPrinterChoice(const QString& path, bool* unreadable) {
    // What is there but cannot be read or makes no sense: the defaults, said so.
    const auto refused = [unreadable] {
        if (unreadable) *unreadable = true;
        return PrinterChoice{};
    };
    if (unreadable) *unreadable = false;
    const std::optional<SettingsEntries> entries = ReadSettingsFile(path);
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
        // toInt clears ok for text that is no number and for one too large for an int, so both are
        // refused along with counts out of range.
        if (!ok || n < 1 || n > kMaxCopies) return refused();
        c.copies = n;
    }
    return c;
}

// Reading back applies the same checks as any later read, so a name or count that would be refused
// then already gives false now.
bool WritePrinterChoice(const QString& path, const PrinterChoice& choice) {
    return WriteSettingsFile(path, {{kNameKey, choice.printer}, {kCopiesKey, QString::number(choice.copies)}}) &&
           ReadPrinterChoice(path) == choice;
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
    // Makes sure the file has been read, since that read is what sets the note.
    ChosenPrinter();
    if (!unreadableNote) return {};
    unreadableNote = false;
    return QCoreApplication::translate("gp::PrinterChoice",
                                       "The printer and copies chosen before could not be read from \"%1\", so "
                                       "pages print on the system's default printer, 1 copy, until others are "
                                       "chosen under \"Printer\" > \"Printer and Copies...\" on the main menu.")
        .arg(QDir::toNativeSeparators(PrinterSettingsPath()));
}

// The choice takes effect for this run even when it cannot be written; false says only that the
// file does not hold it. A pending note is dropped, as a new choice has replaced the unreadable
// one.
bool SetChosenPrinter(const PrinterChoice& choice) {
    inForce = choice;
    unreadableNote = false;
    return WritePrinterChoice(PrinterSettingsPath(), choice);
}

QString KnownSystemDefault() { return knownDefault; }

// True only when the name is new, so a caller can tell whether anything changed. An empty name
// leaves the last known default standing.
bool NoteSystemDefault(const QString& name) {
    if (name.isEmpty() || name == knownDefault) return false;
    knownDefault = name;
    return true;
}

QString DescribeChoice(const PrinterChoice& choice, const QString& systemDefault) {
    QString where;
    if (!choice.printer.isEmpty())
        where = choice.printer;
    else if (!systemDefault.isEmpty())
        where = QCoreApplication::translate("gp::PrinterChoice", "%1 (the system's default printer)").arg(systemDefault);
    else
        where = QCoreApplication::translate("gp::PrinterChoice", "the system's default printer");
    // Both arguments go in with one arg call, so a "%2" inside a queue name is not taken for the
    // place of the copies. "letter" with 3 copies gives "letter, 3 copies".
    return QCoreApplication::translate("gp::PrinterChoice", "%1, %2").arg(where, CopiesText(choice.copies));
}

QString CopiesText(int copies) {
    return copies == 1 ? QCoreApplication::translate("gp::PrinterChoice", "1 copy")
                       : QCoreApplication::translate("gp::PrinterChoice", "%1 copies").arg(copies);
}

} // namespace gp
