#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/hero.h"
#include "core/tests/golden_sheet.h"

namespace vellmar {
namespace {

// Every record as built, held to the reviewed sheet's rows of its hero: the
// name, the level-1 attributes (whole numbers, so the sheet gives them
// exactly), the primary attribute and its value, the range, the damage
// spread and the armor at every level.
TEST(Roster, BuildsEveryHeroAtLevelOneAsTheSheetGivesIt)
{
    const std::pair<const char*, int32_t> kAttributes[] = {
        {"strength", kStrength}, {"agility", kAgility}, {"intelligence", kIntelligence}};
    Roster heroes;
    BuildRoster(heroes);
    for (int32_t i = 1; i <= kHeroCount; ++i) {
        const hero& h = heroes[i];
        const test::GoldenRow& sheet = test::Golden(i, 1);
        SCOPED_TRACE(sheet.Text("name"));
        EXPECT_EQ(h.Name, sheet.Text("name"));
        EXPECT_EQ(h.Level, 1);
        EXPECT_EQ(h.Strength, sheet.Number("strength"));
        EXPECT_EQ(h.Agility, sheet.Number("agility"));
        EXPECT_EQ(h.Intelligence, sheet.Number("intelligence"));
        const auto primary = std::find_if(std::begin(kAttributes), std::end(kAttributes),
                                          [&](const auto& a) { return sheet.Text("primary") == a.first; });
        ASSERT_NE(primary, std::end(kAttributes)) << sheet.Text("primary");
        EXPECT_EQ(h.PrimaryAttribute, primary->second);
        EXPECT_EQ(h.PrimaryValue, sheet.Number(sheet.Text("primary")));
        EXPECT_EQ(h.Ranged, sheet.Text("attack_range") != "Meele");
        EXPECT_EQ(h.DamageSpread, sheet.Number("damage_max") - sheet.Number("damage_min"));
        for (int32_t l = kMinLevel; l <= kMaxLevel; ++l) {
            EXPECT_EQ(h.Armor[l], test::Golden(i, l).Number("armor")) << "level " << l;
            if (l > kMinLevel) {
                EXPECT_LE(h.Armor[l - 1], h.Armor[l]) << "level " << l;
            }
        }
    }
}

// Every figure the built-in table leads to is pinned by the table tool's
// reviewed sheet (cli/heroes_table_golden.csv). The stored race text shows
// nowhere, so its odd spellings are pinned here.
TEST(Roster, KeepsTheStoredRaceTextsAsTyped)
{
    struct Races {
        int32_t first, last;
        const char* race;
    };
    const Races kRaces[] = {
        {1, 4, "Human"},      {5, 6, "Orcs"},        {7, 7, "Orc"},    {8, 8, "Orcs"},
        {9, 12, "Undeads"},   {13, 16, "Night Elfs"}, {17, 24, "Human"},
    };
    Roster heroes;
    BuildRoster(heroes);
    int32_t next = 1;
    for (const Races& r : kRaces) {
        ASSERT_EQ(r.first, next);
        for (int32_t i = r.first; i <= r.last; ++i) EXPECT_EQ(heroes[i].Race, r.race) << i;
        next = r.last + 1;
    }
    EXPECT_EQ(next, kHeroCount + 1);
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
