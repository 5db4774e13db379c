/*
 * Builds the program's main menu window and answers its clicks. The constructor does most of the
 * work: it walks the activity table once, makes a button per row that opens that row's window
 * modally, then adds the printer, language and about menus. Printer and language choices are not
 * stored here; the window asks for them through WherePagesPrint and ChosenLanguage when it has to
 * show them. Exit and the close box both lead to EndProgram, so closing this window ends the
 * program.
 */
#include "ui/menu/frmGrids.h"

#include "app/version.h"
#include "pages/core/dialogs.h"
#include "pages/grids/RulerPage.h"
#include "ui/forms/event_boundary.h"
#include "ui/forms/looks.h"
#include "ui/forms/program_end.h"
#include "ui/menu/activities.h"
#include "ui/forms/language.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_choice_box.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QPushButton>

namespace gp {

frmGrids::frmGrids() : Form(tr("Types of Grid Pages"), 9000, 7245, RGB(0, 192, 192)) {
    // In tab order: Exit, then the activities.
    cmdExit = AddButton(QStringLiteral("cmdExit"), tr("E&xit"), 360, 4320, 1455, 735);
    SetFont(cmdExit, QStringLiteral("Arial"), 12, false);
    WrapCaption(cmdExit);
    OnClick(cmdExit, [this] { cmdExit_Click(); });
    QPushButton* previous = cmdExit;
    for (const Activity& a : Activities()) {
        QPushButton* b = AddButton(QString::fromLatin1(a.button), ActivityCaption(a), a.left, a.top,
                                   a.width, a.height);
        SetFont(b, QString::fromLatin1(a.font), a.fontSize, true);
        SetButtonFace(b, RGB(255, 255, 0));
        WrapCaption(b);
        // The handler copies the function pointer, not the reference a, so a later click does not
        // depend on the row staying where it is in the table. The window is fetched at the click,
        // not while the menu is built.
        OnClick(b, [open = a.open] { open().ShowModal(); });
        // Links the buttons pairwise: with rows A and B the calls are (Exit, A), then (A, B), so
        // Tab follows the order of the table.
        setTabOrder(previous, b);
        previous = b;
    }
    // Above the client area, which keeps its designed size.
    mnuPrinter = AddMenu(QStringLiteral("mnuPrinter"), tr("&Printer"));
    mnuChoosePrinter = AddMenuItem(mnuPrinter, QStringLiteral("mnuChoosePrinter"), tr("Printer and &Copies..."));
    mnuPrinter->addSeparator();
    mnuRulerPage = AddMenuItem(mnuPrinter, QStringLiteral("mnuRulerPage"), tr("Print a &Ruler Page"));
    AddPageItems(mnuPrinter, {{"RulerPage", tr("the Ruler Page"), [this] { mnuRulerPage_Click(); }}});
    // The entry names where pages print now.
    connect(mnuPrinter, &QMenu::aboutToShow, this, [this] {
        // Worked out again each time the menu opens, so a changed choice shows: "Printer and
        // Copies (letter, 3 copies)...", for example.
        mnuChoosePrinter->setText(tr("Printer and &Copies (%1)...").arg(whereTo()));
    });
    OnClick(mnuChoosePrinter, [this] { mnuChoosePrinter_Click(); });
    OnClick(mnuRulerPage, [this] { mnuRulerPage_Click(); });
    // The languages by their own names, which no catalogue changes.
    mnuLanguage = AddMenu(QStringLiteral("mnuLanguage"), tr("&Language"));
    auto* languages = new QActionGroup(this);
    const QString kept = ChosenLanguage();
    mnuLanguageSystem = AddMenuItem(mnuLanguage, QStringLiteral("mnuLanguageSystem"), tr("&System"));
    mnuLanguageSystem->setCheckable(true);
    // An empty code stands for the system's language. With "de" kept, this entry stays clear and
    // the loop below ticks mnuLanguage_de; the action group allows one tick at a time.
    mnuLanguageSystem->setChecked(kept.isEmpty());
    languages->addAction(mnuLanguageSystem);
    OnClick(mnuLanguageSystem, [this] { mnuLanguage_Click(QString()); });
    for (const Language& l : Languages()) {
        const QString code = QString::fromLatin1(l.code);
        QAction* item = AddMenuItem(mnuLanguage, QStringLiteral("mnuLanguage_") + code, QString::fromUtf8(l.name));
        item->setCheckable(true);
        item->setChecked(kept == code);
        languages->addAction(item);
        OnClick(item, [this, code] { mnuLanguage_Click(code); });
    }
    mnuAbout = AddMenuCommand(QStringLiteral("mnuAbout"), tr("&About"));
    OnClick(mnuAbout, [this] { mnuAbout_Click(); });
    cmdExit->setFocus();
}

QPushButton* frmGrids::ActivityButton(const char* name) const {
    // The table is asked first, so the name of a button that is no activity gives nullptr even
    // though the button exists. A row added after this menu was built is found in the table but
    // has no button here, which also gives nullptr.
    return FindActivity(name) ? findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
}

void frmGrids::cmdExit_Click() { EndProgram(); }

QString frmGrids::whereTo() const { return WherePagesPrint(); }

void frmGrids::mnuChoosePrinter_Click() { ChoosePrinterAndCopies(); }

void frmGrids::mnuRulerPage_Click() { PrintRulerPage(Printer()); }

void frmGrids::mnuAbout_Click() {
    // Both values go into one arg call, which fills %1 and %2 in a single pass, so a percent sign
    // in the first value is not taken for a place to fill.
    MsgBox(tr("Grid Pages, version %1\n\n"
              "Grid paper, polyhedron nets, string art and a matrix animation "
              "for geometry lessons, printed at true size.\n\n"
              "Pages print on %2.")
               .arg(QStringLiteral(GRIDPAGES_VERSION), whereTo()),
           kOkOnly, tr("About Grid Pages"));
}

void frmGrids::mnuLanguage_Click(const QString& code) {
    if (!SetChosenLanguage(code)) {
        MsgBox(tr("The language could not be kept in \"%1\".").arg(QDir::toNativeSeparators(LanguageSettingsPath())),
               kCritical, tr("Language"));
        // Leaves here so that a failed save is not followed by the message that promises the new
        // language.
        return;
    }
    MsgBox(tr("Grid Pages speaks the language chosen when it is started again."), kOkOnly, tr("Language"));
}

void frmGrids::closeEvent(QCloseEvent* e) {
    e->accept();
    RunHandler([] { EndProgram(); });
}

} // namespace gp
