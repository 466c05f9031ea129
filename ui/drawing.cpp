#include "ui/drawing.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace vellmar::ui {

QImage KnockOutLowerLeft(const QImage& image)
{
    if (image.isNull()) return {};
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = argb.pixel(0, argb.height() - 1);
    for (int y = 0; y < argb.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
    }
    return argb;
}

void DrawEdge(QPainter& p, const QRect& box, const QColor& topLeft, const QColor& bottomRight)
{
    p.setPen(topLeft);
    p.drawLine(box.topLeft(), box.topRight());
    p.drawLine(box.topLeft(), box.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomRight());
}

void DrawEtchedFrame(QPainter& p, const QPalette& palette, const QRect& area)
{
    const QRect outline = area.adjusted(0, 0, -2, -2);
    p.setPen(palette.color(QPalette::Dark));
    p.drawRect(outline);
    p.setPen(palette.color(QPalette::Light));
    p.drawRect(outline.translated(1, 1));
}

void DrawFieldText(QPainter& p, const QWidget& field, const QRect& box, const QString& text)
{
    const QPalette::ColorGroup group = field.isEnabled() ? QPalette::Active : QPalette::Disabled;
    p.setPen(field.palette().color(group, QPalette::Text));
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

}  // namespace vellmar::ui
