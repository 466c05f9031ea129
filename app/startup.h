#ifndef VELLMAR_APP_STARTUP_H
#define VELLMAR_APP_STARTUP_H

#include "ui/platform/documents.h"

class QApplication;

namespace vellmar::app {

// The folder the install puts armor.html in, found from the program's own
// folder: the data folder beside it on Linux, the program's folder itself on
// Windows, the bundle's resources on macOS. Empty where the program's folder
// cannot be known.
ui::Folder ProgramDataFolder();

// Sets the application up (the windows' data folder included), creates and
// shows the main window (its first show runs the activation), creates the
// About window that stays hidden, and runs the event loop until the main
// window closes. Returns the process's exit code.
int Run(QApplication& app);

}  // namespace vellmar::app

#endif
