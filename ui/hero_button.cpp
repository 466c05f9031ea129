#include "ui/hero_button.h"

#include "ui/drawing.h"

#include <QMouseEvent>
#include <QPainter>

namespace vellmar::ui {

namespace {
constexpr int kEdge = 2;
constexpr int kFace = 34;
}  // namespace

HeroButton::HeroButton(const QImage& portrait, QWidget* parent)
    : QAbstractButton(parent), portrait_(QPixmap::fromImage(portrait))
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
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
    DrawEdge(p, r, outerTopLeft, outerBottomRight);
    DrawEdge(p, r.adjusted(1, 1, -1, -1), innerTopLeft, innerBottomRight);

    // Centred on the face; a 35-pixel side starts at the face's edge and
    // overhangs by its extra pixel.
    const int x = kEdge + std::max(0, (kFace - portrait_.width()) / 2) + (sunken ? 1 : 0);
    const int y = kEdge + std::max(0, (kFace - portrait_.height()) / 2) + (sunken ? 1 : 0);
    p.drawPixmap(x, y, portrait_);
}

}  // namespace vellmar::ui
