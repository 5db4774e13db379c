#include "support/between_tests.h"

#include "support/settle.h"
#include "ui/printing/copies_question.h"
#include "ui/forms/form.h"
#include "ui/forms/language.h"
#include "ui/forms/program_end.h"
#include "ui/printing/page_preview.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_choice.h"
#include "ui/printing/printer_choice_box.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <cups/cups.h>

namespace support {

namespace {

// The print system this process was started with; a test may point it
// at a private scheduler of its own.
struct PrintSystem {
    QByteArray server = qgetenv("CUPS_SERVER"), printer = qgetenv("PRINTER"), dest = qgetenv("LPDEST");
    // qgetenv gives an empty value both for an unset variable and for an empty one, so these flags
    // tell restore whether to set or remove it.
    bool hasServer = qEnvironmentVariableIsSet("CUPS_SERVER"), hasPrinter = qEnvironmentVariableIsSet("PRINTER"),
         hasDest = qEnvironmentVariableIsSet("LPDEST");
};

const PrintSystem& startingPrintSystem() {
    static const PrintSystem start;
    return start;
}

void restore(const char* name, bool set, const QByteArray& value) {
    if (set) qputenv(name, value);
    else qunsetenv(name);
}

} // namespace

void UnloadAllWindows() {
    // The main menu's unloading ends the program, which must not happen here.
    gp::SetEndProgramHook([] {});
    for (int round = 0; round < 3; ++round) {
        std::vector<QPointer<QWidget>> tops;
        for (QWidget* w : QApplication::topLevelWidgets()) tops.emplace_back(w);
        bool any = false;
        for (const QPointer<QWidget>& w : tops) {
            // The pointer turns null if its widget was destroyed while an earlier window in this
            // round was closing.
            if (!w) continue;
            if (auto* d = qobject_cast<QDialog*>(w.data()); d && d->isVisible()) {
                d->reject();
                any = true;
            } else if (auto* f = dynamic_cast<gp::Form*>(w.data())) {
                f->Unload();
                any = true;
            }
        }
        Settle();
        if (!any) break;
    }
    gp::SetEndProgramHook(nullptr);
    gp::ResetProgramEnding();
}

void ResetWindowsState() {
    startingPrintSystem();  // read before the first test can change it
    ResetPagesState();
    // English, the language the windows were designed in, and the tests' own choice of it.
    gp::UseLanguage(QStringLiteral("en"));
    gp::SetLanguageSettingsPath(QString());
    UnloadAllWindows();
    gp::WindowCanvas::EndAllPainting();
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();

    gp::SetPrinter(nullptr);
    gp::SetPdfFolder(QString());
    gp::Canvas& printer = gp::Printer();
    printer.Abort();
    printer.SetDrawWidth(1);
    printer.SetForeColor(0);
    printer.SetFontName(QStringLiteral("Arial"));
    printer.SetFontSize(10);
    printer.SetOrientation(1);
    gp::TheSystemPrinter().HoldPages(false);
    gp::TheSystemPrinter().TakeHeldPage();
    gp::SetPreviewHook(nullptr);
    gp::SetPrinterChoiceBoxHook(nullptr);
    gp::SetCopiesQuestionHook(nullptr);
    gp::ForgetDontAsk();
    // The chosen printer read afresh from the tests' own settings.
    gp::SetPrinterSettingsPath(QString());

    const PrintSystem& start = startingPrintSystem();
    restore("CUPS_SERVER", start.hasServer, start.server);
    restore("PRINTER", start.hasPrinter, start.printer);
    restore("LPDEST", start.hasDest, start.dest);
    cupsSetServer(nullptr);
}

} // namespace support
