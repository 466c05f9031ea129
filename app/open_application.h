#ifndef VELLMAR_APP_OPEN_APPLICATION_H
#define VELLMAR_APP_OPEN_APPLICATION_H

#include <memory>

class QApplication;

namespace vellmar::app {

// The application object, made from main's arguments but given only the
// program's name: the program takes no command line, so none of Qt's own
// options (-reverse, -style, -platform, ...) acts, while the environment's
// settings (QT_QPA_PLATFORM, QT_SCALE_FACTOR, ...) still do. On a desktop
// with an X server (DISPLAY) it runs on X11, also under Wayland: the windows
// place themselves, which a Wayland client cannot. Where no display can be
// opened it writes one line saying so on standard error and ends the process
// with exit code 1, instead of Qt's abort; on Windows Qt's own report stands.
std::unique_ptr<QApplication> OpenApplication(int argc, char** argv);

}  // namespace vellmar::app

#endif
