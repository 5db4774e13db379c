/*
 * Connects controls to their window's handlers by two routes, both ending in RunHandler. Buttons,
 * actions and line edits use Qt signals, while lost focus, mouse presses and clicks on other
 * controls go through an EventFilter attached to the widget. A widget's filter is created at the
 * first request and found again by its object name, so its three handlers share one object.
 */
#include "ui/forms/control_events.h"

#include "pages/core/twips.h"
#include "ui/forms/event_boundary.h"
#include "ui/forms/input_codes.h"

#include <QAbstractButton>
#include <QAction>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace gp {

void ControlEvents::OnClick(QAbstractButton* b, const std::function<void()>& handler) {
    QObject::connect(b, &QAbstractButton::clicked, owner_, [handler] {
        RunHandler(handler);
    });
}

void ControlEvents::OnClick(QAction* a, const std::function<void()>& handler) {
    QObject::connect(a, &QAction::triggered, owner_, [handler] {
        RunHandler(handler);
    });
}

void ControlEvents::OnChange(QLineEdit* e, const std::function<void()>& handler) {
    // textChanged also fires when the program sets the text, not only when the user types.
    QObject::connect(e, &QLineEdit::textChanged, owner_, [handler] {
        RunHandler(handler);
    });
}

namespace {

// Turns a control's raw events into the handlers a window gives for it.
class EventFilter : public QObject {
public:
    // As a child of the widget, the filter is destroyed with it.
    EventFilter(QWidget* w) : QObject(w) {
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
            // Set on every press, so a right press after a left one cancels the pending click.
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
            // Qt sends the release to the widget that was pressed even if the pointer has left it,
            // so dragging off before letting go gives no click.
            const bool inside = w->rect().contains(m->position().toPoint());
            if (click && pressed_ && m->button() == Qt::LeftButton && inside) RunHandler(click);
            pressed_ = false;
            break;
        }
        default:
            break;
        }
        // The event is never swallowed: the control still handles it, after the handler has run.
        return false;
    }

private:
    bool pressed_ = false;
};

EventFilter* eventsOf(QWidget* w) {
    // Only direct children are searched; otherwise a frame could pick up the filter of a control
    // inside it.
    if (QObject* ev = w->findChild<QObject*>(QLatin1String(EventFilter::kName), Qt::FindDirectChildrenOnly))
        return static_cast<EventFilter*>(ev);
    return new EventFilter(w);
}

} // namespace

// A second call for the same widget replaces the earlier handler, whereas each OnClick or OnChange
// call adds another connection.
void ControlEvents::OnLostFocus(QWidget* w, const std::function<void()>& handler) { eventsOf(w)->lostFocus = handler; }

void ControlEvents::OnMouseDown(QWidget* w, const std::function<void(int, int, Single, Single)>& handler) {
    eventsOf(w)->mouseDown = handler;
}

void ControlEvents::OnControlClick(QWidget* w, const std::function<void()>& handler) { eventsOf(w)->click = handler; }

} // namespace gp
