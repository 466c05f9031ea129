#include "ui/spin_field.h"

#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPainter>

#include "ui/accessible.h"
#include "ui/drawing.h"

namespace vellmar::ui {

namespace {

constexpr int kArrowWidth = 15;
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 100;

// The style's own arrows vanish at this size; these draw a small triangle.
class ArrowButton : public QToolButton {
public:
    ArrowButton(Qt::ArrowType arrow, QWidget* parent) : QToolButton(parent), arrow_(arrow) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QPalette& pal = palette();
        const bool down = isDown();
        p.fillRect(rect(), pal.color(QPalette::Button));
        DrawEdge(p, rect().adjusted(0, 0, -1, -1), pal.color(down ? QPalette::Dark : QPalette::Light),
                 pal.color(down ? QPalette::Light : QPalette::Shadow));

        const QColor ink = isEnabled() ? pal.color(QPalette::Active, QPalette::ButtonText)
                                       : pal.color(QPalette::Disabled, QPalette::ButtonText);
        DrawTip(p, ink, down);
    }

private:
    // The triangle row by row in device pixels, each row one pixel longer at
    // both ends than the one before: even 45-degree sides at any scale, and
    // centred on the button whether it is an odd or even number of device
    // pixels wide.
    void DrawTip(QPainter& p, const QColor& ink, bool down)
    {
        const DeviceBox box = OnDevice(p, rect());
        const QRect& d = box.rect;
        const int shift = down ? box.line : 0;
        const int even = 1 - d.width() % 2;
        const int cx = d.left() + d.width() / 2 + shift;
        const int cy = d.top() + d.height() / 2 + shift;
        const int half = std::max(1, std::min(d.width() / 4, d.height() / 3));
        const bool up = arrow_ == Qt::UpArrow;
        const int apex = up ? cy - half + half / 2 : cy - half / 2 + half;
        for (int i = 0; i <= half; ++i) {
            const int y = up ? apex + i : apex - i;
            FillDevice(p, QRect(cx - i - even, y, 2 * i + 1 + even, 1), ink);
        }
    }

    Qt::ArrowType arrow_;
};

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent)
{
    auto* b = new ArrowButton(arrow, parent);
    b->setFocusPolicy(Qt::NoFocus);
    // clicked fires on release over the button and on every repeat, never
    // on the press itself.
    b->setAutoRepeat(true);
    b->setAutoRepeatDelay(kRepeatDelayMs);
    b->setAutoRepeatInterval(kRepeatIntervalMs);
    b->setAutoRaise(false);
    return b;
}

}  // namespace

SpinFieldEdit::SpinFieldEdit(SpinEditModel& model, QWidget* parent)
    : QLineEdit(parent), model_(model)
{
    setFrame(false);
    // Every user edit reaches the model, which keeps or refuses it.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!model_.Edit(text.toStdU32String())) {
            QApplication::beep();
            setText(QString::fromStdU32String(model_.Text()));
        }
    });
}

std::size_t SpinFieldEdit::Room() const
{
    const std::size_t length = text().toStdU32String().size();
    const std::size_t selected = selectedText().toStdU32String().size();
    const std::size_t kept = length - std::min(length, selected);
    return model_.MaxLength() - std::min(model_.MaxLength(), kept);
}

void SpinFieldEdit::PasteClipboard()
{
    const std::u32string pasted = QApplication::clipboard()->text().toStdU32String();
    if (pasted.empty()) return;
    const std::size_t room = Room();
    if (room == 0) {
        QApplication::beep();
        return;
    }
    insert(QString::fromStdU32String(pasted.substr(0, room)));
}

void SpinFieldEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        model_.StepUp();
        return;
    case Qt::Key_Down:
        model_.StepDown();
        return;
    default: break;
    }
    if (event->matches(QKeySequence::Paste)) {
        PasteClipboard();
        return;
    }
    const std::u32string typed = event->text().toStdU32String();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & (Qt::AltModifier | Qt::MetaModifier);
    // A character with Alt or Meta is a menu's or the desktop's key, never
    // typing: refused like any other refused character, and left to the
    // window (and its menu bar). Ctrl with Alt is AltGr on Windows, which
    // does type.
    if (alt && !ctrl && !typed.empty() && typed.front() >= 32) {
        QApplication::beep();
        event->ignore();
        return;
    }
    // Shortcuts (Ctrl+X, Ctrl+Z, ...) are the editor's commands, not typing.
    const bool shortcut = ctrl != alt;
    if (!shortcut && typed.size() == 1) {
        const char32_t c = typed.front();
        if (!model_.Accepts(c) || (c >= 32 && Room() == 0)) {
            QApplication::beep();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void SpinFieldEdit::focusOutEvent(QFocusEvent* event)
{
    // Only moving to another control of the window counts as leaving; a menu
    // or another window taking the focus does not.
    const Qt::FocusReason r = event->reason();
    if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
        r == Qt::ShortcutFocusReason || r == Qt::OtherFocusReason)
        model_.Leave();
    QLineEdit::focusOutEvent(event);
}

void SpinFieldEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The menu's own paste would bypass the character limit. Qt names the
    // action only from 6.5 on; before, its text is the one way to know it,
    // made here by the same translation call the menu used.
    QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    for (QAction* action : menu->actions())
        if (!paste && action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) paste = action;
    if (paste) {
        disconnect(paste, nullptr, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, &SpinFieldEdit::PasteClipboard);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

SpinField::SpinField(int32_t minValue, int32_t maxValue, int32_t value, QWidget* parent,
                     Kind kind)
    : QWidget(parent), model_(minValue, maxValue, value)
{
    model_.SetDecimalSeparator(QLocale().decimalPoint().toStdU32String().front());
    up_ = MakeArrow(Qt::UpArrow, this);
    down_ = MakeArrow(Qt::DownArrow, this);
    if (kind == Kind::Editable) {
        edit_ = new SpinFieldEdit(model_, this);
        edit_->setFocusProxy(this);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_InputMethodEnabled);
        connect(edit_, &QLineEdit::cursorPositionChanged, this,
                [this](int, int position) { NotifyCaretMoved(this, position); });
        // The editor's selection is the field's (Ctrl+A heard as "selected").
        connect(edit_, &QLineEdit::selectionChanged, this, [this] {
            NotifySelectionChanged(this, edit_->selectionStart(), edit_->selectionEnd(), edit_->cursorPosition());
        });
    } else {
        setFocusPolicy(Qt::NoFocus);
    }
    ShowModelText();

    model_.OnTextChanged = [this] { ShowModelText(); };
    model_.OnChange = [this] { emit changed(); };
    connect(up_, &QToolButton::clicked, this, [this] { model_.StepUp(); });
    connect(down_, &QToolButton::clicked, this, [this] { model_.StepDown(); });
}

void SpinField::ShowModelText()
{
    const QString old = std::exchange(shown_, text());
    if (old != shown_) {
        NotifyTextChanged(this, old, shown_);
        NotifyValueChanged(this, BoundedValue());
    }
    if (!edit_) {
        update(TextRect());
        return;
    }
    const QString t = text();
    // Leave the editor alone when it already shows the text (the user's own
    // edit), so its cursor and undo history stay.
    if (edit_->text() != t) edit_->setText(t);
}

bool SpinField::Type(const QString& text)
{
    if (!edit_ || !isEnabled()) return false;
    return model_.Edit(text.toStdU32String());
}

void SpinField::Forward(QEvent* event)
{
    if (edit_) static_cast<QObject*>(edit_)->event(event);
}

void SpinField::keyPressEvent(QKeyEvent* event)
{
    if (!edit_) return QWidget::keyPressEvent(event);
    Forward(event);
}

void SpinField::keyReleaseEvent(QKeyEvent* event)
{
    if (!edit_) return QWidget::keyReleaseEvent(event);
    Forward(event);
}

void SpinField::focusInEvent(QFocusEvent* event)
{
    Forward(event);
    QWidget::focusInEvent(event);
}

void SpinField::focusOutEvent(QFocusEvent* event)
{
    Forward(event);
    QWidget::focusOutEvent(event);
}

void SpinField::inputMethodEvent(QInputMethodEvent* event)
{
    Forward(event);
}

QVariant SpinField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return edit_ ? edit_->inputMethodQuery(query) : QWidget::inputMethodQuery(query);
}

bool SpinField::event(QEvent* event)
{
    // The editor's own shortcuts (Ctrl+C, Ctrl+Z, ...) win over the window's.
    if (edit_ && event->type() == QEvent::ShortcutOverride) {
        Forward(event);
        if (event->isAccepted()) return true;
    }
    return QWidget::event(event);
}

QRect SpinField::TextRect() const
{
    return {2, 2, width() - kArrowWidth - 3, height() - 4};
}

void SpinField::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    const int arrows = kArrowWidth;
    if (edit_) edit_->setGeometry(TextRect());
    const int half = (h - 2) / 2;
    up_->setGeometry(w - arrows - 1, 1, arrows, half);
    down_->setGeometry(w - arrows - 1, 1 + half, arrows, h - 2 - half);
}

void SpinField::paintEvent(QPaintEvent*)
{
    // A flat single-line border around the text and the arrows, in the
    // frame shade that shows on the white or grey face and on the black
    // window alike.
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const QColor border = palette().color(QPalette::Active, QPalette::Dark);
    DrawEdge(p, rect(), border, border);
    if (!edit_) DrawFieldText(p, *this, TextRect().adjusted(1, 0, 0, 0), text());
}

}  // namespace vellmar::ui
