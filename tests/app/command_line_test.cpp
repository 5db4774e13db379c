/*
 * Checks the command line from outside and from inside. Most tests start the built program as a
 * child process without a display and compare its exit status and both output streams: 0 for help
 * and version, 2 for refused arguments, 1 when no display can be used. The last test calls the
 * parser in its own process, because it has to look at the printer's folder setting, which a child
 * would take with it when it ends.
 */
#include "app/command_line.h"
#include "ui/printing/printer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace gp;

namespace {

struct ProgramRun {
    // Stays at -1 when the program hangs or crashes, which matches none of the statuses the tests
    // expect.
    int exitCode = -1;
    QString out, err;
};

// The program as a user starts it from a terminal with no desktop session:
// no display and no platform chosen, so anything that opens a window fails.
// `set` adds variables to that ("NAME=value").
ProgramRun runProgram(const QStringList& args, const QStringList& set = {}) {
    QProcess p;
    // Starts from the real environment, so the program still finds its libraries, and takes out
    // only what could lead it to a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(v));
    // Splits at the first '=' only, so a value may contain more of them: "DISPLAY=:4093" gives
    // DISPLAY and ":4093". This follows the removal above, so a test can put back a variable taken
    // out there.
    for (const QString& v : set) env.insert(v.section('=', 0, 0), v.section('=', 1));
    p.setProcessEnvironment(env);
    // The arguments go over as a list without a shell, so the empty folder name in one of the
    // cases arrives as an empty argument.
    p.start(QStringLiteral(GRIDPAGES_PROGRAM), args);
    ProgramRun r;
    // Also false when the program could not be started, so a wrong path ends in the failure below
    // as well.
    if (!p.waitForFinished(60000)) {
        p.kill();
        // Waits for the killed process to end, so that the QProcess is not destroyed while its
        // child still runs.
        p.waitForFinished();
        ADD_FAILURE() << "gridpages " << args.join(' ').toStdString() << " did not end";
        return r;
    }
    // exitCode() has a meaning only after a normal exit, so a crash is turned into -1.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

} // namespace

TEST(CommandLine, HelpAndVersionPrintAndEndWithoutADisplay) {
    const QString version = QStringLiteral("gridpages " GRIDPAGES_VERSION_EXPECTED "\n");
    struct Case {
        QStringList args;
        // Null means that the output must be exactly the version line.
        const char* outContains;
    };
    const Case cases[] = {
        {{"--help"}, "Usage: gridpages [--pdf FOLDER]"},
        {{"-h"}, "Usage: gridpages [--pdf FOLDER]"},
        {{"--version"}, nullptr},
        {{"-v"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ProgramRun r = runProgram(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.err, "");
        if (c.outContains) {
            EXPECT_TRUE(r.out.contains(c.outContains)) << r.out.toStdString();
            for (const char* option : {"--pdf FOLDER", "--help", "--version", "lpstat -d", "lpoptions -d NAME"})
                EXPECT_TRUE(r.out.contains(option)) << option;
        } else {
            EXPECT_EQ(r.out, version);
        }
    }
}

TEST(CommandLine, RefusedArgumentsSayWhyAndEndWithStatusTwo) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString file = tmp.filePath("page.pdf");
    // Creates an empty file, so that one case can pass a path that exists but is not a folder.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString missing = tmp.filePath("no-such-folder");
    struct Case {
        QStringList args;
        QString message;
    };
    const Case cases[] = {
        {{"--bogus"}, "Unknown option 'bogus'."},
        {{"-x"}, "Unknown option 'x'."},
        {{"--pdf"}, "Missing value after '--pdf'."},
        {{"--pdf", ""}, "--pdf needs a folder name."},
        {{"--pdf", missing}, QString("The folder '%1' does not exist.").arg(missing)},
        {{"--pdf", file}, QString("'%1' is not a folder.").arg(file)},
        {{"--pdf", tmp.path(), "--pdf", tmp.path()}, "--pdf is given more than once."},
        {{"drawing.txt"}, "Unexpected argument 'drawing.txt'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ProgramRun r = runProgram(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        // Compares the whole error text, so a second message or a stray warning from a library
        // fails the test too.
        EXPECT_EQ(r.err, "gridpages: " + c.message + "\nTry 'gridpages --help'.\n");
    }
    EXPECT_FALSE(QFileInfo::exists(missing)) << "a mistyped folder must not be created";
}

TEST(CommandLine, WithoutADisplayTheProgramSaysItNeedsADesktopSession) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The second case has a valid folder, which shows that good arguments still end in status 1,
    // not 2, when there is no display.
    for (const QStringList& args : {QStringList{}, QStringList{"--pdf", tmp.path()}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ProgramRun r = runProgram(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.startsWith("gridpages: no display")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("needs a desktop session")) << r.err.toStdString();
    }
}

// A display that is named but does not answer is no display either: the
// program's own message and status 1, never Qt's abort (134) for want of a
// platform plugin, whichever platform Qt would have picked.
TEST(CommandLine, ADisplayThatDoesNotAnswerIsSaidAsNoDisplay) {
    // An empty folder serves as XDG_RUNTIME_DIR, so a Wayland socket looked up by name there
    // cannot exist.
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString dir = "XDG_RUNTIME_DIR=" + runtime.path();
    struct Case {
        QStringList env;
        const char* said;
    };
    // Covers each display variable alone, both together, and a platform forced with and without a
    // display. Where a Wayland and an X display are both named, or the platform list ends in xcb,
    // the message has to name the X display, the last one left to try.
    const Case cases[] = {
        {{"DISPLAY=:4093"}, "the X display :4093 does not answer"},
        {{"WAYLAND_DISPLAY=gridpages-none", dir}, "the Wayland display gridpages-none does not answer"},
        {{"WAYLAND_DISPLAY=gridpages-none"}, "the Wayland display gridpages-none does not answer"},
        {{"WAYLAND_DISPLAY=" + runtime.filePath("none"), "DISPLAY=:4093"}, "the X display :4093 does not answer"},
        {{"QT_QPA_PLATFORM=xcb"}, "QT_QPA_PLATFORM is xcb, and neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=gridpages-none", dir}, "QT_QPA_PLATFORM is wayland"},
        {{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=:4093", dir}, "the X display :4093 does not answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env.join(' ').toStdString());
        const ProgramRun r = runProgram({}, c.env);
        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith("gridpages: no display (")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.said)) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith("needs a desktop session.\n")) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("Reinstalling")) << "Qt's own abort";
    }
}

// A relative folder is made absolute at start, so the pages land where the
// user meant whatever the working folder is later.
TEST(CommandLine, PdfFolderReachesThePrinterSettingAsAnAbsolutePath) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The folder has to exist, because canonicalPath() gives an empty string for a missing one.
    ASSERT_TRUE(QDir(tmp.path()).mkdir("pages"));
    const QString saved = QDir::currentPath();
    // The working folder belongs to the whole process, so it is put back after the loop for the
    // tests that follow.
    ASSERT_TRUE(QDir::setCurrent(tmp.path()));
    // Compared in canonical form, since the temporary folder may itself be reached through a
    // symbolic link.
    const QString expected = QDir(tmp.path()).canonicalPath() + "/pages";
    struct Case {
        QStringList args;
    };
    // Unlike the lists given to runProgram, these begin with the program name, as the parser
    // expects it.
    const Case cases[] = {{{"gridpages", "--pdf", "pages"}}, {{"gridpages", "--pdf=pages/"}},
                          {{"gridpages", "--pdf", "./pages/../pages"}}};
    // An ASSERT that fails in here leaves only the lambda, so the remaining cases and the return
    // to the saved folder still run.
    const auto checkRow = [&](const Case& c) {
        const CommandLine cmd = ParseCommandLine(c.args);
        ASSERT_EQ(cmd.action, CommandLine::Run) << cmd.error.toStdString();
        EXPECT_EQ(QDir(cmd.pdfFolder).canonicalPath(), expected);
        EXPECT_TRUE(QDir::isAbsolutePath(cmd.pdfFolder));
        ApplyCommandLine(cmd);
        EXPECT_EQ(PdfFolder(), cmd.pdfFolder);
        // Clears the setting, so that a case cannot pass on the folder left by the one before, and
        // the last check starts from an empty value.
        SetPdfFolder({});
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        checkRow(c);
    }
    QDir::setCurrent(saved);

    const CommandLine none = ParseCommandLine({"gridpages"});
    EXPECT_EQ(none.action, CommandLine::Run);
    ApplyCommandLine(none);
    EXPECT_EQ(PdfFolder(), "") << "without --pdf the pages go to the printer";
}
