#include "app/host.h"

#include <QGuiApplication>
#include <emscripten/val.h>

#include "ui/form1.h"
#include "ui/page_mirror.h"

namespace vellmar::app {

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

    // File > Exit closes the last window; in the browser nothing returns
    // from the event loop, so the page is told instead.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [] {
        const val page = val::global("vellmarPage");
        if (!page.isUndefined()) page.call<void>("ended");
    });
}

}  // namespace vellmar::app
