#include "ui/widgets/picture_box.h"

#include <algorithm>

#include <QEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "core/display.h"
#include "ui/painting/drawing.h"
#include "ui/widgets/accessible_events.h"

namespace vellmar::ui {

PictureBox::PictureBox(const ScaledPicture& picture, QWidget* parent)
    : QLabel(parent), picture_(picture)
{
    // What Qt's label tells screen readers: a picture of this size.
    setPixmap(picture_.Standard());
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetHint(const QString& text)
{
    if (text == hint_) return;
    hint_ = text;
    QString lines = text;
    lines.replace(QLatin1Char(kHintLineBreak), QLatin1Char('\n'));
    setToolTip(lines);
}

bool PictureBox::HasClickAction() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    DrawPicture(p, QPoint(0, 0), picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // One click per press and release inside; the second press of a double
    // click arrives as a double-click event, which is not a click of its own.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click opens the document once, not twice.
    event->accept();
}

PictureStack::PictureStack(const QList<PictureBox*>& pictures)
    : QObject(pictures.value(0) ? pictures.value(0)->parentWidget() : nullptr), pictures_(pictures)
{
    for (PictureBox* picture : pictures_) picture->installEventFilter(this);
    shown_ = Shown();
}

bool PictureStack::Holds(const QObject* picture) const
{
    return std::find(pictures_.cbegin(), pictures_.cend(), picture) != pictures_.cend();
}

PictureBox* PictureStack::Shown() const
{
    for (auto it = pictures_.crbegin(); it != pictures_.crend(); ++it)
        if (!(*it)->isHidden()) return *it;
    return nullptr;
}

bool PictureStack::eventFilter(QObject* watched, QEvent* event)
{
    // Another picture on top: the stack's picture has a new name and
    // description (of which a reader reads afresh what it is told changed).
    const QEvent::Type type = event->type();
    if ((type == QEvent::ShowToParent || type == QEvent::HideToParent) && Shown() != shown_) {
        shown_ = Shown();
        NotifyNameChanged(this);
        NotifyDescriptionChanged(this);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vellmar::ui
