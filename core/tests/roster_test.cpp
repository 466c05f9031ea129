#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/hero.h"
#include "core/tests/golden_sheet.h"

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
        // The level-one figures are whole: the sheet's primary attribute.
        const test::GoldenRow sheet = test::Golden(i, 1);
        EXPECT_EQ(h.PrimaryValue, sheet.Number(sheet.Text("primary")));
        EXPECT_GE(h.PrimaryAttribute, 1);
        EXPECT_LE(h.PrimaryAttribute, 3);
        for (int32_t l = 2; l <= kMaxLevel; ++l) EXPECT_LE(h.Armor[l - 1], h.Armor[l]);
    }
}

// Every figure the built-in table leads to is pinned by the table tool's
// reviewed sheet (cli/heroes_table_golden.csv). The stored race text shows
// nowhere, so its odd spellings are pinned here.
TEST(Roster, KeepsTheStoredRaceTextsAsTyped)
{
    const std::pair<int32_t, const char*> kRaces[] = {
        {1, "Human"},       {2, "Human"},       {6, "Orcs"},   {7, "Orc"},    {12, "Undeads"},
        {13, "Night Elfs"}, {16, "Night Elfs"}, {18, "Human"}, {23, "Human"}, {24, "Human"},
    };
    Roster heroes;
    BuildRoster(heroes);
    for (const auto& [index, race] : kRaces) EXPECT_EQ(heroes[index].Race, race) << index;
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
