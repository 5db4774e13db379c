#pragma once
#include "ui/forms/form.h"

class QAction;
class QMenu;
class QPushButton;

namespace gp {

// The main menu: an exit button and one button per activity, from the
// table of activities.
class frmGrids : public Form {
    Q_DECLARE_TR_FUNCTIONS(frmGrids)

public:
    frmGrids();

    QPushButton* cmdExit;
    // The menu bar: "Printer" (the printer and copies chosen, and the ruler
    // page that checks the printer prints at true size), and "About", which
    // shows the version and where pages print.
    QMenu* mnuPrinter;
    QAction *mnuChoosePrinter, *mnuRulerPage, *mnuAbout;
    // "Language": the desktop's or one chosen, from the next start on.
    // mnuLanguageSystem, then mnuLanguage_en, _de, ... ticked as kept.
    QMenu* mnuLanguage;
    QAction* mnuLanguageSystem;
    // The button of the activity of that name; nullptr when there is none.
    QPushButton* ActivityButton(const char* name) const;

    void cmdExit_Click();
    void mnuChoosePrinter_Click();
    void mnuRulerPage_Click();
    void mnuAbout_Click();
    // Keeps `code` ("" for the desktop's) for the next start, and says so.
    void mnuLanguage_Click(const QString& code);

protected:
    void closeEvent(QCloseEvent*) override;

private:
    // Where pages print: "letter, 3 copies".
    QString whereTo() const;
};

} // namespace gp
