/*
 * Defines the desktop hook as a no-op, leaving the given window untouched.
 */
#include "app/host.h"

namespace vellmar::app {

void AroundMainWindow(ui::TForm1&) {}

}  // namespace vellmar::app
