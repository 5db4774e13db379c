#include "ui/forms/looks.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTextLayout>

namespace gp {

void SetBackground(QWidget* w, Color c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    // Check boxes and option buttons fill from the button colour. Only
    // theirs: children take their parent's palette, and other buttons keep
    // the system's face.
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) pal.setColor(QPalette::Button, ToQColor(c));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void SetFont(QWidget* w, const QString& family, double points, bool bold) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    w->setFont(f);
}

void SetButtonFace(QPushButton* b, Color c) {
    const QColor q = ToQColor(c);
    b->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: %1; border: 1px solid #404040; border-radius: 2px; }"
        "QPushButton:pressed { background-color: %2; }"
        "QPushButton:focus { border: 2px solid #202020; }")
                         .arg(q.name(), q.darker(120).name()));
}

void WrapCaption(QPushButton* b) {
    // One layout of the whole caption breaks it at the spaces: far cheaper
    // than measuring each candidate line, which matters at start-up.
    const QString text = b->text();
    // A screen reader reads the caption, not where its lines break.
    if (b->accessibleName().isEmpty()) b->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    // A lone word stays on one line, however wide.
    if (!text.contains(QLatin1Char(' '))) return;
    QTextLayout layout(text, b->font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const int room = b->width() - 8;
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    b->setText(lines.join(QLatin1Char('\n')));
}

void ShrinkToFit(QLabel* l, double smallestPoints) {
    QFont f = l->font();
    for (;;) {
        const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, l->width(), 100000), Qt::TextWordWrap, l->text());
        if ((need.height() <= l->height() && need.width() <= l->width()) || f.pointSizeF() <= smallestPoints) break;
        f.setPointSizeF(f.pointSizeF() - 0.25);
    }
    l->setFont(f);
}

} // namespace gp
