#include "ui/widgets/notice.h"

namespace vellmar::ui {

Notice::Notice(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    hide();
}

void Notice::Say(const QString& message)
{
    // Named while hidden: a reader learns the new name before the object
    // shows, and reads it as it presents the object.
    hide();
    setAccessibleName(message);
    show();
}

}  // namespace vellmar::ui
