#ifndef VELLMAR_CORE_TESTS_DESIGN_TEXTS_H
#define VELLMAR_CORE_TESTS_DESIGN_TEXTS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The window's texts as its design gives them, typed here apart from the
// program's own tables so that tests hold those tables to the design: the
// attribute icons' hints line by line, the two hints a hero's figures go
// into, and what each control holds before the first hero is shown. The
// hero figures themselves are the reviewed sheet's (golden_sheet.h).
namespace vellmar::test {

// The hint of an attribute icon, and the design's count of its characters
// (the carriage returns between the lines included), which checks the lines
// typed here.
struct DesignedHint {
    const char* Control;
    std::array<std::string_view, 4> Lines;  // fewer lines end in empty ones
    std::size_t Characters;

    // The lines with `lineBreak` between them, and none after the last.
    std::string Text(char lineBreak = '\r') const
    {
        std::string text;
        for (const std::string_view line : Lines) {
            if (line.empty()) break;
            if (!text.empty()) text += lineBreak;
            text += line;
        }
        return text;
    }
};

// Image3 (strength), Image4 (agility), Image5 (intelligence).
inline constexpr std::array<DesignedHint, 3> kAttributeHintsDesign{{
    {"Image3",
     {"  Strength:", "- Each point increases damage by 1", "- Each point increases hit points by 25",
      "- Each point increases hit point regeneration"},
     132},
    {"Image4", {"  Agility:", "- Each point increases damage by 1", "- Each point increases attack speed"}, 81},
    {"Image5",
     {"  Intelligence:", "- Each point increases damage by 1", "- Each point increases mana by 15",
      "- Each point increases mana regeneration"},
     125},
}};

// The attack-type and armor-type hints around a hero's figure: the range
// ("600" or "Meele") and the damage reduction's percentage.
inline std::string AttackHintDesign(std::string_view range, char lineBreak = '\r')
{
    return std::string("Attack Type: Hero") + lineBreak + "Range: " + std::string(range) + lineBreak +
           "Hero attacks do reduced damage to Fortified armor";
}
inline std::string ArmorHintDesign(std::string_view percent, char lineBreak = '\r')
{
    return std::string("Armor Type: Hero") + lineBreak + "Damage reducation (" + std::string(percent) + "%)" +
           lineBreak + "Heroes take reduced damage from Piercing, Magic, Siege attacks and spells";
}

// What a control holds before the first hero is shown, by the control's
// design name and the property that holds it.
struct DesignedStartText {
    const char* Control;
    const char* Property;
    std::string_view Text;
};
inline constexpr DesignedStartText kStartTextsDesign[] = {
    {"GroupBox1", "Caption", "Hero name"},
    {"Label5", "Caption", "race:"},
    {"Label6", "Caption", "damage"},
    {"Label7", "Caption", "armor"},
    {"Image1", "Hint", ""},
    {"Image2", "Hint", ""},
    {"Image3", "Hint", ""},
    {"Image4", "Hint", ""},
    {"Image5", "Hint", ""},
    {"Edit1", "Text", ""},
    {"Edit2", "Text", ""},
};

// The three attribute icons stand on one spot, all shown until the first
// hero hides two of them.
inline constexpr const char* kStartShownDesign[] = {"Image3", "Image4", "Image5"};

// The integer spin fields: the level, then strength, agility, intelligence.
struct DesignedSpinEdit {
    const char* Control;
    int32_t MinValue;
    int32_t MaxValue;
    int32_t Value;
};
inline constexpr DesignedSpinEdit kSpinEditsDesign[] = {
    {"SpinEdit1", 1, 10, 1},
    {"SpinEdit2", 14, 99, 14},
    {"SpinEdit3", 10, 99, 10},
    {"SpinEdit4", 10, 99, 10},
};
inline constexpr std::size_t kSpinEditCharactersDesign = 2;  // at most, in each

}  // namespace vellmar::test

#endif
