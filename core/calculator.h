#ifndef VELLMAR_CORE_CALCULATOR_H
#define VELLMAR_CORE_CALCULATOR_H

#include <cstdint>
#include <string>
#include <string_view>

#include "core/display.h"
#include "core/hero.h"

namespace vellmar {

// Hint texts of the three attribute icons, set once at activation.
extern const std::string_view kStrengthHint;
extern const std::string_view kAgilityHint;
extern const std::string_view kIntelligenceHint;

// The race shown for a hero index: the roster is grouped by race in fours,
// and everything past the fourth race is neutral.
std::string_view RaceLabel(int32_t Index);

// How far a ranged hero attacks; a melee hero's range is 0, which the attack
// hint names as below. "Meele" is the program's own spelling: keep it.
inline constexpr int32_t kRangedAttackRange = 600;
inline constexpr std::string_view kMeleeRange = "Meele";
int32_t AttackRange(bool Ranged);
std::string_view AttackHint(bool Ranged);
// The armor-type hint around its percentage, the hero's agility rounded to
// the nearest whole number.
std::string ArmorHint(int64_t Percent);

// Every figure the window shows for one hero, computed from its record.
struct HeroFigures {
    std::string_view Race;
    std::string_view AttackHint;
    int32_t AttackRange = 0;  // 0 for a melee hero
    int64_t DamageMin = 0;
    int64_t DamageMax = 0;
    int64_t Armor = 0;
    int64_t Strength = 0;  // whole parts, as the boxes show them
    int64_t Agility = 0;
    int64_t Intelligence = 0;
    int64_t Health = 0;
    int64_t Mana = 0;
    int64_t DamageReduction = 0;  // the armor hint's percentage
};
HeroFigures FiguresOf(const hero& h, int32_t Index);

// The calculator behind the main window: the roster, the selection state and
// the handlers of the hero buttons and the level field. It reaches the window
// only through its display slots.
class Calculator {
public:
    explicit Calculator(DisplaySlots& view) : view_(view) {}
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    Roster Heroes{};
    int32_t CurrentHero = 0;
    int32_t LevelDirection = 0;
    int32_t LevelDelta = 0;

    // The window's first activation: attribute hints, roster, hero 1. Runs
    // once; later calls do nothing, so the heroes' levels survive.
    void FormActivate();
    bool Activated() const { return activated_; }

    // Writes every figure of hero Index into the display slots.
    void ShowHero(int32_t Index);

    // The level field's change event: the current hero follows the level
    // the field reads, bounded to 1..10.
    void SpinEdit1Change();

    // Hero button N was clicked: the one handler serves all 24 buttons (the
    // design's SpeedButton1Click .. SpeedButton24Click).
    void SpeedButtonClick(int32_t N);

private:
    void EnsureActivated();

    DisplaySlots& view_;
    bool activated_ = false;
};

}  // namespace vellmar

#endif
