#include "ui/hero_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace vellmar::ui {

namespace {
constexpr int kEdge = 2;
constexpr int kFace = 34;
}  // namespace

HeroButton::HeroButton(const QImage& portrait, QWidget* parent)
    : QAbstractButton(parent), portrait_(KnockOutLowerLeft(portrait))
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
}

QPixmap HeroButton::KnockOutLowerLeft(const QImage& image)
{
    if (image.isNull()) return {};
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = argb.pixel(0, argb.height() - 1);
    for (int y = 0; y < argb.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(argb);
}

void HeroButton::mousePressEvent(QMouseEvent* event)
{
    // Only the left button presses a hero button.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void HeroButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    const QRect r = rect();
    const bool sunken = isDown() || isChecked();
    p.fillRect(r, pal.color(QPalette::Button));

    // Two-pixel three-dimensional edge: light on the top-left for a raised
    // button, dark there for a sunken one.
    const QColor outerTopLeft = sunken ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
    const QColor outerBottomRight = sunken ? pal.color(QPalette::Light) : pal.color(QPalette::Shadow);
    const QColor innerTopLeft = sunken ? pal.color(QPalette::Shadow) : pal.color(QPalette::Midlight);
    const QColor innerBottomRight = sunken ? pal.color(QPalette::Midlight) : pal.color(QPalette::Dark);
    const auto frame = [&](QRect box, const QColor& topLeft, const QColor& bottomRight) {
        p.setPen(topLeft);
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
    };
    frame(r, outerTopLeft, outerBottomRight);
    frame(r.adjusted(1, 1, -1, -1), innerTopLeft, innerBottomRight);

    // Centred on the face; a 35-pixel side starts at the face's edge and
    // overhangs by its extra pixel.
    const int x = kEdge + std::max(0, (kFace - portrait_.width()) / 2) + (sunken ? 1 : 0);
    const int y = kEdge + std::max(0, (kFace - portrait_.height()) / 2) + (sunken ? 1 : 0);
    p.drawPixmap(x, y, portrait_);
}

}  // namespace vellmar::ui
