/*
 * Reads the system colour afresh on each call, keeping no copy.
 */
#include "ui/platform/desktop_colour.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace vellmar::ui {

QColor DesktopColour()
{
#ifdef Q_OS_WIN
    const COLORREF c = GetSysColor(COLOR_BACKGROUND);
    // COLORREF holds red in its lowest byte, QRgb blue, so channels go singly.
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
#else
    return Qt::black;
#endif
}

}  // namespace vellmar::ui
