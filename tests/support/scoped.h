#pragma once
// Guards for the process-wide state tests change: each puts back what it
// changed when it goes out of scope, so a failing assertion that leaves a
// test early cannot leave a hook, a printer or a stopped queue behind for
// the tests that run after it in the same process.
#include "pages/core/canvas.h"
#include "pages/core/dialogs.h"
#include "ui/printing/printer.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace e2e {
class PrintQueue;
}

namespace support {

// Every message box shown while it lives, answered by `answer` (OK unless
// given another).
class ScopedMsgBoxes {
public:
    struct Box {
        QString prompt;
        int buttons;
        QString title;
    };
    using Answer = std::function<int(const Box&)>;

    explicit ScopedMsgBoxes(const Answer& answer = [](const Box&) { return int(gp::kOk); }) : answer_(answer) {
        gp::SetMsgBoxHook([this](const QString& p, int b, const QString& t) {
            boxes.push_back({p, b, t});
            return answer_(boxes.back());
        });
    }
    ~ScopedMsgBoxes() { gp::SetMsgBoxHook(nullptr); }
    ScopedMsgBoxes(const ScopedMsgBoxes&) = delete;
    ScopedMsgBoxes& operator=(const ScopedMsgBoxes&) = delete;

    std::vector<Box> boxes;

private:
    Answer answer_;
};

// Input boxes answered by `answer` while it lives.
class ScopedInputBoxes {
public:
    explicit ScopedInputBoxes(const gp::InputBoxHook& answer) { gp::SetInputBoxHook(answer); }
    ~ScopedInputBoxes() { gp::SetInputBoxHook(nullptr); }
    ScopedInputBoxes(const ScopedInputBoxes&) = delete;
    ScopedInputBoxes& operator=(const ScopedInputBoxes&) = delete;
};

// `canvas` stands in for the Printer while it lives.
class ScopedPrinter {
public:
    explicit ScopedPrinter(gp::Canvas& canvas) { gp::SetPrinter(&canvas); }
    ~ScopedPrinter() { gp::SetPrinter(nullptr); }
    ScopedPrinter(const ScopedPrinter&) = delete;
    ScopedPrinter& operator=(const ScopedPrinter&) = delete;
};

// A private queue stopped (cupsdisable) or rejecting jobs (cupsreject)
// while it lives; started or accepting again afterwards.
class ScopedQueueState {
public:
    ScopedQueueState(e2e::PrintQueue& queue, const QString& command, const QString& queueName);
    ~ScopedQueueState();
    ScopedQueueState(const ScopedQueueState&) = delete;
    ScopedQueueState& operator=(const ScopedQueueState&) = delete;

private:
    e2e::PrintQueue& queue_;
    QString undo_, name_;
};

// While it lives, no file this process writes may grow beyond `bytes`: a
// write past it fails with "File too large", as on a full disk (the signal
// such a write raises is ignored meanwhile). Needs no privileges.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(long long bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    long long oldSoft_, oldHard_;
    void (*oldHandler_)(int);
};

// A small file system of its own (tmpfs) mounted on `folder` while it
// lives, for a really full disk. Mounting needs the administrator's
// rights: without them mounted() is false and why() says so.
class ScopedSmallDisk {
public:
    // A read-only disk takes no file at all, whoever writes.
    ScopedSmallDisk(const QString& folder, int kilobytes, bool readOnly = false);
    ~ScopedSmallDisk();
    ScopedSmallDisk(const ScopedSmallDisk&) = delete;
    ScopedSmallDisk& operator=(const ScopedSmallDisk&) = delete;

    bool mounted() const { return why_.isEmpty(); }
    QString why() const { return why_; }
    // Fills the disk with a file of its own, so that fewer than `spare`
    // bytes stay free.
    bool fill(const QString& filler, long long spare) const;

private:
    QString folder_, why_;
};

} // namespace support
