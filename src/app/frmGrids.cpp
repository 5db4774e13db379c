#include "frmGrids.h"

#include "app/version.h"
#include "app/activities.h"
#include "platform/dialogs.h"
#include "platform/program_end.h"
#include "platform/looks.h"
#include "platform/event_boundary.h"

#include <QCloseEvent>
#include <QPushButton>

namespace gp {

frmGrids::frmGrids() : Form(QStringLiteral("Types of Grid Pages"), 9000, 7245, RGB(0, 192, 192)) {
    // In tab order: Exit, then the activities.
    cmdExit = AddButton(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 360, 4320, 1455, 735);
    SetFont(cmdExit, QStringLiteral("Arial"), 12, false);
    WrapCaption(cmdExit);
    OnClick(cmdExit, [this] { cmdExit_Click(); });
    QPushButton* previous = cmdExit;
    for (const Activity& a : Activities()) {
        QPushButton* b = AddButton(QString::fromLatin1(a.button), QString::fromLatin1(a.caption), a.left, a.top,
                                   a.width, a.height);
        SetFont(b, QString::fromLatin1(a.font), a.fontSize, true);
        SetButtonFace(b, RGB(255, 255, 0));
        WrapCaption(b);
        OnClick(b, [open = a.open] { open().ShowModal(); });
        setTabOrder(previous, b);
        previous = b;
    }
    // Above the client area, which keeps its designed size.
    mnuAbout = AddMenuCommand(QStringLiteral("mnuAbout"), QStringLiteral("&About"));
    OnClick(mnuAbout, [this] { mnuAbout_Click(); });
    cmdExit->setFocus();
}

QPushButton* frmGrids::ActivityButton(const char* name) const {
    return FindActivity(name) ? findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
}

void frmGrids::cmdExit_Click() { EndProgram(); }

void frmGrids::mnuAbout_Click() {
    MsgBox(QStringLiteral("Grid Pages, version " GRIDPAGES_VERSION "\n\n"
                          "Grid paper, polyhedron nets, string art and a matrix animation "
                          "for geometry lessons, printed at true size."),
           kOkOnly, QStringLiteral("About Grid Pages"));
}

void frmGrids::closeEvent(QCloseEvent* e) {
    e->accept();
    RunHandler([] { EndProgram(); });
}

} // namespace gp
