#include "ui/accessible.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>

#include "ui/display_field.h"
#include "ui/form2.h"
#include "ui/group_box.h"
#include "ui/hero_button.h"
#include "ui/picture_box.h"
#include "ui/spin_field.h"

namespace vellmar::ui {

namespace {

// A one-line text a reader may read but not change: no selection, the caret
// at its start.
class ShownText : public QAccessibleTextInterface {
public:
    virtual QString Shown() const = 0;

    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = Shown();
        const auto size = static_cast<int>(shown.size());
        const int start = std::clamp(startOffset, 0, size);
        const int end = endOffset < 0 ? size : std::clamp(endOffset, start, size);
        return shown.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

// Grouping named by its caption as shown, without the blanks that pad it
// off the frame.
class GroupBoxAccessible : public QAccessibleWidget {
public:
    explicit GroupBoxAccessible(GroupBox* box) : QAccessibleWidget(box, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const GroupBox*>(widget())->title().trimmed();
        return QAccessibleWidget::text(t);
    }
};

// A read-only text field; its name comes from the caption label whose
// buddy it is.
class DisplayFieldAccessible : public QAccessibleWidget, public ShownText {
public:
    explicit DisplayFieldAccessible(DisplayField* field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    QString Shown() const override { return static_cast<const DisplayField*>(widget())->text(); }

    // Both bases name a text(): the object's texts by role, and the shown
    // text by offsets. Each is answered; neither hides the other.
    using ShownText::text;

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return Shown();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
};

// A spin button: its text and its value within its range. The level field's
// editor is its one child, since the keyboard focus lives there; the arrows
// are parts of the button, as in any spin button, not controls of their own.
class SpinFieldAccessible : public QAccessibleWidget, public ShownText, public QAccessibleValueInterface {
public:
    explicit SpinFieldAccessible(SpinField* field) : QAccessibleWidget(field, QAccessible::SpinBox) {}

    SpinField* field() const { return static_cast<SpinField*>(widget()); }
    QString Shown() const override { return field()->text(); }

    // Both bases name a text(): the object's texts by role, and the shown
    // text by offsets. Each is answered; neither hides the other.
    using ShownText::text;

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return Shown();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (field()->edit())
            s.editable = true;
        else
            s.readOnly = true;
        return s;
    }

    int childCount() const override { return field()->edit() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        if (index != 0 || !field()->edit()) return nullptr;
        return QAccessible::queryAccessibleInterface(field()->edit());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && field()->edit() && child->object() == field()->edit() ? 0 : -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        QLineEdit* edit = field()->edit();
        return edit && edit->hasFocus() ? QAccessible::queryAccessibleInterface(edit) : nullptr;
    }

    QVariant currentValue() const override { return field()->model().Value(); }
    // Like stepping to that value with the arrows; the display fields take
    // no input.
    void setCurrentValue(const QVariant& value) override
    {
        if (field()->edit() && field()->isEnabled()) field()->model().SetValue(value.toLongLong());
    }
    QVariant maximumValue() const override { return field()->model().MaxValue(); }
    QVariant minimumValue() const override { return field()->model().MinValue(); }
    QVariant minimumStepSize() const override { return 1; }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
};

// A picture whose hint is its description; the attack-type and armor-type
// icons also press like the mouse click that opens the armor page.
class PictureBoxAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }

    QString imageDescription() const override { return text(QAccessible::Description); }
    QSize imageSize() const override { return box()->picture().size(); }
    QPoint imagePosition() const override { return rect().topLeft(); }

    QStringList actionNames() const override
    {
        QStringList names;
        if (box()->HasClickAction()) names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && box()->HasClickAction())
            emit box()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
};

// One hero of the grid: a radio button of the exclusive group, checked while
// down. Its action clicks it as the mouse does, so the hero's handler runs;
// merely checking it would leave the previous hero's figures on show.
class HeroButtonAccessible : public QAccessibleWidget {
public:
    explicit HeroButtonAccessible(HeroButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    HeroButton* button() const { return static_cast<HeroButton*>(widget()); }

    QAccessible::Role role() const override
    {
        const QButtonGroup* group = button()->group();
        return group && group->exclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (button()->isEnabled()) names << pressAction() << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == toggleAction()) {
            if (button()->isEnabled()) button()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        // Heroes are chosen with the mouse only.
        if (action == pressAction() || action == toggleAction()) return {};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

// A link of the About window, named by its text; pressing it opens what a
// click opens.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(ClickLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return label()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit label()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

template <class Control>
bool Is(const QString& className)
{
    return className == QLatin1String(Control::staticMetaObject.className());
}

// Asked for each class of an object's chain, most derived first; only our
// own classes are answered, everything else keeps Qt's own interface.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    if (Is<GroupBox>(className)) return new GroupBoxAccessible(static_cast<GroupBox*>(object));
    if (Is<DisplayField>(className)) return new DisplayFieldAccessible(static_cast<DisplayField*>(object));
    if (Is<SpinField>(className)) return new SpinFieldAccessible(static_cast<SpinField*>(object));
    if (Is<PictureBox>(className)) return new PictureBoxAccessible(static_cast<PictureBox*>(object));
    if (Is<HeroButton>(className)) return new HeroButtonAccessible(static_cast<HeroButton*>(object));
    if (Is<ClickLabel>(className)) return new LinkLabelAccessible(static_cast<ClickLabel*>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

// Qt drops the events anyway while no assistive technology is active, but
// only after finding the control's interface; a level change need not pay.
void NotifyNameChanged(QObject* control)
{
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void NotifyTextChanged(QObject* control, const QString& oldText, const QString& newText)
{
    if (!QAccessible::isActive()) return;
    QAccessibleTextUpdateEvent event(control, 0, oldText, newText);
    QAccessible::updateAccessibility(&event);
}

void NotifyValueChanged(QObject* control, int value)
{
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}

}  // namespace vellmar::ui
