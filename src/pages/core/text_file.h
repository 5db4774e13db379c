#pragma once
#include "pages/core/numbers.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QSaveFile;

namespace gp {

// A sequential text file: opened for output (created, or emptied) or for
// input, written with Print # and read with Input #, then closed. Faults
// are run-time errors.
//
// Output goes to a new file that takes the name only when Close succeeds,
// so a failed or abandoned write leaves what was there before. Only
// regular files are read or replaced: a device, a pipe or a folder under
// the name is refused without being opened for writing. In a folder that
// takes no new file, a file there that may be written is written in place
// at Close, and only once the new content has room: until then the old
// content stays as it was.
class TextFile {
public:
    TextFile();
    // An output file not closed yet is abandoned, the old file kept.
    ~TextFile();

    void OpenOutput(const QString& path);
    // Reads the whole file at once, refusing one of more than maxBytes.
    // Never waits on the name: a pipe or a device is refused before it is
    // read.
    void OpenInput(const QString& path, qint64 maxBytes);
    bool IsOpen() const;
    // Stores an output file under its name; a run-time error if it cannot
    // be stored whole (the old file then stays).
    void Close();

    // One number a line: a blank or a minus sign, the digits, one trailing
    // blank, then CR LF (" 6 \r\n").
    void PrintNumber(double v);
    // The next field: leading blanks skipped, ended by a comma or a line end.
    QString InputField();
    // The next field as a 16-bit whole number.
    Integer InputInteger();

private:
    void Abandon();

    QString path_;
    std::unique_ptr<QSaveFile> out_;
    bool inPlace_ = false;  // output held in inPlaceBytes_ until Close
    QByteArray inPlaceBytes_;
    QByteArray in_;
    qsizetype pos_ = 0;
    bool reading_ = false;
};

} // namespace gp
