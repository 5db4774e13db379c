// The peer of the program's start-up: a plain Qt Widgets window with the
// main menu's buttons as the menu shows them (captions wrapped at their
// spaces to the button's width, fonts, places, and the yellow faces' own
// style sheets with their rounded corners, pressed and focus borders), Exit
// focused, shown and painted once. The activities' buttons come on the
// command line, from the menu's table, seven arguments each: caption, left,
// top, width and height in twips, font and point size. With --menu-bar it
// has the main menu's menu bar as well: its Printer menu and About.
#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QTextLayout>
#include <QWidget>

#include <vector>

namespace {

// The caption broken at its spaces into lines that fit the button.
QString Wrapped(const QString& caption, const QFont& font, int width) {
    if (!caption.contains(QLatin1Char(' '))) return caption;
    QTextLayout layout(caption, font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width - 8);
        lines << caption.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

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
        QString caption;
        int l, t, w, h;
        QString font;
        double size;
        bool bold;
    };
    std::vector<B> buttons = {{QStringLiteral("E&xit"), 24, 288, 97, 49, QStringLiteral("Arial"), 12, false}};
    const QStringList args = app.arguments().mid(1);
    const bool menuBar = args.value(0) == QLatin1String("--menu-bar");
    for (qsizetype i = menuBar ? 1 : 0; i + 7 <= args.size(); i += 7)
        buttons.push_back({args[i], args[i + 1].toInt() / 15, args[i + 2].toInt() / 15, args[i + 3].toInt() / 15,
                           args[i + 4].toInt() / 15, args[i + 5], args[i + 6].toDouble(), true});
    const QString face = QStringLiteral(
        "QPushButton { background-color: #ffff00; border: 1px solid #404040; border-radius: 2px; }"
        "QPushButton:pressed { background-color: %1; }"
        "QPushButton:focus { border: 2px solid #202020; }").arg(QColor(255, 255, 0).darker(120).name());
    QPushButton* exit = nullptr;
    for (const B& b : buttons) {
        QFont f(b.font);
        f.setPointSizeF(b.size);
        f.setBold(b.bold);
        auto* p = new QPushButton(Wrapped(b.caption, f, b.w), client);
        p->setGeometry(b.l, b.t, b.w, b.h);
        p->setFont(f);
        if (exit) p->setStyleSheet(face);
        else exit = p;
    }
    exit->setFocus();
    if (menuBar) {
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
