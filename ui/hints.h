#ifndef VELLMAR_UI_HINTS_H
#define VELLMAR_UI_HINTS_H

#include <QProxyStyle>

namespace vellmar::ui {

// The application-wide hint timings: how long the pointer rests before a hint
// shows, and how long a shown hint stays.
class HintStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit HintStyle(QStyle* base = nullptr) : QProxyStyle(base) {}

    int HintPause = 700;       // ms
    int HintHidePause = 10000;  // ms

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;

    // The style the application uses, installed on first use.
    static HintStyle& Application();
};

}  // namespace vellmar::ui

#endif
