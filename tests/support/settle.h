#pragma once
#include <QApplication>

namespace support {

// Lets the event loop catch up: posted events run, and windows closed
// with deleteLater are really gone.
inline void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace support
