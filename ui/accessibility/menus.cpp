/*
 * Lets a screen reader reach a menu bar item under its menu's accessible name. MenuInterface picks
 * the actions that qualify and pairs each with its bar; any other object gets nullptr, which
 * leaves the factory free to try further. The adapter stores no text or state: each query reads
 * the live bar, action and menu, and opening goes through the bar.
 */
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

#include "ui/accessibility/interfaces.h"

namespace vellmar::ui {

namespace {

// An item of the menu bar whose menu has an accessible name of its own: the
// "?" menu, which a reader calls "Help" (a lone "?" is spoken as nothing).
// Qt names a bar's items by their caption only. Otherwise as Qt's own: it
// opens and closes its menu, which is its one child.
class MenuBarItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuBarItemAccessible(QMenuBar* bar, QAction* action) : bar_(bar), action_(action) {}

    // Both pointers clear themselves when their object is destroyed, so the bar may vanish while
    // the action lives on.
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
        // Compared by the underlying object, not by interface pointer; null or a foreign child
        // gives -1.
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
        // The geometry is relative to the bar, while readers expect screen coordinates: an item at
        // (40, 0) in a bar at screen (100, 200) reports (140, 200), its size unchanged.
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
        // An item can be highlighted without the bar having keyboard focus, so both are required.
        s.focused = bar_->activeAction() == action_ && bar_->hasFocus();
        s.expanded = action_->menu()->isVisible();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& action) override
    {
        if (!isValid() || action != showMenuAction() || !action_->isEnabled()) return;
        // One action toggles: a visible menu is hidden, otherwise activating the item makes the
        // bar pop its menu up.
        if (action_->menu()->isVisible())
            action_->menu()->hide();
        else
            bar_->setActiveAction(action_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // With two base classes, the cast is needed to return the address of the action part.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

private:
    QPointer<QMenuBar> bar_;
    QPointer<QAction> action_;
};

}  // namespace

QAccessibleInterface* MenuInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("QAction")) return nullptr;
    auto* action = static_cast<QAction*>(object);
    if (!action->menu() || action->menu()->accessibleName().isEmpty()) return nullptr;
    // An action may sit in several widgets; the first menu bar found becomes the parent, and an
    // action in none is declined.
    for (QObject* owner : action->associatedObjects())
        if (auto* bar = qobject_cast<QMenuBar*>(owner)) return new MenuBarItemAccessible(bar, action);
    return nullptr;
}

}  // namespace vellmar::ui
