#pragma once
#include <Qt>

namespace gp {

// Mouse buttons and shift keys as the classic handlers take them: button 1
// left, 2 right, 4 middle; shift bits 1 Shift, 2 Ctrl, 4 Alt.
inline int VbButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

inline int VbShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace gp
