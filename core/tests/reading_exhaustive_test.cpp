// Every short text the level field can hold, read back and compared with a
// second reading of the rule built another way: each character is mapped to a
// class letter, the class string is matched against a pattern, and the value
// is summed from a digit table. Nothing here shares code with ParseInteger.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "core/spin_edit.h"
#include "core/tests/reading_examples.h"

namespace vellmar {
namespace {

// Blanks, signs, hex markers, decimal separators, decimal and hex digits of
// both cases, letters that are no digit, control characters (Tab, SOH, CR),
// and characters outside ASCII that look like digits or letters.
const std::vector<char32_t>& Alphabet()
{
    static const std::vector<char32_t> chars = {
        U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9',
        U'+', U'-', U'$', U'x', U'X', U' ', U'.', U',',
        U'a', U'f', U'A', U'F', U'g', U'G',
        U'\t', U'\x01', U'\r',
        U'\u00e9',  // é
        U'\u0663',  // ARABIC-INDIC DIGIT THREE
        U'\uff15',  // FULLWIDTH DIGIT FIVE
        U'\uff21',  // FULLWIDTH LATIN CAPITAL LETTER A
    };
    return chars;
}

// One letter per character class:
//   b blank, s sign, h hex marker, d decimal digit, e hex-only letter, o other.
char ClassOf(char32_t c)
{
    switch (c) {
    case U' ': return 'b';
    case U'+': case U'-': return 's';
    case U'$': case U'x': case U'X': return 'h';
    case U'0': case U'1': case U'2': case U'3': case U'4':
    case U'5': case U'6': case U'7': case U'8': case U'9': return 'd';
    case U'a': case U'b': case U'c': case U'd': case U'e': case U'f':
    case U'A': case U'B': case U'C': case U'D': case U'E': case U'F': return 'e';
    default: return 'o';
    }
}

// Position of a digit in this table is its value; upper case letters are
// folded before the lookup.
constexpr std::string_view kDigits = "0123456789abcdef";

int DigitValue(char32_t c)
{
    if (c >= U'A' && c <= U'F') c = c - U'A' + U'a';
    return static_cast<int>(kDigits.find(static_cast<char>(c)));
}

// What a text must read as, or nullopt when it is no number. Only meant for
// short texts: no overflow handling.
std::optional<int64_t> Expected(const std::u32string& text)
{
    std::string classes;
    for (char32_t c : text) classes += ClassOf(c);

    // blanks, sign, then digits -- or marker and hex digits
    static const std::regex pattern("b*(s?)(?:(d+)|h([de]+))");
    std::smatch m;
    if (!std::regex_match(classes, m, pattern)) return std::nullopt;

    const bool hex = m[3].matched;
    const auto digits = hex ? m[3] : m[2];
    const int64_t base = hex ? 16 : 10;
    const auto first = static_cast<std::size_t>(digits.first - classes.begin());
    int64_t value = 0;
    for (std::size_t i = first; i < first + static_cast<std::size_t>(digits.length()); ++i)
        value = value * base + DigitValue(text[i]);
    const auto sign = static_cast<std::size_t>(m[1].first - classes.begin());
    const bool negative = m[1].length() == 1 && text[sign] == U'-';
    return negative ? -value : value;
}

int64_t ExpectedLevelReading(const std::u32string& text)
{
    return Expected(text).value_or(1);  // the field's minimum
}

// "5 " [U+0035 U+0020]: the text as typed where it is printable ASCII, and
// every code point spelled out, so blanks and look-alikes are not confused.
std::string Readable(const std::u32string& text)
{
    std::string quoted = "\"";
    std::string points;
    for (char32_t c : text) {
        quoted += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
        char buf[16];
        std::snprintf(buf, sizeof buf, "%sU+%04X", points.empty() ? "" : " ",
                      static_cast<unsigned>(c));
        points += buf;
    }
    return quoted + "\" [" + points + "]";
}

// Every text of up to `maxLength` characters over the alphabet, the empty one first.
std::vector<std::u32string> AllTexts(std::size_t maxLength)
{
    std::vector<std::u32string> texts{U""};
    std::size_t begin = 0;
    for (std::size_t length = 1; length <= maxLength; ++length) {
        const std::size_t end = texts.size();
        for (std::size_t i = begin; i < end; ++i)
            for (char32_t c : Alphabet()) texts.push_back(texts[i] + c);
        begin = end;
    }
    return texts;
}

// The second reading must itself agree with the rule's worked examples, or a
// match between the two would prove nothing.
TEST(LevelFieldReadingAll, TheOracleReadsTheKnownExamples)
{
    for (const test::ReadingExample& e : test::kReadingExamples)
        EXPECT_EQ(ExpectedLevelReading(e.text), e.value) << Readable(e.text);
}

TEST(LevelFieldReadingAll, EveryTextOfUpToTwoCharactersReadsAsTheRuleSays)
{
    const std::vector<std::u32string> texts = AllTexts(2);
    const std::size_t n = Alphabet().size();
    ASSERT_EQ(texts.size(), 1 + n + n * n);

    std::vector<std::string> mismatches;
    for (const std::u32string& text : texts) {
        SpinEditModel field(1, 10, 1);
        if (!field.Edit(text) || field.Text() != text) {
            mismatches.push_back(Readable(text) + ": the field did not take the text");
            continue;
        }
        const int64_t expected = ExpectedLevelReading(text);
        const int32_t got = field.Value();
        if (got != expected)
            mismatches.push_back(Readable(text) + ": reads " + std::to_string(got) +
                                 ", must read " + std::to_string(expected));
    }

    std::string report;
    for (const std::string& line : mismatches) report += "\n  " + line;
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " of " << texts.size()
                                    << " texts read wrong:" << report;
}

// The field holds two characters, but the conversion itself is shared with
// longer texts; three characters reach the sign-and-marker combinations.
TEST(LevelFieldReadingAll, EveryTextOfThreeCharactersParsesAsTheRuleSays)
{
    const std::vector<std::u32string> texts = AllTexts(3);
    std::vector<std::string> mismatches;
    for (const std::u32string& text : texts) {
        const std::optional<int32_t> got = SpinEditModel::ParseInteger(text);
        const std::optional<int64_t> expected = Expected(text);
        if (got.has_value() != expected.has_value() || (got && *got != *expected))
            mismatches.push_back(Readable(text) + ": parses " +
                                 (got ? std::to_string(*got) : "as no number") + ", must be " +
                                 (expected ? std::to_string(*expected) : "no number"));
    }
    std::string report;
    for (std::size_t i = 0; i < mismatches.size() && i < 50; ++i) report += "\n  " + mismatches[i];
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " of " << texts.size()
                                    << " texts parse wrong (first 50):" << report;
}

}  // namespace
}  // namespace vellmar
