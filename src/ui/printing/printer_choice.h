#pragma once
#include <QString>

namespace gp {

// Where the pages print: a queue of the print system (empty: the system's
// default printer) and how many copies of each page it prints.
struct PrinterChoice {
    QString printer;
    int copies = 1;
    bool operator==(const PrinterChoice&) const = default;
};

inline constexpr int kMaxCopies = 999;

// The choice in force, read from the settings file on first use: the
// defaults when the file is missing, unreadable or not understood.
PrinterChoice ChosenPrinter();
// Once, after the first read found a settings file it could not read or
// understand: what to tell the user before the defaults are used; else "".
QString TakeUnreadableChoiceNote();
// Puts `choice` in force and keeps it for the next runs. False when the
// settings file could not be written: the choice then holds until the end
// of this run.
bool SetChosenPrinter(const PrinterChoice& choice);

// The settings file: the user's own unless tests name another (an empty
// path gives the user's own back). Changing it forgets the choice read.
QString PrinterSettingsPath();
void SetPrinterSettingsPath(const QString& path);

// One settings file read or written. Reading never fails: what cannot be
// read or makes no sense gives the defaults, and sets *unreadable (a file
// that is not there is no fault).
PrinterChoice ReadPrinterChoice(const QString& path, bool* unreadable = nullptr);
bool WritePrinterChoice(const QString& path, const PrinterChoice& choice);

// The name of the system's default printer as the print service last gave
// it in this run; empty until it has. The strips read it rather than ask.
QString KnownSystemDefault();
// Notes it; true when it is not the one known before.
bool NoteSystemDefault(const QString& name);

// "1 copy", "3 copies".
QString CopiesText(int copies);
// "letter, 3 copies"; the system's default is named as such, with its name
// when it is known.
QString DescribeChoice(const PrinterChoice& choice, const QString& systemDefault);

} // namespace gp
