#include "ui/forms/looks.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <functional>

namespace gp {

namespace {
// A wrapped button's caption as it was given, before its lines were
// broken, and as it was shown then.
const char* const kCaption = "gpCaption";
const char* const kWrapped = "gpWrapped";
bool translated = false;
constexpr double kSmallestPoints = 6;

bool labelFits(const QLabel* l, const QFont& f) {
    const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, l->width(), 100000), Qt::TextWordWrap, l->text());
    return need.height() <= l->height() && need.width() <= l->width();
}

// The room a button's caption has: what WrapCaption breaks its lines to.
bool buttonFits(const QPushButton* b, const QFont& f) {
    const QFontMetrics m(f);
    const QStringList lines = b->text().split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (m.horizontalAdvance(QString(line).remove(QLatin1Char('&'))) > b->width() - 8) return false;
    return m.lineSpacing() * lines.size() <= b->height() - 4;
}

bool markedFits(const QAbstractButton* b, const QFont& f) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const bool check = qobject_cast<const QCheckBox*>(b);
    const QRect room = b->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                                  &option, b);
    const QFontMetrics m(f);
    return m.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) <= room.width() &&
           m.height() <= b->height();
}

bool frameFits(const QGroupBox* g, const QFont& f) {
    return QFontMetrics(f).horizontalAdvance(QString(g->title()).remove(QLatin1Char('&'))) <= g->width() - 16;
}

// The widget's font stepped down until `fits` holds for it.
template <class W, class Fits>
void shrink(W* w, Fits fits, const std::function<void()>& relaid = {}) {
    QFont f = w->font();
    while (!fits(w, f) && f.pointSizeF() > kSmallestPoints) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
        w->setFont(f);
        if (relaid) relaid();
        f = w->font();
    }
}
} // namespace

void SetTextsTranslated(bool t) { translated = t; }
bool TextsTranslated() { return translated; }

void FitTexts(QWidget* window) {
    for (QLabel* l : window->findChildren<QLabel*>())
        if (!l->text().isEmpty()) shrink(l, labelFits);
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (b->text().isEmpty()) continue;
        const bool wrapped = b->property(kCaption).isValid();
        shrink(b, buttonFits, [b, wrapped] {
            if (wrapped) WrapCaption(b);
        });
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && !b->text().isEmpty())
            shrink(b, markedFits);
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        if (!g->title().isEmpty()) shrink(g, frameFits);
}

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
    // Wrapped before and shown as then: its lines are broken anew.
    const bool again = b->property(kCaption).isValid() && b->property(kWrapped).toString() == b->text();
    const QString text = again ? b->property(kCaption).toString() : b->text();
    b->setProperty(kCaption, text);
    // A screen reader reads the caption, not where its lines break.
    if (b->accessibleName().isEmpty()) b->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    // A lone word stays on one line, however wide.
    if (!text.contains(QLatin1Char(' '))) {
        b->setText(text);
        b->setProperty(kWrapped, text);
        return;
    }
    // One layout of the whole caption breaks it at the spaces: far cheaper
    // than measuring each candidate line, which matters at start-up.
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
    b->setProperty(kWrapped, b->text());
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
