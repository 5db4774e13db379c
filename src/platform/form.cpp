#include "form.h"

#include "accessibility.h"
#include "dialog_boxes.h"
#include "input_codes.h"
#include "service_wait.h"
#include "twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmapCache>
#include <QShortcut>
#include <QVBoxLayout>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace gp {

namespace {
// The style keeps drawn pieces of controls (button faces, frames) in the
// pixmap cache, keyed by size and colour; every window's controls add their
// own, up to Qt's default of 10 MB. A small cache holds what the open
// windows need; the rest is drawn again when needed.
constexpr int kPixmapCacheKb = 2048;

void boundCaches() {
    static bool done = false;
    if (done) return;
    QPixmapCache::setCacheLimit(kPixmapCacheKb);
    done = true;
}
} // namespace

Form::Form(const QString& caption, int w, int h, Color background) : QWidget(nullptr) {
    boundCaches();
    InstallSystemDialogBoxes();
    InstallAccessibility();
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    client_ = new ClientArea(this, w, h, background);
    layout->addWidget(client_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SetBackground(client_, background);
    // The window itself is no Tab stop and a click on its client area or a
    // label leaves the keyboard where it was: it gets keys only when none of
    // its controls has the focus.
    setFocusPolicy(Qt::NoFocus);
}

Form::~Form() {
    // An unloaded window's cached control pieces are of no more use, and
    // the heap they took goes back to the system rather than staying with
    // the program.
    QPixmapCache::clear();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Form::ShowModal() {
    // Escape leaves an activity window as its Exit button does.
    if (!escape_) {
        escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        escape_->setContext(Qt::WindowShortcut);
        QObject::connect(escape_, &QShortcut::activated, this, [this] {
            if (auto* exit = findChild<QAbstractButton*>(QStringLiteral("cmdExit"))) exit->click();
        });
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    RunHandler([this] { Form_Activate(); });
}

void Form::closeEvent(QCloseEvent* e) {
    // While the program is ending no Form_QueryUnload runs: the window just
    // goes.
    bool cancel = false;
    RunHandler([&] { cancel = Form_QueryUnload(); });
    if (cancel) {
        e->ignore();
        return;
    }
    e->accept();
    // Unloaded: the next opening starts from the design values.
    if (onUnload_) onUnload_();
    onUnload_ = nullptr;
    if (!WaitingOffWindowThread()) {
        deleteLater();
        return;
    }
    // A command of this window is still waiting on the print service and
    // goes on afterwards: the window goes now, and is freed only once that
    // command has ended.
    hide();
    AfterHandlers([self = QPointer<Form>(this)] {
        if (self) self->deleteLater();
    });
}

void Form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // A hidden window keeps its drawing in its canvas; the display's copy
    // of the whole window (as large as the canvas again) is made afresh
    // when it shows.
    if (QBackingStore* store = backingStore(); store && !e->spontaneous()) store->resize(QSize(1, 1));
}

void Form::keyPressEvent(QKeyEvent* e) {
    // Only keys the window itself has, not those passed up by its controls.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != this && focus != client_) {
        e->ignore();
        return;
    }
    const int code = e->key();
    const int shift = VbShift(e->modifiers());
    RunHandler([&] { Form_KeyDown(code, shift); });
}

void Form::place(QWidget* w, int l, int t, int wd, int h) {
    w->setGeometry(TwipsToPixels(l), TwipsToPixels(t), TwipsToPixels(wd), TwipsToPixels(h));
    w->show();
}

void Form::NameField(QLabel* label, QWidget* field) { label->setBuddy(field); }

void Form::NameControl(QWidget* control, const QString& name) { control->setAccessibleName(name); }

void Form::SetDrawingArea(const QString& name, std::function<QString()> describe) {
    client_->setAccessibleName(name);
    client_->describe = std::move(describe);
}

void Form::TabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* prev = nullptr;
    for (QWidget* w : widgets) {
        if (prev) QWidget::setTabOrder(prev, w);
        prev = w;
    }
}

} // namespace gp
