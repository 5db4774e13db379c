/*
 * Shows the canvas image in a widget of fixed size and passes mouse presses and moves on to the
 * form. Positions are turned from pixels into twips first, and the form's handlers run inside
 * RunHandler.
 */
#include "client_area.h"

#include "event_boundary.h"
#include "form.h"
#include "input_codes.h"
#include "twips.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace gp {

ClientArea::ClientArea(Form* form, int widthTwips, int heightTwips, Color background)
    : QWidget(form), form_(form), canvas_(this, widthTwips, heightTwips, background) {
    setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    // Qt no longer clears the widget before a paint, so paintEvent has to cover the area itself,
    // with the image or the background colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void ClientArea::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (canvas_.HasImage()) p.drawImage(QPointF(0, 0), canvas_.image());
    else p.fillRect(e->rect(), ToQColor(canvas_.BackColor()));
}

void ClientArea::mousePressEvent(QMouseEvent* e) {
    const double t = TwipsPerPixel();
    const Single x = CSng(e->position().x() * t), y = CSng(e->position().y() * t);
    const int b = VbButton(e->button()), s = VbShift(e->modifiers());
    RunHandler([&] { form_->Form_MouseDown(b, s, x, y); });
}

void ClientArea::mouseMoveEvent(QMouseEvent* e) {
    const double t = TwipsPerPixel();
    const Single x = CSng(e->position().x() * t), y = CSng(e->position().y() * t);
    // A move has no button of its own, so the held ones are passed; the mask keeps Qt's left (1),
    // right (2) and middle (4) bits, and left with right gives 3.
    const int b = VbButton(Qt::MouseButton(int(e->buttons()) & 7)), s = VbShift(e->modifiers());
    RunHandler([&] { form_->Form_MouseMove(b, s, x, y); });
}

} // namespace gp
