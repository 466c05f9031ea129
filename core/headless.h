#ifndef VELLMAR_CORE_HEADLESS_H
#define VELLMAR_CORE_HEADLESS_H

#include <array>
#include <string>

#include "core/calculator.h"
#include "core/display.h"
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
    int32_t SpinEdit1Value() override { return SpinEdit1.Value(); }

    const std::string& Text(TextSlot slot) const { return texts_[static_cast<std::size_t>(slot)]; }
    bool Flag(FlagSlot slot) const { return flags_[static_cast<std::size_t>(slot)]; }
    SpinEditModel& SpinEdit(int n);

    // Same controls as the window's design at creation.
    SpinEditModel SpinEdit1{1, 10, 1};
    SpinEditModel SpinEdit2{14, 99, 14};
    SpinEditModel SpinEdit3{10, 99, 10};
    SpinEditModel SpinEdit4{10, 99, 10};

    friend bool operator==(const DisplayState& a, const DisplayState& b);

private:
    std::array<std::string, 11> texts_;
    std::array<bool, 3> flags_{true, true, true};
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
