#ifndef VELLMAR_CORE_HERO_H
#define VELLMAR_CORE_HERO_H

#include <cstdint>
#include <string>

#include "core/one_based.h"

namespace vellmar {

inline constexpr int32_t kHeroCount = 24;
inline constexpr int32_t kMinLevel = 1;
inline constexpr int32_t kMaxLevel = 10;

// Attribute numbering used by hero::PrimaryAttribute.
inline constexpr int32_t kStrength = 1;
inline constexpr int32_t kAgility = 2;
inline constexpr int32_t kIntelligence = 3;

using ArmorByLevel = OneBased<int32_t, kMaxLevel>;

// One hero, at its current level. Plain data: the calculator reads and
// assigns the fields directly.
struct hero {
    std::string Name;
    std::string Race;  // kept with the hero; the race shown comes from the index
    int32_t Level = 0;
    int32_t DamageSpread = 0;  // maximum damage minus minimum damage
    ArmorByLevel Armor{};
    double PrimaryValue = 0.0;
    int32_t PrimaryAttribute = 0;
    double Strength = 0.0;
    double Agility = 0.0;
    double Intelligence = 0.0;
    double StrengthGain = 0.0;
    double AgilityGain = 0.0;
    double IntelligenceGain = 0.0;
    bool Ranged = false;

    friend bool operator==(const hero&, const hero&) = default;
};

using Roster = OneBased<hero, kHeroCount>;

// One row of the built-in table: a hero's figures at level 1.
struct HeroRow {
    const char* Name;
    const char* Race;
    int32_t PrimaryAttribute;
    double Strength;
    double Agility;
    double Intelligence;
    double StrengthGain;
    double AgilityGain;
    double IntelligenceGain;
    int32_t DamageSpread;
    bool Ranged;
    ArmorByLevel Armor;
};

// The built-in table, row i for hero i.
const OneBased<HeroRow, kHeroCount>& RosterTable();

// Writes every field of every hero from the built-in table, all at level 1.
void BuildRoster(Roster& Heroes);

// The value of the attribute that PrimaryAttribute names; `fallback` for
// any other number.
double PrimaryOf(const hero& h, double fallback);

}  // namespace vellmar

#endif
