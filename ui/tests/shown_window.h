#ifndef VELLMAR_UI_TESTS_SHOWN_WINDOW_H
#define VELLMAR_UI_TESTS_SHOWN_WINDOW_H

#include <QTest>
#include <QWidget>

namespace vellmar::ui::test {

// Shows a window and waits until it is exposed and active, as a user's
// window is before the first click; false if the platform never got there.
[[nodiscard]] inline bool ShowActive(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

}  // namespace vellmar::ui::test

#endif
