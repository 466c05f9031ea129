#include "ui/painting/drawing.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "ui/painting/scaled_picture.h"

namespace vellmar::ui {

namespace {

// A device that maps the design one to one, up to a whole-pixel offset: the
// plain 1x screen, where the integer paths below draw exactly what they
// always did.
bool OneToOne(const QTransform& m)
{
    return m.type() <= QTransform::TxTranslate && m.dx() == std::floor(m.dx()) &&
           m.dy() == std::floor(m.dy());
}

int Snap(qreal deviceCoordinate)
{
    return static_cast<int>(std::floor(deviceCoordinate + 0.5));
}

// A ring `line` device pixels wide along the inside of `device`; the bottom
// and right sides are drawn last, over the corners.
void Ring(QPainter& p, const QRect& device, int line, const QColor& topLeft, const QColor& bottomRight)
{
    const QRect& d = device;
    FillDevice(p, QRect(d.left(), d.top(), d.width(), line), topLeft);
    FillDevice(p, QRect(d.left(), d.top(), line, d.height()), topLeft);
    FillDevice(p, QRect(d.left(), d.bottom() + 1 - line, d.width(), line), bottomRight);
    FillDevice(p, QRect(d.right() + 1 - line, d.top(), line, d.height()), bottomRight);
}

}  // namespace

DeviceBox OnDevice(const QPainter& p, const QRect& box)
{
    const QTransform m = p.deviceTransform();
    if (OneToOne(m)) return {box.translated(static_cast<int>(m.dx()), static_cast<int>(m.dy())), 1};
    const QPointF topLeft = m.map(QPointF(box.topLeft()));
    const QPointF bottomRight = m.map(QPointF(box.right() + 1, box.bottom() + 1));
    const int left = Snap(topLeft.x());
    const int top = Snap(topLeft.y());
    const QRect rect(left, top, Snap(bottomRight.x()) - left, Snap(bottomRight.y()) - top);
    // Whole device pixels, and never wider than the line's share of the
    // layout: at 1.5x a 1.5-pixel line is drawn 1 pixel wide, not 2, which
    // would run into what lies beside it.
    const qreal scale = std::min(std::abs(m.m11()), std::abs(m.m22()));
    return {rect, std::max(1, static_cast<int>(std::floor(scale + 1e-9)))};
}

void FillDevice(QPainter& p, const QRect& device, const QColor& color)
{
    if (device.isEmpty()) return;
    const QTransform m = p.deviceTransform();
    if (OneToOne(m)) {
        p.fillRect(device.translated(-static_cast<int>(m.dx()), -static_cast<int>(m.dy())), color);
        return;
    }
    p.fillRect(m.inverted().mapRect(QRectF(device)), color);
}

// The edges are filled rectangles rather than stroked lines: the same
// pixels, for a fraction of a stroke's set-up, which the first frame pays a
// few hundred times.
void DrawEdge(QPainter& p, const QRect& box, const QColor& topLeft, const QColor& bottomRight)
{
    const DeviceBox d = OnDevice(p, box);
    Ring(p, d.rect, d.line, topLeft, bottomRight);
}

void DrawBevel(QPainter& p, const QPalette& palette, const QRect& box, bool sunken)
{
    const auto c = [&](QPalette::ColorRole role) { return palette.color(role); };
    // Light on the top-left when raised, dark there when sunken.
    const QColor outerTopLeft = sunken ? c(QPalette::Dark) : c(QPalette::Light);
    const QColor outerBottomRight = sunken ? c(QPalette::Light) : c(QPalette::Shadow);
    const QColor innerTopLeft = sunken ? c(QPalette::Shadow) : c(QPalette::Midlight);
    const QColor innerBottomRight = sunken ? c(QPalette::Midlight) : c(QPalette::Dark);
    const DeviceBox d = OnDevice(p, box);
    const int n = d.line;
    Ring(p, d.rect, n, outerTopLeft, outerBottomRight);
    Ring(p, d.rect.adjusted(n, n, -n, -n), n, innerTopLeft, innerBottomRight);
}

void DrawEtchedFrame(QPainter& p, const QPalette& palette, const QRect& area)
{
    const DeviceBox d = OnDevice(p, area);
    const int n = d.line;
    const QColor dark = palette.color(QPalette::Dark);
    Ring(p, d.rect.adjusted(0, 0, -n, -n), n, dark, dark);
    const QColor light = palette.color(QPalette::Light);
    Ring(p, d.rect.adjusted(n, n, 0, 0), n, light, light);
}

void DrawFieldText(QPainter& p, const QWidget& field, const QRect& box, const QString& text)
{
    const QPalette::ColorGroup group = field.isEnabled() ? QPalette::Active : QPalette::Disabled;
    p.setPen(field.palette().color(group, QPalette::Text));
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

void DrawPicture(QPainter& p, const QPoint& at, const ScaledPicture& picture)
{
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1;
    const QPixmap& pixmap = picture.At(ratio);
    const QTransform m = p.deviceTransform();
    if (OneToOne(m)) {
        p.drawPixmap(at, pixmap);
        return;
    }
    const QPointF device = m.map(QPointF(at));
    p.drawPixmap(m.inverted().map(QPointF(Snap(device.x()), Snap(device.y()))), pixmap);
}

}  // namespace vellmar::ui
