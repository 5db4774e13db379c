#pragma once
#include <functional>

class QTimer;
class QWidget;

namespace gp {

// A timer of a window: ticks every Interval milliseconds while enabled; an
// interval of 0 never ticks. Each tick runs through the run-time error
// boundary.
class TimerControl {
public:
    TimerControl(QWidget* owner, const std::function<void()>& tick);
    ~TimerControl();
    void SetInterval(int ms);  // 0 to 65535
    int Interval() const { return interval_; }
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }

private:
    void apply();
    QTimer* timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

} // namespace gp
