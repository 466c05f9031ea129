/*
 * Keeps the heroes' starting figures in one constant table and copies them into a roster the
 * caller owns. BuildRoster walks the table by one-based index, fills the hero at the same index,
 * and has PrimaryOf pick the primary value out of the attributes just stored. RosterTable gives
 * read access to the same rows, so both routes draw on one set of figures. A figure changed in the
 * table reaches a roster when it is next built.
 */
#include "core/hero.h"

namespace vellmar {

namespace {

// clang-format off
constexpr OneBased<HeroRow, kHeroCount> kTable{{{
    // Name, Race, Primary, Str, Agi, Int, StrGain, AgiGain, IntGain, Spread, Ranged, Armor[1..10]
    // The names and race texts are the program's own, "Mountin King" too: keep them.
    {"Archmage",              "Human",      3, 14, 17, 19, 1.8,  1.0,  3.2, 6,  true,  {{{3, 3, 4, 4, 4, 5, 5, 5, 6, 6}}}},
    {"Mountin King",          "Human",      1, 24, 11, 15, 3.0,  1.5,  1.5, 10, false, {{{2, 3, 3, 4, 4, 4, 5, 5, 6, 6}}}},
    {"Paladin",               "Human",      1, 22, 13, 17, 2.7,  1.5,  1.0, 10, false, {{{4, 4, 5, 5, 6, 6, 7, 7, 8, 8}}}},
    {"Blood Mage",            "Human",      3, 18, 14, 19, 2.0,  1.0,  3.0, 6,  true,  {{{3, 3, 3, 4, 4, 4, 4, 5, 5, 5}}}},
    {"Far Seer",              "Orcs",       3, 15, 18, 19, 2.0,  1.0,  3.0, 6,  true,  {{{3, 4, 4, 4, 5, 5, 5, 6, 6, 6}}}},
    {"Blade Master",          "Orcs",       2, 18, 23, 16, 1.75, 2.25, 3.0, 22, false, {{{5, 5, 6, 6, 7, 7, 8, 9, 9, 9}}}},
    {"Tauren Chieftain",      "Orc",        1, 25, 10, 15, 3.2,  1.5,  1.3, 10, false, {{{2, 2, 3, 3, 4, 4, 5, 5, 6, 6}}}},
    {"Shadow Hunter",         "Orcs",       2, 15, 20, 17, 2.0,  1.5,  2.5, 6,  true,  {{{4, 4, 5, 5, 6, 6, 7, 7, 8, 8}}}},
    {"Death Knight",          "Undeads",    1, 23, 12, 17, 1.8,  1.0,  3.2, 10, false, {{{3, 4, 5, 5, 5, 6, 6, 7, 7, 8}}}},
    {"Dread Lord",            "Undeads",    1, 20, 16, 18, 2.5,  1.0,  2.5, 10, false, {{{3, 3, 3, 4, 4, 4, 5, 5, 5, 6}}}},
    {"Lich",                  "Undeads",    3, 15, 14, 20, 2.0,  1.0,  3.4, 6,  true,  {{{2, 3, 3, 3, 3, 4, 4, 4, 5, 5}}}},
    {"Crypt Lord",            "Undeads",    1, 26, 14, 14, 3.2,  1.2,  1.6, 6,  false, {{{2, 3, 3, 3, 3, 4, 4, 5, 5, 5}}}},
    {"Priestess of the Moon", "Night Elfs", 2, 18, 19, 15, 1.9,  1.5,  2.6, 10, true,  {{{4, 4, 5, 5, 6, 6, 6, 7, 7, 8}}}},
    {"Keeper of the Grove",   "Night Elfs", 3, 16, 15, 18, 1.8,  1.5,  2.7, 6,  true,  {{{3, 3, 3, 4, 4, 5, 5, 6, 6, 6}}}},
    {"Demon Hunter",          "Night Elfs", 2, 19, 22, 16, 2.4,  1.5,  2.1, 22, false, {{{5, 5, 6, 6, 6, 7, 7, 8, 8, 9}}}},
    {"Warden",                "Night Elfs", 2, 18, 20, 15, 1.8,  1.5,  2.7, 20, false, {{{4, 4, 5, 5, 6, 6, 7, 7, 8, 9}}}},
    {"Naga Sea Witch",        "Human",      3, 15, 16, 22, 2.0,  1.0,  3.2, 10, true,  {{{3, 3, 3, 4, 4, 4, 5, 5, 5, 6}}}},
    {"Dark Ranger",           "Human",      2, 18, 21, 15, 1.9,  1.5,  2.6, 10, false, {{{4, 4, 5, 5, 6, 6, 6, 7, 7, 8}}}},
    {"Pandaren Brewmaster",   "Human",      1, 22, 14, 15, 3.0,  1.5,  1.5, 10, false, {{{3, 3, 4, 4, 4, 5, 5, 6, 6, 7}}}},
    {"Pit Lord",              "Human",      1, 26, 14, 14, 3.2,  1.3,  1.5, 10, false, {{{2, 3, 3, 3, 4, 4, 4, 5, 5, 6}}}},
    {"Beastmaster",           "Human",      1, 22, 14, 15, 2.9,  1.3,  1.8, 10, false, {{{3, 4, 4, 4, 5, 5, 5, 6, 6, 7}}}},
    {"Goblin Tinker",         "Human",      3, 20, 15, 20, 2.4,  1.0,  2.6, 6,  false, {{{5, 5, 5, 5, 6, 6, 6, 7, 7, 7}}}},
    {"Firelord",              "Human",      2, 15, 20, 18, 2.0,  1.6,  2.5, 6,  true,  {{{4, 4, 5, 5, 6, 6, 7, 7, 8, 8}}}},
    {"Goblin Alchemist",      "Human",      1, 25, 7,  18, 3.3,  1.0,  2.0, 10, false, {{{0, 0, 1, 1, 1, 2, 2, 2, 3, 3}}}},
}}};
// clang-format on

}  // namespace

// Hands out a reference to the constant table itself, not a copy. The table has static storage, so
// callers may hold on to the reference, and they can't change a row through it.
const OneBased<HeroRow, kHeroCount>& RosterTable() { return kTable; }

// Reads the hero's current attribute, not the table, so a result kept elsewhere goes stale once
// the attribute changes. With Strength 14, Agility 17 and Intelligence 19, kIntelligence gives 19;
// a PrimaryAttribute that matches none of the three cases gives `fallback`.
double PrimaryOf(const hero& h, double fallback)
{
    switch (h.PrimaryAttribute) {
    case kStrength: return h.Strength;
    case kAgility: return h.Agility;
    case kIntelligence: return h.Intelligence;
    default: return fallback;
    }
}

// Overwrites the listed fields of the heroes in place, so calling it again puts those fields back
// to their starting figures.
void BuildRoster(Roster& Heroes)
{
    // Table and roster share the index, counted from 1 with kHeroCount included, so the order of
    // the rows is the order of the heroes.
    for (int32_t i = 1; i <= kHeroCount; ++i) {
        const HeroRow& row = kTable[i];
        hero& h = Heroes[i];
        h.Name = row.Name;
        h.Race = row.Race;
        // The table's attributes are the starting ones: the gains are stored beside them but not
        // added here.
        h.Level = 1;
        h.Strength = row.Strength;
        h.Agility = row.Agility;
        h.Intelligence = row.Intelligence;
        h.StrengthGain = row.StrengthGain;
        h.AgilityGain = row.AgilityGain;
        h.IntelligenceGain = row.IntelligenceGain;
        h.DamageSpread = row.DamageSpread;
        h.Armor = row.Armor;
        // Must be stored, like the three attributes, before PrimaryOf runs below, since that call
        // reads them all from `h`.
        h.PrimaryAttribute = row.PrimaryAttribute;
        // Read back from the attribute just stored: the primary value starts
        // equal to it by construction, not by a second copy of the table.
        h.PrimaryValue = PrimaryOf(h, 0.0);
        h.Ranged = row.Ranged;
    }
}

}  // namespace vellmar
