#ifndef VELLMAR_UI_DRAWING_H
#define VELLMAR_UI_DRAWING_H

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;
class QPalette;
class QWidget;

namespace vellmar::ui {

// A one-pixel three-dimensional edge along the inside of `box`.
void DrawEdge(QPainter& p, const QRect& box, const QColor& topLeft, const QColor& bottomRight);

// An etched, lowered frame: a dark outline with a light one a pixel right of
// and below it, both inside `area`.
void DrawEtchedFrame(QPainter& p, const QPalette& palette, const QRect& area);

// A field's one-line text, grey when the widget is disabled.
void DrawFieldText(QPainter& p, const QWidget& field, const QRect& box, const QString& text);

}  // namespace vellmar::ui

#endif
