#ifndef VELLMAR_UI_DESIGN_H
#define VELLMAR_UI_DESIGN_H

#include <QColor>
#include <QFont>
#include <QString>

namespace vellmar::ui {

// The program's title, as taskbars show it; the main window's caption differs.
inline const QString kApplicationTitle = QStringLiteral("Vellmar's heroes");
inline const QString kMainCaption = QStringLiteral("Vellmar Heroes v.1.18a");

// The windows were laid out for "MS Sans Serif" at 96 dpi. Where that face
// is missing, a metric-close one stands in.
inline const QString kDesignFace = QStringLiteral("MS Sans Serif");
// Puts the stand-in in place and makes the design font the application's
// default. Needs the application object.
void InstallDesignFonts();

// A design font by its character height in pixels (11 px is 8 points).
QFont DesignFont(int pixels, bool bold = false, bool underline = false);

// The text styles of the main window.
enum class TextStyle { Group, Caption, SmallValue, LargeValue, Field };
QFont FontOf(TextStyle style);
QColor ColorOf(TextStyle style);

}  // namespace vellmar::ui

#endif
