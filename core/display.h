#ifndef VELLMAR_CORE_DISPLAY_H
#define VELLMAR_CORE_DISPLAY_H

#include <cstdint>
#include <string_view>

namespace vellmar {

// The main window's controls the calculator writes and reads, named after
// the control and the property: a reader follows a slot straight to its
// widget, and a test view can record every write in three overrides.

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
};

enum class FlagSlot {
    Image3Visible,
    Image4Visible,
    Image5Visible,
};

enum class NumberSlot {
    SpinEdit1Value,  // the level field: a write here may raise its change event
    SpinEdit2Minimum,
    SpinEdit2Value,  // strength
    SpinEdit3Minimum,
    SpinEdit3Value,  // agility
    SpinEdit4Minimum,
    SpinEdit4Value,  // intelligence
};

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

// Which spin field a number slot belongs to (1 to 4) and whether it sets the
// field's minimum rather than its value.
struct SpinEditSlot {
    int SpinEdit;
    bool Minimum;
};
SpinEditSlot SpinEditOf(NumberSlot slot);

const char* SlotName(TextSlot slot);
const char* SlotName(FlagSlot slot);
const char* SlotName(NumberSlot slot);

}  // namespace vellmar

#endif
