#ifndef VELLMAR_UI_ACCESSIBILITY_INTERFACES_H
#define VELLMAR_UI_ACCESSIBILITY_INTERFACES_H

#include <QAccessibleInterface>
#include <QString>

namespace vellmar::ui {

// The interfaces of the program's own controls, in the groups Qt's own
// are in: simple widgets, range controls, menus. Each answers an object
// of its classes, by the class's name as Qt's factory asks, and nullptr
// for any other (the object is not null).
QAccessibleInterface* SimpleWidgetInterface(const QString& className, QObject* object);
QAccessibleInterface* RangeControlInterface(const QString& className, QObject* object);
QAccessibleInterface* MenuInterface(const QString& className, QObject* object);

template <class Control>
bool Is(const QString& className)
{
    return className == QLatin1String(Control::staticMetaObject.className());
}

}  // namespace vellmar::ui

#endif
