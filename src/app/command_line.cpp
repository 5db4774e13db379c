/*
 * Turns the program's arguments into a CommandLine value, applies that value, and supplies the
 * help and version texts. Parsing settles on one action and reports a refusal through the returned
 * value, without printing or exiting. Applying is a separate step, which hands a checked PDF
 * folder on to the printing code.
 */
#include "app/command_line.h"

#include "app/version.h"
#include "ui/printing/printer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace gp {

CommandLine ParseCommandLine(const QStringList& args) {
    QCommandLineParser parser;
    // The descriptions stay empty because HelpText holds the whole text, so a new option has to be
    // added there by hand.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
    const QCommandLineOption pdf(QStringLiteral("pdf"), {}, QStringLiteral("FOLDER"));
    parser.addOptions({help, version, pdf});

    CommandLine c;
    auto fail = [&c](const QString& why) {
        c.action = CommandLine::Fail;
        c.error = why;
        return c;
    };
    // parse() returns false on a bad option, where process() would end the program itself.
    if (!parser.parse(args)) return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    // Help wins over version, and both return before the folder is looked at, so --help beside a
    // missing --pdf folder still shows the help.
    if (parser.isSet(help)) {
        c.action = CommandLine::ShowHelp;
        return c;
    }
    if (parser.isSet(version)) {
        c.action = CommandLine::ShowVersion;
        return c;
    }
    if (parser.isSet(pdf)) {
        // values() keeps each occurrence, where value() would give just the last, so a repeated
        // --pdf can be refused.
        const QStringList folders = parser.values(pdf);
        if (folders.size() > 1) return fail(QStringLiteral("--pdf is given more than once."));
        const QString folder = folders.first();
        // "--pdf=" parses with an empty value, and an empty pdfFolder would mean the printer.
        if (folder.isEmpty()) return fail(QStringLiteral("--pdf needs a folder name."));
        const QFileInfo info(folder);
        // Refuse a folder that is not there rather than create one from a
        // typing slip; each page would otherwise fail only when printed.
        if (!info.exists()) return fail(QStringLiteral("The folder '%1' does not exist.").arg(folder));
        if (!info.isDir()) return fail(QStringLiteral("'%1' is not a folder.").arg(folder));
        if (!info.isWritable()) return fail(QStringLiteral("The folder '%1' cannot be written to.").arg(folder));
        // Fixed against the current directory at this moment: pages/../out/ given in /srv becomes
        // /srv/out.
        c.pdfFolder = QDir::cleanPath(info.absoluteFilePath());
    }
    return c;
}

void ApplyCommandLine(const CommandLine& c) {
    if (c.action == CommandLine::Run && !c.pdfFolder.isEmpty()) SetPdfFolder(c.pdfFolder);
}

QString HelpText() {
    return QStringLiteral(
        "Usage: gridpages [--pdf FOLDER]\n"
        "\n"
        "Grid Pages: grid paper, polyhedron nets, string art and a matrix animation\n"
        "for geometry lessons. Pages print at true size on the printer chosen on the\n"
        "main menu, else the default printer (lpstat -d shows it; lpoptions -d NAME\n"
        "chooses another).\n"
        "\n"
        "Options:\n"
        "  --pdf FOLDER   save every page as a PDF file in FOLDER instead of printing it\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and exit\n");
}

QString VersionText() { return QStringLiteral("gridpages " GRIDPAGES_VERSION "\n"); }

} // namespace gp
