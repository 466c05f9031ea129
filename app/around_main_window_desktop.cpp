/*
 * Gives desktop targets the hook that Run calls before showing the window; it changes nothing.
 */
#include "app/around_main_window.h"

namespace vellmar::app {

void AroundMainWindow(ui::TForm1&) {}

}  // namespace vellmar::app
