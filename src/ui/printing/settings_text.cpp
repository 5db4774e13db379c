/*
 * Reads settings files strictly and replaces them by renaming a finished file into place.
 * ReadSettingsFile checks kind and size and hands the bytes to ReadSettingsText, which gives up on
 * the whole file at the first line it cannot make out. WriteSettingsFile reads its result back
 * through the same parser to confirm it.
 */
#include "ui/printing/settings_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

#include <cstdio>

namespace gp {

namespace {

// A settings file is a few lines; anything larger is not ours.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

// Undoes the quoting of one value: "a,b" in quotes gives a,b, while a bare a,b is a list and gives
// nothing. The outer quotes must go first, as the tests below look at the text within them.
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

} // namespace

std::optional<SettingsEntries> ReadSettingsText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError() || text.contains(QChar(0))) return std::nullopt;
    SettingsEntries entries;
    QString section;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Position 0 is an empty key and -1 a line without "="; either one rejects the file.
        if (eq <= 0) return std::nullopt;
        const std::optional<QString> value = readText(line.mid(eq + 1).trimmed());
        if (!value) return std::nullopt;
        // Keys below a section's own are written with "\\" between their parts.
        const QString key = line.left(eq).trimmed().replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Under [Printer], the line tray\size=4 is stored as Printer/tray/size with the text 4. A
        // repeated key keeps its last value.
        entries[section + QLatin1Char('/') + key] = *value;
    }
    return entries;
}

std::optional<SettingsEntries> ReadSettingsFile(const QString& path) {
    const QFileInfo info(path);
    // A dangling link does not exist for QFileInfo but is still a link, so it fails the plain file
    // test below instead of passing for an empty file.
    if (!info.exists() && !info.isSymLink()) return SettingsEntries{};
    // Only a plain file of settings size: a folder, a device or a pipe in
    // its place could not be read, or not without waiting.
    if (!info.isFile() || info.size() > kMaxSettingsBytes) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // One byte past the limit shows up a file that has grown since its size was taken.
    const QByteArray bytes = file.read(kMaxSettingsBytes + 1);
    if (bytes.size() > kMaxSettingsBytes) return std::nullopt;
    return ReadSettingsText(bytes);
}

bool WriteSettingsFile(const QString& path, const SettingsEntries& entries) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return false;
    // Nothing to keep: no file.
    if (entries.empty()) return (!info.exists() || QFile::remove(path)) && !QFileInfo::exists(path);
    if (!QDir().mkpath(info.absolutePath())) return false;
    const QString fresh = path + QStringLiteral(".new");
    // QSettings would load a leftover file and merge its keys into the new one.
    QFile::remove(fresh);
    {
        QSettings file(fresh, QSettings::IniFormat);
        for (const auto& [key, value] : entries) file.setValue(key, value);
        file.sync();
        if (file.status() != QSettings::NoError) {
            QFile::remove(fresh);
            return false;
        }
    }
    // std::rename replaces an existing file in one step; QFile::rename would refuse to.
    if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(fresh);
        return false;
    }
    // QSettings puts keys of no section of their own under [General].
    SettingsEntries written;
    for (const auto& [key, value] : entries)
        written[key.contains(QLatin1Char('/')) ? key : QStringLiteral("General/") + key] = value;
    return ReadSettingsFile(path) == written;
}

} // namespace gp
