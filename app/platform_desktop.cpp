/*
 * Supplies an empty hook on the desktop, so the window stays as built.
 */
#include "app/platform.h"

namespace vellmar::app {

void AroundMainWindow(ui::TForm1&) {}

}  // namespace vellmar::app
