#pragma once
// Files written whole or not at all: what is there under a name is either
// what was there before or the complete new content, never a part of it,
// and a write that fails leaves nothing of its own behind.
#include <QByteArray>
#include <QString>

namespace gp {

// Puts bytes under path, replacing a file there only once the new one is
// complete (through QSaveFile: every write, the flush to disk and the
// rename are checked). The reason when it could not; "" when written.
QString ReplaceFileWhole(const QString& path, const QByteArray& bytes);

// Puts bytes into folder under the first name of base + " 1" + suffix,
// base + " 2" + suffix, ... that nothing (not even a broken link) has,
// never replacing anything: a name another program takes meanwhile is left
// to it and the next number is tried. The path written, or "" with the
// reason in *why.
QString WriteNewNumberedFile(const QString& folder, const QString& base, const QString& suffix,
                             const QByteArray& bytes, QString* why);

} // namespace gp
