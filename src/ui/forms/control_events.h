#pragma once
// A control's events reach the handlers its window gives for them, each
// through the handler boundary.
#include "pages/core/numbers.h"

#include <functional>

class QAbstractButton;
class QAction;
class QLineEdit;
class QObject;
class QWidget;

namespace gp {

class ControlEvents {
public:
    // The connections last as long as `owner`, the window.
    explicit ControlEvents(QObject* owner) : owner_(owner) {}

    void OnClick(QAbstractButton* b, const std::function<void()>& handler);
    void OnClick(QAction* a, const std::function<void()>& handler);
    void OnChange(QLineEdit* e, const std::function<void()>& handler);
    // Leaving a field (the focus moves elsewhere in the program).
    void OnLostFocus(QWidget* w, const std::function<void()>& handler);
    // A mouse button pressed on a control, with the classic arguments:
    // button 1 left, 2 right, 4 middle; shift bits 1 Shift, 2 Ctrl, 4 Alt;
    // x and y in twips within the control.
    void OnMouseDown(QWidget* w, const std::function<void(int button, int shift, Single x, Single y)>& handler);
    // A click (press and release) on a control that is not a button, such as a label.
    void OnControlClick(QWidget* w, const std::function<void()>& handler);

private:
    QObject* owner_;
};

} // namespace gp
