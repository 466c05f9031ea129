#include "core/headless.h"

namespace vellmar {

DisplayState::DisplayState()
{
    for (const TextSlot slot : AllSlots<TextSlot>()) texts_[slot] = kTextSlotDesign[slot].Text;
    for (const FlagSlot slot : AllSlots<FlagSlot>()) flags_[slot] = kFlagSlotDesign[slot].On;
}

SpinEditModel DisplayState::Designed(int32_t n)
{
    const SpinEditDesign& d = kSpinEditDesign[n];
    return {d.MinValue, d.MaxValue, d.Value};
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

SpinEditModel& DisplayState::SpinEdit(int n)
{
    switch (n) {
    case 2: return SpinEdit2;
    case 3: return SpinEdit3;
    case 4: return SpinEdit4;
    default: return SpinEdit1;
    }
}

bool operator==(const DisplayState& a, const DisplayState& b)
{
    const auto same = [](const SpinEditModel& x, const SpinEditModel& y) {
        return x.Text() == y.Text() && x.MinValue() == y.MinValue() &&
               x.MaxValue() == y.MaxValue();
    };
    return a.texts_ == b.texts_ && a.flags_ == b.flags_ && same(a.SpinEdit1, b.SpinEdit1) &&
           same(a.SpinEdit2, b.SpinEdit2) && same(a.SpinEdit3, b.SpinEdit3) &&
           same(a.SpinEdit4, b.SpinEdit4);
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
    view.SpinEdit1.OnChange = [this] { calc.SpinEdit1Change(); };
    calc.FormActivate();
}

}  // namespace vellmar
