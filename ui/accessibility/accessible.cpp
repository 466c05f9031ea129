#include "ui/accessibility/accessible.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

#include "ui/widgets/click_label.h"
#include "ui/widgets/display_field.h"
#include "ui/widgets/group_box.h"
#include "ui/widgets/hero_button.h"
#include "ui/widgets/notice.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/spin_field.h"

namespace vellmar::ui {

namespace {

// The name a caption gives the field it labels, without the colon that ends
// the caption on screen (which a reader would speak).
QString CaptionName(QString name)
{
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name.trimmed();
}

// A one-line text drawn left-aligned and centred in a box: a reader reads it
// and places each character on screen (flat review, magnifiers). No
// selection, the caret at its start.
//
// A text that changes with the hero is reported with blanks after it, up to
// the longest it can be. Orca's flat review keeps the extent of each text
// from when the review began and reads no further: a longer text would be
// cut ("Undead" for "Undeads"). The blanks are not spoken and take no room.
class ShownText : public QAccessibleTextInterface {
public:
    virtual QString Shown() const = 0;
    virtual const QWidget* Owner() const = 0;
    // Where the text is drawn, in the owner's coordinates.
    virtual QRect TextBox() const = 0;
    // The length the text is padded to; 0 for none.
    virtual int Columns() const { return 0; }

    QString Reported() const
    {
        QString reported = Shown();
        if (reported.size() < Columns()) reported.append(QString(Columns() - reported.size(), QLatin1Char(' ')));
        return reported;
    }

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
        const QString reported = Reported();
        const auto size = static_cast<int>(reported.size());
        const int start = std::clamp(startOffset, 0, size);
        const int end = endOffset < 0 ? size : std::clamp(endOffset, start, size);
        return reported.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Reported().size()); }
    QRect characterRect(int offset) const override
    {
        // The padding blanks are nowhere on screen.
        const QString shown = Shown();
        if (offset < 0 || offset >= shown.size()) return {};
        const QFontMetrics fm(Owner()->font());
        const QRect box = TextBox();
        const int x = box.left() + fm.horizontalAdvance(shown.left(offset));
        const int y = box.top() + (box.height() - fm.height()) / 2;
        const QRect local(x, y, fm.horizontalAdvance(shown.at(offset)), fm.height());
        return {Owner()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(point)) return i;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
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
    const QWidget* Owner() const override { return widget(); }
    QRect TextBox() const override { return static_cast<const DisplayField*>(widget())->TextRect(); }

    // Both bases name a text(): the object's texts by role, and the shown
    // text by offsets. Each is answered; neither hides the other.
    using ShownText::text;

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return Shown();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return CaptionName(QAccessibleWidget::text(t));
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

// A label showing a value: Qt's label (named by its text, labelled by its
// caption), with its text placed on screen.
class ValueLabelAccessible : public QAccessibleWidget, public ShownText {
public:
    explicit ValueLabelAccessible(ValueLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    ValueLabel* label() const { return static_cast<ValueLabel*>(widget()); }
    QString Shown() const override { return label()->text(); }
    const QWidget* Owner() const override { return widget(); }
    QRect TextBox() const override { return label()->TextRect(); }
    int Columns() const override { return label()->ReviewColumns(); }

    using ShownText::text;

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Shown();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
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
class GroupBoxAccessible : public QAccessibleWidget, public ShownText {
public:
    explicit GroupBoxAccessible(GroupBox* box) : QAccessibleWidget(box, QAccessible::Grouping) {}

    GroupBox* box() const { return static_cast<GroupBox*>(widget()); }
    QString Shown() const override { return box()->title().trimmed(); }
    const QWidget* Owner() const override { return widget(); }
    QRect TextBox() const override { return box()->NameRect(); }
    int Columns() const override { return box()->ReviewColumns(); }

    using ShownText::text;

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Shown();
        return QAccessibleWidget::text(t);
    }

    QList<QAccessibleInterface*> Children() const
    {
        QList<QAccessibleInterface*> children;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow()) continue;
            if (const PictureStack* stack = StackOf(w)) {
                if (w == stack->pictures().first())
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

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
};

// A spin button: its text and its value within its range, in one object.
// The level field's editor is no child of its own: the field holds the focus
// (it is the editor's focus proxy) and speaks for the editor's text, which a
// reader edits through the model's filter as typing does. The arrows are
// parts of the button, as in any spin button, not controls of their own.
class SpinFieldAccessible : public QAccessibleWidget,
                            public ShownText,
                            public QAccessibleEditableTextInterface,
                            public QAccessibleValueInterface {
public:
    explicit SpinFieldAccessible(SpinField* field) : QAccessibleWidget(field, QAccessible::SpinBox) {}

    SpinField* field() const { return static_cast<SpinField*>(widget()); }
    QLineEdit* edit() const { return field()->edit(); }
    QString Shown() const override { return field()->text(); }
    const QWidget* Owner() const override { return widget(); }
    QRect TextBox() const override
    {
        // A frameless line editor keeps two pixels of margin; the display
        // fields draw one pixel in.
        return field()->TextRect().adjusted(edit() ? 2 : 1, 0, 0, 0);
    }

    // Both bases name a text(): the object's texts by role, and the shown
    // text by offsets. Each is answered; neither hides the other.
    using ShownText::text;

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return Shown();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return CaptionName(QAccessibleWidget::text(t));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (edit())
            s.editable = true;
        else
            s.readOnly = true;
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // The editor's caret and selection.
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        if (index != 0 || !edit() || !edit()->hasSelectedText())
            return ShownText::selection(index, startOffset, endOffset);
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit() && edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override
    {
        if (edit()) edit()->deselect();
    }
    void setSelection(int, int startOffset, int endOffset) override
    {
        if (edit()) edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit() ? edit()->cursorPosition() : 0; }
    void setCursorPosition(int position) override
    {
        if (edit()) edit()->setCursorPosition(position);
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
        field()->Type(t);
    }

    // The value in use, as the field's owner reads it: a typed text outside
    // the range stands for its nearer bound, while the text stays as typed.
    QVariant currentValue() const override { return field()->BoundedValue(); }
    // Like stepping to that value with the arrows; the display fields take
    // no input.
    void setCurrentValue(const QVariant& value) override
    {
        if (edit() && field()->isEnabled()) field()->model().SetValue(value.toLongLong());
    }
    QVariant maximumValue() const override { return field()->model().MaxValue(); }
    QVariant minimumValue() const override { return field()->model().MinValue(); }
    QVariant minimumStepSize() const override { return 1; }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface && edit())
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

    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }

    // A stacked picture is read as its stack; its own showing and hiding
    // tell a reader nothing.
    bool isValid() const override { return QAccessibleWidget::isValid() && !StackOf(box()); }

    QString imageDescription() const override { return text(QAccessible::Description); }
    QSize imageSize() const override { return box()->picture().size(); }
    QPoint imagePosition() const override { return rect().topLeft(); }

    QStringList actionNames() const override
    {
        QStringList names;
        if (box()->HasClickAction()) names << pressAction() << ClickAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if ((action == pressAction() || action == ClickAction()) && box()->HasClickAction())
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

// A stack of pictures, as one picture that is always there while its
// window shows: the picture on show gives it its name, description (the
// hint), image and place. Its name is also its text, which a reviewing
// reader reads afresh where it would keep a name it read once.
class PictureStackAccessible : public QAccessibleObject, public QAccessibleImageInterface, public ShownText {
public:
    explicit PictureStackAccessible(PictureStack* stack) : QAccessibleObject(stack) {}

    PictureStack* stack() const { return static_cast<PictureStack*>(object()); }
    QWidget* owner() const { return qobject_cast<QWidget*>(stack()->parent()); }
    PictureBox* shown() const { return stack()->Shown(); }

    QWindow* window() const override
    {
        return owner() ? owner()->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    using ShownText::text;

    QString text(QAccessible::Text t) const override
    {
        const PictureBox* picture = shown();
        if (!picture) return {};
        if (t == QAccessible::Name) return picture->accessibleName();
        if (t == QAccessible::Description) return picture->toolTip();
        return {};
    }
    QRect rect() const override
    {
        const PictureBox* picture = shown();
        if (!picture) return {};
        return {picture->mapToGlobal(QPoint(0, 0)), picture->size()};
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !shown() || !owner() || !owner()->isVisible();
        s.readOnly = true;
        return s;
    }

    QString imageDescription() const override { return text(QAccessible::Description); }
    QSize imageSize() const override { return shown() ? shown()->picture().size() : QSize(); }
    QPoint imagePosition() const override { return rect().topLeft(); }

    QString Shown() const override { return text(QAccessible::Name); }
    const QWidget* Owner() const override { return owner(); }
    QRect TextBox() const override { return {}; }
    int Columns() const override
    {
        qsizetype longest = 0;
        for (const PictureBox* picture : stack()->pictures()) longest = std::max(longest, picture->accessibleName().size());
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
        if (button()->isEnabled()) names << pressAction() << toggleAction() << ClickAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == toggleAction() || action == ClickAction()) {
            if (button()->isEnabled()) button()->click();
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

    QStringList actionNames() const override
    {
        return QStringList{pressAction(), ClickAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == ClickAction())
            emit label()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

// An item of the menu bar whose menu has an accessible name of its own: the
// "?" menu, which a reader calls "Help" (a lone "?" is spoken as nothing).
// Qt names a bar's items by their caption only. Otherwise as Qt's own: it
// opens and closes its menu, which is its one child.
class MenuBarItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuBarItemAccessible(QMenuBar* bar, QAction* action) : bar_(bar), action_(action) {}

    bool isValid() const override { return bar_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && childCount() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && childCount() && child->object() == action_->menu() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name) return {};
        return action_->menu()->accessibleName();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid()) return {};
        const QRect r = bar_->actionGeometry(action_);
        return {bar_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) return s;
        s.focusable = true;
        s.hasPopup = true;
        s.disabled = !action_->isEnabled();
        s.invisible = !bar_->isVisible() || !action_->isVisible();
        s.focused = bar_->activeAction() == action_ && bar_->hasFocus();
        s.expanded = action_->menu()->isVisible();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& action) override
    {
        if (!isValid() || action != showMenuAction() || !action_->isEnabled()) return;
        if (action_->menu()->isVisible())
            action_->menu()->hide();
        else
            bar_->setActiveAction(action_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

private:
    QPointer<QMenuBar> bar_;
    QPointer<QAction> action_;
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
    if (!object) return nullptr;
    if (className == QLatin1String("QAction")) {
        auto* action = static_cast<QAction*>(object);
        if (!action->menu() || action->menu()->accessibleName().isEmpty()) return nullptr;
        for (QObject* owner : action->associatedObjects())
            if (auto* bar = qobject_cast<QMenuBar*>(owner)) return new MenuBarItemAccessible(bar, action);
        return nullptr;
    }
    if (Is<PictureStack>(className)) return new PictureStackAccessible(static_cast<PictureStack*>(object));
    if (!object->isWidgetType()) return nullptr;
    if (Is<DisplayField>(className)) return new DisplayFieldAccessible(static_cast<DisplayField*>(object));
    if (Is<ValueLabel>(className)) return new ValueLabelAccessible(static_cast<ValueLabel*>(object));
    if (Is<GroupBox>(className)) return new GroupBoxAccessible(static_cast<GroupBox*>(object));
    if (Is<Notice>(className)) return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    if (Is<SpinField>(className)) return new SpinFieldAccessible(static_cast<SpinField*>(object));
    if (Is<SpinFieldEdit>(className)) return new SpinFieldEditAccessible(static_cast<QWidget*>(object));
    if (Is<PictureBox>(className))
        return new PictureBoxAccessible(static_cast<PictureBox*>(object));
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

}  // namespace vellmar::ui
