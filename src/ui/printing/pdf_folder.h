#pragma once
// Where the file box for a PDF starts: the folder the last PDF was saved
// in, kept for the user from one run to the next.
#include <QString>

namespace gp {

// The folder of the last PDF saved; the home folder when none was saved yet
// or that folder is gone.
QString PdfStartFolder();
// Keeps the folder of a PDF just saved at `path`.
void RememberPdfFolder(const QString& path);

// The settings file it is kept in, beside the printer choice's.
QString PdfFolderSettingsPath();

} // namespace gp
