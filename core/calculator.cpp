#include "core/calculator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vellmar {

const std::string_view kStrengthHint =
    "  Strength:\r"
    "- Each point increases damage by 1\r"
    "- Each point increases hit points by 25\r"
    "- Each point increases hit point regeneration";
const std::string_view kAgilityHint =
    "  Agility:\r"
    "- Each point increases damage by 1\r"
    "- Each point increases attack speed";
const std::string_view kIntelligenceHint =
    "  Intelligence:\r"
    "- Each point increases damage by 1\r"
    "- Each point increases mana by 15\r"
    "- Each point increases mana regeneration";

namespace {

// Whole part, cut toward zero, as every figure on screen uses it.
int64_t Whole(double v) { return static_cast<int64_t>(std::trunc(v)); }

// Nearest whole number, an exact half to the even neighbour.
int64_t NearestEven(double v)
{
    // Spelled out rather than left to the FPU's current rounding mode.
    double r = std::round(v);
    if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
    return static_cast<int64_t>(r);
}

std::string Text(int64_t n) { return std::to_string(n); }

// What the attack hint's "Range:" line says.
std::string RangeText(bool Ranged)
{
    return Ranged ? Text(kRangedAttackRange) : std::string(kMeleeRange);
}

// The attribute at a level, from its level-1 value: one exactly evaluated
// expression, rounded once, so the same level always gives the same figure
// whatever path of levels led there.
double AtLevel(double levelOne, double gain, int32_t level)
{
    return std::fma(static_cast<double>(level - 1), gain, levelOne);
}

}  // namespace

std::string_view RaceLabel(int32_t Index)
{
    if (Index >= 1 && Index <= 4) return "Humans";
    if (Index >= 5 && Index <= 8) return "Orcs";
    if (Index >= 9 && Index <= 12) return "Undeads";
    if (Index >= 13 && Index <= 16) return "Night Elves";
    return "Neutral";
}

int32_t AttackRange(bool Ranged) { return Ranged ? kRangedAttackRange : 0; }

std::string_view AttackHint(bool Ranged)
{
    // Only two texts exist: each is built once, around the range it names.
    const auto build = [](bool ranged) {
        return std::string("Attack Type: Hero\rRange: ")
            .append(RangeText(ranged))
            .append("\rHero attacks do reduced damage to Fortified armor");
    };
    static const std::string kRanged = build(true);
    static const std::string kMelee = build(false);
    return Ranged ? kRanged : kMelee;
}

std::string ArmorHint(int64_t Percent)
{
    // "reducation" is the program's own spelling: keep it.
    static constexpr std::string_view kHead = "Armor Type: Hero\rDamage reducation (";
    static constexpr std::string_view kTail =
        "%)\rHeroes take reduced damage from Piercing, Magic, Siege attacks and spells";
    const std::string percent = Text(Percent);
    std::string hint;
    hint.reserve(kHead.size() + percent.size() + kTail.size());
    hint.append(kHead).append(percent).append(kTail);
    return hint;
}

HeroFigures FiguresOf(const hero& h, int32_t Index)
{
    HeroFigures f;
    f.Race = RaceLabel(Index);
    f.AttackHint = AttackHint(h.Ranged);
    f.AttackRange = AttackRange(h.Ranged);
    f.DamageReduction = NearestEven(h.Agility);
    f.DamageMin = Whole(h.PrimaryValue) + 2;
    f.DamageMax = f.DamageMin + h.DamageSpread;
    f.Strength = Whole(h.Strength);
    f.Agility = Whole(h.Agility);
    f.Intelligence = Whole(h.Intelligence);
    f.Health = 100 + 25 * f.Strength;
    f.Mana = 15 * f.Intelligence;
    f.Armor = h.Armor[h.Level];
    return f;
}

void Calculator::FormActivate()
{
    if (activated_) return;
    activated_ = true;
    view_.Write(TextSlot::Image3Hint, kStrengthHint);
    view_.Write(TextSlot::Image4Hint, kAgilityHint);
    view_.Write(TextSlot::Image5Hint, kIntelligenceHint);
    BuildRoster(Heroes);
    ShowHero(1);
    CurrentHero = 1;
    view_.Write(FlagSlot::Image3Visible, false);
    view_.Write(FlagSlot::Image4Visible, false);
    view_.Write(FlagSlot::Image5Visible, true);
}

void Calculator::EnsureActivated()
{
    // Input can only come after activation; should a toolkit deliver some
    // earlier, the roster must exist before it is touched.
    if (!activated_) FormActivate();
}

void Calculator::ShowHero(int32_t Index)
{
    if (Index < 1 || Index > kHeroCount) return;
    const hero& h = Heroes[Index];
    // A record not built yet has level 0 and no armor entry for it.
    if (h.Level < kMinLevel || h.Level > kMaxLevel) return;
    const HeroFigures f = FiguresOf(h, Index);

    view_.Write(TextSlot::Label5Caption, f.Race);
    view_.Write(TextSlot::Image1Hint, f.AttackHint);
    view_.Write(TextSlot::Image2Hint, ArmorHint(f.DamageReduction));
    // The group box heading: the name between blanks.
    std::string caption;
    caption.reserve(h.Name.size() + 2);
    caption.append(" ").append(h.Name).append(" ");
    view_.Write(TextSlot::GroupBox1Caption, caption);
    view_.Write(TextSlot::Label6Caption, Text(f.DamageMin).append(" - ").append(Text(f.DamageMax)));
    // Minimum first: the boxes bound a value by their range.
    view_.Write(NumberSlot::SpinEdit2Minimum, static_cast<int32_t>(f.Strength));
    view_.Write(NumberSlot::SpinEdit2Value, static_cast<int32_t>(f.Strength));
    view_.Write(NumberSlot::SpinEdit3Minimum, static_cast<int32_t>(f.Agility));
    view_.Write(NumberSlot::SpinEdit3Value, static_cast<int32_t>(f.Agility));
    view_.Write(NumberSlot::SpinEdit4Minimum, static_cast<int32_t>(f.Intelligence));
    view_.Write(NumberSlot::SpinEdit4Value, static_cast<int32_t>(f.Intelligence));
    view_.Write(TextSlot::Edit1Text, Text(f.Health));
    view_.Write(TextSlot::Edit2Text, Text(f.Mana));
    view_.Write(TextSlot::Label7Caption, Text(f.Armor));

    if (h.PrimaryAttribute >= kStrength && h.PrimaryAttribute <= kIntelligence) {
        view_.Write(FlagSlot::Image3Visible, h.PrimaryAttribute == kStrength);
        view_.Write(FlagSlot::Image4Visible, h.PrimaryAttribute == kAgility);
        view_.Write(FlagSlot::Image5Visible, h.PrimaryAttribute == kIntelligence);
    }
}

void Calculator::SpinEdit1Change()
{
    EnsureActivated();
    hero& h = Heroes[CurrentHero];
    // A typed 0 or 11..99 stands in the field until edited; the hero takes the
    // nearer bound meanwhile, so its level always has an armor entry.
    const int32_t v = std::clamp(view_.SpinEdit1Value(), kMinLevel, kMaxLevel);
    if (v > h.Level) LevelDirection = +1;
    if (v < h.Level) LevelDirection = -1;
    LevelDelta = std::abs(v - h.Level);
    h.Level = v;

    const HeroRow& start = RosterTable()[CurrentHero];
    h.Strength = AtLevel(start.Strength, start.StrengthGain, v);
    h.Agility = AtLevel(start.Agility, start.AgilityGain, v);
    h.Intelligence = AtLevel(start.Intelligence, start.IntelligenceGain, v);
    h.PrimaryValue = PrimaryOf(h, h.PrimaryValue);
    ShowHero(CurrentHero);
}

void Calculator::SpeedButtonClick(int32_t N)
{
    if (N < 1 || N > kHeroCount) return;
    EnsureActivated();
    // The write comes first, while CurrentHero still names the hero being
    // left: its nested change event walks that hero back to level 1.
    view_.Write(NumberSlot::SpinEdit1Value, 1);
    CurrentHero = N;
    ShowHero(N);
}

}  // namespace vellmar
