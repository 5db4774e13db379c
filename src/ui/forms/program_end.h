#pragma once
#include <functional>

namespace gp {

// Whether the program is ending: no handler runs any more.
bool ProgramEnding();
// Ends the program at once: every window closes and no handler runs.
void EndProgram();
// Tests replace what EndProgram does after it marks the end.
void SetEndProgramHook(const std::function<void()>& hook);
void ResetProgramEnding();

} // namespace gp
