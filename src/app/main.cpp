#include "app/command_line.h"
#include "app/desktop_id.h"
#include "app/display_choice.h"
#include "app/first_paint.h"
#include "app/version.h"
#include "pages/core/messages.h"
#include "ui/forms/program_style.h"
#include "ui/menu/frmGrids.h"
#include "ui/forms/language.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>

int main(int argc, char** argv) {
    // The command line is read before QApplication exists, so that --help
    // and --version need no display.
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    const gp::CommandLine cmd = gp::ParseCommandLine(args);
    switch (cmd.action) {
    case gp::CommandLine::ShowHelp:
        std::fputs(qPrintable(gp::HelpText()), stdout);
        return 0;
    case gp::CommandLine::ShowVersion:
        std::fputs(qPrintable(gp::VersionText()), stdout);
        return 0;
    case gp::CommandLine::Fail:
        std::fprintf(stderr, "gridpages: %s\nTry 'gridpages --help'.\n", qPrintable(cmd.error));
        return 2;
    case gp::CommandLine::Run:
        break;
    }
    gp::ApplyCommandLine(cmd);

    // Qt aborts when the window system it picks cannot start: the one
    // that answers is chosen here, or the program says there is none.
    gp::DisplayChoice display = gp::ChooseDisplay();
    if (!display.usable) {
        std::fprintf(stderr, "gridpages: %s\n",
                     qPrintable(gp::Messages::tr(
                                    "no display (%1); Grid Pages opens windows and needs a desktop session.")
                                    .arg(display.why)));
        return 1;
    }
    if (!display.platform.isEmpty()) qputenv("QT_QPA_PLATFORM", display.platform);

    gp::PrepareDesktopId();
    QApplication app(argc, argv);
    display.held.reset();
    gp::UseProgramStyle();
    // The chosen language, else the desktop's, before the first window.
    gp::UseLanguage(gp::StartLanguage());
    QApplication::setApplicationName(QStringLiteral("Grid Pages"));
    QApplication::setApplicationVersion(QStringLiteral(GRIDPAGES_VERSION));
    // Ties the windows to the installed desktop entry and its icon.
    gp::ApplyDesktopId(app);
    // The menu's close box or Exit ends the program, not the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    gp::frmGrids& menu = gp::Instance<gp::frmGrids>();
    // The icon only marks the title bar and the task list: the search of
    // the icon themes for it waits until the menu has painted.
    gp::AfterFirstPaint(menu, [] { QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(gp::kDesktopId))); });
    menu.show();
    return app.exec();
}
