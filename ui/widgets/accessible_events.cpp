/*
 * Each function builds one Qt accessibility event on the stack and delivers it within the call, so
 * callers store their new state first for a reader that asks back.
 */
#include "ui/widgets/accessible_events.h"

#include <QAccessible>

namespace vellmar::ui {

// Qt drops the events anyway while no assistive technology is active, but
// only after finding the control's interface; a level change need not pay.
void NotifyCaretMoved(QObject* control, int position)
{
    if (!QAccessible::isActive()) return;
    QAccessibleTextCursorEvent event(control, position);
    QAccessible::updateAccessibility(&event);
}

void NotifySelectionChanged(QObject* control, int start, int end, int caret)
{
    if (!QAccessible::isActive()) return;
    QAccessibleTextSelectionEvent event(control, start, end);
    // The event otherwise takes end as its cursor; a selection from 2 to 5 made backwards has its
    // caret at 2.
    event.setCursorPosition(caret);
    QAccessible::updateAccessibility(&event);
}

void NotifyTextChanged(QObject* control, const QString& oldText, const QString& newText)
{
    if (!QAccessible::isActive()) return;
    // Position 0 with both full texts reports a whole replacement: "12" to "13" is sent as both
    // digits changed, not the last alone.
    QAccessibleTextUpdateEvent event(control, 0, oldText, newText);
    QAccessible::updateAccessibility(&event);
}

void NotifyValueChanged(QObject* control, int value)
{
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}

void NotifyNameChanged(QObject* object)
{
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void NotifyDescriptionChanged(QObject* object)
{
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(object, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace vellmar::ui
