#pragma once
#include <functional>

namespace gp {

// Runs work that waits on another program (the print service) on a thread
// of its own. Meanwhile the window keeps being drawn and shows the busy
// cursor, and of the user's input it answers only its Exit button (and
// Escape, which presses it) and its close box, so that no other command
// starts while the work is under way. Returns once the work has ended, and
// throws what it threw. Without an event loop to keep (no application, not
// on the window thread, or inside such a wait already) the work runs in
// place.
void RunOffWindowThread(const std::function<void()>& work);

// Whether the window thread is inside RunOffWindowThread: a window closed
// now must outlive the command that waits.
bool WaitingOffWindowThread();

} // namespace gp
