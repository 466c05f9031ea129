#ifndef VELLMAR_UI_FORMS_DESIGN_H
#define VELLMAR_UI_FORMS_DESIGN_H

#include <QColor>
#include <QFont>
#include <QString>

#include "core/version.h"

class QWidget;

namespace vellmar::ui {

// The program's title, as taskbars show it; the main window's caption differs.
inline const QString kApplicationTitle = QString::fromUtf8(kProductName);
inline const QString kMainCaption = QStringLiteral("Vellmar Heroes v.") + QLatin1String(kShownVersion);

// The windows were laid out for "MS Sans Serif" at 96 dpi. Where that face
// is missing, a metric-close one stands in.
inline const QString kDesignFace = QStringLiteral("MS Sans Serif");
// Sets the application up for the windows, once, before the first is made:
// puts the stand-in face in place, makes the design font the application's
// default, and installs the accessible forms of the controls and the
// application style. Needs the application object.
void InstallApplicationStyle();

// A design font by its character height in pixels (11 px is 8 points).
QFont DesignFont(int pixels, bool bold = false, bool underline = false);

// The text styles of the main window.
enum class TextStyle { Group, Caption, SmallValue, LargeValue, Field };
QFont FontOf(TextStyle style);
QColor ColorOf(TextStyle style);

// The grey of a disabled field's text. The toolkit's own disabled grey
// (190 on a 239 face, 1.6:1) cannot be read; this one, a little darker than
// the 109 of Windows, reads at 5:1 on the toolkit's 239 face, which 109 only
// just reaches (4.5:1) on a 240 one.
inline const QColor kDisabledText{102, 102, 102};
// Gives a disabled control that grey for its text.
void UseLegibleDisabledText(QWidget* control);

}  // namespace vellmar::ui

#endif
