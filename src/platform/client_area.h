#pragma once
#include "window_canvas.h"

#include <QWidget>
#include <functional>

namespace gp {

class Form;

// The client area widget: paints the canvas image under the controls and
// passes mouse and key events to its form.
class ClientArea : public QWidget {
public:
    ClientArea(Form* form, int widthTwips, int heightTwips, Color background);
    WindowCanvas& canvas() { return canvas_; }
    // What a screen reader hears the drawing area shows, asked when it asks.
    std::function<QString()> describe;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    Form* form_;
    WindowCanvas canvas_;
};

} // namespace gp
