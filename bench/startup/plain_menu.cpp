// The peer of the program's start-up: a plain Qt Widgets window with the
// main menu's fourteen buttons (captions as the menu wraps them, fonts,
// places and yellow faces), shown and painted once. With --menu-bar it
// has the main menu's menu bar as well: its Printer menu and About.
#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Types of Grid Pages"));
    w.setFixedSize(600, 483);
    w.setStyleSheet(QStringLiteral("QWidget#menu { background-color: #00c0c0; }"
                                   "QPushButton[face=\"yellow\"] { background-color: #ffff00; border: 1px solid #404040; }"));
    w.setObjectName(QStringLiteral("menu"));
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
    bool first = true;
    for (const B& b : buttons) {
        auto* p = new QPushButton(QString::fromLatin1(b.caption), &w);
        p->setGeometry(b.l, b.t, b.w, b.h);
        QFont f(QString::fromLatin1(b.font));
        f.setPointSizeF(b.size);
        f.setBold(b.bold);
        p->setFont(f);
        if (!first) p->setProperty("face", QStringLiteral("yellow"));
        first = false;
    }
    if (argc > 1 && QByteArray(argv[1]) == "--menu-bar") {
        auto* bar = new QMenuBar(&w);
        QMenu* printer = bar->addMenu(QStringLiteral("&Printer"));
        printer->addAction(QStringLiteral("Printer and &Copies..."));
        printer->addSeparator();
        printer->addAction(QStringLiteral("Print a &Ruler Page"));
        printer->addAction(QStringLiteral("Preview the Ruler Page..."));
        printer->addSeparator();
        printer->addAction(QStringLiteral("Save the Ruler Page as PDF..."));
        bar->addAction(QStringLiteral("&About"));
        w.setFixedSize(600, 483 + bar->sizeHint().height());
        for (QWidget* b : w.findChildren<QPushButton*>()) b->move(b->x(), b->y() + bar->sizeHint().height());
    }
    w.show();
    return app.exec();
}
