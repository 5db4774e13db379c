#include "form.h"

#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFont>
#include <QFrame>
#include <QTimer>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "paint_ops.h"

namespace gp {

// ---- WindowCanvas ---------------------------------------------------------

namespace {
// Canvases whose painter is open, to be ended when the handler returns.
std::vector<const WindowCanvas*>& openCanvases() {
    static std::vector<const WindowCanvas*> list;
    return list;
}
} // namespace

WindowCanvas::WindowCanvas(QWidget* surface, int widthTwips, int heightTwips, Color background)
    : surface_(surface), w_(widthTwips), h_(heightTwips), back_(background), k_(1.0 / TwipsPerPixel()) {}

void WindowCanvas::makeImage() const {
    if (!image_.isNull()) return;
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    const QSize px(TwipsToPixels(w_), TwipsToPixels(h_));
    image_ = QImage(px * dpr, QImage::Format_RGB32);
    image_.setDevicePixelRatio(dpr);
    image_.fill(ToQColor(back_));
}

WindowCanvas::~WindowCanvas() {
    cell_.clear();
    endPainting();
}

void WindowCanvas::EndAllPainting() {
    // endPainting takes each canvas off the list.
    while (!openCanvases().empty()) openCanvases().back()->endPainting();
}

QPainter& WindowCanvas::painter() {
    if (!painter_) {
        makeImage();
        painter_ = std::make_unique<QPainter>(&image_);
        penSet_ = false;
        openCanvases().push_back(this);
        // One repaint for everything drawn until the painter ends.
        surface_->update();
    }
    return *painter_;
}

void WindowCanvas::endPainting() const {
    if (!cell_.empty()) {
        // A cell left open (a handler stopped inside it) still shows its lines.
        auto* self = const_cast<WindowCanvas*>(this);
        self->inCell_ = false;
        self->flushCell();
    }
    if (!painter_) return;
    painter_.reset();
    penSet_ = false;
    auto& list = openCanvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const QImage& WindowCanvas::image() const {
    endPainting();
    makeImage();
    return image_;
}

static QFontMetricsF screenMetrics(const QString& name, double size) {
    QFont f(name);
    f.setPointSizeF(size);
    return QFontMetricsF(f);
}

Single WindowCanvas::TextWidth(const QString& s) {
    return CSng(screenMetrics(FontName(), FontSize()).horizontalAdvance(s) / k_);
}

Single WindowCanvas::TextHeight(const QString&) {
    return CSng(screenMetrics(FontName(), FontSize()).height() / k_);
}

void WindowCanvas::paintLine(const Segment& s) {
    QPainter& p = painter();
    if (penSet_ && s.color == penColor_ && s.pen.width == penState_.width && s.pen.style == penState_.style) {
        p.drawLine(QLineF(s.a * k_, s.b * k_));
        return;
    }
    PaintSegment(p, k_, s.a, s.b, s.color, s.pen);
    penSet_ = true;
    penColor_ = s.color;
    penState_ = s.pen;
}

void WindowCanvas::DrawSegment(QPointF a, QPointF b, Color c) {
    const Segment s{a, b, c, PenState{DrawWidth(), DrawStyle()}};
    if (inCell_) cell_.push_back(s);
    else paintLine(s);
}

void WindowCanvas::DrawDot(QPointF at, Color c) {
    flushCell();
    PaintDot(painter(), k_, at, c, PenState{DrawWidth(), 0});
    penSet_ = false;
}

void WindowCanvas::DrawText(QPointF topLeft, const QString& s) {
    flushCell();
    QPainter& p = painter();
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintText(p, k_, topLeft, s, ForeColor(), FontName(), FontSize());
    penSet_ = false;
}

void WindowCanvas::DoCls() {
    cell_.clear();
    endPainting();
    if (image_.isNull()) return;  // nothing drawn yet
    image_.fill(ToQColor(back_));
    surface_->update();
}

void WindowCanvas::BeginCell() {
    flushCell();
    inCell_ = true;
}

void WindowCanvas::EndCell() {
    inCell_ = false;
    flushCell();
}

// Whether the held lines are one solid area: one colour and one solid pen,
// each line no further from the one before, at either end, than the pen is
// wide, so together they leave no gap.
bool WindowCanvas::cellIsSolid() const {
    if (cell_.size() < 2) return false;
    const Segment& first = cell_.front();
    if (first.pen.style != 0) return false;
    const double reach = first.pen.width / k_;  // the pen's width in twips
    const double reach2 = reach * reach;
    auto dist2 = [](QPointF p, QPointF q) { return QPointF::dotProduct(p - q, p - q); };
    for (size_t i = 1; i < cell_.size(); ++i) {
        const Segment& s = cell_[i];
        if (s.color != first.color || s.pen.width != first.pen.width || s.pen.style != 0) return false;
        if (dist2(s.a, cell_[i - 1].a) > reach2 || dist2(s.b, cell_[i - 1].b) > reach2) return false;
    }
    return true;
}

// The area the lines cover: down one end of the lines, back up the other,
// filled and outlined with the lines' own pen.
void WindowCanvas::paintCellArea() {
    QPolygonF outline;
    // The ends of a cell's lines run along two strings: when every end lies
    // within a fraction of a pixel of the straight line from the first end
    // to the last, the four corners make the same outline.
    const double slack = 0.25 / k_;  // a quarter pixel, in twips
    auto straight = [&](QPointF Segment::*end) {
        const QPointF p = cell_.front().*end, q = cell_.back().*end, d = q - p;
        const double len = std::hypot(d.x(), d.y());
        for (const Segment& s : cell_) {
            const QPointF v = s.*end - p;
            const double off = len == 0 ? std::hypot(v.x(), v.y()) : std::abs(v.x() * d.y() - v.y() * d.x()) / len;
            if (off > slack) return false;
        }
        return true;
    };
    if (straight(&Segment::a) && straight(&Segment::b)) {
        outline << cell_.front().a * k_ << cell_.back().a * k_ << cell_.back().b * k_ << cell_.front().b * k_;
    } else {
        outline.reserve(2 * qsizetype(cell_.size()));
        auto add = [&](QPointF p) {
            const QPointF d = p * k_;
            if (outline.isEmpty() || outline.back() != d) outline.append(d);
        };
        for (const Segment& s : cell_) add(s.a);
        for (auto it = cell_.rbegin(); it != cell_.rend(); ++it) add(it->b);
    }
    // The first line sets the pen, as it would for the lines themselves.
    paintLine(cell_.front());
    QPainter& p = painter();
    p.setBrush(ToQColor(cell_.front().color));
    p.drawPolygon(outline, Qt::WindingFill);
    p.setBrush(Qt::NoBrush);
    ++cellsAsAreas_;
}

void WindowCanvas::flushCell() {
    if (cell_.empty()) return;
    if (cellIsSolid()) paintCellArea();
    else
        for (const Segment& s : cell_) paintLine(s);
    cell_.clear();
}

// ---- ClientArea -----------------------------------------------------------

ClientArea::ClientArea(Form* form, int widthTwips, int heightTwips, Color background)
    : QWidget(form), form_(form), canvas_(this, widthTwips, heightTwips, background) {
    setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void ClientArea::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (canvas_.HasImage()) p.drawImage(QPointF(0, 0), canvas_.image());
    else p.fillRect(e->rect(), ToQColor(canvas_.BackColor()));
}

static int vbButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

static int vbShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

void ClientArea::mousePressEvent(QMouseEvent* e) {
    const double t = TwipsPerPixel();
    const Single x = CSng(e->position().x() * t), y = CSng(e->position().y() * t);
    const int b = vbButton(e->button()), s = vbShift(e->modifiers());
    RunHandler([&] { form_->Form_MouseDown(b, s, x, y); });
}

void ClientArea::mouseMoveEvent(QMouseEvent* e) {
    const double t = TwipsPerPixel();
    const Single x = CSng(e->position().x() * t), y = CSng(e->position().y() * t);
    const int b = vbButton(Qt::MouseButton(int(e->buttons()) & 7)), s = vbShift(e->modifiers());
    RunHandler([&] { form_->Form_MouseMove(b, s, x, y); });
}

// ---- Form -----------------------------------------------------------------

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
    if (ProgramEnding()) {
        e->accept();
        return;
    }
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
    deleteLater();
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
    const int shift = vbShift(e->modifiers());
    RunHandler([&] { Form_KeyDown(code, shift); });
}

void Form::place(QWidget* w, int l, int t, int wd, int h) {
    w->setGeometry(TwipsToPixels(l), TwipsToPixels(t), TwipsToPixels(wd), TwipsToPixels(h));
    w->show();
}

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

} // namespace

QPushButton* Form::AddButton(const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* b = new Button(caption, client_);
    b->setObjectName(name);
    b->setAutoDefault(false);
    place(b, l, t, w, h);
    return b;
}

QLabel* Form::AddLabel(const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* lb = new QLabel(caption, client_);
    lb->setObjectName(name);
    lb->setWordWrap(true);
    lb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A caption's "&" is an accelerator only on buttons here.
    lb->setTextFormat(Qt::PlainText);
    // A label never takes the keyboard, so clicking one is no leaving of a field.
    lb->setFocusPolicy(Qt::NoFocus);
    place(lb, l, t, w, h);
    return lb;
}

QLineEdit* Form::AddTextBox(const QString& name, const QString& text, int l, int t, int w, int h) {
    auto* e = new QLineEdit(text, client_);
    e->setObjectName(name);
    place(e, l, t, w, h);
    return e;
}

QCheckBox* Form::AddCheckBox(const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* c = new MarkedButton<QCheckBox>(caption, client_);
    c->setObjectName(name);
    c->setAutoFillBackground(true);
    place(c, l, t, w, h);
    return c;
}

QGroupBox* Form::AddFrame(const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* g = new QGroupBox(caption, client_);
    g->setObjectName(name);
    g->setAutoFillBackground(true);
    place(g, l, t, w, h);
    return g;
}

QRadioButton* Form::AddOption(QGroupBox* frame, const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* r = new MarkedButton<QRadioButton>(caption, frame);
    r->setObjectName(name);
    r->setAutoFillBackground(true);
    place(r, l, t, w, h);
    return r;
}

QMenuBar* Form::menuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
    }
    return menuBar_;
}

QMenu* Form::AddMenu(const QString& name, const QString& caption) {
    QMenu* m = menuBar()->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

QAction* Form::AddMenuCommand(const QString& name, const QString& caption) {
    QAction* a = menuBar()->addAction(caption);
    a->setObjectName(name);
    return a;
}

QAction* Form::AddMenuItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

void Form::OnClick(QAbstractButton* b, std::function<void()> handler) {
    QObject::connect(b, &QAbstractButton::clicked, this, [handler] {
        if (!ProgramEnding()) RunHandler(handler);
    });
}

void Form::OnClick(QAction* a, std::function<void()> handler) {
    QObject::connect(a, &QAction::triggered, this, [handler] {
        if (!ProgramEnding()) RunHandler(handler);
    });
}

void Form::OnChange(QLineEdit* e, std::function<void()> handler) {
    QObject::connect(e, &QLineEdit::textChanged, this, [handler] {
        if (!ProgramEnding()) RunHandler(handler);
    });
}

namespace {

// Turns a control's raw events into the handlers a window gives for it.
class ControlEvents : public QObject {
public:
    ControlEvents(QWidget* w) : QObject(w) {
        setObjectName(kName);
        w->installEventFilter(this);
    }
    static constexpr const char* kName = "gpControlEvents";
    std::function<void()> lostFocus;
    std::function<void(int, int, Single, Single)> mouseDown;
    std::function<void()> click;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = static_cast<QWidget*>(o);
        if (ProgramEnding()) return false;
        switch (e->type()) {
        case QEvent::FocusOut: {
            // Focus moving to another control counts; a window or a popup
            // taking the keyboard for a moment does not.
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (lostFocus && r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) RunHandler(lostFocus);
            break;
        }
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            pressed_ = m->button() == Qt::LeftButton;
            if (mouseDown) {
                const double t = TwipsPerPixel();
                const int b = vbButton(m->button()), s = vbShift(m->modifiers());
                const Single x = CSng(m->position().x() * t), y = CSng(m->position().y() * t);
                RunHandler([&] { mouseDown(b, s, x, y); });
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            const bool inside = w->rect().contains(m->position().toPoint());
            if (click && pressed_ && m->button() == Qt::LeftButton && inside) RunHandler(click);
            pressed_ = false;
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    bool pressed_ = false;
};

ControlEvents* eventsOf(QWidget* w) {
    if (QObject* ev = w->findChild<QObject*>(QLatin1String(ControlEvents::kName), Qt::FindDirectChildrenOnly))
        return static_cast<ControlEvents*>(ev);
    return new ControlEvents(w);
}

} // namespace

void Form::OnLostFocus(QWidget* w, std::function<void()> handler) { eventsOf(w)->lostFocus = std::move(handler); }

void Form::OnMouseDown(QWidget* w, std::function<void(int, int, Single, Single)> handler) {
    eventsOf(w)->mouseDown = std::move(handler);
}

void Form::OnControlClick(QWidget* w, std::function<void()> handler) { eventsOf(w)->click = std::move(handler); }

QWidget* Form::AddShape(const QString& name, int l, int t, int w, int h, Color fill) {
    auto* s = new QFrame(client_);
    s->setObjectName(name);
    s->setFrameShape(QFrame::Box);
    SetBackground(s, fill);
    place(s, l, t, w, h);
    s->lower();
    return s;
}

QWidget* Form::AddLineControl(const QString& name, int x1, int y1, int x2, int y2, Color color) {
    auto* line = new QFrame(client_);
    line->setObjectName(name);
    SetBackground(line, color);
    const int px = TwipsToPixels(x1), py = TwipsToPixels(y1);
    const int qx = TwipsToPixels(x2), qy = TwipsToPixels(y2);
    // Only straight horizontal or vertical lines are used as decorations.
    line->setGeometry(std::min(px, qx), std::min(py, qy), std::max(1, std::abs(qx - px)), std::max(1, std::abs(qy - py)));
    line->show();
    line->lower();
    return line;
}

TimerControl::TimerControl(QWidget* owner, std::function<void()> tick) : timer_(new QTimer(owner)) {
    QObject::connect(timer_, &QTimer::timeout, owner, [tick] {
        if (!ProgramEnding()) RunHandler(tick);
    });
}

TimerControl::~TimerControl() = default;

void TimerControl::SetInterval(int ms) {
    if (ms < 0 || ms > 65535) throw RuntimeError(QStringLiteral("Invalid property value: a timer interval must be from 0 to 65535"));
    interval_ = ms;
    apply();
}

void TimerControl::SetEnabled(bool on) {
    enabled_ = on;
    apply();
}

void TimerControl::apply() {
    if (enabled_ && interval_ > 0) timer_->start(interval_);
    else timer_->stop();
}

void Form::TabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* prev = nullptr;
    for (QWidget* w : widgets) {
        if (prev) QWidget::setTabOrder(prev, w);
        prev = w;
    }
}

// ---- looks ----------------------------------------------------------------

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
    const QFontMetrics fm(b->font());
    const int room = b->width() - 8;
    const QStringList words = b->text().split(QLatin1Char(' '));
    QStringList lines;
    for (const QString& w : words) {
        if (!lines.isEmpty() && fm.horizontalAdvance(lines.last() + QLatin1Char(' ') + w) <= room)
            lines.last() += QLatin1Char(' ') + w;
        else
            lines << w;
    }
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

// ---- ending ---------------------------------------------------------------

namespace {
bool ending = false;
std::function<void()> endHook;
}

bool ProgramEnding() { return ending; }

void EndProgram() {
    ending = true;
    if (endHook) {
        endHook();
        return;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(0);
}

void SetEndProgramHook(std::function<void()> hook) { endHook = std::move(hook); }
void ResetProgramEnding() { ending = false; }

} // namespace gp
