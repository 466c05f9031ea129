#include <algorithm>

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QButtonGroup>

#include "ui/accessibility/interfaces.h"
#include "ui/accessibility/shown_text.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/display_field.h"
#include "ui/widgets/group_box.h"
#include "ui/widgets/hero_button.h"
#include "ui/widgets/notice.h"
#include "ui/widgets/picture_box.h"

// The simple controls, as Qt's own are grouped: texts, frames, pictures,
// buttons and links.
namespace vellmar::ui {

namespace {

// A read-only text field, drawn by hand; its name comes from the caption
// label whose buddy it is.
class DisplayFieldAccessible : public CaptionedFieldAccessible {
public:
    explicit DisplayFieldAccessible(DisplayField* field) : CaptionedFieldAccessible(field, QAccessible::EditableText) {}

    DisplayField* Field() const { return static_cast<DisplayField*>(widget()); }
    QString Shown() const override { return Field()->text(); }
    QRect TextBox() const override { return Field()->TextRect(); }
};

// A label showing a value: Qt's label (named by its text, labelled by its
// caption), with its text placed on screen.
class ValueLabelAccessible : public TextWidgetAccessible {
public:
    explicit ValueLabelAccessible(ValueLabel* label) : TextWidgetAccessible(label, QAccessible::StaticText) {}

    ValueLabel* Label() const { return static_cast<ValueLabel*>(widget()); }
    QString Shown() const override { return Label()->text(); }
    QRect TextBox() const override { return Label()->TextRect(); }
    int Columns() const override { return Label()->ReviewColumns(); }
};

// The stack a picture belongs to, if any.
PictureStack* StackOf(const QObject* picture)
{
    const QObject* parent = picture ? picture->parent() : nullptr;
    if (!parent) return nullptr;
    for (QObject* sibling : parent->children())
        if (auto* stack = qobject_cast<PictureStack*>(sibling); stack && stack->Holds(picture)) return stack;
    return nullptr;
}

// A group box: a grouping named by its caption, the caption also its text,
// so that a reader reviewing the screen reads it (Orca's flat review passes
// over a panel with children that has none). Its children are its controls,
// a stack of pictures counting as one picture, in the stack's first place.
class GroupBoxAccessible : public TextWidgetAccessible {
public:
    explicit GroupBoxAccessible(GroupBox* box) : TextWidgetAccessible(box, QAccessible::Grouping) {}

    GroupBox* Box() const { return static_cast<GroupBox*>(widget()); }
    QString Shown() const override { return Box()->title().trimmed(); }
    QRect TextBox() const override { return Box()->NameRect(); }
    int Columns() const override { return Box()->ReviewColumns(); }

    QList<QAccessibleInterface*> Children() const
    {
        QList<QAccessibleInterface*> children;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow()) continue;
            if (const PictureStack* stack = StackOf(w)) {
                if (w == stack->Pictures().first())
                    children << QAccessible::queryAccessibleInterface(const_cast<PictureStack*>(stack));
                continue;
            }
            if (QAccessibleInterface* child = QAccessible::queryAccessibleInterface(w)) children << child;
        }
        return children;
    }
    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override { return Children().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QList<QAccessibleInterface*> children = Children();
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            if ((*it)->isValid() && !(*it)->state().invisible && (*it)->rect().contains(x, y)) return *it;
        return nullptr;
    }

    // As Qt's group box: a captioned group labels its controls.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && !Shown().isEmpty())
            for (QAccessibleInterface* child : Children()) related.append({child, QAccessible::Labelled});
        return related;
    }
};

// The action name Orca's click command looks for, beside Qt's "Press".
const QString& ClickAction()
{
    static const QString name = QStringLiteral("click");
    return name;
}

// A picture whose hint is its description; the attack-type and armor-type
// icons also press like the mouse click that opens the armor page. (Qt's
// picture label has no press; and a control's interface is made once, when
// first asked for, which may be before its click is connected.)
class PictureBoxAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    PictureBox* Box() const { return static_cast<PictureBox*>(widget()); }

    // A stacked picture is read as its stack; its own showing and hiding
    // tell a reader nothing.
    bool isValid() const override { return QAccessibleWidget::isValid() && !StackOf(Box()); }

    QString imageDescription() const override { return text(QAccessible::Description); }
    QSize imageSize() const override { return Box()->Picture().Size(); }
    QPoint imagePosition() const override { return rect().topLeft(); }

    QStringList actionNames() const override
    {
        QStringList names;
        if (Box()->HasClickAction()) names << pressAction() << ClickAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if ((action == pressAction() || action == ClickAction()) && Box()->HasClickAction())
            emit Box()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
};

// A stack of pictures, as one picture that is always there while its
// window shows: the picture on show gives it its name, description (the
// hint), image and place. Its name is also its text, which a reviewing
// reader reads afresh where it would keep a name it read once.
class PictureStackAccessible : public QAccessibleObject, public QAccessibleImageInterface, public ShownText {
public:
    explicit PictureStackAccessible(PictureStack* stack) : QAccessibleObject(stack) {}

    PictureStack* Stack() const { return static_cast<PictureStack*>(object()); }
    QWidget* OwnerWidget() const { return qobject_cast<QWidget*>(Stack()->parent()); }
    PictureBox* ShownPicture() const { return Stack()->Shown(); }

    QWindow* window() const override
    {
        return OwnerWidget() ? OwnerWidget()->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(OwnerWidget()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    using ShownText::text;

    QString text(QAccessible::Text t) const override
    {
        const PictureBox* picture = ShownPicture();
        if (!picture) return {};
        if (t == QAccessible::Name) return picture->accessibleName();
        if (t == QAccessible::Description) return picture->toolTip();
        return {};
    }
    QRect rect() const override
    {
        const PictureBox* picture = ShownPicture();
        if (!picture) return {};
        return {picture->mapToGlobal(QPoint(0, 0)), picture->size()};
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !ShownPicture() || !OwnerWidget() || !OwnerWidget()->isVisible();
        s.readOnly = true;
        return s;
    }

    QString imageDescription() const override { return text(QAccessible::Description); }
    QSize imageSize() const override { return ShownPicture() ? ShownPicture()->Picture().Size() : QSize(); }
    QPoint imagePosition() const override { return rect().topLeft(); }

    QString Shown() const override { return text(QAccessible::Name); }
    const QWidget* Owner() const override { return OwnerWidget(); }
    QRect TextBox() const override { return {}; }
    int Columns() const override
    {
        qsizetype longest = 0;
        for (const PictureBox* picture : Stack()->Pictures())
            longest = std::max(longest, picture->accessibleName().size());
        return static_cast<int>(longest);
    }
    // The text is the picture's: each character stands where the picture does.
    QRect characterRect(int offset) const override
    {
        return offset >= 0 && offset < Shown().size() ? rect() : QRect();
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }
};

// One hero of the grid: a radio button of the exclusive group, checked while
// down. Its action clicks it as the mouse does, so the hero's handler runs;
// merely checking it would leave the previous hero's figures on show.
class HeroButtonAccessible : public QAccessibleWidget {
public:
    explicit HeroButtonAccessible(HeroButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    HeroButton* Button() const { return static_cast<HeroButton*>(widget()); }

    QAccessible::Role role() const override
    {
        const QButtonGroup* group = Button()->group();
        return group && group->exclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        s.pressed = Button()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (Button()->isEnabled()) names << pressAction() << toggleAction() << ClickAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == toggleAction() || action == ClickAction()) {
            if (Button()->isEnabled()) Button()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        // Heroes are chosen with the mouse only.
        if (action == pressAction() || action == toggleAction() || action == ClickAction()) return {};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

// A link of the About window, named by its text; pressing it opens what a
// click opens.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(ClickLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    ClickLabel* Label() const { return static_cast<ClickLabel*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Label()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction(), ClickAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == ClickAction())
            emit Label()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

}  // namespace

QAccessibleInterface* SimpleWidgetInterface(const QString& className, QObject* object)
{
    if (Is<PictureStack>(className)) return new PictureStackAccessible(static_cast<PictureStack*>(object));
    if (!object->isWidgetType()) return nullptr;
    if (Is<DisplayField>(className)) return new DisplayFieldAccessible(static_cast<DisplayField*>(object));
    if (Is<ValueLabel>(className)) return new ValueLabelAccessible(static_cast<ValueLabel*>(object));
    if (Is<GroupBox>(className)) return new GroupBoxAccessible(static_cast<GroupBox*>(object));
    if (Is<Notice>(className)) return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    if (Is<PictureBox>(className)) return new PictureBoxAccessible(static_cast<PictureBox*>(object));
    if (Is<HeroButton>(className)) return new HeroButtonAccessible(static_cast<HeroButton*>(object));
    if (Is<ClickLabel>(className)) return new LinkLabelAccessible(static_cast<ClickLabel*>(object));
    return nullptr;
}

}  // namespace vellmar::ui
