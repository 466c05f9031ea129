#include "ui/widgets/spin_field.h"

#include <utility>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>

#include "ui/painting/drawing.h"
#include "ui/widgets/accessible_events.h"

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

// Qt counts a text's positions in UTF-16 units, the model in characters.
std::size_t CharsBefore(const QString& text, int position)
{
    return static_cast<std::size_t>(QStringView(text).left(position).toUcs4().size());
}

int Utf16Before(const QString& text, std::size_t chars)
{
    return static_cast<int>(QString::fromStdU32String(text.toStdU32String().substr(0, chars)).size());
}

}  // namespace

// The editor's validator: the model's judgement of every change.
class SpinFieldGate final : public QValidator {
public:
    explicit SpinFieldGate(SpinFieldEdit* edit) : QValidator(edit), edit_(edit) {}
    State validate(QString& input, int& pos) const override { return edit_->Judge(input, pos); }

private:
    SpinFieldEdit* edit_;
};

// Where the changes made while it lives come from.
class SpinFieldEdit::Origin {
public:
    Origin(SpinFieldEdit& edit, EditSource source)
        : edit_(edit), before_(std::exchange(edit.source_, std::move(source)))
    {
    }
    ~Origin() { edit_.source_ = std::move(before_); }
    Origin(const Origin&) = delete;
    Origin& operator=(const Origin&) = delete;

private:
    SpinFieldEdit& edit_;
    EditSource before_;
};

SpinFieldEdit::SpinFieldEdit(SpinEditModel& model, QWidget* parent)
    : QLineEdit(parent), model_(model)
{
    setFrame(false);
    setValidator(new SpinFieldGate(this));
    // Raised for a refused change, before the editor takes it back.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (verdict_.beep) Refuse();
    });
    connect(this, &QLineEdit::textChanged, this, &SpinFieldEdit::Keep);
    connect(this, &QLineEdit::cursorPositionChanged, this, &SpinFieldEdit::FollowCaret);
    connect(this, &QLineEdit::selectionChanged, this, &SpinFieldEdit::FollowCaret);
}

QValidator::State SpinFieldEdit::Judge(QString& proposed, int& caret) const
{
    const std::u32string text = proposed.toStdU32String();
    verdict_ = model_.Judge(source_, text, CharsBefore(proposed, caret));
    if (!verdict_.accepted) return QValidator::Invalid;
    if (verdict_.text != text) {
        // A paste cut to fit; the editor puts this in its place.
        proposed = QString::fromStdU32String(verdict_.text);
        caret = Utf16Before(proposed, verdict_.caret);
    }
    return QValidator::Acceptable;
}

void SpinFieldEdit::Keep(const QString& text)
{
    const std::u32string kept = text.toStdU32String();
    if (kept == model_.Text()) return;  // the model's own text, mirrored
    if (verdict_.accepted && verdict_.text == kept) {
        model_.Edit(kept, CharsBefore(text, cursorPosition()));
        FollowCaret();
        return;
    }
    // Qt keeps the result of undo and redo even when its validator refuses
    // it. What undo brings back was judged once already, so this should not
    // happen; if it does, the model's text stands.
    Refuse();
    setText(QString::fromStdU32String(model_.Text()));
}

void SpinFieldEdit::FollowCaret()
{
    // Within a change the editor moves its caret over text not yet judged;
    // the model follows once the change is settled.
    const QString shown = text();
    if (shown.toStdU32String() != model_.Text()) return;
    const int caret = cursorPosition();
    int anchor = caret;
    if (hasSelectedText()) anchor = selectionStart() == caret ? selectionEnd() : selectionStart();
    model_.Select(CharsBefore(shown, anchor), CharsBefore(shown, caret));
}

void SpinFieldEdit::Refuse()
{
    QApplication::beep();
    emit refused();
}

bool SpinFieldEdit::TypeText(const QString& text)
{
    const std::u32string before = this->text().toStdU32String();
    const std::u32string after = text.toStdU32String();
    if (before == after) return true;
    // What both begin and end with stays; the stretch between is typed.
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const std::u32string typed = after.substr(head, after.size() - head - tail);
    const QString shown = this->text();
    const int start = Utf16Before(shown, head);
    const int end = Utf16Before(shown, before.size() - tail);
    const Origin origin(*this, {EditSource::Kind::Commit, typed});
    setSelection(start, end - start);
    insert(QString::fromStdU32String(typed));
    return this->text() == text;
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
    const std::u32string typed = event->text().toStdU32String();
    const Qt::KeyboardModifiers mods = event->modifiers();
    switch (model_.Key(typed, mods.testFlag(Qt::ControlModifier),
                       mods.testAnyFlags(Qt::AltModifier | Qt::MetaModifier))) {
    case KeyVerdict::Window:
        Refuse();
        event->ignore();  // to the window and its menu bar
        return;
    case KeyVerdict::Refused: Refuse(); return;
    case KeyVerdict::Editor: break;
    }
    const Origin origin(*this, {EditSource::Kind::Key, typed});
    QLineEdit::keyPressEvent(event);
}

void SpinFieldEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    const bool composing = commit.isEmpty() && event->replacementLength() == 0;
    const Origin origin(*this, composing ? EditSource{EditSource::Kind::Preedit, {}}
                                         : EditSource{EditSource::Kind::Commit, commit.toStdU32String()});
    QLineEdit::inputMethodEvent(event);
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
        connect(edit_, &SpinFieldEdit::refused, this, &SpinField::refused);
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
    return edit_->TypeText(text);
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
