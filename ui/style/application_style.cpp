#include "ui/style/application_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleOptionMenuItem>

#include "ui/style/hints.h"

namespace vellmar::ui {

namespace {

// A standard icon of a style, read from it the first time it is drawn or
// asked about. Every menu bar makes its overflow button, with this icon, as
// it is created; reading it was start-up's only use of Qt's image reader,
// which first looks through its format plugins.
//
// QIcon hands an engine sizes in device pixels where the ratio is above 1;
// each call below reaches the read icon's engine through the QIcon call that
// hands it the same sizes.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), which_(which), widget_(widget)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // An engine's pixmap at ratio 1 has its actual size.
        return pixmap(size, mode, state).size();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        if (!(scale > 1.0)) return pixmap(size, mode, state);
        // The design size whose device size this is: rounding there and
        // back gives `size` again for any ratio above 1.
        const QSize design(qRound(size.width() / scale), qRound(size.height() / scale));
        return Icon().pixmap(design, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    const QIcon& Icon()
    {
        if (!read_) {
            icon_ = style_ ? style_->standardIcon(which_, nullptr, widget_) : QIcon();
            read_ = true;
        }
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
    bool read_ = false;
    QIcon icon_;
};

}  // namespace

int ApplicationStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* data) const
{
    if (hint == SH_ToolTip_WakeUpDelay) return HintPause();
    return QProxyStyle::styleHint(hint, option, widget, data);
}

void ApplicationStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    // The bar has the focus only while the keyboard moves in it.
    if (element == CE_MenuBarItem && (option->state & State_Selected) && widget && widget->hasFocus()) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QStyleOptionMenuItem focused(*item);
            focused.state |= State_Sunken;
            QProxyStyle::drawControl(element, &focused, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QIcon ApplicationStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton && !option)
        return QIcon(new DeferredIcon(baseStyle(), icon, widget));
    return QProxyStyle::standardIcon(icon, option, widget);
}

ApplicationStyle* ApplicationStyle::Installed()
{
    return qobject_cast<ApplicationStyle*>(QApplication::style());
}

}  // namespace vellmar::ui
