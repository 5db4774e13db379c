#include "ui/printing/sent_notice.h"

#include "ui/forms/form.h"
#include "ui/forms/print_strip.h"

#include <QApplication>

namespace gp {

namespace {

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

// The strip of the window, or of the window under it that opened it.
PrintStrip* stripFor(QWidget* window) {
    for (QWidget* w = window; w; w = w->parentWidget()) {
        w = w->window();
        if (PrintStrip* s = PrintStripOf(w)) return s;
    }
    return nullptr;
}

} // namespace

void ShowSentNotice(const QString& text, int ms) { ShowNoticeOn(front(), text, ms); }

void ShowNoticeOn(QWidget* window, const QString& text, int ms) {
    if (PrintStrip* s = stripFor(window)) s->ShowNotice(text, ms);
}

QString SentNoticeOn(QWidget* window) {
    PrintStrip* s = stripFor(window);
    return s ? s->Notice() : QString();
}

} // namespace gp
