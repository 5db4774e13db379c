/*
 * Keeps an interval and an enabled flag, and after a change to either starts or stops one Qt timer
 * that the owner window deletes.
 */
#include "ui/forms/timer_control.h"

#include "pages/core/messages.h"
#include "pages/core/runtime_error.h"
#include "ui/forms/event_boundary.h"

#include <QTimer>
#include <QWidget>

namespace gp {

TimerControl::TimerControl(QWidget* owner, const std::function<void()>& tick) : timer_(new QTimer(owner)) {
    QObject::connect(timer_, &QTimer::timeout, owner, [tick] {
        RunHandler(tick);
    });
}

TimerControl::~TimerControl() = default;

void TimerControl::SetInterval(int ms) {
    // Thrown before anything is stored, so the old interval stays in force.
    if (ms < 0 || ms > 65535) throw RuntimeError(Messages::tr("Invalid property value: a timer interval must be from 0 to 65535"));
    interval_ = ms;
    apply();
}

void TimerControl::SetEnabled(bool on) {
    enabled_ = on;
    apply();
}

void TimerControl::apply() {
    // Starting a running timer begins its wait again, even with an unchanged interval.
    if (enabled_ && interval_ > 0) timer_->start(interval_);
    else timer_->stop();
}

} // namespace gp
