#ifndef VELLMAR_UI_SPIN_FIELD_H
#define VELLMAR_UI_SPIN_FIELD_H

#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include "core/spin_edit.h"

namespace vellmar::ui {

// The text part of a spin field: QLineEdit's editing, with the model's typing
// filter and length limit in front of it.
class SpinFieldEdit : public QLineEdit {
    Q_OBJECT
public:
    SpinFieldEdit(SpinEditModel& model, QWidget* parent);

    // Paste the clipboard's text, cut to what fits (counted in characters).
    void PasteClipboard();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::size_t Room() const;
    SpinEditModel& model_;
};

// An integer spin field: a one-line text with an up and a down arrow button.
// All its rules are the model's; the widget only mirrors the model's text and
// forwards what the user does. A display-only field (the attribute boxes)
// has no editor: it draws the model's text itself.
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

    SpinEditModel& model() { return model_; }
    QString text() const { return QString::fromStdU32String(model_.Text()); }
    // The value the field stands for: its reading brought into its range, as
    // the level change takes a typed 15 for 10 (screen readers are told this
    // one, while the text stays as typed).
    int32_t BoundedValue() const { return model_.CheckValue(model_.Value()); }
    // The editor; nullptr for a display-only field.
    QLineEdit* edit() const { return edit_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }
    // Where the text stands within the field.
    QRect TextRect() const;
    // Replaces the text as typing it would, through the model's filter;
    // false if the model refuses it.
    bool Type(const QString& text);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    // The field's change event, raised inside the action that changed the text.
    void changed();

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
