// The peer of the program's start-up: a plain Qt Widgets window with the
// main menu's fourteen buttons as the menu shows them (captions as the menu
// wraps them, fonts, places, and the yellow faces' own style sheets with
// their rounded corners, pressed and focus borders), Exit focused, shown
// and painted once. With --menu-bar it has the main menu's menu bar as
// well: its Printer menu and About.
#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Types of Grid Pages"));
    w.setFixedSize(600, 483);
    // The buttons' teal ground, below the menu bar when there is one.
    auto* client = new QWidget(&w);
    client->setGeometry(0, 0, 600, 483);
    QPalette teal = client->palette();
    teal.setColor(QPalette::Window, QColor(0, 192, 192));
    client->setPalette(teal);
    client->setAutoFillBackground(true);
    struct B {
        const char* caption;
        int l, t, w, h;
        const char* font;
        double size;
        bool bold;
    };
    const B buttons[] = {
        {"E&xit", 24, 288, 97, 49, "Arial", 12, false},
        {"Multiplication\nTable and\nSquares", 16, 8, 121, 65, "Arial", 12, true},
        {"Triangles", 192, 8, 121, 65, "Arial", 12, true},
        {"Hexagons", 192, 96, 121, 65, "Arial", 12, true},
        {"Parabola", 192, 360, 121, 49, "Arial", 12, true},
        {"RhombusCube\nTemplate", 368, 24, 113, 57, "Arial Narrow", 12, true},
        {"Folding Half\nCube Template", 368, 88, 113, 57, "Arial Narrow", 12, true},
        {"Rhombus\nDodecahedron\nTemplate", 368, 152, 113, 57, "Arial", 9.75, true},
        {"Great\nDodecagon\nTemplate", 368, 216, 113, 57, "Arial", 9.75, true},
        {"Centered\nSquares", 16, 96, 121, 65, "Arial", 12, true},
        {"String Art", 16, 184, 121, 57, "Arial", 12, true},
        {"String Art 2", 192, 184, 121, 57, "Arial", 12, true},
        {"Explode It", 192, 264, 121, 57, "Arial", 12, true},
        {"Pyramid = 1/6\nCube", 368, 288, 113, 49, "Arial", 9.75, true},
    };
    const QString face = QStringLiteral(
        "QPushButton { background-color: #ffff00; border: 1px solid #404040; border-radius: 2px; }"
        "QPushButton:pressed { background-color: %1; }"
        "QPushButton:focus { border: 2px solid #202020; }").arg(QColor(255, 255, 0).darker(120).name());
    QPushButton* exit = nullptr;
    for (const B& b : buttons) {
        auto* p = new QPushButton(QString::fromLatin1(b.caption), client);
        p->setGeometry(b.l, b.t, b.w, b.h);
        QFont f(QString::fromLatin1(b.font));
        f.setPointSizeF(b.size);
        f.setBold(b.bold);
        p->setFont(f);
        if (exit) p->setStyleSheet(face);
        else exit = p;
    }
    exit->setFocus();
    if (argc > 1 && QByteArray(argv[1]) == "--menu-bar") {
        auto* bar = new QMenuBar(&w);
        QFont arial = bar->font();
        arial.setFamily(QStringLiteral("Arial"));
        bar->setFont(arial);
        QMenu* printer = bar->addMenu(QStringLiteral("&Printer"));
        printer->addAction(QStringLiteral("Printer and &Copies..."));
        printer->addSeparator();
        printer->addAction(QStringLiteral("Print a &Ruler Page"));
        printer->addAction(QStringLiteral("Preview the Ruler Page..."));
        printer->addSeparator();
        printer->addAction(QStringLiteral("Save the Ruler Page as PDF..."));
        bar->addAction(QStringLiteral("&About"));
        const int height = bar->sizeHint().height();
        bar->setGeometry(0, 0, 600, height);
        w.setFixedSize(600, 483 + height);
        client->move(0, height);
    }
    w.show();
    return app.exec();
}
