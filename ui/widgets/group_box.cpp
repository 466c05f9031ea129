/*
 * Paints an etched frame by hand, with a caption over its top edge for GroupBox and none for
 * Bevel. title_ keeps its blanks for painting while Qt's own title is trimmed. NameRect must
 * measure as paintEvent does.
 */
#include "ui/widgets/group_box.h"

#include <QPainter>

#include "ui/painting/drawing.h"

namespace vellmar::ui {

namespace {

// The caption stands on the top edge, this far in.
constexpr int kCaptionIndent = 8;

}  // namespace

void GroupBox::setTitle(const QString& title)
{
    if (title == title_) return;
    title_ = title;
    // Qt's group box tells screen readers of its new name.
    QGroupBox::setTitle(title.trimmed());
    update();
}

QRect GroupBox::NameRect() const
{
    const QFontMetrics fm(font());
    qsizetype leading = 0;
    while (leading < title_.size() && title_.at(leading).isSpace()) ++leading;
    const QString name = title_.trimmed();
    return {kCaptionIndent + fm.horizontalAdvance(title_.left(leading)), 0, fm.horizontalAdvance(name), fm.height()};
}

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    // With a font height of 16 the frame starts at 8, so its top edge runs behind the caption's
    // middle.
    DrawEtchedFrame(p, palette(), rect().adjusted(0, fm.height() / 2, 0, 0));
    if (title_.isEmpty()) return;
    const QRect caption(kCaptionIndent, 0, fm.horizontalAdvance(title_), fm.height());
    // Wipes the edge behind caption and blanks, so it comes after the frame and before the text.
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
