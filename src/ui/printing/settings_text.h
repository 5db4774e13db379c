#pragma once
// The program's own settings files read from their bytes. QSettings keeps
// what it read of a file per process, and takes a file of the same size
// renamed into place within one tick of the clock for the one it read, so
// files that are replaced whole are read here instead.
#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

namespace gp {

// "section/key" to its text, as QSettings writes plain texts (quoted when
// they hold ",", ";" or "=", a first "@" doubled). Anything else (a list,
// an escape, a stored value of another kind) is not understood: nothing.
// A key written with no section of its own reads back under "General/".
using SettingsEntries = std::map<QString, QString>;
std::optional<SettingsEntries> ReadSettingsText(const QByteArray& bytes);

// The entries of the file at path: none when it is not there; nothing when
// something else is there, or a file too large for settings, or one not
// understood.
std::optional<SettingsEntries> ReadSettingsFile(const QString& path);

// Writes the entries with QSettings beside path, then puts the file in
// its place at once: whatever was there is replaced whole, and a write
// that fails leaves it as it was; no entries, no file. False when it could
// not be written.
bool WriteSettingsFile(const QString& path, const SettingsEntries& entries);

} // namespace gp
