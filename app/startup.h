#ifndef VELLMAR_APP_STARTUP_H
#define VELLMAR_APP_STARTUP_H

class QApplication;

namespace vellmar::app {

// Sets the application up, creates the main window (which shows itself and
// runs its activation) and the hidden About window, and runs the event loop
// until the main window closes. Returns the process's exit code.
int Run(QApplication& app);

}  // namespace vellmar::app

#endif
