#ifndef VELLMAR_UI_STYLE_APPLICATION_STYLE_H
#define VELLMAR_UI_STYLE_APPLICATION_STYLE_H

#include <QProxyStyle>

namespace vellmar::ui {

// The application's style: Fusion with three changes. Hints wait
// HintPause() (hints.h). The menu bar item the keyboard is on (after a bare
// Alt) is highlighted, as an open one is; Fusion highlights only an open
// one. And the menu bar's overflow arrow, which a bar as wide as the window
// never shows, is read only when drawn.
class ApplicationStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit ApplicationStyle(QStyle* base = nullptr) : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;

    // The application's, once InstallApplicationStyle() has put it in place;
    // null before.
    static ApplicationStyle* Installed();
};

}  // namespace vellmar::ui

#endif
