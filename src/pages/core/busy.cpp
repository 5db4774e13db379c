#include "pages/core/busy.h"

#include <QAbstractEventDispatcher>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>

#include <chrono>
#include <optional>

namespace gp {

namespace busy_detail {
int depth = 0;
bool shown = false;
unsigned ticks = 0;
namespace {
std::function<std::int64_t()> clockHook;  // empty: the steady clock
std::optional<std::int64_t> started;  // when the innermost handler's work began
int shownAt = 0;                      // the depth that set the cursor

std::int64_t now() {
    if (clockHook) return clockHook();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
void start() { started = now(); }
int waits = 0;                        // BusyWait scopes alive
} // namespace

void check() {
    if (started && now() - *started >= BusyScope::kDelayMs) ShowBusy();
}
} // namespace busy_detail

using namespace busy_detail;

namespace {
void hideBusy() {
    if (!shown) return;
    QGuiApplication::restoreOverrideCursor();
    shown = false;
}

// A handler that waits for the user (a message box, a file box) runs the
// event loop, which is about to block: then nothing is busy, and the wait
// is none of the handler's work.
void watchEventLoop() {
    static QPointer<QAbstractEventDispatcher> watched;
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    if (!d || d == watched) return;
    watched = d;
    QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, d, [] {
        if (waits == 0) hideBusy();
    });
    QObject::connect(d, &QAbstractEventDispatcher::awake, d, [] {
        if (depth > 0) start();
    });
}
} // namespace

BusyScope::BusyScope() {
    watchEventLoop();
    ++depth;
    ticks = 0;
    start();
}

BusyScope::~BusyScope() {
    if (shownAt == depth) hideBusy();
    --depth;
    // Time spent in a nested handler (a box the user answered) is not the
    // outer handler's work.
    if (depth > 0) start();
    else started.reset();
}

int BusyScope::Depth() { return depth; }

BusyWait::BusyWait() {
    watchEventLoop();
    ++waits;
    ShowBusy();
}

BusyWait::~BusyWait() { --waits; }

void ShowBusy() {
    if (depth == 0 || shown || !qGuiApp) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    shown = true;
    shownAt = depth;
}

void SetBusyClock(const std::function<std::int64_t()>& now) {
    clockHook = now;
    if (started) start();
}

} // namespace gp
