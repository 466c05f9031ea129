#ifndef VELLMAR_UI_PAINTING_DRAWING_H
#define VELLMAR_UI_PAINTING_DRAWING_H

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;
class QPalette;
class QPixmap;
class QWidget;

// Hand-drawn rather than the style's: Qt's own bevels and etched frames
// differ from these at 2x (line widths, corners), which the look must keep.
namespace vellmar::ui {

class ScaledPicture;

// Where a box of the design falls on the painter's device, in whole device
// pixels, and how many device pixels wide a one-pixel line is drawn there.
// At fractional scales (1.5x) every edge snaps to the nearest device pixel
// and every line gets the same width, so frames stay even.
struct DeviceBox {
    QRect rect;
    int line = 1;
};
DeviceBox OnDevice(const QPainter& p, const QRect& box);

// Fills a rectangle given in device pixels.
void FillDevice(QPainter& p, const QRect& device, const QColor& color);

// A one-pixel three-dimensional edge along the inside of `box`.
void DrawEdge(QPainter& p, const QRect& box, const QColor& topLeft, const QColor& bottomRight);

// A two-pixel three-dimensional edge along the inside of `box`: raised, or
// sunken as a pressed button or a field's client edge. Colours from the
// palette's current group.
void DrawBevel(QPainter& p, const QPalette& palette, const QRect& box, bool sunken);

// An etched, lowered frame: a dark outline with a light one a pixel right of
// and below it, both inside `area`.
void DrawEtchedFrame(QPainter& p, const QPalette& palette, const QRect& area);

// A field's one-line text, grey when the widget is disabled.
void DrawFieldText(QPainter& p, const QWidget& field, const QRect& box, const QString& text);

// A picture with its top-left corner at `at`, in the rendering that suits the
// device and on whole device pixels.
void DrawPicture(QPainter& p, const QPoint& at, const ScaledPicture& picture);

}  // namespace vellmar::ui

#endif
