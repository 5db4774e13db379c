#pragma once
#include "ui/forms/window_canvas.h"

#include <QWidget>
#include <functional>

namespace gp {

// The client area widget of a window: paints the canvas image under the
// controls and hands its mouse presses and moves, in twips, to whoever
// listens (its window).
class ClientArea : public QWidget {
public:
    ClientArea(QWidget* window, int widthTwips, int heightTwips, Color background);
    WindowCanvas& canvas() { return canvas_; }
    // button 1 left, 2 right, 4 middle; shift bits 1 Shift, 2 Ctrl, 4 Alt.
    using MouseHandler = std::function<void(int button, int shift, Single x, Single y)>;
    MouseHandler mouseDown, mouseMove;
    // What a screen reader hears the drawing area shows, asked when it asks.
    std::function<QString()> describe;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    WindowCanvas canvas_;
};

} // namespace gp
