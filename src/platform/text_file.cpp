/*
 * Writes numbers to a text file and reads comma- or line-separated fields back, turning faults
 * into RuntimeError. Whether file_ is set is the open state and reading_ tells the direction, so
 * PrintNumber and InputField refuse a closed file or the wrong mode. Both open calls first close
 * whatever was open before.
 */
#include "text_file.h"

#include "runtime_error.h"

#include <cmath>

namespace gp {

TextFile::TextFile() = default;
TextFile::~TextFile() { Close(); }

void TextFile::OpenOutput(const QString& path) {
    Close();
    if (path.isEmpty()) throw RuntimeError(QStringLiteral("Bad file name or number"));
    file_ = std::make_unique<QFile>(path);
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // The reason is read before the reset, which destroys the QFile that holds it; the reset
        // leaves IsOpen false after a failed open.
        const QString why = file_->errorString();
        file_.reset();
        throw RuntimeError(QStringLiteral("Path/File access error: ") + path + QStringLiteral(" (") + why + QStringLiteral(")"));
    }
    reading_ = false;
}

void TextFile::OpenInput(const QString& path) {
    Close();
    if (path.isEmpty()) throw RuntimeError(QStringLiteral("Bad file name or number"));
    file_ = std::make_unique<QFile>(path);
    if (!file_->exists()) {
        file_.reset();
        throw RuntimeError(QStringLiteral("File not found: ") + path);
    }
    if (!file_->open(QIODevice::ReadOnly)) {
        const QString why = file_->errorString();
        file_.reset();
        throw RuntimeError(QStringLiteral("Path/File access error: ") + path + QStringLiteral(" (") + why + QStringLiteral(")"));
    }
    reading_ = true;
}

bool TextFile::IsOpen() const { return file_ != nullptr; }

void TextFile::Close() {
    if (file_) file_->close();
    file_.reset();
}

void TextFile::PrintNumber(double v) {
    if (!file_ || reading_) throw RuntimeError(QStringLiteral("Bad file mode"));
    QString digits = Str(v);
    const QByteArray line = (digits + QStringLiteral(" \r\n")).toLatin1();
    if (file_->write(line) != line.size())
        throw RuntimeError(QStringLiteral("Device I/O error: ") + file_->errorString());
}

QString TextFile::InputField() {
    if (!file_ || !reading_) throw RuntimeError(QStringLiteral("Bad file mode"));
    char c = 0;
    // Skip blanks and the ends of empty lines before the field.
    for (;;) {
        if (!file_->getChar(&c)) throw RuntimeError(QStringLiteral("Input past end of file"));
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
    }
    QByteArray field;
    for (;;) {
        // A comma right after the blanks gives an empty field. From "12, 7" the first call returns
        // 12 and takes the comma; the next skips the blank and returns 7.
        if (c == ',') break;
        if (c == '\r' || c == '\n') {
            // A CR LF pair ends one line, not two.
            char next = 0;
            if (c == '\r' && file_->peek(&next, 1) == 1 && next == '\n') file_->getChar(&next);
            break;
        }
        field += c;
        // The end of the file also ends a field already begun, so a last line without CR LF still
        // counts.
        if (!file_->getChar(&c)) break;
    }
    return QString::fromLatin1(field).trimmed();
}

Integer TextFile::InputInteger() {
    const QString f = InputField();
    const double v = StrictVal(f);
    return CInt(v);
}

} // namespace gp
