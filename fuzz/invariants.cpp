// The invariants the fuzzer checks after every action. Built without coverage
// feedback: the fuzzer should steer by the calculator's branches, not by the
// checks' own comparisons.
#include "fuzz/invariants.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/calculator.h"
#include "core/hero.h"
#include "core/spin_edit.h"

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

double Primary(const HeroRow& row, const hero& h)
{
    if (row.PrimaryAttribute == kStrength) return h.Strength;
    if (row.PrimaryAttribute == kAgility) return h.Agility;
    return h.Intelligence;
}

void CheckHero(const HeadlessCalculator& hc, int32_t i)
{
    const hero& h = hc.calc.Heroes[i];
    const HeroRow& row = RosterTable()[i];

    REQUIRE(h.Level >= kMinLevel && h.Level <= kMaxLevel, "level outside 1..10", i);
    if (i != hc.calc.CurrentHero) REQUIRE(h.Level == 1, "a hero not shown is above level 1", i);

    REQUIRE(h.Name == row.Name && h.Race == row.Race, "name or race changed", i);
    REQUIRE(h.PrimaryAttribute == row.PrimaryAttribute, "primary attribute changed", i);
    REQUIRE(h.DamageSpread == row.DamageSpread && h.Ranged == row.Ranged && h.Armor == row.Armor,
            "damage, range or armor table changed", i);
    REQUIRE(Same(h.StrengthGain, row.StrengthGain) && Same(h.AgilityGain, row.AgilityGain) &&
                Same(h.IntelligenceGain, row.IntelligenceGain),
            "a gain changed", i);

    const double steps = static_cast<double>(h.Level - 1);
    REQUIRE(Same(h.Strength, std::fma(steps, row.StrengthGain, row.Strength)),
            "strength is not its level's value", i);
    REQUIRE(Same(h.Agility, std::fma(steps, row.AgilityGain, row.Agility)),
            "agility is not its level's value", i);
    REQUIRE(Same(h.Intelligence, std::fma(steps, row.IntelligenceGain, row.Intelligence)),
            "intelligence is not its level's value", i);
    REQUIRE(Same(h.PrimaryValue, Primary(row, h)), "primary value is not the primary attribute", i);
}

// What the window must show: a display that has only been activated and then
// shown the current hero once. Built from scratch every time so that a slot
// the calculator forgot to write, or wrote from stale data, differs.
void CheckDisplay(const HeadlessCalculator& hc)
{
    DisplayState fresh;  // its level field is not wired: no change events
    Calculator again(fresh);
    fresh.Write(TextSlot::Image3Hint, kStrengthHint);
    fresh.Write(TextSlot::Image4Hint, kAgilityHint);
    fresh.Write(TextSlot::Image5Hint, kIntelligenceHint);
    fresh.SpinEdit(1).Edit(hc.view.SpinEdit(1).Text());
    // Only the current hero's record is read by ShowHero; the others stay
    // default so that reading one of them would show up as a mismatch.
    const int32_t current = hc.calc.CurrentHero;
    again.Heroes[current] = hc.calc.Heroes[current];
    again.CurrentHero = hc.calc.CurrentHero;
    again.ShowHero(again.CurrentHero);
    REQUIRE(fresh == hc.view, "the display is not what showing the current hero writes",
            hc.calc.CurrentHero);

    // A few slots straight from the table, so that ShowHero is not only
    // compared with itself.
    const int32_t i = hc.calc.CurrentHero;
    const hero& h = hc.calc.Heroes[i];
    const HeroRow& row = RosterTable()[i];
    const std::string name = row.Name;
    REQUIRE(hc.view.Text(TextSlot::GroupBox1Caption) == " " + name + " ",
            "the heading is not the current hero", i);
    REQUIRE(hc.view.Text(TextSlot::Label7Caption) ==
                std::to_string(row.Armor[h.Level]),
            "the armor shown is not the level's armor", i);
    const auto whole = [](double v) { return std::to_string(static_cast<long long>(v)); };
    REQUIRE(hc.view.SpinEdit(2).Text() == ToU32(whole(h.Strength)) &&
                hc.view.SpinEdit(3).Text() == ToU32(whole(h.Agility)) &&
                hc.view.SpinEdit(4).Text() == ToU32(whole(h.Intelligence)),
            "an attribute box does not show the attribute", i);
    REQUIRE(hc.view.Flag(FlagSlot::Image3Visible) == (row.PrimaryAttribute == kStrength) &&
                hc.view.Flag(FlagSlot::Image4Visible) == (row.PrimaryAttribute == kAgility) &&
                hc.view.Flag(FlagSlot::Image5Visible) == (row.PrimaryAttribute == kIntelligence),
            "the primary attribute icon is not the hero's", i);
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
