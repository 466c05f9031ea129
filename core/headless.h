#ifndef VELLMAR_CORE_HEADLESS_H
#define VELLMAR_CORE_HEADLESS_H

#include <string>

#include "core/calculator.h"
#include "core/display.h"
#include "core/one_based.h"
#include "core/spin_edit.h"

namespace vellmar {

// The display slots without a window: keeps the last value written to each,
// with the four spin fields as the window's own models. Serves the table
// tool, tests and benchmarks.
class DisplayState : public DisplaySlots {
public:
    DisplayState();

    void Write(TextSlot slot, std::string_view text) override;
    void Write(FlagSlot slot, bool on) override;
    void Write(NumberSlot slot, int32_t value) override;
    int32_t SpinEdit1Value() override { return SpinEdit(1).Value(); }

    const std::string& Text(TextSlot slot) const { return texts_[slot]; }
    bool Flag(FlagSlot slot) const { return flags_[slot]; }
    // SpinEdit1 .. SpinEdit4 by their design numbers, as the window's design
    // creates them.
    OneBased<SpinEditModel, kSpinEditCount> SpinEdits = Designed();
    SpinEditModel& SpinEdit(int32_t n) { return SpinEdits[n]; }
    const SpinEditModel& SpinEdit(int32_t n) const { return SpinEdits[n]; }

    friend bool operator==(const DisplayState& a, const DisplayState& b);

private:
    static OneBased<SpinEditModel, kSpinEditCount> Designed();

    PerSlot<TextSlot, std::string> texts_;
    PerSlot<FlagSlot, bool> flags_;
};

// Writes a number slot into the spin field it names.
void WriteNumber(SpinEditModel& field, NumberSlot slot, int32_t value);

// A calculator behind a DisplayState, wired as the window wires it (the level
// field's change event runs SpinEdit1Change) and already activated.
struct HeadlessCalculator {
    HeadlessCalculator();
    HeadlessCalculator(const HeadlessCalculator&) = delete;
    HeadlessCalculator& operator=(const HeadlessCalculator&) = delete;

    DisplayState view;
    Calculator calc{view};
};

}  // namespace vellmar

#endif
