/*
 * Paints an etched frame with a caption set into its top edge, and a bevel that is the bare frame.
 */
#include "ui/group_box.h"

#include <QPainter>

#include "ui/drawing.h"

namespace vellmar::ui {

void GroupBox::setTitle(const QString& title)
{
    if (title == title_) return;
    title_ = title;
    // Qt's group box tells screen readers of its new name.
    QGroupBox::setTitle(title.trimmed());
    update();
}

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    // Starts half a text height down, so a 16-pixel-high caption is centred on the frame's top
    // line at 8.
    DrawEtchedFrame(p, palette(), rect().adjusted(0, fm.height() / 2, 0, 0));
    if (title_.isEmpty()) return;
    const QRect caption(8, 0, fm.horizontalAdvance(title_), fm.height());
    // Blanks the frame line behind the caption.
    p.fillRect(caption, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title_);
}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawEtchedFrame(p, palette(), rect());
}

}  // namespace vellmar::ui
