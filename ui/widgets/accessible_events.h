#ifndef VELLMAR_UI_WIDGETS_ACCESSIBLE_EVENTS_H
#define VELLMAR_UI_WIDGETS_ACCESSIBLE_EVENTS_H

#include <QString>

class QObject;

namespace vellmar::ui {

// The events a control raises when what it shows changes, as Qt's own
// controls raise theirs, so that a screen reader hears of a new hero or
// level. They do nothing while no assistive technology is active.
void NotifyCaretMoved(QObject* control, int position);
void NotifySelectionChanged(QObject* control, int start, int end, int caret);
void NotifyTextChanged(QObject* control, const QString& oldText, const QString& newText);
void NotifyValueChanged(QObject* control, int value);
// For an object whose name or description is its own (not a widget's
// property, whose change Qt reports itself).
void NotifyNameChanged(QObject* object);
void NotifyDescriptionChanged(QObject* object);

}  // namespace vellmar::ui

#endif
