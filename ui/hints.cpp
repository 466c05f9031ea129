/*
 * Adjusts the application's style in two places, the tooltip delay and the look of a menu bar item
 * reached by keyboard, and leaves the rest to the base style.
 */
#include "ui/hints.h"

#include <QApplication>
#include <QStyleOptionMenuItem>

namespace vellmar::ui {

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* data) const
{
    // Read at each query, so a changed HintPause needs no reinstalling.
    if (hint == SH_ToolTip_WakeUpDelay) return HintPause;
    return QProxyStyle::styleHint(hint, option, widget, data);
}

void HintStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    // The bar has the focus only while the keyboard moves in it.
    if (element == CE_MenuBarItem && (option->state & State_Selected) && widget && widget->hasFocus()) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            // The option is const, so a copy carries the added pressed state.
            QStyleOptionMenuItem focused(*item);
            focused.state |= State_Sunken;
            QProxyStyle::drawControl(element, &focused, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

HintStyle* HintStyle::Application()
{
    // The cast gives null when another style class is installed.
    return qobject_cast<HintStyle*>(QApplication::style());
}

}  // namespace vellmar::ui
