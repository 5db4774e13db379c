// A control's events reach the handlers its window gives for them, each
// through the handler boundary.
#include "form.h"

#include "input_codes.h"
#include "twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace gp {

// The form is the connection's context, so the handler is no longer called once the form is
// destroyed. The lambda keeps its own copy of the handler.
void Form::OnClick(QAbstractButton* b, std::function<void()> handler) {
    QObject::connect(b, &QAbstractButton::clicked, this, [handler] {
        RunHandler(handler);
    });
}

void Form::OnClick(QAction* a, std::function<void()> handler) {
    QObject::connect(a, &QAction::triggered, this, [handler] {
        RunHandler(handler);
    });
}

// textChanged also fires when the program itself sets a different text, so a handler that writes
// to its own field is entered again.
void Form::OnChange(QLineEdit* e, std::function<void()> handler) {
    QObject::connect(e, &QLineEdit::textChanged, this, [handler] {
        RunHandler(handler);
    });
}

namespace {

// Turns a control's raw events into the handlers a window gives for it.
class ControlEvents : public QObject {
public:
    // The filter is a child of the control it watches and is deleted with it; the object name is
    // how eventsOf finds it again.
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
            // Remembers whether the latest press was the left button; a press of another button in
            // between cancels the pending click.
            pressed_ = m->button() == Qt::LeftButton;
            if (mouseDown) {
                const double t = TwipsPerPixel();
                const int b = VbButton(m->button()), s = VbShift(m->modifiers());
                const Single x = CSng(m->position().x() * t), y = CSng(m->position().y() * t);
                RunHandler([&] { mouseDown(b, s, x, y); });
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            // The release comes to the control that took the press even when the pointer has left
            // it, so the position decides: letting go outside is no click.
            const bool inside = w->rect().contains(m->position().toPoint());
            if (click && pressed_ && m->button() == Qt::LeftButton && inside) RunHandler(click);
            pressed_ = false;
            break;
        }
        default:
            break;
        }
        // The event is never swallowed: the control still handles it after the window's handler
        // has run.
        return false;
    }

private:
    bool pressed_ = false;
};

// Gives the control's one filter, made on first use, so handlers for focus, press and click share
// it and its pressed_ state. Only direct children are searched, since a control nested inside may
// have a filter of its own. The name is what makes the cast valid.
ControlEvents* eventsOf(QWidget* w) {
    if (QObject* ev = w->findChild<QObject*>(QLatin1String(ControlEvents::kName), Qt::FindDirectChildrenOnly))
        return static_cast<ControlEvents*>(ev);
    return new ControlEvents(w);
}

} // namespace

// Setting a handler again replaces the earlier one, here and in the two methods below; it does not
// add a second.
void Form::OnLostFocus(QWidget* w, std::function<void()> handler) { eventsOf(w)->lostFocus = std::move(handler); }

void Form::OnMouseDown(QWidget* w, std::function<void(int, int, Single, Single)> handler) {
    eventsOf(w)->mouseDown = std::move(handler);
}

void Form::OnControlClick(QWidget* w, std::function<void()> handler) { eventsOf(w)->click = std::move(handler); }

} // namespace gp
