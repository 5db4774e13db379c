#include "app/frmGrids.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Grid Pages"));
    // The menu's close box or Exit ends the program, not the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    gp::frmGrids& menu = gp::Instance<gp::frmGrids>();
    menu.show();
    return app.exec();
}
