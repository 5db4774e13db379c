#pragma once
// What a test changes of the process's shared state must not reach the
// tests after it: each gtest program puts that state back after every
// test, so the tests pass in any order within one process.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace support {

// Runs `reset` after every test, once the test's own tear-down is done.
class AfterEachTest : public ::testing::EmptyTestEventListener {
public:
    explicit AfterEachTest(const std::function<void()>& reset) : reset_(reset) {}
    void OnTestEnd(const ::testing::TestInfo&) override { reset_(); }

private:
    std::function<void()> reset_;
};

// The pages' shared state as a fresh program has it: no box or clock
// hooks, the random numbers from their start.
void ResetPagesState();

// Unloads every window, as its close box does, and closes any box left
// open, so the next use opens each window from its design values. No
// program end hook is left, nor an end under way.
void UnloadAllWindows();

// That, and no window loaded, no stand-in printer or screen, the system
// printer with nothing held or kept back and its settings at their start,
// no preview or printer box hook, the chosen printer read afresh, no
// program end under way, the print system the test process started with,
// and English, with the language chosen read from the tests' own settings.
void ResetWindowsState();

} // namespace support
