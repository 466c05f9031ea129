/*
 * Emits clicked() for a left release inside the label; a press dragged off it emits nothing.
 */
#include "ui/widgets/click_label.h"

#include <QMouseEvent>

namespace vellmar::ui {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

}  // namespace vellmar::ui
