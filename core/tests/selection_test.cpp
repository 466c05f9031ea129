/*
 * Drives a Calculator as a user would, by hero buttons and text in the level field, and checks the
 * records, the view's slots and the log of writes. In a Rig a new text in SpinEdit(1) runs
 * SpinEdit1Change at once, inside the write that caused it, so a button click can hold a whole
 * level change within it. Rig also activates the calculator and empties the log, so tests of
 * activation build the view and calculator by hand. Doubles are compared exactly, without a
 * tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "core/tests/design_texts.h"
#include "core/tests/golden_sheet.h"
#include "core/tests/recording_view.h"

namespace vellmar {
namespace {

using test::Rig;

// A window-less view made from nothing, held to the design's list of what
// each control holds before the first hero is shown: each slot is found
// there by its control and property, with the design's text, and no
// designed text lacks its slot.
TEST(Activation, TheViewStartsAsTheWindowIsDesigned)
{
    const DisplayState view;
    std::size_t found = 0;
    for (const TextSlot slot : AllSlots<TextSlot>()) {
        const auto designed = std::find_if(
            std::begin(test::kStartTextsDesign), std::end(test::kStartTextsDesign),
            [&](const test::DesignedStartText& d) {
                return SlotName(slot) == std::string(d.Control) + "." + d.Property;
            });
        // This must stop the test, since the next line reads through the iterator.
        ASSERT_NE(designed, std::end(test::kStartTextsDesign)) << SlotName(slot) << " is not in the design";
        EXPECT_EQ(view.Text(slot), designed->Text) << SlotName(slot);
        ++found;
    }
    // The loop proves that each slot has a design entry; the equal count proves the converse, as
    // long as no two slots share a name.
    EXPECT_EQ(found, std::size(test::kStartTextsDesign));

    // Flags are paired with the design by position, so both lists need the same length before a
    // slot's number serves as an index.
    ASSERT_EQ(kSlotCount<FlagSlot>, std::size(test::kStartShownDesign));
    for (const FlagSlot slot : AllSlots<FlagSlot>()) {
        const std::size_t i = static_cast<std::size_t>(slot);
        EXPECT_EQ(SlotName(slot), std::string(test::kStartShownDesign[i]) + ".Visible");
        EXPECT_TRUE(view.Flag(slot)) << SlotName(slot);
    }

    ASSERT_EQ(std::size(test::kSpinEditsDesign), static_cast<std::size_t>(kSpinEditCount));
    for (int32_t n = 1; n <= kSpinEditCount; ++n) {
        const test::DesignedSpinEdit& d = test::kSpinEditsDesign[n - 1];
        const SpinEditModel& field = view.SpinEdit(n);
        SCOPED_TRACE(d.Control);
        EXPECT_EQ(field.MinValue(), d.MinValue);
        EXPECT_EQ(field.MaxValue(), d.MaxValue);
        EXPECT_EQ(field.Text(), ToU32(std::to_string(d.Value)));
        EXPECT_EQ(field.MaxLength(), test::kSpinEditCharactersDesign);
    }
}

TEST(Activation, ShowsHeroOneAndRunsOnce)
{
    test::RecordingView view;
    Calculator calc(view);
    EXPECT_EQ(calc.CurrentHero, 0);
    calc.FormActivate();
    EXPECT_EQ(calc.CurrentHero, 1);
    EXPECT_EQ(calc.LevelDirection, 0);
    EXPECT_EQ(calc.LevelDelta, 0);
    ASSERT_GE(view.log.size(), 3u);
    // The attribute hints first, as the design words them.
    for (std::size_t i = 0; i < test::kAttributeHintsDesign.size(); ++i) {
        const test::DesignedHint& hint = test::kAttributeHintsDesign[i];
        EXPECT_EQ(view.log[i], std::string(hint.Control) + ".Hint=" + hint.Text());
    }
    EXPECT_EQ(view.log.back(), "Image5.Visible=true");
    EXPECT_EQ(view.Text(TextSlot::GroupBox1Caption), " Archmage ");
    EXPECT_EQ(view.SpinEdit(1).Text(), U"1");  // the field is not touched

    // Hero 3 makes a second run visible: it would go back to hero 1 and fill the cleared log.
    calc.SpeedButtonClick(3);
    view.log.clear();
    calc.FormActivate();
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(calc.CurrentHero, 3);
}

// Each hint is the design's lines, one carriage return between two, as many
// characters as the design counts.
TEST(Activation, AttributeHintsAreTheDesignsLines)
{
    const std::pair<std::string_view, const test::DesignedHint&> kHints[] = {
        {kStrengthHint, test::kAttributeHintsDesign[0]},
        {kAgilityHint, test::kAttributeHintsDesign[1]},
        {kIntelligenceHint, test::kAttributeHintsDesign[2]},
    };
    for (const auto& [hint, designed] : kHints) {
        SCOPED_TRACE(designed.Control);
        EXPECT_EQ(designed.Text().size(), designed.Characters);  // the lines as typed here
        EXPECT_EQ(hint, designed.Text());
        EXPECT_EQ(hint.size(), designed.Characters);
        // The carriage return is the one separator, so a line feed or a trailing return would add
        // a stray character or an empty last line.
        EXPECT_EQ(hint.find('\n'), std::string_view::npos);
        EXPECT_NE(hint.back(), '\r');
        EXPECT_EQ(hint.substr(0, 2), "  ");
    }
}

// A click that comes before FormActivate must activate first, or hero 5 would be a record not yet
// built. Afterwards hero 5 is current, not the hero 1 that activation selects.
TEST(Activation, InputBeforeActivationBuildsTheRosterFirst)
{
    test::RecordingView view;
    Calculator calc(view);
    view.SpinEdit(1).OnChange = [&] { calc.SpinEdit1Change(); };
    calc.SpeedButtonClick(5);
    EXPECT_TRUE(calc.Activated());
    EXPECT_EQ(calc.CurrentHero, 5);
    EXPECT_EQ(view.Text(TextSlot::GroupBox1Caption), " Far Seer ");
}

// Clicking hero 3 writes 1 into the level field while hero 2 is still current. The text goes from
// 5 to 1 and raises the change event, which takes hero 2 back to level 1 and shows it; then the
// selection moves on. With CurrentHero set first, hero 2 would keep level 5 and the change would
// reach hero 3.
TEST(HeroButton, WalksTheHeroBeingLeftBackToLevelOneFirst)
{
    Rig rig;
    rig.calc.SpeedButtonClick(2);
    rig.TypeLevel(U"5");
    EXPECT_EQ(rig.calc.Heroes[2].Level, 5);
    rig.view.log.clear();

    rig.calc.SpeedButtonClick(3);

    // The nested change shows hero 2 at level 1 before hero 3 is shown.
    ASSERT_GE(rig.view.log.size(), 3u);
    // RecordingView logs a write before passing it on, so the write stands ahead of the event it
    // raises.
    EXPECT_EQ(rig.view.log[0], "SpinEdit1.Value=1");
    EXPECT_EQ(rig.view.log[1], "<change>");
    const auto caption2 = std::find(rig.view.log.begin(), rig.view.log.end(),
                                    "GroupBox1.Caption= Mountin King ");
    const auto caption3 =
        std::find(rig.view.log.begin(), rig.view.log.end(), "GroupBox1.Caption= Paladin ");
    ASSERT_NE(caption2, rig.view.log.end());
    ASSERT_NE(caption3, rig.view.log.end());
    EXPECT_LT(caption2, caption3);

    // Direction and delta still describe hero 2's way from 5 to 1, a distance of 4; showing hero 3
    // leaves them alone.
    EXPECT_EQ(rig.calc.LevelDirection, -1);
    EXPECT_EQ(rig.calc.LevelDelta, 4);
    EXPECT_EQ(rig.calc.CurrentHero, 3);
    const hero& h2 = rig.calc.Heroes[2];
    EXPECT_EQ(h2.Level, 1);
    EXPECT_EQ(h2.Strength, 24.0);
    EXPECT_EQ(h2.Agility, 11.0);
    EXPECT_EQ(h2.Intelligence, 15.0);
    EXPECT_EQ(rig.view.Text(TextSlot::GroupBox1Caption), " Paladin ");
}

// Writing 1 over the text 1 is no change, so no event is raised and the records stay equal to the
// copy taken before the click.
TEST(HeroButton, WithTheFieldAtOneOnlyTheSelectionChanges)
{
    Rig rig;
    const Roster before = rig.calc.Heroes;
    rig.calc.SpeedButtonClick(6);
    EXPECT_EQ(std::count(rig.view.log.begin(), rig.view.log.end(), "<change>"), 0);
    EXPECT_EQ(rig.calc.Heroes, before);
    EXPECT_EQ(rig.calc.CurrentHero, 6);
}

// The reset comes from the write of 1 to the field, not from a change of hero, so it also works on
// the hero already selected.
TEST(HeroButton, ClickingTheCurrentHeroAgainResetsItsLevel)
{
    Rig rig;
    rig.calc.SpeedButtonClick(4);
    rig.TypeLevel(U"7");
    rig.calc.SpeedButtonClick(4);
    EXPECT_EQ(rig.view.SpinEdit(1).Text(), U"1");
    EXPECT_EQ(rig.calc.Heroes[4].Level, 1);
    EXPECT_EQ(rig.calc.Heroes[4].Strength, 18.0);
}

// Heroes are numbered 1 to 24; 0 and 25 are the nearest numbers outside.
TEST(HeroButton, IgnoresAButtonWithoutHero)
{
    Rig rig;
    rig.calc.SpeedButtonClick(0);
    rig.calc.SpeedButtonClick(25);
    EXPECT_TRUE(rig.view.log.empty());
    EXPECT_EQ(rig.calc.CurrentHero, 1);
}

// Going from 1 to 10 adds nine gains in one change: for strength 14 + 9 * 1.8 = 30.2. The sum is
// rounded to a double once, so intelligence must carry the tail of 47.800000000000004 and not a
// tidied 47.8.
TEST(LevelChange, OneChangeFromLevelOneGivesTheExactlyRoundedValues)
{
    Rig rig;
    rig.TypeLevel(U"10");
    const hero& h = rig.Current();
    EXPECT_EQ(h.Level, 10);
    EXPECT_EQ(h.Strength, 30.2);
    EXPECT_EQ(h.Agility, 26.0);
    EXPECT_EQ(h.Intelligence, 47.800000000000004);
    EXPECT_EQ(h.PrimaryValue, h.Intelligence);
    EXPECT_EQ(rig.calc.LevelDirection, 1);
    EXPECT_EQ(rig.calc.LevelDelta, 9);
}

// Each step raises its own change, so LevelDelta is 1 after every step, not the number of levels
// gained so far.
TEST(LevelChange, UpArrowNineTimesMovesOneLevelEach)
{
    Rig rig;
    for (int i = 0; i < 9; ++i) {
        rig.view.SpinEdit(1).StepUp();
        EXPECT_EQ(rig.calc.LevelDirection, 1);
        EXPECT_EQ(rig.calc.LevelDelta, 1);
    }
    EXPECT_EQ(rig.Current().Level, 10);
    rig.view.log.clear();
    rig.view.SpinEdit(1).StepUp();  // 10 already: no write, no change
    EXPECT_TRUE(rig.view.log.empty());
}

// The same hero at the same level shows the same figures, whatever path of
// level changes led there.
TEST(LevelChange, FiguresDoNotDriftWithThePathOfLevels)
{
    // Back at level 1, the sheet's level-one figures, which are whole.
    const auto damage = [](const test::GoldenRow& sheet) {
        return sheet.Text("damage_min") + " - " + sheet.Text("damage_max");
    };
    // Hero 1 up to 10 and back in single changes.
    {
        const test::GoldenRow sheet = test::Golden(1, 1);
        Rig rig;
        rig.TypeLevel(U"10");
        // Leaving hero 1 takes it from 10 to 1 in one change; choosing it again brings its figures
        // back into the view for the check of Edit1Text.
        rig.calc.SpeedButtonClick(2);
        rig.calc.SpeedButtonClick(1);
        const hero& h = rig.calc.Heroes[1];
        EXPECT_EQ(h.Strength, sheet.Number("strength"));
        EXPECT_EQ(h.Intelligence, sheet.Number("intelligence"));
        EXPECT_EQ(rig.view.Text(TextSlot::Edit1Text), sheet.Text("health"));
    }
    // Hero 1 up to 8 and back.
    {
        const test::GoldenRow sheet = test::Golden(1, 1);
        Rig rig;
        rig.TypeLevel(U"8");
        rig.TypeLevel(U"1");
        EXPECT_EQ(rig.Current().Intelligence, sheet.Number("intelligence"));
        EXPECT_EQ(rig.view.Text(TextSlot::Edit2Text), sheet.Text("mana"));
        EXPECT_EQ(rig.view.Text(TextSlot::Label6Caption), damage(sheet));
    }
    // Hero 9 up and down one level at a time: level 6 and level 1 agree.
    {
        Rig rig;
        rig.calc.SpeedButtonClick(9);
        // Snapshots of the display on the way up. Assigning from rig.view keeps the DisplayState
        // part and drops the log, which differs between the two ways. Entry 1 stays unfilled, as
        // the first StepUp already gives level 2.
        OneBased<DisplayState, kMaxLevel> up;
        for (int l = 2; l <= 10; ++l) {
            rig.view.SpinEdit(1).StepUp();
            up[l] = rig.view;
        }
        for (int l = 9; l >= 1; --l) {
            rig.view.SpinEdit(1).StepDown();
            if (l > 1) {
                EXPECT_TRUE(rig.view == up[l]) << "level " << l;
            }
        }
        const test::GoldenRow sheet = test::Golden(9, 1);
        EXPECT_EQ(rig.Current().Strength, sheet.Number("strength"));
        EXPECT_EQ(rig.view.Text(TextSlot::Edit1Text), sheet.Text("health"));
        EXPECT_EQ(rig.view.Text(TextSlot::Label6Caption), damage(sheet));
    }
    // Hero 11 stepped up to 10, then left and chosen again.
    {
        Rig rig;
        rig.calc.SpeedButtonClick(11);
        // Nine single steps up are undone by one change of nine levels. Adding a gain nine times
        // with a rounding each, then subtracting nine at once, could leave a residue; computing
        // from the level-one value does not.
        for (int i = 0; i < 9; ++i) rig.view.SpinEdit(1).StepUp();
        rig.calc.SpeedButtonClick(1);
        rig.calc.SpeedButtonClick(11);
        const test::GoldenRow sheet = test::Golden(11, 1);
        EXPECT_EQ(rig.Current().Intelligence, sheet.Number("intelligence"));
        EXPECT_EQ(rig.view.Text(TextSlot::Edit2Text), sheet.Text("mana"));
        EXPECT_EQ(rig.view.Text(TextSlot::Label6Caption), damage(sheet));
    }
}

TEST(LevelChange, EveryLevelIsTheLevelOneValuePlusGainsRoundedOnce)
{
    Rig rig;
    for (int32_t n = 1; n <= kHeroCount; ++n) {
        rig.calc.SpeedButtonClick(n);
        const HeroRow& row = RosterTable()[n];
        // The exact sum of the table's figures in whole numbers: the gain as
        // m * 2^e, the whole level-one value in the same unit; the one
        // rounding is the conversion of that sum to a double.
        const auto exactly = [](double base, double gain, int32_t level) {
            // frexp splits the gain into a fraction and a power of two; times 2^53 the fraction is
            // whole, since a double has 53 significant bits. A gain of 2.25 is 0.5625 * 2^2, so e
            // goes from 2 to -51, a base of 23 becomes 23 * 2^51, and level 10 sums to 43.25 *
            // 2^51 without rounding.
            int e = 0;
            const double fraction = std::frexp(gain, &e);
            const auto m = static_cast<int64_t>(std::ldexp(fraction, 53));
            e -= 53;
            const int64_t sum = (level - 1) * m + static_cast<int64_t>(std::ldexp(base, -e));
            return std::ldexp(static_cast<double>(sum), e);
        };
        // A mixed order, up and down by different amounts, so that an error carried over from one
        // level would show at a later one.
        for (int32_t l : {5, 10, 3, 9, 2, 7, 1, 6, 4, 8}) {
            rig.TypeLevel(ToU32(std::to_string(l)));
            const hero& h = rig.Current();
            SCOPED_TRACE(testing::Message() << "hero " << n << ", level " << l);
            EXPECT_EQ(h.Strength, exactly(row.Strength, row.StrengthGain, l));
            EXPECT_EQ(h.Agility, exactly(row.Agility, row.AgilityGain, l));
            EXPECT_EQ(h.Intelligence, exactly(row.Intelligence, row.IntelligenceGain, l));
            const test::GoldenRow sheet = test::Golden(n, l);
            EXPECT_EQ(std::trunc(h.Strength), sheet.Number("strength"));
            EXPECT_EQ(std::trunc(h.Agility), sheet.Number("agility"));
            EXPECT_EQ(std::trunc(h.Intelligence), sheet.Number("intelligence"));
            const std::string primary = sheet.Text("primary");
            EXPECT_EQ(h.PrimaryValue, primary == "strength" ? h.Strength
                                      : primary == "agility" ? h.Agility
                                                             : h.Intelligence);
        }
    }
}

// The text 02 differs from 2, so the change event is raised, yet it reads as the same level. The
// direction keeps the -1 of the step from 3 to 2.
TEST(LevelChange, ANonMovingChangeKeepsTheDirectionAndZeroesTheDelta)
{
    Rig rig;
    rig.TypeLevel(U"3");
    rig.TypeLevel(U"2");
    EXPECT_EQ(rig.calc.LevelDirection, -1);
    const hero before = rig.Current();
    rig.TypeLevel(U"02");
    EXPECT_EQ(rig.calc.LevelDirection, -1);
    EXPECT_EQ(rig.calc.LevelDelta, 0);
    EXPECT_EQ(rig.Current(), before);
}

// A 5 followed by a dot stays in the field as typed but is no number, so the hero drops to level
// 1. The arrow then counts from the value read: 1 + 1 = 2, not 6.
TEST(LevelChange, TextThatIsNoNumberReadsAsLevelOne)
{
    Rig rig;
    rig.TypeLevel(U"5");
    rig.view.SpinEdit(1).Type(U'.');
    EXPECT_EQ(rig.view.SpinEdit(1).Text(), U"5.");
    EXPECT_EQ(rig.Current().Level, 1);
    EXPECT_EQ(rig.Current().Strength, 14.0);
    rig.view.SpinEdit(1).StepUp();
    EXPECT_EQ(rig.view.SpinEdit(1).Text(), U"2");
    EXPECT_EQ(rig.Current().Level, 2);

    rig.TypeLevel(U"");
    EXPECT_EQ(rig.Current().Level, 1);
}

struct OutOfRangeCase {
    std::u32string text;
    int32_t stored;
};

TEST(LevelChange, LevelsOutsideTheRangeTakeTheNearerBoundAndKeepTheText)
{
    // The texts have at most two characters, as the field takes no more; $F is hexadecimal 15.
    const OutOfRangeCase cases[] = {
        {U"0", 1}, {U"-1", 1}, {U"-9", 1}, {U"11", 10}, {U"50", 10}, {U"99", 10}, {U"$F", 10},
    };
    for (const OutOfRangeCase& c : cases) {
        Rig rig;
        rig.calc.SpeedButtonClick(6);
        // Starting from 4 makes both bounds a real move: 3 levels down to 1 or 6 up to 10.
        rig.TypeLevel(U"4");
        rig.TypeLevel(c.text);
        SCOPED_TRACE(test::Str(c.text));
        const hero& h = rig.Current();
        EXPECT_EQ(h.Level, c.stored);
        EXPECT_EQ(h.Agility, c.stored == 1 ? 23.0 : 43.25);  // 23 and 2.25 a level
        EXPECT_EQ(rig.calc.LevelDirection, c.stored > 4 ? 1 : -1);
        EXPECT_EQ(rig.calc.LevelDelta, std::abs(c.stored - 4));
        EXPECT_EQ(rig.view.SpinEdit(1).Text(), c.text);
        EXPECT_EQ(rig.view.Text(TextSlot::Label7Caption), c.stored == 1 ? "5" : "9");
        // Leaving the field writes the bound back, which changes nothing more.
        const hero before = h;
        // The bound replaces the text, but the new text reads as the level already stored. The
        // comparison needs a copy in before, since h refers to the live record.
        rig.view.SpinEdit(1).Leave();
        EXPECT_EQ(rig.view.SpinEdit(1).Text(), ToU32(std::to_string(c.stored)));
        EXPECT_EQ(rig.Current(), before);
    }
}

}  // namespace
}  // namespace vellmar
