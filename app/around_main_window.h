#ifndef VELLMAR_APP_AROUND_MAIN_WINDOW_H
#define VELLMAR_APP_AROUND_MAIN_WINDOW_H

namespace vellmar::ui {
class TForm1;
}

namespace vellmar::app {

// What each target adds around the main window, before it is shown. The
// desktop adds nothing. The browser page gets its text copy of the window
// for screen readers, its window area sized to the window, and word when
// the program has ended (File > Exit), since the tab stays open.
// One definition per target: around_main_window_desktop.cpp (Linux,
// Windows, macOS) and around_main_window_web.cpp.
void AroundMainWindow(ui::TForm1& window);

}  // namespace vellmar::app

#endif
