#pragma once
#include <functional>

class QWidget;

namespace gp {

// Runs `then` once, as soon as the window has painted for the first time
// (after the paint, not within it).
void AfterFirstPaint(QWidget& window, const std::function<void()>& then);

} // namespace gp
