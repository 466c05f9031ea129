#ifndef VELLMAR_UI_STYLE_HINTS_H
#define VELLMAR_UI_STYLE_HINTS_H

namespace vellmar::ui {

// How long the pointer rests before a hint shows, application-wide (the
// application style answers it to Qt); the main window sets it to none once
// it is first activated.
int HintPause();  // ms
void SetHintPause(int ms);

// How long a shown hint stays; each control with a hint is given it.
inline constexpr int kHintHidePause = 10000;  // ms

}  // namespace vellmar::ui

#endif
