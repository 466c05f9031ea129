/*
 * Keeps a read-only value, announcing and repainting it only when it differs from the last.
 */
#include "ui/display_field.h"

#include <utility>

#include <QPainter>
#include <QStyleOptionFrame>

#include "ui/accessible.h"
#include "ui/drawing.h"

namespace vellmar::ui {

void DisplayField::setText(const QString& text)
{
    if (text == text_) return;
    // The new text is stored before the notice, so text() already agrees with it.
    const QString old = std::exchange(text_, text);
    NotifyTextChanged(this, old, text_);
    update();
}

void DisplayField::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &p, this);
    // Clears the frame plus two pixels each side: a 1-pixel frame insets text by 3.
    const int inset = frame.lineWidth + 2;
    DrawFieldText(p, *this, rect().adjusted(inset, 0, -inset, 0), text_);
}

}  // namespace vellmar::ui
