#include <gtest/gtest.h>

#include "core/tests/recording_view.h"

namespace vellmar {
namespace {

using test::Rig;

TEST(ShowHero, WritesEverySlotInOrder)
{
    Rig rig;
    rig.calc.ShowHero(1);
    const std::vector<std::string> expected = {
        "Label5.Caption=Humans",
        "Image1.Hint=Attack Type: Hero\rRange: 600\rHero attacks do reduced damage to Fortified armor",
        "Image2.Hint=Armor Type: Hero\rDamage reducation (17%)\rHeroes take reduced damage from "
        "Piercing, Magic, Siege attacks and spells",
        "GroupBox1.Caption= Archmage ",
        "Label6.Caption=21 - 27",
        "SpinEdit2.MinValue=14",
        "SpinEdit2.Value=14",
        "SpinEdit3.MinValue=17",
        "SpinEdit3.Value=17",
        "SpinEdit4.MinValue=19",
        "SpinEdit4.Value=19",
        "Edit1.Text=450",
        "Edit2.Text=285",
        "Label7.Caption=3",
        "Image3.Visible=false",
        "Image4.Visible=false",
        "Image5.Visible=true",
    };
    EXPECT_EQ(rig.view.log, expected);
}

TEST(ShowHero, ChangesNoRecordAndNoSelection)
{
    Rig rig;
    const Roster before = rig.calc.Heroes;
    for (int32_t i = 1; i <= kHeroCount; ++i) rig.calc.ShowHero(i);
    EXPECT_EQ(rig.calc.Heroes, before);
    EXPECT_EQ(rig.calc.CurrentHero, 1);
}

// What the window shows for a hero at a level reached by one change from 1.
struct DisplayCase {
    int32_t hero;
    int32_t level;
    const char* race;
    const char* damage;
    const char* armor;
    int32_t str, agi, intel;
    const char* health;
    const char* mana;
    const char* range;
    int percent;
    int visibleIcon;  // 3, 4 or 5
};

const DisplayCase kDisplay[] = {
    // hero 1 at both ends; level 10 keeps the tiny excess of 47.800000000000004
    {1, 1, "Humans", "21 - 27", "3", 14, 17, 19, "450", "285", "600", 17, 5},
    {1, 10, "Humans", "49 - 55", "6", 30, 26, 47, "850", "705", "600", 26, 5},
    {4, 1, "Humans", "21 - 27", "3", 18, 14, 19, "550", "285", "600", 14, 5},
    // race boundaries by index, never by the record's race text
    {5, 1, "Orcs", "21 - 27", "3", 15, 18, 19, "475", "285", "600", 18, 5},
    {6, 1, "Orcs", "25 - 47", "5", 18, 23, 16, "550", "240", "Meele", 23, 4},
    {7, 1, "Orcs", "27 - 37", "2", 25, 10, 15, "725", "225", "Meele", 10, 3},
    {8, 1, "Orcs", "22 - 28", "4", 15, 20, 17, "475", "255", "600", 20, 4},
    {9, 1, "Undeads", "25 - 35", "3", 23, 12, 17, "675", "255", "Meele", 12, 3},
    {12, 1, "Undeads", "28 - 34", "2", 26, 14, 14, "750", "210", "Meele", 14, 3},
    {13, 1, "Night Elves", "21 - 31", "4", 18, 19, 15, "550", "225", "600", 19, 4},
    {16, 1, "Night Elves", "22 - 42", "4", 18, 20, 15, "550", "225", "Meele", 20, 4},
    {17, 1, "Neutral", "24 - 34", "3", 15, 16, 22, "475", "330", "600", 16, 5},
    {18, 1, "Neutral", "23 - 33", "4", 18, 21, 15, "550", "225", "Meele", 21, 4},
    {24, 1, "Neutral", "27 - 37", "0", 25, 7, 18, "725", "270", "Meele", 7, 3},
    // ties of the armor percentage go to the even neighbour
    {2, 2, "Humans", "29 - 39", "3", 27, 12, 16, "775", "240", "Meele", 12, 3},
    {2, 4, "Humans", "35 - 45", "4", 33, 15, 19, "925", "285", "Meele", 16, 3},
    {6, 3, "Orcs", "29 - 51", "6", 21, 27, 22, "625", "330", "Meele", 28, 4},
    {6, 7, "Orcs", "38 - 60", "8", 28, 36, 34, "800", "510", "Meele", 36, 4},
};

TEST(ShowHero, ShowsTheFiguresOfEachKindOfHero)
{
    for (const DisplayCase& c : kDisplay) {
        SCOPED_TRACE("hero " + std::to_string(c.hero) + " level " + std::to_string(c.level));
        Rig rig;
        rig.calc.SpeedButtonClick(c.hero);
        rig.TypeLevel(ToU32(std::to_string(c.level)));
        const DisplayState& v = rig.view;
        EXPECT_EQ(v.Text(TextSlot::Label5Caption), c.race);
        EXPECT_EQ(v.Text(TextSlot::Label6Caption), c.damage);
        EXPECT_EQ(v.Text(TextSlot::Label7Caption), c.armor);
        EXPECT_EQ(v.SpinEdit(2).Value(), c.str);
        EXPECT_EQ(v.SpinEdit(3).Value(), c.agi);
        EXPECT_EQ(v.SpinEdit(4).Value(), c.intel);
        EXPECT_EQ(v.Text(TextSlot::Edit1Text), c.health);
        EXPECT_EQ(v.Text(TextSlot::Edit2Text), c.mana);
        EXPECT_EQ(v.Text(TextSlot::Image1Hint),
                  std::string("Attack Type: Hero\rRange: ") + c.range +
                      "\rHero attacks do reduced damage to Fortified armor");
        EXPECT_NE(v.Text(TextSlot::Image2Hint)
                      .find("\rDamage reducation (" + std::to_string(c.percent) + "%)\r"),
                  std::string::npos);
        EXPECT_EQ(v.Flag(FlagSlot::Image3Visible), c.visibleIcon == 3);
        EXPECT_EQ(v.Flag(FlagSlot::Image4Visible), c.visibleIcon == 4);
        EXPECT_EQ(v.Flag(FlagSlot::Image5Visible), c.visibleIcon == 5);
        EXPECT_EQ(v.Text(TextSlot::GroupBox1Caption),
                  " " + rig.calc.Heroes[c.hero].Name + " ");
        // The range the hint names, as a number for the table tool.
        EXPECT_EQ(FiguresOf(rig.Current(), c.hero).AttackRange,
                  std::string(c.range) == "600" ? 600 : 0);
    }
}

TEST(ShowHero, CutsAttributesTowardZero)
{
    Rig rig;
    hero& h = rig.calc.Heroes[1];
    h.Strength = 13.999999999999998;
    h.Intelligence = 18.999999999999996;
    h.PrimaryValue = h.Intelligence;
    rig.calc.ShowHero(1);
    EXPECT_EQ(rig.view.SpinEdit(2).Value(), 13);
    EXPECT_EQ(rig.view.Text(TextSlot::Edit1Text), "425");
    EXPECT_EQ(rig.view.Text(TextSlot::Edit2Text), "270");
    EXPECT_EQ(rig.view.Text(TextSlot::Label6Caption), "20 - 26");
}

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

    test::RecordingView view;
    Calculator fresh(view);
    fresh.ShowHero(1);  // before activation: level 0 has no armor entry
    EXPECT_TRUE(view.log.empty());
}

}  // namespace
}  // namespace vellmar
