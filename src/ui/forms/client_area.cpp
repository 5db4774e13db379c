#include "ui/forms/client_area.h"

#include "pages/core/twips.h"
#include "ui/forms/event_boundary.h"
#include "ui/forms/input_codes.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace gp {

ClientArea::ClientArea(QWidget* window, int widthTwips, int heightTwips, Color background)
    : QWidget(window), canvas_(this, widthTwips, heightTwips, background) {
    setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    // Qt erases nothing before paintEvent, which must therefore fill the exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

void ClientArea::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (!canvas_.HasImage()) {
        p.fillRect(e->rect(), ToQColor(canvas_.BackColor()));
        return;
    }
    // One rectangle of the region at a time: around the controls the region
    // is many rectangles, and through it whole the painter would first lay
    // out every row of it (about a megabyte for a window full of
    // controls); within one rectangle it copies the picture straight.
    const QImage& image = canvas_.image();
    for (const QRect& r : e->region()) {
        p.setClipRect(r);
        p.drawImage(QPointF(0, 0), image);
    }
}

void ClientArea::mousePressEvent(QMouseEvent* e) {
    if (!mouseDown) return;
    const double t = TwipsPerPixel();
    const Single x = CSng(e->position().x() * t), y = CSng(e->position().y() * t);
    const int b = VbButton(e->button()), s = VbShift(e->modifiers());
    RunHandler([&] { mouseDown(b, s, x, y); });
}

void ClientArea::mouseMoveEvent(QMouseEvent* e) {
    if (!mouseMove) return;
    const double t = TwipsPerPixel();
    const Single x = CSng(e->position().x() * t), y = CSng(e->position().y() * t);
    // A move event carries the buttons held, not one that changed. The mask keeps left (1), right
    // (2) and middle (4), so left and right together pass 3.
    const int b = VbButton(Qt::MouseButton(int(e->buttons()) & 7)), s = VbShift(e->modifiers());
    RunHandler([&] { mouseMove(b, s, x, y); });
}

} // namespace gp
