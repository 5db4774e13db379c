#pragma once
// Small reads and writes of files for the tests that check what the
// program leaves on disk.
#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace support {

// What stat(2) or lstat(2) says of the name; a mode of 0 when nothing is there.
inline struct stat StatOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) st.st_mode = 0;
    return st;
}

inline struct stat LstatOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) st.st_mode = 0;
    return st;
}

// The whole content; empty when it cannot be read.
inline QByteArray BytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A PDF file's bytes but for the moment the writer stamps on it.
inline QByteArray Undated(const QByteArray& pdf) {
    static const QRegularExpression stamp(QStringLiteral("/CreationDate \\(D:[0-9+\\-Z']*\\)"));
    return QString::fromLatin1(pdf).replace(stamp, QString()).toLatin1();
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size()) << path.toStdString();
}

} // namespace support
