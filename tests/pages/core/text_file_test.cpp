/*
 * Writes and reads small files in temporary folders through TextFile, and looks at the raw bytes
 * with QFile on the side. The tests cover the format of written numbers, the forms accepted on
 * reading, the errors raised, the size limit, and what is left on disk when output is never
 * closed.
 */
#include "pages/core/runtime_error.h"
#include "pages/core/text_file.h"
#include "support/run_time_error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace gp;

namespace {

// The size test spells this number out in the message it expects, so the two must change together.
constexpr qint64 kLimit = 4096;

// Opened without text mode, so line ends are seen exactly as they are on disk.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The file is closed when f goes out of scope, so all the bytes are written before the caller
// opens the path again.
void writeBytes(const QString& path, const QByteArray& b) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

} // namespace

TEST(TextFile, PrintWritesOneNumberALineWithBlanksAndCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Shape1");
    writeBytes(path, "old content that must go away\r\n");
    TextFile f;
    f.OpenOutput(path);
    // A number that is not negative gets a blank where the minus sign would stand, and each number
    // is followed by one blank: 6 gives " 6 " and -12 gives "-12 ".
    for (int v : {6, 5, -12, 0, 32767}) f.PrintNumber(v);
    f.Close();
    EXPECT_EQ(bytesOf(path), QByteArray(" 6 \r\n 5 \r\n-12 \r\n 0 \r\n 32767 \r\n"));
}

TEST(TextFile, InputReadsBackWhatPrintWroteAndLooserForms) {
    QTemporaryDir dir;
    const QString path = dir.filePath("drawing");
    {
        TextFile f;
        f.OpenOutput(path);
        for (int v : {15, -14, 6000}) f.PrintNumber(v);
        f.Close();
    }
    TextFile in;
    in.OpenInput(path, kLimit);
    EXPECT_EQ(in.InputInteger().value(), 15);
    EXPECT_EQ(in.InputInteger().value(), -14);
    EXPECT_EQ(in.InputInteger().value(), 6000);
    // Three values were written, so the fourth read has nothing left to take.
    EXPECT_EQ(errorOf([&] { in.InputInteger(); }), "Input past end of file");
    in.Close();

    // Bare numbers, LF-only lines and commas separate values just the same.
    writeBytes(path, "7\n  -3 ,4\r\n9");
    in.OpenInput(path, kLimit);
    for (int expected : {7, -3, 4, 9}) EXPECT_EQ(in.InputInteger().value(), expected);
}

TEST(TextFile, FaultsAreRunTimeErrors) {
    QTemporaryDir dir;
    TextFile f;
    EXPECT_TRUE(errorOf([&] { f.OpenInput(dir.filePath("missing"), kLimit); }).startsWith("File not found"));
    EXPECT_FALSE(f.IsOpen());
    EXPECT_FALSE(errorOf([&] { f.OpenOutput(dir.filePath("no/such/folder/x")); }).isEmpty());
    const QString path = dir.filePath("bad");
    writeBytes(path, "abc\r\n40000\r\n");
    f.OpenInput(path, kLimit);
    // The failed read still uses up "abc", so the next one meets 40000, which is above 32767 and
    // overflows.
    EXPECT_EQ(errorOf([&] { f.InputInteger(); }), "Type mismatch");
    EXPECT_EQ(errorOf([&] { f.InputInteger(); }), "Overflow");
}

TEST(TextFile, InputTakesFilesUpToItsLimitOnly) {
    QTemporaryDir dir;
    const QString path = dir.filePath("padded");
    // Spacing counts towards the limit like any other byte.
    const QByteArray number = " 12 \r\n";
    for (qint64 size : {kLimit, kLimit + 1}) {
        SCOPED_TRACE(size);
        // The number takes 6 bytes, so 4090 blanks make a file of exactly 4096, which opens, and
        // one more blank makes a file that is refused.
        writeBytes(path, QByteArray(size - number.size(), ' ') + number);
        TextFile f;
        const QString error = errorOf([&] { f.OpenInput(path, kLimit); });
        if (size <= kLimit) {
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            EXPECT_EQ(f.InputInteger().value(), 12);
        } else {
            EXPECT_EQ(error, "Path/File access error: " + path + " (larger than 4096 bytes)");
            EXPECT_FALSE(f.IsOpen());
        }
    }
}

TEST(TextFile, OutputNotClosedLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kept");
    writeBytes(path, " 1 \r\n");
    {
        TextFile f;
        f.OpenOutput(path);
        f.PrintNumber(2);
        EXPECT_EQ(bytesOf(path), QByteArray(" 1 \r\n")) << "the name is not touched while writing";
    }
    EXPECT_EQ(bytesOf(path), QByteArray(" 1 \r\n"));
    // Hidden files are listed too, so any working file left behind by the unfinished output would
    // show up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"kept"}));
}
