#ifndef VELLMAR_UI_PLATFORM_DESKTOP_COLOUR_H
#define VELLMAR_UI_PLATFORM_DESKTOP_COLOUR_H

#include <QColor>

namespace vellmar::ui {

// The user's desktop background colour where the desktop publishes one (the
// Windows system colour); elsewhere black, the default desktop colour of
// current Windows, on which every colour of the About window reads well.
QColor DesktopColour();

}  // namespace vellmar::ui

#endif
