#pragma once
#include "numbers.h"

#include <QFile>
#include <QString>
#include <memory>

namespace gp {

// A sequential text file: opened for output (created, or emptied) or for
// input, written with Print # and read with Input #, then closed. Faults
// are run-time errors.
class TextFile {
public:
    TextFile();
    ~TextFile();

    void OpenOutput(const QString& path);
    void OpenInput(const QString& path);
    bool IsOpen() const;
    void Close();

    // One number a line: a blank or a minus sign, the digits, one trailing
    // blank, then CR LF (" 6 \r\n").
    void PrintNumber(double v);
    // The next field: leading blanks skipped, ended by a comma or a line end.
    QString InputField();
    // The next field as a 16-bit whole number.
    Integer InputInteger();

private:
    std::unique_ptr<QFile> file_;
    bool reading_ = false;
};

} // namespace gp
