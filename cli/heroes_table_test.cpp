/*
 * Runs the whole tool in-process through ToolRun, which catches the output and the error text in
 * string streams, and checks exit codes, rows and messages. The expected figures and names are
 * literals, spellings such as "Mountin King" and "Meele" included, so a change to the core's
 * roster or formulas shows up here as well as a change to the tool. Failed writes are played by
 * the writer ToolRun passes in, with no real file involved.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/heroes_table.h"

namespace vellmar::cli {
namespace {

struct ToolRun {
    // `failure`: what the writer says when it cannot write; empty, it writes.
    explicit ToolRun(std::vector<std::string_view> args, std::string failure = {})
    {
        // Runs in the constructor's body and not in an initializer of code, because code is
        // declared before out and err, and the call writes to both streams.
        code = RunHeroesTable(
            args,
            [&](std::string_view text) {
                // A failing writer stores nothing, so out stays empty in that case.
                if (failure.empty()) out << text;
                return failure;
            },
            err);
    }
    int code = 0;
    std::ostringstream out;
    std::ostringstream err;

    // Splits what was printed at its newlines. The final newline adds no empty line, so the count
    // is the header plus the rows.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST(HeroesTable, CsvHasTheHeaderAndOneRowPerHeroAndLevelInOrder)
{
    ToolRun run({"--format", "csv"});
    ASSERT_EQ(run.code, 0);
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 1u + 24u * 10u);
    EXPECT_EQ(lines[0],
              "index,name,level,race,damage_min,damage_max,armor,strength,agility,intelligence,"
              "health,mana,primary,attack_range,damage_reduction");
    EXPECT_EQ(lines[1], "1,Archmage,1,Humans,21,27,3,14,17,19,450,285,intelligence,600,17");
    EXPECT_EQ(lines[10], "1,Archmage,10,Humans,49,55,6,30,26,47,850,705,intelligence,600,26");
    EXPECT_EQ(lines[11], "2,Mountin King,1,Humans,26,36,2,24,11,15,700,225,strength,Meele,11");
    EXPECT_EQ(lines[12], "2,Mountin King,2,Humans,29,39,3,27,12,16,775,240,strength,Meele,12");
    EXPECT_EQ(lines[240], "24,Goblin Alchemist,10,Neutral,56,66,3,54,16,36,1450,540,strength,Meele,16");
    EXPECT_TRUE(run.err.str().empty());
}

TEST(HeroesTable, NarrowsToOneHeroByNumberOrNameAndOneLevel)
{
    // A plus sign as the window's level field reads it.
    const std::pair<std::string_view, std::string_view> spellings[] = {
        {"6", "7"}, {"blade master", "7"}, {"BLADE MASTER", "7"}, {"Blade Master", "+7"}, {"+6", "7"},
    };
    for (const auto& [hero, level] : spellings) {
        // Joined with an equals sign while the hero is passed as a separate argument, so both ways
        // of giving a value are covered.
        const std::string levelOption = "--level=" + std::string(level);
        ToolRun run({"--hero", hero, levelOption, "--format", "csv"});
        ASSERT_EQ(run.code, 0) << hero << " " << level;
        const auto lines = run.Lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], "6,Blade Master,7,Orcs,38,60,8,28,36,34,800,510,agility,Meele,36");
    }
    // Without a level the hero gets all ten, which makes 11 lines with the header.
    ToolRun levels({"--hero", "13", "--format", "csv"});
    EXPECT_EQ(levels.Lines().size(), 11u);
}

TEST(HeroesTable, TextIsAlignedAndJsonHasTheSameFields)
{
    ToolRun text({"--hero", "1", "--level", "1"});
    ASSERT_EQ(text.code, 0);
    const auto lines = text.Lines();
    ASSERT_EQ(lines.size(), 2u);
    // Words are left-aligned, so the heading and the name must start at the same offset.
    EXPECT_EQ(lines[0].find("Hero"), lines[1].find("Archmage"));
    EXPECT_NE(lines[1].find("21 - 27"), std::string::npos);

    ToolRun json({"--hero", "24", "--level", "1", "--format", "json"});
    ASSERT_EQ(json.code, 0);
    // Compares the whole output, which fixes the key order and the bare literals: null where CSV
    // prints "Meele", and 7 without the percent sign that text adds.
    EXPECT_EQ(json.out.str(),
              "[\n  {\"index\": 24, \"name\": \"Goblin Alchemist\", \"level\": 1, \"race\": "
              "\"Neutral\", \"damage_min\": 27, \"damage_max\": 37, \"armor\": 0, \"strength\": "
              "25, \"agility\": 7, \"intelligence\": 18, \"health\": 725, \"mana\": 270, "
              "\"primary\": \"strength\", \"attack_range\": null, \"damage_reduction\": "
              "7}\n]\n");
}

TEST(HeroesTable, JsonGivesEachKeyOneTypeTheRangeANumberOrNull)
{
    ToolRun json({"--format", "json"});
    ASSERT_EQ(json.code, 0);
    const std::string out = json.out.str();
    // Archmage is ranged, Mountin King melee; no key is ever a string of digits.
    EXPECT_NE(out.find("\"name\": \"Archmage\", \"level\": 1,"), std::string::npos);
    EXPECT_NE(out.find("\"attack_range\": 600,"), std::string::npos);
    EXPECT_NE(out.find("\"attack_range\": null,"), std::string::npos);
    // Looks for an opening quote right after the key. Not finding one in the full table shows that
    // no hero's range is written as a string.
    EXPECT_EQ(out.find("\"attack_range\": \""), std::string::npos);
    EXPECT_EQ(out.find("Meele"), std::string::npos);
}

TEST(HeroesTable, HelpPrintsTheUsage)
{
    for (std::string_view help : {"--help", "-h"}) {
        ToolRun run({help});
        EXPECT_EQ(run.code, 0);
        const std::string out = run.out.str();
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(out.rfind("usage: vellmar-heroes-table", 0), 0u);
        EXPECT_NE(out.find("\n  -h, --help "), std::string::npos);
        // Where the names a hero is chosen by are found.
        EXPECT_NE(out.find("as the\n                 table's # and Hero columns give them\n"), std::string::npos);
    }
}

// Holds one refused command line. A case that expects a suggestion must spell it out in named,
// because the test compares the two for "did you mean".
struct BadCase {
    std::vector<std::string_view> args;
    std::string named;  // the bad value the message names
};

TEST(HeroesTable, BadCommandLinesFailWithTheValueNamedAndNothingPrinted)
{
    // The cases cover each way to be refused: unknown options, missing values, non-numbers and
    // numbers out of range. 2147483648 and -2147483649 lie one step outside the 32-bit range and
    // must still be called out of range, for a hero as for a level.
    const BadCase cases[] = {
        {{"--frobnicate"}, "'--frobnicate'"},
        {{"extra"}, "'extra'"},
        {{"--hero", "0"}, "'0'"},
        {{"--hero", "25"}, "'25'"},
        {{"--hero", "Arthas"}, "'Arthas'"},
        // The design's own spelling, which stays, offered for the usual one.
        {{"--hero", "Mountain King"}, "no hero is named 'Mountain King'; did you mean 'Mountin King'?"},
        {{"--hero", "bladmaster"}, "no hero is named 'bladmaster'; did you mean 'Blade Master'?"},
        {{"--level", "11"}, "'11'"},
        {{"--level", "0"}, "'0'"},
        {{"--level", "two"}, "level is not a number: 'two'"},
        {{"--level", "7.5"}, "level is not a number: '7.5'"},
        {{"--level", ""}, "level is not a number: ''"},
        {{"--level", "-1"}, "level out of range (1 to 10): '-1'"},
        {{"--level", "+11"}, "level out of range (1 to 10): '+11'"},
        {{"--level", "+"}, "level is not a number: '+'"},
        {{"--level", "+-7"}, "level is not a number: '+-7'"},
        {{"--level", "99999999999"}, "level out of range (1 to 10): '99999999999'"},
        {{"--hero", "2147483648"}, "hero out of range (1 to 24): '2147483648'"},
        {{"--hero", "-2147483649"}, "hero out of range (1 to 24): '-2147483649'"},
        // Bytes the terminal would act on, or could not show, are escaped.
        {{"--hero", "\x1b]0;pwned\a"}, "no hero is named $'\\033'']0;pwned'$'\\a'"},
        {{"--hero", "Caf\xe9"}, "no hero is named 'Caf'$'\\351'"},
        {{"--format", "\x1b[2J"}, "unknown format $'\\033''[2J' (text, csv or json)"},
        {{"--\x9b"}, "unknown option '--'$'\\233'"},
        {{"--format", "xml"}, "'xml'"},
        {{"--level"}, "'--level'"},
    };
    for (const BadCase& c : cases) {
        ToolRun run(c.args);
        SCOPED_TRACE(c.named);
        EXPECT_EQ(run.code, 2);
        EXPECT_TRUE(run.out.str().empty());
        const std::string err = run.err.str();
        // Only the first line is searched for the value, since the usage text that follows could
        // contain the same words.
        const std::string first = err.substr(0, err.find('\n'));
        EXPECT_EQ(first.rfind("vellmar-heroes-table: ", 0), 0u);
        EXPECT_NE(first.find(c.named), std::string::npos);
        // A name suggested only where one is near: none for 'Arthas'.
        const auto suggests = [](std::string_view line) { return line.find("did you mean") != line.npos; };
        // Works both ways: a missing suggestion fails, and so does an unexpected one. "Arthas" has
        // 6 letters, so a name would have to be within 2 changes to be offered.
        EXPECT_EQ(suggests(first), suggests(c.named));
        EXPECT_NE(err.find("usage: "), std::string::npos);
        // Searches all of the error text, as a raw escape byte must not reach the terminal from
        // any part of it.
        EXPECT_EQ(err.find('\x1b'), std::string::npos);
    }
}

TEST(HeroesTable, AFailedWriteIsSaidInOneLineWithExitCodeOne)
{
    // Every format and the help text are tried, because they all leave through the same writer
    // call.
    const std::vector<std::string_view> commandLines[] = {
        {}, {"--format", "csv"}, {"--format", "json"}, {"--hero", "3", "--level", "2"}, {"--help"},
    };
    for (const auto& args : commandLines) {
        ToolRun run(args, "No space left on device");
        EXPECT_EQ(run.code, 1);
        // An exact match, so it also shows that no usage text follows, unlike after a bad command
        // line.
        EXPECT_EQ(run.err.str(), "vellmar-heroes-table: cannot write the table: No space left on device\n");
    }
}

}  // namespace
}  // namespace vellmar::cli
