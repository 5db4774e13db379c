#pragma once
#include <QString>

namespace gp {

// Page titles are made of typed text, which may be of any length and hold
// anything a field takes. What reaches the print queue and the file system
// goes through here first.

// The title as the print queue and a PDF file's properties show it: control
// characters and those that turn the writing direction removed (a tab or a
// line end becomes a blank), runs of blanks made one, and cut with an
// ellipsis to at most maxUtf8Bytes bytes in UTF-8 (255: the longest name
// the print system takes), never inside a character.
QString CleanTitle(const QString& title, int maxUtf8Bytes = 255);

// A file name made of a page title: clean, without characters that file
// systems or other programs refuse in names, and short enough that a
// number and ".pdf" still fit the shortest name limit in common use; the
// program's title when nothing is left.
QString FileNameFromTitle(const QString& title);

} // namespace gp
