#include "ui/forms/form.h"

#include "pages/core/twips.h"
#include "ui/forms/accessibility.h"
#include "ui/forms/dialog_boxes.h"
#include "ui/forms/event_boundary.h"
#include "ui/forms/input_codes.h"
#include "ui/forms/looks.h"
#include "ui/forms/print_strip.h"
#include "ui/printing/page_preview.h"
#include "ui/printing/service_wait.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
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

Form::Form(const QString& caption, int w, int h, Color background)
    : Form(caption, new ClientArea(nullptr, w, h, background), background) {}

Form::Form(const QString& caption, ClientArea* client, Color background)
    : QWidget(nullptr), Controls(client, new QVBoxLayout(this)), ControlEvents(this), client_(client) {
    boundCaches();
    InstallSystemDialogBoxes();
    InstallAccessibility();
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SetBackground(client_, background);
    client_->mouseDown = [this](int b, int s, Single x, Single y) { Form_MouseDown(b, s, x, y); };
    client_->mouseMove = [this](int b, int s, Single x, Single y) { Form_MouseMove(b, s, x, y); };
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
    unloading_ = true;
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

void Form::showEvent(QShowEvent* e) {
    // Texts in another language than the design's: each fits its control.
    if (!fitted_ && TextsTranslated()) FitTexts(this);
    fitted_ = true;
    QWidget::showEvent(e);
    client_->canvas().SetHidden(false);
}

void Form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // A hidden window keeps its drawing in its canvas; the display's copy
    // of the whole window (as large as the canvas again) is made afresh
    // when it shows.
    if (QBackingStore* store = backingStore(); store && !e->spontaneous()) store->resize(QSize(1, 1));
    // And that drawing packed, unless the window is going altogether.
    if (!unloading_) {
        client_->canvas().SetHidden(true);
#ifdef __GLIBC__
        malloc_trim(0);  // the image's pages go back to the system
#endif
    }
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

QMenu* Form::AddPageMenu(const std::vector<PageCommand>& commands) {
    QMenu* menu = AddMenu(QStringLiteral("mnuPage"), QCoreApplication::translate("gp::Form", "&Page"));
    AddPageItems(menu, commands);
    return menu;
}

void Form::AddPageItems(QMenu* menu, const std::vector<PageCommand>& commands) {
    AddPrintStrip();
    for (const PageCommand& c : commands) {
        QAction* a = AddMenuItem(menu, QStringLiteral("mnuPreview") + QString::fromLatin1(c.button),
                                 QCoreApplication::translate("gp::Form", "Preview %1...").arg(c.page));
        OnClick(a, [this, print = c.print] { PreviewPage(this, print); });
    }
    menu->addSeparator();
    for (const PageCommand& c : commands) {
        QAction* a = AddMenuItem(menu, QStringLiteral("mnuPdf") + QString::fromLatin1(c.button),
                                 QCoreApplication::translate("gp::Form", "Save %1 as PDF...").arg(c.page));
        OnClick(a, [print = c.print] { SavePageAsPdf(print); });
    }
}

void Form::AddPrintStrip() {
    if (strip_) return;
    // Under the client area: the window grows by it, and nothing drawn on
    // the client area moves.
    strip_ = new PrintStrip(this, true);
    layout()->addWidget(strip_);
}

void Form::SetDrawingArea(const QString& name, const std::function<QString()>& describe) {
    client_->setAccessibleName(name);
    client_->describe = describe;
}

} // namespace gp
