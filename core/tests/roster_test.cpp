#include <gtest/gtest.h>

#include "core/hero.h"

namespace vellmar {
namespace {

TEST(Roster, BuildsEveryHeroAtLevelOneWithItsPrimaryValue)
{
    Roster heroes;
    BuildRoster(heroes);
    for (int32_t i = 1; i <= kHeroCount; ++i) {
        const hero& h = heroes[i];
        SCOPED_TRACE(h.Name);
        EXPECT_EQ(h.Level, 1);
        EXPECT_EQ(h.PrimaryValue, PrimaryOf(h, -1.0));
        EXPECT_GE(h.PrimaryAttribute, 1);
        EXPECT_LE(h.PrimaryAttribute, 3);
        for (int32_t l = 2; l <= kMaxLevel; ++l) EXPECT_LE(h.Armor[l - 1], h.Armor[l]);
    }
    EXPECT_EQ(heroes[1].PrimaryValue, 19.0);  // Archmage: intelligence
}

struct RowCase {
    int32_t index;
    const char* name;
    const char* race;
    int32_t primary;
    double str, agi, intel, strGain, agiGain, intGain;
    int32_t spread;
    bool ranged;
    ArmorByLevel armor;
};

// Rows of the table that differ in kind: first and last hero of each race,
// the odd race texts, the two-decimal gains and the zero armor.
const RowCase kRows[] = {
    {1, "Archmage", "Human", 3, 14, 17, 19, 1.8, 1.0, 3.2, 6, true, {{{3, 3, 4, 4, 4, 5, 5, 5, 6, 6}}}},
    {2, "Mountin King", "Human", 1, 24, 11, 15, 3.0, 1.5, 1.5, 10, false, {{{2, 3, 3, 4, 4, 4, 5, 5, 6, 6}}}},
    {6, "Blade Master", "Orcs", 2, 18, 23, 16, 1.75, 2.25, 3.0, 22, false, {{{5, 5, 6, 6, 7, 7, 8, 9, 9, 9}}}},
    {7, "Tauren Chieftain", "Orc", 1, 25, 10, 15, 3.2, 1.5, 1.3, 10, false, {{{2, 2, 3, 3, 4, 4, 5, 5, 6, 6}}}},
    {12, "Crypt Lord", "Undeads", 1, 26, 14, 14, 3.2, 1.2, 1.6, 6, false, {{{2, 3, 3, 3, 3, 4, 4, 5, 5, 5}}}},
    {13, "Priestess of the Moon", "Night Elfs", 2, 18, 19, 15, 1.9, 1.5, 2.6, 10, true, {{{4, 4, 5, 5, 6, 6, 6, 7, 7, 8}}}},
    {16, "Warden", "Night Elfs", 2, 18, 20, 15, 1.8, 1.5, 2.7, 20, false, {{{4, 4, 5, 5, 6, 6, 7, 7, 8, 9}}}},
    {18, "Dark Ranger", "Human", 2, 18, 21, 15, 1.9, 1.5, 2.6, 10, false, {{{4, 4, 5, 5, 6, 6, 6, 7, 7, 8}}}},
    {23, "Firelord", "Human", 2, 15, 20, 18, 2.0, 1.6, 2.5, 6, true, {{{4, 4, 5, 5, 6, 6, 7, 7, 8, 8}}}},
    {24, "Goblin Alchemist", "Human", 1, 25, 7, 18, 3.3, 1.0, 2.0, 10, false, {{{0, 0, 1, 1, 1, 2, 2, 2, 3, 3}}}},
};

TEST(Roster, RowsMatchTheBuiltInTable)
{
    Roster heroes;
    BuildRoster(heroes);
    for (const RowCase& c : kRows) {
        const hero& h = heroes[c.index];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(h.Name, c.name);
        EXPECT_EQ(h.Race, c.race);
        EXPECT_EQ(h.PrimaryAttribute, c.primary);
        EXPECT_EQ(h.Strength, c.str);
        EXPECT_EQ(h.Agility, c.agi);
        EXPECT_EQ(h.Intelligence, c.intel);
        EXPECT_EQ(h.StrengthGain, c.strGain);
        EXPECT_EQ(h.AgilityGain, c.agiGain);
        EXPECT_EQ(h.IntelligenceGain, c.intGain);
        EXPECT_EQ(h.DamageSpread, c.spread);
        EXPECT_EQ(h.Ranged, c.ranged);
        EXPECT_EQ(h.Armor, c.armor);
    }
}

TEST(Roster, TableHasItsDocumentedShape)
{
    Roster heroes;
    BuildRoster(heroes);
    std::vector<int32_t> ranged, strength, agility, intelligence;
    for (int32_t i = 1; i <= kHeroCount; ++i) {
        if (heroes[i].Ranged) ranged.push_back(i);
        (heroes[i].PrimaryAttribute == 1   ? strength
         : heroes[i].PrimaryAttribute == 2 ? agility
                                           : intelligence)
            .push_back(i);
    }
    EXPECT_EQ(ranged, (std::vector<int32_t>{1, 4, 5, 8, 11, 13, 14, 17, 23}));
    EXPECT_EQ(strength, (std::vector<int32_t>{2, 3, 7, 9, 10, 12, 19, 20, 21, 24}));
    EXPECT_EQ(agility, (std::vector<int32_t>{6, 8, 13, 15, 16, 18, 23}));
    EXPECT_EQ(intelligence, (std::vector<int32_t>{1, 4, 5, 11, 14, 17, 22}));
}

TEST(Roster, RebuildOverwritesEveryField)
{
    Roster once;
    BuildRoster(once);

    Roster twice;
    for (int32_t i = 1; i <= kHeroCount; ++i) {
        hero& h = twice[i];
        h = {"x", "y", 10, 99, {{{9, 9, 9, 9, 9, 9, 9, 9, 9, 9}}}, 77, 2, 50, 50, 50, 9, 9, 9, true};
    }
    BuildRoster(twice);
    BuildRoster(twice);
    EXPECT_EQ(once, twice);
}

}  // namespace
}  // namespace vellmar
