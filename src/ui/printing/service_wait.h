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
//
// When the window in front is closed meanwhile, the wait ends at once with
// WindowLeft, and the work goes on alone to its end, its result dropped:
// so it must own what it uses.
void RunOffWindowThread(std::function<void()> work);

// What the command that waited meets when its window was closed during the
// wait: the command ends there, quietly. underWay: the work had already
// begun what cannot be called back (CommitOffWindowThread).
struct WindowLeft {
    bool underWay = false;
};

// Called by the work just before it does what cannot be called back (sends
// a job): false when the window has been left, and then the work must not
// do it. Work that runs in place may always go on.
bool CommitOffWindowThread();

// Whether the window thread is inside RunOffWindowThread: a window closed
// now must outlive the command that waits.
bool WaitingOffWindowThread();

// Whether the work the window thread waits on now has begun what cannot be
// called back (CommitOffWindowThread). For tests that must act just then.
bool WaitedWorkCommitted();

} // namespace gp
