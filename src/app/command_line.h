#pragma once
#include <QString>
#include <QStringList>

namespace gp {

// What the command line asks for. Read before any window system is touched,
// so --help and --version work without a display.
struct CommandLine {
    enum Action { Run, ShowHelp, ShowVersion, Fail };
    Action action = Run;
    QString pdfFolder;  // absolute; empty when pages go to the printer
    QString error;      // why the command line was refused (Fail)
};

// args holds the program name first, as argv does.
CommandLine ParseCommandLine(const QStringList& args);

// Puts a Run command line into effect (the PDF folder), before any window opens.
void ApplyCommandLine(const CommandLine& c);

QString HelpText();
QString VersionText();

} // namespace gp
