#include "ui/widgets/display_field.h"

#include <utility>

#include <QPainter>

#include "ui/painting/drawing.h"
#include "ui/widgets/accessible_events.h"

namespace vellmar::ui {

void DisplayField::setText(const QString& text)
{
    if (text == text_) return;
    const QString old = std::exchange(text_, text);
    NotifyTextChanged(this, old, text_);
    update();
}

void DisplayField::paintEvent(QPaintEvent*)
{
    // The sunken client edge of a field over the whole rectangle, in the
    // colours of an enabled one: a disabled field keeps its edge.
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    QPalette edge = palette();
    edge.setCurrentColorGroup(QPalette::Active);
    DrawBevel(p, edge, rect(), true);
    DrawFieldText(p, *this, TextRect(), text_);
}

QRect DisplayField::TextRect() const
{
    constexpr int kInset = 3;  // the edge and a pixel of margin, where the text always stood
    return rect().adjusted(kInset, 0, -kInset, 0);
}

QRect ValueLabel::TextRect() const
{
    return {contentsRect().topLeft(), QSize(contentsRect().width(), fontMetrics().height())};
}

}  // namespace vellmar::ui
