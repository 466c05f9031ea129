/*
 * Checks what ShowHero puts into the view for a hero's index: which slots it writes and in what
 * order, how it turns fractional attributes into shown figures, and when it writes nothing.
 * Expected texts come from the golden sheet's row for the hero and level, or from literals where a
 * test alters a record by hand. Rig starts with an empty log, so a direct ShowHero call leaves
 * just its own writes there.
 */
#include <gtest/gtest.h>

#include "core/tests/golden_sheet.h"
#include "core/tests/recording_view.h"

namespace vellmar {
namespace {

using test::Rig;

TEST(ShowHero, WritesEverySlotInOrder)
{
    Rig rig;
    rig.calc.ShowHero(1);
    // Hero 1, an intelligence hero, at level 1.
    const test::GoldenRow sheet = test::Golden(1, 1);
    const auto field = [&](const char* column) { return sheet.Text(column); };
    // The whole log is compared, so an extra, missing or moved write fails. MinValue has to come
    // before Value: after a hero with strength 24, a 14 written first would be raised to the old
    // minimum of 24.
    const std::vector<std::string> expected = {
        "Label5.Caption=" + field("race"),
        "Image1.Hint=Attack Type: Hero\rRange: " + field("attack_range") +
            "\rHero attacks do reduced damage to Fortified armor",
        "Image2.Hint=Armor Type: Hero\rDamage reducation (" + field("damage_reduction") +
            "%)\rHeroes take reduced damage from Piercing, Magic, Siege attacks and spells",
        "GroupBox1.Caption= " + field("name") + " ",
        "Label6.Caption=" + field("damage_min") + " - " + field("damage_max"),
        "SpinEdit2.MinValue=" + field("strength"),
        "SpinEdit2.Value=" + field("strength"),
        "SpinEdit3.MinValue=" + field("agility"),
        "SpinEdit3.Value=" + field("agility"),
        "SpinEdit4.MinValue=" + field("intelligence"),
        "SpinEdit4.Value=" + field("intelligence"),
        "Edit1.Text=" + field("health"),
        "Edit2.Text=" + field("mana"),
        "Label7.Caption=" + field("armor"),
        "Image3.Visible=false",
        "Image4.Visible=false",
        "Image5.Visible=true",
    };
    EXPECT_EQ(rig.view.log, expected);
}

// ShowHero can be called for a hero that is not selected, so it must leave CurrentHero and the
// records alone.
TEST(ShowHero, ChangesNoRecordAndNoSelection)
{
    Rig rig;
    const Roster before = rig.calc.Heroes;
    for (int32_t i = 1; i <= kHeroCount; ++i) rig.calc.ShowHero(i);
    EXPECT_EQ(rig.calc.Heroes, before);
    EXPECT_EQ(rig.calc.CurrentHero, 1);
}

// Heroes and levels, each reached by one change from 1, whose figures the
// reviewed sheet gives.
struct DisplayCase {
    int32_t hero;
    int32_t level;
};

const DisplayCase kDisplay[] = {
    // hero 1 at both ends; level 10 keeps the tiny excess of 47.800000000000004
    {1, 1}, {1, 10}, {4, 1},
    // race boundaries by index, never by the record's race text
    {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {12, 1}, {13, 1}, {16, 1}, {17, 1}, {18, 1}, {24, 1},
    // ties of the armor percentage go to the even neighbour
    {2, 2}, {2, 4}, {6, 3}, {6, 7},
};

TEST(ShowHero, ShowsTheFiguresOfEachKindOfHero)
{
    for (const DisplayCase& c : kDisplay) {
        SCOPED_TRACE("hero " + std::to_string(c.hero) + " level " + std::to_string(c.level));
        const test::GoldenRow sheet = test::Golden(c.hero, c.level);
        Rig rig;
        rig.calc.SpeedButtonClick(c.hero);
        rig.TypeLevel(ToU32(std::to_string(c.level)));
        const DisplayState& v = rig.view;
        EXPECT_EQ(v.Text(TextSlot::Label5Caption), sheet.Text("race"));
        EXPECT_EQ(v.Text(TextSlot::Label6Caption),
                  sheet.Text("damage_min") + " - " + sheet.Text("damage_max"));
        EXPECT_EQ(v.Text(TextSlot::Label7Caption), sheet.Text("armor"));
        EXPECT_EQ(v.SpinEdit(2).Value(), sheet.Number("strength"));
        EXPECT_EQ(v.SpinEdit(3).Value(), sheet.Number("agility"));
        EXPECT_EQ(v.SpinEdit(4).Value(), sheet.Number("intelligence"));
        EXPECT_EQ(v.Text(TextSlot::Edit1Text), sheet.Text("health"));
        EXPECT_EQ(v.Text(TextSlot::Edit2Text), sheet.Text("mana"));
        EXPECT_EQ(v.Text(TextSlot::Image1Hint),
                  "Attack Type: Hero\rRange: " + sheet.Text("attack_range") +
                      "\rHero attacks do reduced damage to Fortified armor");
        // The carriage returns on both sides make the percentage stand as a line of its own.
        EXPECT_NE(v.Text(TextSlot::Image2Hint)
                      .find("\rDamage reducation (" + sheet.Text("damage_reduction") + "%)\r"),
                  std::string::npos);
        const std::string primary = sheet.Text("primary");
        EXPECT_EQ(v.Flag(FlagSlot::Image3Visible), primary == "strength");
        EXPECT_EQ(v.Flag(FlagSlot::Image4Visible), primary == "agility");
        EXPECT_EQ(v.Flag(FlagSlot::Image5Visible), primary == "intelligence");
        EXPECT_EQ(v.Text(TextSlot::GroupBox1Caption), " " + sheet.Text("name") + " ");
        // The range the hint names, as a number for the table tool.
        EXPECT_EQ(FiguresOf(rig.Current(), c.hero).AttackRange,
                  sheet.Text("attack_range") == "Meele" ? 0 : sheet.Number("attack_range"));
    }
}

// Values a hair under a whole number tell cutting from rounding. Strength counts as 13, so health
// is 100 + 25 * 13 = 425, where 14 would give 450; intelligence counts as 18, and 15 * 18 = 270.
TEST(ShowHero, CutsAttributesTowardZero)
{
    Rig rig;
    hero& h = rig.calc.Heroes[1];
    h.Strength = 13.999999999999998;
    h.Intelligence = 18.999999999999996;
    // The primary value is a field of its own; with no level change to refresh it, it is set by
    // hand to match.
    h.PrimaryValue = h.Intelligence;
    rig.calc.ShowHero(1);
    EXPECT_EQ(rig.view.SpinEdit(2).Value(), 13);
    EXPECT_EQ(rig.view.Text(TextSlot::Edit1Text), "425");
    EXPECT_EQ(rig.view.Text(TextSlot::Edit2Text), "270");
    EXPECT_EQ(rig.view.Text(TextSlot::Label6Caption), "20 - 26");
}

// Hero 6 first leaves the agility icon on. A primary attribute of 0 matches none of the three, so
// no icon is written and the old one stays.
TEST(ShowHero, UnknownPrimaryAttributeLeavesTheIconsAsTheyWere)
{
    Rig rig;
    rig.calc.ShowHero(6);  // agility icon
    rig.calc.Heroes[1].PrimaryAttribute = 0;
    rig.view.log.clear();
    rig.calc.ShowHero(1);
    EXPECT_TRUE(rig.view.Flag(FlagSlot::Image4Visible));
    for (const auto& line : rig.view.log) EXPECT_EQ(line.find("Visible"), std::string::npos);
}

// The box stops at 99, but health is computed from the record and not from the box: 120.5 is cut
// to 120, and 100 + 25 * 120 = 3100.
TEST(ShowHero, BoxesBeyondTheirMaximumShowTheMaximum)
{
    Rig rig;
    rig.calc.Heroes[1].Strength = 120.5;
    rig.calc.ShowHero(1);
    EXPECT_EQ(rig.view.SpinEdit(2).Value(), 99);
    EXPECT_EQ(rig.view.Text(TextSlot::Edit1Text), "3100");
}

TEST(ShowHero, IgnoresAnIndexWithoutHeroAndARecordNotBuiltYet)
{
    Rig rig;
    rig.calc.ShowHero(0);
    rig.calc.ShowHero(25);
    EXPECT_TRUE(rig.view.log.empty());

    // A Rig would already be activated, so this calculator is built by hand.
    test::RecordingView view;
    Calculator fresh(view);
    fresh.ShowHero(1);  // before activation: level 0 has no armor entry
    EXPECT_TRUE(view.log.empty());
}

}  // namespace
}  // namespace vellmar
