/*
 * A flag is raised before anything closes; after that either the hook runs alone or the windows
 * are hidden and the event loop is told to stop.
 */
#include "ui/forms/program_end.h"

#include <QApplication>
#include <QWidget>

namespace gp {

namespace {
bool ending = false;
std::function<void()> endHook;
}

bool ProgramEnding() { return ending; }

void EndProgram() {
    ending = true;
    if (endHook) {
        endHook();
        return;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    // This only asks the event loop to return, so EndProgram itself still returns to its caller.
    QCoreApplication::exit(0);
}

void SetEndProgramHook(const std::function<void()>& hook) { endHook = hook; }
void ResetProgramEnding() { ending = false; }

} // namespace gp
