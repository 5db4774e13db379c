#pragma once
#include <cstdint>
#include <functional>

namespace gp {

// Marks a handler running. Work that goes on for more than a moment inside
// it shows the busy cursor, and the cursor goes back when the handler ends,
// however it ends.
class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    // Handlers running, the outermost counted as 1.
    static int Depth();
    // How long a handler works before the busy cursor shows.
    static constexpr int kDelayMs = 100;
};

namespace busy_detail {
extern int depth;
extern bool shown;
extern unsigned ticks;
void check();
} // namespace busy_detail

// Drawing calls this for each piece of work; now and then it looks at the
// clock.
inline void NoteWork() {
    using namespace busy_detail;
    if (depth == 0 || shown || (++ticks & 63u) != 0) return;
    check();
}

// Work that is known to take a while (sending a page) shows the busy cursor
// at once.
void ShowBusy();

// Tests run the busy cursor on a clock of their own, in milliseconds from
// any start; nullptr gives it the steady clock back.
void SetBusyClock(const std::function<std::int64_t()>& now);

// While it lives, a handler that runs the event loop to wait for another
// program (not for the user) shows the busy cursor, also while the loop
// waits for events.
class BusyWait {
public:
    BusyWait();
    ~BusyWait();
    BusyWait(const BusyWait&) = delete;
    BusyWait& operator=(const BusyWait&) = delete;
};

} // namespace gp
