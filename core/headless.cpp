/*
 * Holds the display in memory and runs a calculator against it. The calculator's writes update
 * texts, flags and spin fields, and the level field's change event leads back into the calculator,
 * which reads the level from the same view.
 */
#include "core/headless.h"

#include <cstddef>
#include <utility>

namespace vellmar {

DisplayState::DisplayState()
{
    for (const TextSlot slot : AllSlots<TextSlot>()) texts_[slot] = kTextSlotDesign[slot].Text;
    for (const FlagSlot slot : AllSlots<FlagSlot>()) flags_[slot] = kFlagSlotDesign[slot].On;
}

OneBased<SpinEditModel, kSpinEditCount> DisplayState::Designed()
{
    // The index pack runs from 0 to 3 and the + 1 makes it a field number: I = 1 builds SpinEdit2
    // from {14, 99, 14}.
    return []<std::size_t... I>(std::index_sequence<I...>) {
        const auto model = [](const SpinEditDesign& d) {
            return SpinEditModel{d.MinValue, d.MaxValue, d.Value};
        };
        return OneBased<SpinEditModel, kSpinEditCount>{
            {{model(kSpinEditDesign[static_cast<int32_t>(I) + 1])...}}};
    }(std::make_index_sequence<kSpinEditCount>{});
}

void DisplayState::Write(TextSlot slot, std::string_view text)
{
    texts_[slot] = text;
}

void DisplayState::Write(FlagSlot slot, bool on)
{
    flags_[slot] = on;
}

void DisplayState::Write(NumberSlot slot, int32_t value)
{
    WriteNumber(SpinEdit(SpinEditOf(slot).SpinEdit), slot, value);
}

bool operator==(const DisplayState& a, const DisplayState& b)
{
    // Compares the text, so differing typed input counts; OnChange is ignored, so a wired view can
    // equal an unwired one.
    const auto same = [](const SpinEditModel& x, const SpinEditModel& y) {
        return x.Text() == y.Text() && x.MinValue() == y.MinValue() &&
               x.MaxValue() == y.MaxValue();
    };
    if (a.texts_ != b.texts_ || a.flags_ != b.flags_) return false;
    for (int32_t n = 1; n <= kSpinEditCount; ++n)
        if (!same(a.SpinEdit(n), b.SpinEdit(n))) return false;
    return true;
}

void WriteNumber(SpinEditModel& field, NumberSlot slot, int32_t value)
{
    if (SpinEditOf(slot).Minimum)
        field.SetMinValue(value);
    else
        field.SetValue(value);
}

HeadlessCalculator::HeadlessCalculator()
{
    // The handler captures this, which holds because the deleted copy operations keep the object
    // in place.
    view.SpinEdit(1).OnChange = [this] { calc.SpinEdit1Change(); };
    calc.FormActivate();
}

}  // namespace vellmar
