// The controls a window places on its client area, in twips.
#include "ui/forms/controls.h"

#include "ui/forms/looks.h"

#include "pages/core/twips.h"
#include "ui/forms/accessibility.h"

#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace gp {

namespace {

// Marks the control that has the keyboard plainly, whatever its face and
// whether the focus came by mouse or by key, which the system's style does
// not always show.
void PaintFocusMark(QWidget* w, int inset) {
    if (!w->hasFocus()) return;
    QPainter p(w);
    QPen pen(QColor(0, 0, 0), 2, Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(w->rect()).adjusted(inset + 1, inset + 1, -inset - 1, -inset - 1));
}

class Button : public QPushButton {
public:
    Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        QPushButton::paintEvent(e);
        PaintFocusMark(this, 3);
    }
    void keyPressEvent(QKeyEvent* e) override {
        // Enter presses the focused button, as Space does.
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !e->isAutoRepeat()) {
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
};

template <class B>
class MarkedButton : public B {
public:
    MarkedButton(const QString& caption, QWidget* parent) : B(caption, parent) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        B::paintEvent(e);
        PaintFocusMark(this, 0);
    }
};

void place(QWidget* w, int l, int t, int wd, int h) {
    w->setGeometry(TwipsToPixels(l), TwipsToPixels(t), TwipsToPixels(wd), TwipsToPixels(h));
    w->show();
}

} // namespace

QPushButton* Controls::AddButton(const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* b = new Button(caption, client_);
    b->setObjectName(name);
    b->setAutoDefault(false);
    place(b, l, t, w, h);
    return b;
}

QLabel* Controls::AddLabel(const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* lb = new QLabel(caption, client_);
    lb->setObjectName(name);
    lb->setWordWrap(true);
    lb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A caption's "&" is an accelerator only on buttons, and on a label tied
    // to its field (NameField).
    lb->setTextFormat(Qt::PlainText);
    // A label never takes the keyboard, so clicking one is no leaving of a field.
    lb->setFocusPolicy(Qt::NoFocus);
    place(lb, l, t, w, h);
    return lb;
}

QLineEdit* Controls::AddTextBox(const QString& name, const QString& text, int l, int t, int w, int h) {
    auto* e = new QLineEdit(text, client_);
    e->setObjectName(name);
    place(e, l, t, w, h);
    return e;
}

QCheckBox* Controls::AddCheckBox(const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* c = new MarkedButton<QCheckBox>(caption, client_);
    c->setObjectName(name);
    c->setAutoFillBackground(true);
    place(c, l, t, w, h);
    return c;
}

QGroupBox* Controls::AddFrame(const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* g = new QGroupBox(caption, client_);
    g->setObjectName(name);
    g->setAutoFillBackground(true);
    place(g, l, t, w, h);
    return g;
}

QRadioButton* Controls::AddOption(QGroupBox* frame, const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* r = new MarkedButton<QRadioButton>(caption, frame);
    r->setObjectName(name);
    r->setAutoFillBackground(true);
    place(r, l, t, w, h);
    return r;
}

QMenuBar* Controls::menuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(layout_->parentWidget());
        // In the family the buttons use, at the system's size: the menu bar
        // then needs no font of its own before the window first paints.
        QFont f = menuBar_->font();
        f.setFamily(QStringLiteral("Arial"));
        menuBar_->setFont(f);
        layout_->setMenuBar(menuBar_);
    }
    return menuBar_;
}

QMenu* Controls::AddMenu(const QString& name, const QString& caption) {
    QMenu* m = menuBar()->addMenu(caption);
    m->setObjectName(name);
    m->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    m->menuAction()->setObjectName(name);
    return m;
}

QAction* Controls::AddMenuCommand(const QString& name, const QString& caption) {
    QAction* a = menuBar()->addAction(caption);
    a->setObjectName(name);
    return a;
}

QAction* Controls::AddMenuItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

QWidget* Controls::AddShape(const QString& name, int l, int t, int w, int h, Color fill) {
    auto* s = new QFrame(client_);
    s->setObjectName(name);
    s->setFrameShape(QFrame::Box);
    SetBackground(s, fill);
    place(s, l, t, w, h);
    s->lower();
    MarkDecoration(s);
    return s;
}

QWidget* Controls::AddLineControl(const QString& name, int x1, int y1, int x2, int y2, Color color) {
    auto* line = new QFrame(client_);
    line->setObjectName(name);
    SetBackground(line, color);
    const int px = TwipsToPixels(x1), py = TwipsToPixels(y1);
    const int qx = TwipsToPixels(x2), qy = TwipsToPixels(y2);
    // Only straight horizontal or vertical lines are used as decorations.
    line->setGeometry(std::min(px, qx), std::min(py, qy), std::max(1, std::abs(qx - px)), std::max(1, std::abs(qy - py)));
    line->show();
    line->lower();
    MarkDecoration(line);
    return line;
}

void Controls::TabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* prev = nullptr;
    for (QWidget* w : widgets) {
        if (prev) QWidget::setTabOrder(prev, w);
        prev = w;
    }
}

void Controls::NameField(QLabel* label, QWidget* field) { label->setBuddy(field); }

void Controls::NameControl(QWidget* control, const QString& name) { control->setAccessibleName(name); }

} // namespace gp
