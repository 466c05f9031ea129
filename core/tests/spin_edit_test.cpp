/*
 * Exercises SpinEditModel on its own, without a calculator or a widget. The model keeps the text
 * as entered and reads a number from it; a text that is no number reads as the minimum. Reading
 * does not apply the bounds, which come in with SetValue, the arrows and Leave. Typed characters
 * are filtered, pasted text is cut to the room left, and Edit takes a text whole or refuses it.
 * Key and Judge advise an editor and leave the model's text as it is.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/spin_edit.h"
#include "core/tests/reading_examples.h"

namespace vellmar {
namespace {

TEST(SpinEditReading, FollowsTheIntegerConversion)
{
    for (const test::ReadingExample& c : test::kReadingExamples) {
        SpinEditModel field(1, 10, 1);
        // Edit refuses a text over the limit, and Value would then read the old one, so longer
        // examples go through ParseInteger alone. There value_or(1) plays the part of the field's
        // minimum.
        if (c.text.size() <= field.MaxLength()) {
            field.Edit(c.text);
            EXPECT_EQ(field.Value(), c.value) << "text of " << c.text.size() << " characters";
        }
        EXPECT_EQ(SpinEditModel::ParseInteger(c.text).value_or(1), c.value)
            << "text of " << c.text.size() << " characters";
    }
}

TEST(SpinEditReading, LongTextsDoNotOverflow)
{
    EXPECT_EQ(SpinEditModel::ParseInteger(U"2147483647"), 2147483647);
    EXPECT_EQ(SpinEditModel::ParseInteger(U"-2147483648"), -2147483647 - 1);
    // One past the maximum already counts as no number; the text after it would not fit 64 bits
    // either.
    EXPECT_EQ(SpinEditModel::ParseInteger(U"2147483648"), std::nullopt);
    EXPECT_EQ(SpinEditModel::ParseInteger(U"99999999999999999999999"), std::nullopt);
}

TEST(SpinEditTyping, AcceptsDigitsSignsSeparatorAndControlKeysOnly)
{
    for (char32_t c = U'0'; c <= U'9'; ++c) EXPECT_TRUE(SpinEditModel::IsValidChar(c, U'.'));
    for (char32_t c : {U'+', U'-', U'.', U'\b', U'\x03', U'\x16', U'\x18', U'\x1a', U'\t'})
        EXPECT_TRUE(SpinEditModel::IsValidChar(c, U'.')) << static_cast<int>(c);
    // Slash and colon sit right beside 0 and 9 in ASCII and catch a range that is one too wide.
    // The carriage return is refused although it is a control character.
    for (char32_t c : {U'\r', U' ', U',', U'$', U'x', U'a', U'/', U':', U'\x7f', U'é', U'٣'})
        EXPECT_FALSE(SpinEditModel::IsValidChar(c, U'.')) << static_cast<int>(c);
    // The separator follows the user's locale.
    EXPECT_TRUE(SpinEditModel::IsValidChar(U',', U','));
    EXPECT_FALSE(SpinEditModel::IsValidChar(U'.', U','));
}

// A level field that records its change events. The callback keeps a pointer to this object, so a
// Field must stay where it was built.
struct Field {
    Field()
    {
        model.OnChange = [this] { events.push_back(model.Text()); };
    }
    SpinEditModel model{1, 10, 1};
    std::vector<std::u32string> events;  // the text at each change event
};

// The field starts as 1 with the caret at the end, so typing 0 gives 10 and fills it. That is the
// one event expected: refused input raises none, and Ctrl+V is let through without touching the
// model's text.
TEST(SpinEditTyping, RefusedKeysAndOverlongTextChangeNothing)
{
    Field f;
    EXPECT_FALSE(f.model.Type(U'a'));
    EXPECT_FALSE(f.model.Type(U'\r'));
    EXPECT_TRUE(f.model.Type(U'0'));
    EXPECT_FALSE(f.model.Type(U'5'));  // two characters already
    EXPECT_TRUE(f.model.Type(U'\x16'));  // Ctrl+V is the widget's command
    EXPECT_EQ(f.model.Text(), U"10");
    EXPECT_EQ(f.events, std::vector<std::u32string>{U"10"});
    EXPECT_FALSE(f.model.Edit(U"123"));
    EXPECT_EQ(f.model.Text(), U"10");
}

// The accented letter and the 5 are two characters, though three bytes in UTF-8. Paste returns
// false once nothing more fits.
TEST(SpinEditTyping, LimitCountsCharactersNotBytes)
{
    Field f;
    EXPECT_TRUE(f.model.Edit(U"é5"));
    EXPECT_EQ(f.model.Text(), U"é5");
    f.model.Edit(U"");
    EXPECT_TRUE(f.model.Paste(U"é5x"));  // cut to what fits
    EXPECT_EQ(f.model.Text(), U"é5");
    EXPECT_FALSE(f.model.Paste(U"1"));
}

// The blank and the dollar sign are refused as typed keys but get in by paste, and the conversion
// understands them: a leading blank is skipped and $A is hexadecimal 10.
TEST(SpinEditTyping, PasteIsNotFiltered)
{
    Field f;
    f.model.Backspace();
    EXPECT_TRUE(f.model.Paste(U" 5"));
    EXPECT_EQ(f.model.Value(), 5);
    f.model.Edit(U"");
    f.model.Paste(U"$A");
    EXPECT_EQ(f.model.Value(), 10);
    EXPECT_EQ(f.events, (std::vector<std::u32string>{U"", U" 5", U"", U"$A"}));
}

// A selection gives up its room before the limit is applied. The full 37 takes a typed 5 because
// the 3 goes, and with both characters selected 123 is cut to 12.
TEST(SpinEditTyping, TypesAndPastesOverTheSelection)
{
    Field f;
    f.model.Edit(U"37");
    f.model.Select(0, 1);  // the 3
    EXPECT_TRUE(f.model.Type(U'5'));
    EXPECT_EQ(f.model.Text(), U"57");
    EXPECT_EQ(f.model.Caret(), 1u);
    f.model.Select(2, 0);  // both, selected backwards
    EXPECT_TRUE(f.model.Paste(U"123"));
    EXPECT_EQ(f.model.Text(), U"12");
    f.model.Select(1, 1);
    f.model.Backspace();
    EXPECT_EQ(f.model.Text(), U"2");
    EXPECT_EQ(f.model.Caret(), 0u);
    f.model.Select(0, 1);
    EXPECT_TRUE(f.model.Paste(U""));  // an empty paste takes the selection away
    EXPECT_EQ(f.model.Text(), U"");
    EXPECT_EQ(f.events, (std::vector<std::u32string>{U"37", U"57", U"12", U"2", U""}));
}

// Positions past the end are drawn back to the text's length, here 1. StepDown drops the selection
// and puts the caret behind the new text: 10 becomes 9 and the caret goes to 1.
TEST(SpinEditTyping, CaretAndSelectionStayWithinTheText)
{
    SpinEditModel model(1, 10, 1);
    EXPECT_EQ(model.Caret(), 1u);  // a new text puts it at the end
    model.Select(5, 9);
    EXPECT_EQ(model.Anchor(), 1u);
    EXPECT_EQ(model.Caret(), 1u);
    model.Edit(U"10", 0);
    EXPECT_EQ(model.Caret(), 0u);
    model.Select(0, 2);
    model.StepDown();
    EXPECT_EQ(model.Text(), U"9");
    EXPECT_EQ(model.SelectionStart(), 1u);
    EXPECT_EQ(model.SelectionEnd(), 1u);
}

// Alt alone leaves a character to the window and Ctrl alone leaves it to the editor. Both together
// put it through the filter like a plain character, since AltGr arrives that way.
TEST(SpinEditKeys, CharactersTheFilterRefusesAndMenuKeysNeverReachTheEditor)
{
    struct Case {
        std::u32string text;
        bool control, altOrMeta;
        KeyVerdict verdict;
    };
    const Case cases[] = {
        {U"5", false, false, KeyVerdict::Editor},
        {U".", false, false, KeyVerdict::Editor},
        {U"-", false, false, KeyVerdict::Editor},
        {U"a", false, false, KeyVerdict::Refused},
        {U" ", false, false, KeyVerdict::Refused},
        {U"\r", false, false, KeyVerdict::Refused},  // Enter
        {U"é", false, false, KeyVerdict::Refused},
        {U"\b", false, false, KeyVerdict::Editor},    // Backspace
        {U"\x7f", false, false, KeyVerdict::Editor},  // Delete, as Qt gives it
        {U"", false, false, KeyVerdict::Editor},      // an arrow, Shift+Insert
        {U"f", false, true, KeyVerdict::Window},
        {U"5", false, true, KeyVerdict::Window},
        {U"\b", false, true, KeyVerdict::Editor},
        {U"5", true, true, KeyVerdict::Editor},  // AltGr, as Windows reports it
        {U"q", true, true, KeyVerdict::Refused},
        {U"\x16", true, false, KeyVerdict::Editor},  // Ctrl+V
        {U"v", true, false, KeyVerdict::Editor},
    };
    const SpinEditModel model(1, 10, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()) + (c.control ? " ctrl" : "") +
                     (c.altOrMeta ? " alt" : ""));
        EXPECT_EQ(model.Key(c.text, c.control, c.altOrMeta), c.verdict);
    }
}

// The editor's proposals, each from a text with its caret or selection, and
// what the model makes of them.
TEST(SpinEditJudging, TypingIsFilteredPastingCutAndTheRestLimited)
{
    using K = EditSource::Kind;
    // The first fields are the model's state before the proposal, kind and typed say where it came
    // from, and proposed is the whole text the editor would then hold, not just the part inserted.
    struct Case {
        const char* what;
        std::u32string text;
        std::size_t anchor, caret;
        K kind;
        std::u32string typed, proposed;
        std::size_t proposedCaret;
        bool accepted, beep;
        std::u32string result;  // accepted: the text then
        std::size_t resultCaret;
    };
    // Keys and commits are taken whole or refused, while a paste is shortened. With 5 and the
    // caret in front, a proposal of 125 has inserted 12; one place is free, so 15 results with the
    // caret at 1. Ctrl+V arrives as a key but is cut like a paste. With the 1 of 12 selected, 1234
    // does not end in the 2 that should remain, so it is refused.
    const Case cases[] = {
        {"a digit typed", U"1", 1, 1, K::Key, U"0", U"10", 2, true, false, U"10", 2},
        {"a digit over the selection", U"15", 0, 1, K::Key, U"7", U"75", 1, true, false, U"75", 1},
        {"a third character typed", U"10", 2, 2, K::Key, U"5", U"105", 3, false, true, {}, 0},
        {"a letter typed", U"1", 1, 1, K::Key, U"a", U"1a", 2, false, true, {}, 0},
        {"typing known wherever the caret was", U"12", 2, 2, K::Key, U"a", U"a2", 1, false, true, {}, 0},
        {"Ctrl+V of 23 behind a 1 is a paste", U"1", 1, 1, K::Key, U"\x16", U"123", 3, true, false, U"12", 2},
        {"Ctrl+V of its own control character", U"1", 1, 1, K::Key, U"\x16", U"1\x16", 2, true, false, U"1\x16", 2},
        {"Ctrl+Z brings back a pasted letter", U"", 0, 0, K::Key, U"\x1a", U"a1", 2, true, false, U"a1", 2},
        {"a dead key's circumflex", U"9", 1, 1, K::Commit, U"^", U"9^", 2, false, true, {}, 0},
        {"a dead key's letter", U"7", 1, 1, K::Commit, U"é", U"7é", 2, false, true, {}, 0},
        {"a commit with a letter", U"", 0, 0, K::Commit, U"a1", U"a1", 2, false, true, {}, 0},
        {"a commit of digits over the selection", U"5", 0, 1, K::Commit, U"12", U"12", 2, true, false, U"12", 2},
        {"a commit that does not fit", U"5", 1, 1, K::Commit, U"12", U"512", 3, false, true, {}, 0},
        {"a pre-edit over the selection", U"5", 0, 1, K::Preedit, U"", U"", 0, false, false, {}, 0},
        {"a pre-edit that changes nothing", U"5", 1, 1, K::Preedit, U"", U"5", 1, true, false, U"5", 1},
        {"a paste of a letter", U"", 0, 0, K::Other, U"", U"a1", 2, true, false, U"a1", 2},
        {"a paste cut to fit", U"", 0, 0, K::Other, U"", U"123", 3, true, false, U"12", 2},
        {"a paste in front of the text", U"5", 0, 0, K::Other, U"", U"125", 2, true, false, U"15", 1},
        {"a paste over the selection", U"50", 1, 2, K::Other, U"", U"5123", 4, true, false, U"51", 2},
        {"a paste into a full field", U"10", 2, 2, K::Other, U"", U"105", 3, false, true, {}, 0},
        {"a deletion", U"12", 2, 2, K::Other, U"", U"1", 1, true, false, U"1", 1},
        {"too long, not over the selection", U"12", 0, 1, K::Other, U"", U"1234", 4, false, true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpinEditModel model(1, 10, 1);
        model.Edit(c.text);
        model.Select(c.anchor, c.caret);
        const EditVerdict v = model.Judge({c.kind, c.typed}, c.proposed, c.proposedCaret);
        EXPECT_EQ(v.accepted, c.accepted);
        EXPECT_EQ(v.beep, c.beep);
        if (c.accepted) {
            EXPECT_EQ(v.text, c.result);
            EXPECT_EQ(v.caret, c.resultCaret);
        }
        EXPECT_EQ(model.Text(), c.text);  // judging changes nothing
    }
}

struct WriteCase {
    std::u32string before;
    enum { Set, Up, Down, Leave } action;
    int64_t value;  // for Set
    std::u32string after;
    bool raises;
};

TEST(SpinEditWriting, BoundsReplacesAndRaisesOnlyOnChange)
{
    // Events follow the text, not the number: setting 1 over 01 raises one. Arrows count from the
    // value read, so a 5 with a dot reads 1 and goes up to 2, and -9 goes up to 1, not -8. Leave
    // rewrites a value outside the bounds; the 5 with a dot stays, because 1 is in range.
    const WriteCase cases[] = {
        {U"5", WriteCase::Set, 7, U"7", true},
        {U"5", WriteCase::Set, 0, U"1", true},
        {U"5", WriteCase::Set, -3, U"1", true},
        {U"5", WriteCase::Set, 42, U"10", true},
        {U"1", WriteCase::Set, 1, U"1", false},
        {U"01", WriteCase::Set, 1, U"1", true},  // same value, other text
        {U" 5", WriteCase::Set, 5, U"5", true},
        {U"10", WriteCase::Up, 0, U"10", false},
        {U"1", WriteCase::Down, 0, U"1", false},
        {U"4", WriteCase::Up, 0, U"5", true},
        {U"4", WriteCase::Down, 0, U"3", true},
        {U"5.", WriteCase::Up, 0, U"2", true},  // reads 1
        {U"", WriteCase::Up, 0, U"2", true},
        {U"15", WriteCase::Up, 0, U"10", true},
        {U"0", WriteCase::Down, 0, U"1", true},
        {U"-9", WriteCase::Up, 0, U"1", true},
        {U"15", WriteCase::Leave, 0, U"10", true},
        {U"0", WriteCase::Leave, 0, U"1", true},
        {U"7", WriteCase::Leave, 0, U"7", false},
        {U"5.", WriteCase::Leave, 0, U"5.", false},
    };
    for (const WriteCase& c : cases) {
        Field f;
        f.model.Edit(c.before);
        // Edit raises events of its own, which must not be counted.
        f.events.clear();
        switch (c.action) {
        case WriteCase::Set: f.model.SetValue(c.value); break;
        case WriteCase::Up: f.model.StepUp(); break;
        case WriteCase::Down: f.model.StepDown(); break;
        case WriteCase::Leave: f.model.Leave(); break;
        }
        SCOPED_TRACE(std::string(c.before.begin(), c.before.end()) + " action " +
                     std::to_string(c.action));
        EXPECT_EQ(f.model.Text(), c.after);
        EXPECT_EQ(f.events.size(), c.raises ? 1u : 0u);
    }
}

// With minimum and maximum both 99 no bound applies and 120 stands. A minimum of 120 makes them
// differ, so bounding works again; the maximum is now the lower of the two and wins, giving 99 for
// 130.
TEST(SpinEditWriting, EqualBoundsMeanUnbounded)
{
    SpinEditModel box(99, 99, 99);
    box.SetValue(120);
    EXPECT_EQ(box.Value(), 120);
    box.SetMinValue(120);
    box.SetValue(130);
    EXPECT_EQ(box.Value(), 99);  // above the maximum again
}

// One change runs both callbacks, OnTextChanged first, so whatever copies the text there is up to
// date when OnChange runs.
TEST(SpinEditEvents, TheMirrorSeesTheTextBeforeTheChangeEvent)
{
    SpinEditModel model(1, 10, 1);
    std::vector<std::string> order;
    model.OnTextChanged = [&] { order.push_back("mirror"); };
    model.OnChange = [&] { order.push_back("change"); };
    model.SetValue(3);
    model.Backspace();
    model.Backspace();  // empty already: nothing
    EXPECT_EQ(order, (std::vector<std::string>{"mirror", "change", "mirror", "change"}));
}

}  // namespace
}  // namespace vellmar
