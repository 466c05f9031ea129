#ifndef VELLMAR_UI_WEB_PAGE_MIRROR_H
#define VELLMAR_UI_WEB_PAGE_MIRROR_H

#include <QObject>

#include "core/display.h"
#include "core/headless.h"

namespace vellmar::ui {

class TForm1;

// The browser page's text copy of the main window, for screen readers: Qt
// shows the browser one unnamed canvas. It gets the window's slot writes
// (TForm1::MirrorTo), keeps them as the window-less view does, and after each
// batch hands the page the hero, the level and every figure with the
// window's own caption, through the page's vellmarPage.mirror().
class PageMirror : public QObject, public DisplaySlots {
public:
    explicit PageMirror(TForm1& window);
    ~PageMirror() override;

    void Write(TextSlot slot, std::string_view text) override;
    void Write(FlagSlot slot, bool on) override;
    void Write(NumberSlot slot, int32_t value) override;
    int32_t SpinEdit1Value() override;

private:
    void Changed();
    void Publish();

    TForm1& window_;
    DisplayState shown_;
    bool pending_ = false;
};

}  // namespace vellmar::ui

#endif
