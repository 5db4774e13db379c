#include "ui/forms/print_strip.h"

#include "ui/forms/event_boundary.h"
#include "ui/printing/printer_calibration.h"
#include "ui/printing/printer_choice.h"
#include "ui/printing/printer_choice_box.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

namespace gp {

namespace {
const QColor kNoticeBackground(255, 255, 225);
constexpr int kPadding = 4;
} // namespace

PrintStrip::PrintStrip(QWidget* window, bool chooses) : QAbstractButton(window), chooses_(chooses) {
    setObjectName(QStringLiteral("stripPrint"));
    // Never a Tab stop: the Alt key and a click reach it.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        notice_.clear();
        setAccessibleDescription(QString());
        update();
    });
    if (chooses_) {
        setCursor(Qt::PointingHandCursor);
        setToolTip(tr("Choose the printer and copies"));
        connect(this, &QAbstractButton::clicked, this, [] { RunHandler([] { ChoosePrinterAndCopies(); }); });
        // Underlined under the pointer, as a link is.
        setAttribute(Qt::WA_Hover);
    } else {
        setAccessibleName(tr("Where the page went"));
    }
    Refresh();
}

void PrintStrip::Refresh() {
    if (!chooses_) return;
    // The system's default printer is not named: asking the print service
    // for its name would load it with every window.
    const PrinterChoice choice = ChosenPrinter();
    const QString printer = choice.printer.isEmpty() ? KnownSystemDefault() : choice.printer;
    setText(tr("&To: %1").arg(WithCalibration(DescribeChoice(choice, QString()), printer)));
    update();
}

void PrintStrip::ShowNotice(const QString& text, int ms) {
    notice_ = text;
    setAccessibleDescription(text);
    timer_->start(ms);
    update();
}

QString PrintStrip::Shown() const {
    if (!notice_.isEmpty()) return notice_;
    return QString(text()).remove(QLatin1Char('&'));
}

QSize PrintStrip::sizeHint() const { return QSize(0, fontMetrics().height() + 2 * kPadding); }

void PrintStrip::showEvent(QShowEvent* e) {
    // A choice made while the window was hidden shows when it comes back.
    Refresh();
    QAbstractButton::showEvent(e);
}

void PrintStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool notice = !notice_.isEmpty();
    p.fillRect(rect(), notice ? kNoticeBackground : palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, 0, width() - 1, 0);
    const QRect area = rect().adjusted(kPadding, 1, -kPadding, 0);
    QString shown = notice ? notice_ : text();
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (notice) {
        // A long path keeps its start and its file name.
        shown = fontMetrics().elidedText(shown, Qt::ElideMiddle, area.width());
    } else {
        // The Alt key's letter is underlined when the style shows them.
        QStyleOption opt;
        opt.initFrom(this);
        flags |= style()->styleHint(QStyle::SH_UnderlineShortcut, &opt, this) ? Qt::TextShowMnemonic
                                                                             : Qt::TextHideMnemonic;
        if (fontMetrics().horizontalAdvance(QString(shown).remove(QLatin1Char('&'))) > area.width())
            shown = fontMetrics().elidedText(QString(shown).remove(QLatin1Char('&')), Qt::ElideRight, area.width());
        if (underMouse()) {
            QFont f = font();
            f.setUnderline(true);
            p.setFont(f);
        }
    }
    p.setPen(notice ? QColor(Qt::black) : palette().color(QPalette::WindowText));
    p.drawText(area, flags, shown);
}

void RefreshPrintStrips() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (PrintStrip* s = PrintStripOf(w)) s->Refresh();
}

PrintStrip* PrintStripOf(QWidget* window) {
    return window ? window->findChild<PrintStrip*>(QStringLiteral("stripPrint"), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace gp
