// The invariants the fuzzer checks after every action, against the reviewed
// sheet and against properties that hold without working out a figure; none
// repeats the calculator's own formulas. Built without coverage feedback: the
// fuzzer should steer by the calculator's branches, not by the checks' own
// comparisons.
#include "fuzz/invariants.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "core/calculator.h"
#include "core/hero.h"
#include "core/one_based.h"
#include "core/spin_edit.h"
#include "core/tests/design_texts.h"
#include "core/tests/golden_sheet.h"

namespace vellmar::fuzz {

namespace {

std::string Readable(const std::u32string& text)
{
    std::string out = "\"";
    for (char32_t c : text) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\u{%X}", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out + "\"";
}

// Names the broken rule and the state it broke in, then stops the run so the
// fuzzer keeps the input.
[[noreturn]] void Violation(const char* what, const HeadlessCalculator& hc, int32_t heroIndex)
{
    std::fprintf(stderr, "\n*** invariant broken: %s\n    hero %d, current hero %d, field text %s\n",
                 what, heroIndex, hc.calc.CurrentHero, Readable(hc.view.SpinEdit(1).Text()).c_str());
    std::fflush(stderr);
    std::abort();
}

#define REQUIRE(cond, what, index)                \
    do {                                          \
        if (!(cond)) Violation(what, hc, index); \
    } while (0)

// Bit for bit: 0.0 and -0.0 differ here, and a NaN equals itself.
bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What the reviewed sheet says the window shows for one hero at one level,
// worded as the display slots hold it.
struct Shown {
    std::string caption, race, damage, armor, health, mana, attackHint, armorHint;
    std::u32string strength, agility, intelligence;
    double hero::*primary;  // the attribute the sheet names as primary
    FlagSlot icon;          // and the icon that shows it
};

// The sheet's name for a primary attribute, the record's field and the icon.
struct Primary {
    const char* name;
    double hero::*attribute;
    FlagSlot icon;
};
constexpr Primary kPrimaries[] = {
    {"strength", &hero::Strength, FlagSlot::Image3Visible},
    {"agility", &hero::Agility, FlagSlot::Image4Visible},
    {"intelligence", &hero::Intelligence, FlagSlot::Image5Visible},
};

// The sheet, read once when the first input runs.
const Shown& Sheet(int32_t index, int32_t level)
{
    static const OneBased<OneBased<Shown, kMaxLevel>, kHeroCount> sheet = [] {
        OneBased<OneBased<Shown, kMaxLevel>, kHeroCount> all;
        for (int32_t i = 1; i <= kHeroCount; ++i) {
            for (int32_t l = kMinLevel; l <= kMaxLevel; ++l) {
                const test::GoldenRow& row = test::Golden(i, l);
                const auto text = [&](const char* column) { return row.Text(column); };
                const auto primary = std::find_if(std::begin(kPrimaries), std::end(kPrimaries),
                                                  [&](const Primary& p) { return text("primary") == p.name; });
                if (primary == std::end(kPrimaries)) {
                    std::fprintf(stderr, "golden sheet: hero %d, level %d: no primary attribute \"%s\"\n", i, l,
                                 text("primary").c_str());
                    std::abort();
                }
                all[i][l] = {" " + text("name") + " ",
                             text("race"),
                             text("damage_min") + " - " + text("damage_max"),
                             text("armor"),
                             text("health"),
                             text("mana"),
                             test::AttackHintDesign(text("attack_range")),
                             test::ArmorHintDesign(text("damage_reduction")),
                             ToU32(text("strength")),
                             ToU32(text("agility")),
                             ToU32(text("intelligence")),
                             primary->attribute,
                             primary->icon};
            }
        }
        return all;
    }();
    return sheet[index][level];
}

// Each hero's record as a calculator leaves it that has done nothing but
// choose the hero and type the level: a record may not depend on the path
// of levels and heroes that led to it. Made once, by the core itself.
const hero& Reached(int32_t index, int32_t level)
{
    static const OneBased<OneBased<hero, kMaxLevel>, kHeroCount> reached = [] {
        OneBased<OneBased<hero, kMaxLevel>, kHeroCount> all;
        for (int32_t i = 1; i <= kHeroCount; ++i) {
            for (int32_t l = kMinLevel; l <= kMaxLevel; ++l) {
                HeadlessCalculator hc;
                hc.calc.SpeedButtonClick(i);
                hc.view.SpinEdit(1).Edit(ToU32(std::to_string(l)));
                all[i][l] = hc.calc.Heroes[i];
            }
        }
        return all;
    }();
    return reached[index][level];
}

void CheckHero(const HeadlessCalculator& hc, int32_t i)
{
    const hero& h = hc.calc.Heroes[i];
    REQUIRE(h.Level >= kMinLevel && h.Level <= kMaxLevel, "level outside 1..10", i);
    if (i != hc.calc.CurrentHero) REQUIRE(h.Level == 1, "a hero not shown is above level 1", i);

    const hero& want = Reached(i, h.Level);
    REQUIRE(h.Name == want.Name && h.Race == want.Race, "name or race changed", i);
    REQUIRE(h.PrimaryAttribute == want.PrimaryAttribute, "primary attribute changed", i);
    REQUIRE(h.DamageSpread == want.DamageSpread && h.Ranged == want.Ranged && h.Armor == want.Armor,
            "damage, range or armor table changed", i);
    REQUIRE(Same(h.StrengthGain, want.StrengthGain) && Same(h.AgilityGain, want.AgilityGain) &&
                Same(h.IntelligenceGain, want.IntelligenceGain),
            "a gain changed", i);
    REQUIRE(Same(h.Strength, want.Strength) && Same(h.Agility, want.Agility) &&
                Same(h.Intelligence, want.Intelligence),
            "an attribute depends on the path of levels that led to it", i);
    REQUIRE(Same(h.PrimaryValue, h.*Sheet(i, h.Level).primary),
            "primary value is not the attribute the sheet names", i);
}

// What the window must show: a display that has only been activated and then
// shown the current hero once. Built from scratch every time so that a slot
// the calculator forgot to write, or wrote from stale data, differs.
void CheckDisplay(const HeadlessCalculator& hc)
{
    DisplayState fresh;  // its level field is not wired: no change events
    Calculator again(fresh);
    // The attribute hints as the design words them, so that they are held
    // to it too.
    static const std::string designed[] = {test::kAttributeHintsDesign[0].Text(),
                                           test::kAttributeHintsDesign[1].Text(),
                                           test::kAttributeHintsDesign[2].Text()};
    fresh.Write(TextSlot::Image3Hint, designed[0]);
    fresh.Write(TextSlot::Image4Hint, designed[1]);
    fresh.Write(TextSlot::Image5Hint, designed[2]);
    fresh.SpinEdit(1).Edit(hc.view.SpinEdit(1).Text());
    // Only the current hero's record is read by ShowHero; the others stay
    // default so that reading one of them would show up as a mismatch.
    const int32_t current = hc.calc.CurrentHero;
    again.Heroes[current] = hc.calc.Heroes[current];
    again.CurrentHero = hc.calc.CurrentHero;
    again.ShowHero(again.CurrentHero);
    REQUIRE(fresh == hc.view, "the display is not what showing the current hero writes",
            hc.calc.CurrentHero);

    // Every figure as the reviewed sheet gives it for the hero at its level,
    // so that ShowHero is not only compared with itself.
    const DisplayState& v = hc.view;
    const Shown& sheet = Sheet(current, hc.calc.Heroes[current].Level);
    REQUIRE(v.Text(TextSlot::GroupBox1Caption) == sheet.caption, "the heading is not the current hero", current);
    REQUIRE(v.Text(TextSlot::Label5Caption) == sheet.race, "the race shown is not the sheet's", current);
    REQUIRE(v.Text(TextSlot::Label6Caption) == sheet.damage, "the damage shown is not the sheet's", current);
    REQUIRE(v.Text(TextSlot::Label7Caption) == sheet.armor, "the armor shown is not the sheet's", current);
    REQUIRE(v.SpinEdit(2).Text() == sheet.strength && v.SpinEdit(3).Text() == sheet.agility &&
                v.SpinEdit(4).Text() == sheet.intelligence,
            "an attribute box does not show the sheet's figure", current);
    REQUIRE(v.Text(TextSlot::Edit1Text) == sheet.health && v.Text(TextSlot::Edit2Text) == sheet.mana,
            "health or mana is not the sheet's", current);
    REQUIRE(v.Text(TextSlot::Image1Hint) == sheet.attackHint && v.Text(TextSlot::Image2Hint) == sheet.armorHint,
            "the attack or armor hint is not the sheet's", current);
    for (const Primary& p : kPrimaries)
        REQUIRE(v.Flag(p.icon) == (p.icon == sheet.icon), "the primary attribute icon is not the sheet's", current);
}

}  // namespace

void CheckAnswer(const HeadlessCalculator& hc, const Asked& asked, const EditVerdict& answer)
{
    const SpinEditModel& field = hc.view.SpinEdit(1);
    const int32_t current = hc.calc.CurrentHero;
    const std::size_t limit = field.MaxLength();
    REQUIRE(!answer.accepted || (answer.text.size() <= limit && answer.caret <= answer.text.size()),
            "an answer accepted a text longer than the limit, or a caret outside it", current);
    REQUIRE(field.Text() == (answer.accepted ? answer.text : asked.text),
            "the field does not hold what the answer said", current);

    const std::u32string before = asked.text.substr(0, asked.selectionStart);
    const std::u32string after = asked.text.substr(asked.selectionEnd);
    const std::u32string over = before + asked.inserted + after;
    const bool unchanged = over == asked.text;
    switch (asked.as) {
    case Asked::As::Typing: {
        bool filtered = true;
        for (char32_t c : asked.inserted) {
            const bool allowed = (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == field.DecimalSeparator();
            filtered = filtered && allowed;
        }
        const bool takes = unchanged || (filtered && over.size() <= limit);
        REQUIRE(answer.accepted == takes, "typing was not judged by the filter and the limit", current);
        REQUIRE(!answer.accepted || answer.text == over, "typing was cut", current);
        break;
    }
    case Asked::As::Pasting: {
        const std::size_t room = limit - std::min(limit, before.size() + after.size());
        const bool takes = unchanged || asked.inserted.empty() || room > 0;
        REQUIRE(answer.accepted == takes, "a paste was refused though some of it fits, or kept though none does",
                current);
        REQUIRE(!answer.accepted || unchanged || answer.text == before + asked.inserted.substr(0, room) + after,
                "a paste was not cut to what fits", current);
        break;
    }
    case Asked::As::Composing:
        REQUIRE(field.Text() == asked.text && !answer.beep, "a pre-edit changed the text or beeped", current);
        break;
    case Asked::As::Anything: break;
    }
    REQUIRE(answer.accepted || answer.beep || asked.as == Asked::As::Composing,
            "a refusal made no sound", current);
}

void CheckAll(const HeadlessCalculator& hc)
{
    const int32_t current = hc.calc.CurrentHero;
    REQUIRE(current >= 1 && current <= kHeroCount, "no hero selected", current);
    for (int32_t i = 1; i <= kHeroCount; ++i) CheckHero(hc, i);

    const int32_t level = hc.calc.Heroes[current].Level;
    const int32_t reads = hc.view.SpinEdit(1).Value();
    if (reads >= kMinLevel && reads <= kMaxLevel)
        REQUIRE(level == reads, "the hero's level is not the level the field reads", current);
    else
        REQUIRE(level == (reads < kMinLevel ? kMinLevel : kMaxLevel),
                "an out-of-range reading did not put the hero at the nearer bound", current);
    const SpinEditModel& field = hc.view.SpinEdit(1);
    REQUIRE(field.Text().size() <= field.MaxLength(), "the level field holds more than its limit", current);
    REQUIRE(field.Anchor() <= field.Text().size() && field.Caret() <= field.Text().size(),
            "the level field's caret or selection lies outside its text", current);

    CheckDisplay(hc);
}

}  // namespace vellmar::fuzz
