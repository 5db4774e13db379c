#include "ui/printing/sent_notice.h"

#include "ui/forms/form.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace gp {

namespace {

const QString kNoticeName = QStringLiteral("lblSentNotice");

// The window the page was printed from: the modal one in front, else the
// active one. The system's active window lags behind a box that has just
// closed; then it is the program's window that is shown, and the main menu
// is the only one shown but not modal.
QWidget* front() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && dynamic_cast<Form*>(w)) return w;
    return nullptr;
}

} // namespace

void ShowSentNotice(const QString& text, int ms) {
    QWidget* window = front();
    if (!window) return;
    auto* label = window->findChild<QLabel*>(kNoticeName, Qt::FindDirectChildrenOnly);
    if (!label) {
        label = new QLabel(window);
        label->setObjectName(kNoticeName);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setFocusPolicy(Qt::NoFocus);
        label->setWordWrap(true);
        label->setMargin(4);
        label->setAutoFillBackground(true);
        label->setFrameShape(QFrame::Box);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, QColor(255, 255, 225));
        p.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(p);
        auto* timer = new QTimer(label);
        timer->setObjectName(QStringLiteral("hideTimer"));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, label, &QWidget::hide);
    }
    label->setText(text);
    // Over the foot of the window, across most of its width: it floats over
    // the controls rather than taking room from them.
    const int margin = 4;
    const int width = std::max(40, window->width() - 2 * margin);
    label->setFixedWidth(width);
    label->setFixedHeight(label->heightForWidth(width));
    label->move(margin, std::max(0, window->height() - label->height() - margin));
    label->raise();
    label->show();
    label->findChild<QTimer*>(QStringLiteral("hideTimer"))->start(ms);
}

QWidget* SentNoticeOn(QWidget* window) {
    if (!window) return nullptr;
    auto* label = window->findChild<QLabel*>(kNoticeName, Qt::FindDirectChildrenOnly);
    return label && label->isVisible() ? label : nullptr;
}

} // namespace gp
