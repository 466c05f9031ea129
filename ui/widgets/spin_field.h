#ifndef VELLMAR_UI_WIDGETS_SPIN_FIELD_H
#define VELLMAR_UI_WIDGETS_SPIN_FIELD_H

#include <QLineEdit>
#include <QToolButton>
#include <QValidator>
#include <QWidget>

#include "core/spin_edit.h"

namespace vellmar::ui {

class SpinFieldGate;

// The text part of a spin field: Qt's line editor, whose every change of the
// text the model judges. Its validator is the one gate: whatever path makes
// the change (keys, an input method, the clipboard, the X11 selection, a
// drop, the context menu, cut, undo and redo), the editor asks it before
// keeping the change, and it answers what the model answers, refusing the
// change whole or cutting a paste to fit. All the editor adds is where a
// change comes from, which only key presses and input-method events can
// tell: typing arrives through them and nothing else.
class SpinFieldEdit : public QLineEdit {
    Q_OBJECT
public:
    SpinFieldEdit(SpinEditModel& model, QWidget* parent);

    // Replaces the whole text as typing the new characters would; false if
    // the model refuses them.
    bool TypeText(const QString& text);

signals:
    // Input was refused, with a beep.
    void refused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class SpinFieldGate;
    class Origin;
    QValidator::State Judge(QString& proposed, int& caret) const;
    void Keep(const QString& text);
    void FollowCaret();
    void Refuse();

    SpinEditModel& model_;
    EditSource source_;             // where the change being made comes from
    mutable EditVerdict verdict_;   // the model's answer to the last proposal
};

// An integer spin field: a one-line text with an up and a down arrow button.
// Its model (SpinEditModel) judges every edit, through the editor's
// validator gate, and takes every step of the arrows; the widget mirrors the
// model's text and hands it what the user does. A display-only field (the
// attribute boxes) has no editor: it draws the model's text itself.
//
// The field, not its editor, holds the keyboard focus and passes the keys on
// to the editor, as Qt's own spin box does: a screen reader then finds one
// focused control, the spin button, whose text and value events are its own.
class SpinField : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Editable, DisplayOnly };
    SpinField(int32_t minValue, int32_t maxValue, int32_t value, QWidget* parent,
              Kind kind = Kind::Editable);

    SpinEditModel& Model() { return model_; }
    QString text() const { return QString::fromStdU32String(model_.Text()); }
    // The value the field stands for: its reading brought into its range, as
    // the level change takes a typed 15 for 10 (screen readers are told this
    // one, while the text stays as typed).
    int32_t BoundedValue() const { return model_.CheckValue(model_.Value()); }
    // The editor; nullptr for a display-only field.
    QLineEdit* Edit() const { return edit_; }
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }
    // Where the text stands within the field.
    QRect TextRect() const;
    // Replaces the text as typing the new characters would (an assistive
    // technology's edit); false if the model refuses them.
    bool Type(const QString& text);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    // The field's change event, raised inside the action that changed the text.
    void changed();
    // Input was refused, with a beep.
    void refused();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ShowModelText();
    // Hands an event the field received to its editor.
    void Forward(QEvent* event);

    SpinEditModel model_;
    QString shown_;  // the text screen readers were last told of
    SpinFieldEdit* edit_ = nullptr;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace vellmar::ui

#endif
