#include "ui/accessibility/accessible.h"

#include <QAccessible>

#include "ui/accessibility/interfaces.h"

namespace vellmar::ui {

namespace {

// Asked for each class of an object's chain, most derived first; only our
// own classes are answered, everything else keeps Qt's own interface.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (!object) return nullptr;
    if (QAccessibleInterface* menu = MenuInterface(className, object)) return menu;
    if (QAccessibleInterface* simple = SimpleWidgetInterface(className, object)) return simple;
    return RangeControlInterface(className, object);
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
