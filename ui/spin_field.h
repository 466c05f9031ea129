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
class SpinField : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Editable, DisplayOnly };
    SpinField(int32_t minValue, int32_t maxValue, int32_t value, QWidget* parent,
              Kind kind = Kind::Editable);

    SpinEditModel& model() { return model_; }
    QString text() const { return QString::fromStdU32String(model_.Text()); }
    // The editor; nullptr for a display-only field.
    QLineEdit* edit() const { return edit_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    // The field's change event, raised inside the action that changed the text.
    void changed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowModelText();

    QRect TextRect() const;

    SpinEditModel model_;
    QString shown_;  // the text screen readers were last told of
    SpinFieldEdit* edit_ = nullptr;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace vellmar::ui

#endif
