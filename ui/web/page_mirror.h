#ifndef VELLMAR_UI_WEB_PAGE_MIRROR_H
#define VELLMAR_UI_WEB_PAGE_MIRROR_H

#include <array>

#include <QObject>
#include <QPointer>
#include <QString>

#include "core/display.h"
#include "core/headless.h"

class QAction;

namespace vellmar::ui {

class TForm1;
class TForm2;

// The browser page's text copy of the program, for screen readers: Qt shows
// the browser one canvas, with nothing in it a screen reader can read. It
// gets the window's slot writes (TForm1::MirrorTo) and keeps them as the
// window-less view does; after each batch it hands the page, through its
// vellmarPage bridge, the hero buttons, the figures as lines with the
// window's own captions, and one short line to announce. While an About
// window is shown the page has its texts and links as a modal dialog.
//
// The copy is written to be heard: the signs speech drops become words
// there ("21 to 27" for "21 - 27"). The window's own texts stay as designed.
//
// The page's hero list, its menu commands (the menus take no keys in the
// browser) and its About copy's OK press the window's own buttons and menu
// items, as the desktop's accessible press actions do.
class PageMirror : public QObject, public DisplaySlots {
public:
    explicit PageMirror(TForm1& window);
    ~PageMirror() override;

    void Write(TextSlot slot, std::string_view text) override;
    void Write(FlagSlot slot, bool on) override;
    void Write(NumberSlot slot, int32_t value) override;
    int32_t SpinEdit1Value() override;

    // What the page's controls ask for. While a modal window is shown the
    // main window takes no input, from the page's copy neither.
    void ChooseHero(int32_t n);
    void MenuCommand(int32_t n);  // the menus' items, 1 "Exit", 2 "About..."
    void PressAboutOk();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Changed();
    void Publish();
    void PublishAbout();
    QString HeroLine() const;
    std::array<QAction*, 2> MenuCommands() const;
    int32_t ShownLevel() const;

    TForm1& window_;
    DisplayState shown_;
    bool pending_ = false;
    // The hero last announced, and whether a hero button was clicked since.
    QString heardHero_;
    bool heroChosen_ = false;
    QPointer<TForm2> about_;
};

}  // namespace vellmar::ui

#endif
