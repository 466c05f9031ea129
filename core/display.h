#ifndef VELLMAR_CORE_DISPLAY_H
#define VELLMAR_CORE_DISPLAY_H

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/one_based.h"

namespace vellmar {

// The main window's controls the calculator writes and reads, named after
// the control and the property: a reader follows a slot straight to its
// widget, and a test view can record every write in three overrides.
// Each kind ends with Count, which is no slot: it sizes the per-slot tables,
// so a new slot goes in front of it.

enum class TextSlot {
    GroupBox1Caption,
    Label5Caption,  // race
    Label6Caption,  // damage range
    Label7Caption,  // armor
    Image1Hint,     // attack type
    Image2Hint,     // armor type
    Image3Hint,     // strength
    Image4Hint,     // agility
    Image5Hint,     // intelligence
    Edit1Text,      // health
    Edit2Text,      // mana
    Count
};

enum class FlagSlot {
    Image3Visible,
    Image4Visible,
    Image5Visible,
    Count
};

enum class NumberSlot {
    SpinEdit1Value,  // the level field: a write here may raise its change event
    SpinEdit2Minimum,
    SpinEdit2Value,  // strength
    SpinEdit3Minimum,
    SpinEdit3Value,  // agility
    SpinEdit4Minimum,
    SpinEdit4Value,  // intelligence
    Count
};

template <typename Slot>
inline constexpr std::size_t kSlotCount = static_cast<std::size_t>(Slot::Count);

// Every slot of a kind, in order.
template <typename Slot>
constexpr std::array<Slot, kSlotCount<Slot>> AllSlots()
{
    std::array<Slot, kSlotCount<Slot>> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<Slot>(i);
    return all;
}

// One entry per slot of a kind, reached by the slot itself.
template <typename Slot, typename T>
struct PerSlot {
    std::array<T, kSlotCount<Slot>> items{};

    constexpr T& operator[](Slot slot)
    {
        assert(slot < Slot::Count);
        return items[static_cast<std::size_t>(slot)];
    }
    constexpr const T& operator[](Slot slot) const
    {
        assert(slot < Slot::Count);
        return items[static_cast<std::size_t>(slot)];
    }

    friend constexpr bool operator==(const PerSlot&, const PerSlot&) = default;
};

// Which spin field a number slot belongs to (1 to 4) and whether it sets the
// field's minimum rather than its value.
struct SpinEditSlot {
    int SpinEdit;
    bool Minimum;
};

// The window's design: what each slot holds before the calculator's first
// write, and the spin fields' ranges. The window builds its controls from
// these tables and the window-less view starts from them.
struct TextSlotDesign {
    const char* Name;
    std::string_view Text;
};
struct FlagSlotDesign {
    const char* Name;
    bool On;
};
struct NumberSlotDesign {
    const char* Name;
    SpinEditSlot Field;
};
struct SpinEditDesign {
    int32_t MinValue;
    int32_t MaxValue;
    int32_t Value;
};

inline constexpr PerSlot<TextSlot, TextSlotDesign> kTextSlotDesign{{{
    {"GroupBox1.Caption", "Hero name"},
    {"Label5.Caption", "race:"},
    {"Label6.Caption", "damage"},
    {"Label7.Caption", "armor"},
    {"Image1.Hint", ""},
    {"Image2.Hint", ""},
    {"Image3.Hint", ""},
    {"Image4.Hint", ""},
    {"Image5.Hint", ""},
    {"Edit1.Text", ""},
    {"Edit2.Text", ""},
}}};

inline constexpr PerSlot<FlagSlot, FlagSlotDesign> kFlagSlotDesign{{{
    {"Image3.Visible", true},
    {"Image4.Visible", true},
    {"Image5.Visible", true},
}}};

inline constexpr PerSlot<NumberSlot, NumberSlotDesign> kNumberSlotDesign{{{
    {"SpinEdit1.Value", {1, false}},
    {"SpinEdit2.MinValue", {2, true}},
    {"SpinEdit2.Value", {2, false}},
    {"SpinEdit3.MinValue", {3, true}},
    {"SpinEdit3.Value", {3, false}},
    {"SpinEdit4.MinValue", {4, true}},
    {"SpinEdit4.Value", {4, false}},
}}};

inline constexpr int32_t kSpinEditCount = 4;
inline constexpr OneBased<SpinEditDesign, kSpinEditCount> kSpinEditDesign{{{
    {1, 10, 1},    // SpinEdit1, the level
    {14, 99, 14},  // SpinEdit2, strength
    {10, 99, 10},  // SpinEdit3, agility
    {10, 99, 10},  // SpinEdit4, intelligence
}}};

// A table short of a slot leaves an entry without a name. (The iterator form:
// not every standard library the program is built with has std::ranges.)
template <typename Table, typename Check>
constexpr bool EveryEntry(const Table& table, Check check)
{
    return std::all_of(table.items.begin(), table.items.end(), check);
}
static_assert(EveryEntry(kTextSlotDesign, [](const auto& d) { return d.Name != nullptr; }));
static_assert(EveryEntry(kFlagSlotDesign, [](const auto& d) { return d.Name != nullptr; }));
static_assert(EveryEntry(kNumberSlotDesign, [](const auto& d) {
    return d.Name && d.Field.SpinEdit >= 1 && d.Field.SpinEdit <= kSpinEditCount;
}));

inline SpinEditSlot SpinEditOf(NumberSlot slot) { return kNumberSlotDesign[slot].Field; }

inline const char* SlotName(TextSlot slot) { return kTextSlotDesign[slot].Name; }
inline const char* SlotName(FlagSlot slot) { return kFlagSlotDesign[slot].Name; }
inline const char* SlotName(NumberSlot slot) { return kNumberSlotDesign[slot].Name; }

// Multi-line texts (the hints) separate their lines with one carriage return
// and nothing else; a window turns that into its own line break.
inline constexpr char kHintLineBreak = '\r';

class DisplaySlots {
public:
    virtual ~DisplaySlots() = default;
    virtual void Write(TextSlot slot, std::string_view text) = 0;
    virtual void Write(FlagSlot slot, bool on) = 0;
    virtual void Write(NumberSlot slot, int32_t value) = 0;
    // The level field's value as its text reads now.
    virtual int32_t SpinEdit1Value() = 0;
};

}  // namespace vellmar

#endif
