#ifndef VELLMAR_UI_ACCESSIBILITY_SPOKEN_CAPTION_H
#define VELLMAR_UI_ACCESSIBILITY_SPOKEN_CAPTION_H

#include <QString>

namespace vellmar::ui {

// A caption as a voice reads it: without the colon that ends it on screen,
// which a reader would speak.
inline QString SpokenCaption(const QString& caption)
{
    QString name = caption.trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name.trimmed();
}

}  // namespace vellmar::ui

#endif
