/*
 * Maps slot enumerators to what a caller needs to act on or print them: the spin field behind a
 * number slot, and the "Control.Property" name of a slot of any kind. The functions are plain
 * switches over constants and share no state. The names are string literals, so a returned pointer
 * stays valid for the whole run. WriteNumber relies on SpinEditOf to choose between a field's
 * minimum and its value.
 */
#include "core/display.h"

namespace vellmar {

SpinEditSlot SpinEditOf(NumberSlot slot)
{
    switch (slot) {
    case NumberSlot::SpinEdit1Value: return {1, false};
    case NumberSlot::SpinEdit2Minimum: return {2, true};
    case NumberSlot::SpinEdit2Value: return {2, false};
    case NumberSlot::SpinEdit3Minimum: return {3, true};
    case NumberSlot::SpinEdit3Value: return {3, false};
    case NumberSlot::SpinEdit4Minimum: return {4, true};
    case NumberSlot::SpinEdit4Value: return {4, false};
    }
    // Count or an out-of-range cast lands here and gets the level field's value, so the field
    // number still fits the one-based 1 to 4.
    return {1, false};
}

const char* SlotName(TextSlot slot)
{
    switch (slot) {
    case TextSlot::GroupBox1Caption: return "GroupBox1.Caption";
    case TextSlot::Label5Caption: return "Label5.Caption";
    case TextSlot::Label6Caption: return "Label6.Caption";
    case TextSlot::Label7Caption: return "Label7.Caption";
    case TextSlot::Image1Hint: return "Image1.Hint";
    case TextSlot::Image2Hint: return "Image2.Hint";
    case TextSlot::Image3Hint: return "Image3.Hint";
    case TextSlot::Image4Hint: return "Image4.Hint";
    case TextSlot::Image5Hint: return "Image5.Hint";
    case TextSlot::Edit1Text: return "Edit1.Text";
    case TextSlot::Edit2Text: return "Edit2.Text";
    }
    // Reached for Count or a number that names no slot, so the result is never null.
    return "?";
}

const char* SlotName(FlagSlot slot)
{
    switch (slot) {
    case FlagSlot::Image3Visible: return "Image3.Visible";
    case FlagSlot::Image4Visible: return "Image4.Visible";
    case FlagSlot::Image5Visible: return "Image5.Visible";
    }
    return "?";
}

const char* SlotName(NumberSlot slot)
{
    switch (slot) {
    case NumberSlot::SpinEdit1Value: return "SpinEdit1.Value";
    // Minimum slots are named after the property, MinValue, not after the enumerator.
    case NumberSlot::SpinEdit2Minimum: return "SpinEdit2.MinValue";
    case NumberSlot::SpinEdit2Value: return "SpinEdit2.Value";
    case NumberSlot::SpinEdit3Minimum: return "SpinEdit3.MinValue";
    case NumberSlot::SpinEdit3Value: return "SpinEdit3.Value";
    case NumberSlot::SpinEdit4Minimum: return "SpinEdit4.MinValue";
    case NumberSlot::SpinEdit4Value: return "SpinEdit4.Value";
    }
    return "?";
}

}  // namespace vellmar
