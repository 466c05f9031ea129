#include "ui/drawing.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace vellmar::ui {

// The edges are one-pixel filled rectangles rather than stroked lines: the
// same pixels, for a fraction of a stroke's set-up, which the first frame
// pays a few hundred times.
void DrawEdge(QPainter& p, const QRect& box, const QColor& topLeft, const QColor& bottomRight)
{
    p.fillRect(box.left(), box.top(), box.width(), 1, topLeft);
    p.fillRect(box.left(), box.top(), 1, box.height(), topLeft);
    p.fillRect(box.left(), box.bottom(), box.width(), 1, bottomRight);
    p.fillRect(box.right(), box.top(), 1, box.height(), bottomRight);
}

void DrawEtchedFrame(QPainter& p, const QPalette& palette, const QRect& area)
{
    const QRect outline = area.adjusted(0, 0, -1, -1);
    const QColor dark = palette.color(QPalette::Dark);
    DrawEdge(p, outline, dark, dark);
    const QColor light = palette.color(QPalette::Light);
    DrawEdge(p, outline.translated(1, 1), light, light);
}

void DrawFieldText(QPainter& p, const QWidget& field, const QRect& box, const QString& text)
{
    const QPalette::ColorGroup group = field.isEnabled() ? QPalette::Active : QPalette::Disabled;
    p.setPen(field.palette().color(group, QPalette::Text));
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

}  // namespace vellmar::ui
