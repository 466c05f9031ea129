#include "app/around_main_window.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <emscripten/val.h>

#include "ui/forms/form1.h"
#include "ui/web/page_mirror.h"

namespace vellmar::app {

namespace {

// Qt 6.4's browser platform repaints nothing when the device pixel ratio
// changes (a zoom, another monitor): the next paint starts the window's
// backing store over at the new ratio, and what that paint does not cover
// shows whatever the new buffer held, stale figures and colour-swapped
// pieces among it. The expose Qt sends each window once it has measured its
// screen again is the cue to repaint every window whole.
class RepaintOnDensityChange : public QObject {
public:
    RepaintOnDensityChange(qreal ratio, QObject* parent) : QObject(parent), ratio_(ratio) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType()) {
            const qreal ratio = static_cast<QWindow*>(watched)->devicePixelRatio();
            if (ratio != ratio_) {
                ratio_ = ratio;
                // A widget's update leaves its opaque children as they were.
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    window->update();
                    for (QWidget* child : window->findChildren<QWidget*>()) child->update();
                }
            }
        }
        return false;
    }

private:
    qreal ratio_;
};

}  // namespace

void AroundMainWindow(ui::TForm1& window)
{
    using emscripten::val;
    // Owned by the window: the copy goes when the window does.
    auto* mirror = new ui::PageMirror(window);
    mirror->setParent(&window);

    // Qt shows a main window full-screen in its canvas: the page's window
    // area takes the window's own size (the menu bar's height depends on
    // the font), and Qt measures its screen again.
    const val page = val::global("vellmarPage");
    if (!page.isUndefined()) page.call<void>("fitWindow", window.width(), window.height());
    val::module_property("qtResizeAllScreens")(val::null());
    qApp->installEventFilter(new RepaintOnDensityChange(window.devicePixelRatio(), qApp));

    // File > Exit closes the last window; in the browser nothing returns
    // from the event loop, so the page is told instead.
    QObject::connect(qApp, &QApplication::lastWindowClosed, qApp, [] {
        const val page = val::global("vellmarPage");
        if (!page.isUndefined()) page.call<void>("ended");
    });
}

}  // namespace vellmar::app
