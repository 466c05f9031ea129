#ifndef VELLMAR_CORE_TESTS_RECORDING_VIEW_H
#define VELLMAR_CORE_TESTS_RECORDING_VIEW_H

#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/headless.h"

namespace vellmar::test {

// A DisplayState that also logs every slot write in order, as "Slot=value".
class RecordingView : public DisplayState {
public:
    void Write(TextSlot slot, std::string_view text) override
    {
        log.push_back(std::string(SlotName(slot)) + "=" + std::string(text));
        DisplayState::Write(slot, text);
    }
    void Write(FlagSlot slot, bool on) override
    {
        log.push_back(std::string(SlotName(slot)) + "=" + (on ? "true" : "false"));
        DisplayState::Write(slot, on);
    }
    void Write(NumberSlot slot, int32_t value) override
    {
        log.push_back(std::string(SlotName(slot)) + "=" + std::to_string(value));
        DisplayState::Write(slot, value);
    }

    std::vector<std::string> log;
};

// A calculator behind a recording view, wired like the window and activated.
struct Rig {
    Rig()
    {
        view.SpinEdit(1).OnChange = [this] {
            view.log.push_back("<change>");
            calc.SpinEdit1Change();
        };
        calc.FormActivate();
        view.log.clear();
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    hero& Current() { return calc.Heroes[calc.CurrentHero]; }
    // Puts the current hero at a level the way a user does: typing over the field.
    void TypeLevel(const std::u32string& text) { view.SpinEdit(1).Edit(text); }

    RecordingView view;
    Calculator calc{view};
};

inline std::string Str(const std::u32string& s) { return std::string(s.begin(), s.end()); }

}  // namespace vellmar::test

#endif
