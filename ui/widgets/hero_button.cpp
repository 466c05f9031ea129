#include "ui/widgets/hero_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/painting/drawing.h"

namespace vellmar::ui {

namespace {
constexpr int kEdge = 2;
constexpr int kFace = HeroButton::kSide - 2 * kEdge;
}  // namespace

HeroButton::HeroButton(const ScaledPicture& portrait, QWidget* parent)
    : QRadioButton(parent), portrait_(portrait)
{
    // The grid's button group makes the choice exclusive.
    setAutoExclusive(false);
    setFocusPolicy(Qt::NoFocus);
}

void HeroButton::mousePressEvent(QMouseEvent* event)
{
    // Only the left button presses a hero button.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QRadioButton::mousePressEvent(event);
}

void HeroButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    const QRect r = rect();
    const bool sunken = isDown() || isChecked();
    p.fillRect(r, pal.color(QPalette::Button));
    DrawBevel(p, pal, r, sunken);

    // Centred on the face; a 35-pixel side starts at the face's edge and
    // overhangs by its extra pixel.
    const QSize size = portrait_.Size();
    const int x = kEdge + std::max(0, (kFace - size.width()) / 2) + (sunken ? 1 : 0);
    const int y = kEdge + std::max(0, (kFace - size.height()) / 2) + (sunken ? 1 : 0);
    DrawPicture(p, QPoint(x, y), portrait_);
}

}  // namespace vellmar::ui
