#include <algorithm>

#include <QAccessibleWidget>
#include <QLineEdit>

#include "ui/accessibility/interfaces.h"
#include "ui/accessibility/shown_text.h"
#include "ui/widgets/spin_field.h"

// The spin fields, as Qt groups its spin box with the range controls.
namespace vellmar::ui {

namespace {

// A spin button: its text and its value within its range, in one object.
// The level field's editor is no child of its own: the field holds the focus
// (it is the editor's focus proxy) and speaks for the editor's text, which a
// reader edits through the model's filter as typing does. The arrows are
// parts of the button, as in any spin button, not controls of their own.
class SpinFieldAccessible : public CaptionedFieldAccessible,
                            public QAccessibleEditableTextInterface,
                            public QAccessibleValueInterface {
public:
    explicit SpinFieldAccessible(SpinField* field) : CaptionedFieldAccessible(field, QAccessible::SpinBox) {}

    SpinField* Field() const { return static_cast<SpinField*>(widget()); }
    QLineEdit* Edit() const { return Field()->Edit(); }
    QString Shown() const override { return Field()->text(); }
    QRect TextBox() const override
    {
        // A frameless line editor keeps two pixels of margin; the display
        // fields draw one pixel in.
        return Field()->TextRect().adjusted(Edit() ? 2 : 1, 0, 0, 0);
    }

    bool Editable() const override { return Edit() != nullptr; }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // The editor's caret and selection.
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        if (index != 0 || !Edit() || !Edit()->hasSelectedText())
            return ShownText::selection(index, startOffset, endOffset);
        *startOffset = Edit()->selectionStart();
        *endOffset = Edit()->selectionEnd();
    }
    int selectionCount() const override { return Edit() && Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override
    {
        if (Edit()) Edit()->deselect();
    }
    void setSelection(int, int startOffset, int endOffset) override
    {
        if (Edit()) Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit() ? Edit()->cursorPosition() : 0; }
    void setCursorPosition(int position) override
    {
        if (Edit()) Edit()->setCursorPosition(position);
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        QString t = Shown();
        const auto size = static_cast<int>(t.size());
        const int start = std::clamp(startOffset, 0, size);
        const int end = std::clamp(endOffset, start, size);
        t.replace(start, end - start, text);
        Field()->Type(t);
    }

    // The value in use, as the field's owner reads it: a typed text outside
    // the range stands for its nearer bound, while the text stays as typed.
    QVariant currentValue() const override { return Field()->BoundedValue(); }
    // Like stepping to that value with the arrows; the display fields take
    // no input.
    void setCurrentValue(const QVariant& value) override
    {
        if (Edit() && Field()->isEnabled()) Field()->Model().SetValue(value.toLongLong());
    }
    QVariant maximumValue() const override { return Field()->Model().MaxValue(); }
    QVariant minimumValue() const override { return Field()->Model().MinValue(); }
    QVariant minimumStepSize() const override { return 1; }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface && Edit())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
};

// The level field's editor, reached only through the field, which speaks
// for it: the field reports the editor's text, caret and selection as its
// own. The editor itself is no object to a reader, so the events Qt's line
// editor sends of itself go nowhere; a reader that followed them would leave
// the field (and Orca shows a second, empty braille region). Nor does it
// claim the focus, which it has through its proxy.
class SpinFieldEditAccessible : public QAccessibleWidget {
public:
    explicit SpinFieldEditAccessible(QWidget* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    bool isValid() const override { return false; }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        s.focusable = false;
        return s;
    }
};

}  // namespace

QAccessibleInterface* RangeControlInterface(const QString& className, QObject* object)
{
    if (!object->isWidgetType()) return nullptr;
    if (Is<SpinField>(className)) return new SpinFieldAccessible(static_cast<SpinField*>(object));
    if (Is<SpinFieldEdit>(className)) return new SpinFieldEditAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace vellmar::ui
