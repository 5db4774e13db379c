#pragma once
// Where the user asked to save a file, checked before anything is written.
#include <QString>

namespace gp {

enum class SaveTarget {
    NewFile,         // nothing there yet, in a folder that takes new files
    File,            // a file that may be replaced
    ReadOnlyFile,
    Folder,
    Device,
    Pipe,
    Socket,
    Other,           // anything else that is not a plain file
    NameTooLong,     // longer than the file system takes
    NoFolder,        // the folder it would go in is not there
    ReadOnlyFolder,  // the folder takes no new files
};

// What is under the name, following links; nothing there is a new file.
// A file counts as read-only when the user may not write it, or when no
// one may (also for the administrator, who may write anything).
SaveTarget CheckSaveTarget(const QString& path);

// Why the target cannot take a file, naming it and what it is; "" for a
// new file and a file that may be replaced.
QString RefusalFor(const QString& path, SaveTarget target);

// Shows the file box (starting on suggested, with suffix added to a name
// typed without one) until it gives a name that may be written. A target
// that cannot take the file is refused with a message naming it, and the
// box shows again; a file there is replaced only when the user says so,
// else the box shows again. The path to write, or "" when the user
// cancelled the box.
QString ChooseSaveFile(const QString& title, const QString& suggested, const QString& suffix);

} // namespace gp
