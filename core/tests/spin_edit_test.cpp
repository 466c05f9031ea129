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
    EXPECT_EQ(SpinEditModel::ParseInteger(U"2147483648"), std::nullopt);
    EXPECT_EQ(SpinEditModel::ParseInteger(U"99999999999999999999999"), std::nullopt);
}

TEST(SpinEditTyping, AcceptsDigitsSignsSeparatorAndControlKeysOnly)
{
    for (char32_t c = U'0'; c <= U'9'; ++c) EXPECT_TRUE(SpinEditModel::IsValidChar(c, U'.'));
    for (char32_t c : {U'+', U'-', U'.', U'\b', U'\x03', U'\x16', U'\x18', U'\x1a', U'\t'})
        EXPECT_TRUE(SpinEditModel::IsValidChar(c, U'.')) << static_cast<int>(c);
    for (char32_t c : {U'\r', U' ', U',', U'$', U'x', U'a', U'/', U':', U'\x7f', U'é', U'٣'})
        EXPECT_FALSE(SpinEditModel::IsValidChar(c, U'.')) << static_cast<int>(c);
    // The separator follows the user's locale.
    EXPECT_TRUE(SpinEditModel::IsValidChar(U',', U','));
    EXPECT_FALSE(SpinEditModel::IsValidChar(U'.', U','));
}

struct Field {
    Field()
    {
        model.OnChange = [this] { events.push_back(model.Text()); };
    }
    SpinEditModel model{1, 10, 1};
    std::vector<std::u32string> events;  // the text at each change event
};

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

struct WriteCase {
    std::u32string before;
    enum { Set, Up, Down, Leave } action;
    int64_t value;  // for Set
    std::u32string after;
    bool raises;
};

TEST(SpinEditWriting, BoundsReplacesAndRaisesOnlyOnChange)
{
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

TEST(SpinEditWriting, EqualBoundsMeanUnbounded)
{
    SpinEditModel box(99, 99, 99);
    box.SetValue(120);
    EXPECT_EQ(box.Value(), 120);
    box.SetMinValue(120);
    box.SetValue(130);
    EXPECT_EQ(box.Value(), 99);  // above the maximum again
}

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
