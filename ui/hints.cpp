#include "ui/hints.h"

#include <QApplication>

namespace vellmar::ui {

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* data) const
{
    if (hint == SH_ToolTip_WakeUpDelay) return HintPause;
    return QProxyStyle::styleHint(hint, option, widget, data);
}

HintStyle* HintStyle::Application()
{
    return qobject_cast<HintStyle*>(QApplication::style());
}

}  // namespace vellmar::ui
