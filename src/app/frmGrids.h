#pragma once
#include "platform/form.h"

class QAction;
class QPushButton;

namespace gp {

// The main menu: an exit button and one button per activity, from the
// table of activities.
class frmGrids : public Form {
public:
    frmGrids();

    QPushButton* cmdExit;
    // The menu bar's one entry: shows the program's version.
    QAction* mnuAbout;
    // The button of the activity of that name; nullptr when there is none.
    QPushButton* ActivityButton(const char* name) const;

    void cmdExit_Click();
    void mnuAbout_Click();

protected:
    void closeEvent(QCloseEvent*) override;
};

} // namespace gp
