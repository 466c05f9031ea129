#include "ui/hints.h"

#include <QApplication>
#include <QStyleFactory>

namespace vellmar::ui {

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* data) const
{
    if (hint == SH_ToolTip_WakeUpDelay) return HintPause;
    return QProxyStyle::styleHint(hint, option, widget, data);
}

HintStyle& HintStyle::Application()
{
    if (auto* style = qobject_cast<HintStyle*>(QApplication::style())) return *style;
    // Fusion everywhere: the layout is in pixels and must not depend on the
    // desktop's theme.
    auto* style = new HintStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setStyle(style);
    return *style;
}

}  // namespace vellmar::ui
