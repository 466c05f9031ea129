#ifndef VELLMAR_UI_STYLE_HINTS_H
#define VELLMAR_UI_STYLE_HINTS_H

#include <QProxyStyle>

namespace vellmar::ui {

// The application-wide hint timing: how long the pointer rests before a hint
// shows. Also the application style's one drawing change: the menu bar item
// the keyboard is on (after a bare Alt) is highlighted, as an open one is;
// Fusion highlights only an open one. And the menu bar's overflow arrow,
// which a bar as wide as the window never shows, is read only when drawn.
class HintStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit HintStyle(QStyle* base = nullptr) : QProxyStyle(base) {}

    int HintPause = 700;  // ms

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;

    // The application's, once InstallApplicationStyle() has put it in place;
    // null before.
    static HintStyle* Application();
};

// How long a shown hint stays; each control with a hint is given it.
inline constexpr int kHintHidePause = 10000;  // ms

}  // namespace vellmar::ui

#endif
