/*
 * Turns a command line into a table of hero figures. RunHeroesTable has ParseOptions reduce the
 * arguments to Options, BuildTable then steps a headless calculator through the chosen heroes and
 * levels, and one of the three printers renders the rows into a string that reaches the caller's
 * writer in a single call. The parsers report bad input by throwing UsageError, which
 * RunHeroesTable catches before any row is built or written. The printers share kColumns, so a
 * column is added or moved there and not in each printer.
 */
#include "cli/heroes_table.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "core/calculator.h"
#include "core/headless.h"
#include "core/hero.h"
#include "core/quoted.h"

namespace vellmar::cli {

namespace {

constexpr std::string_view kProgram = "vellmar-heroes-table";
// The ranges are plain text here and in the error messages of ParseHero and ParseLevel, so a
// change of kHeroCount, kMinLevel or kMaxLevel has to be carried over by hand.
constexpr std::string_view kUsage =
    "usage: vellmar-heroes-table [--hero N|NAME] [--level L] [--format text|csv|json]\n"
    "Prints the figures the Vellmar's heroes window shows, for every hero (1 to 24)\n"
    "at every level (1 to 10), or for the hero and level given.\n"
    "  --hero N|NAME  one hero, by number or by name (case-insensitive), as the\n"
    "                 table's # and Hero columns give them\n"
    "  --level L      one level\n"
    "  --format F     text (default, aligned columns), csv or json\n"
    "  -h, --help     this text\n";

enum class Format { Text, Csv, Json };

struct Options {
    // 0 means every hero, and likewise every level below. It cannot come from the command line,
    // since the parsers refuse it as out of range.
    int32_t hero = 0;
    int32_t level = 0;
    Format format = Format::Text;
    bool help = false;
};

// Not derived from std::exception, so a handler has to name this type to get the message.
struct UsageError {
    std::string message;
};

// A whole number as the command line writes it: digits with an optional
// sign, "+7" too, as the window's level field reads it. Out of the 32-bit
// range it is still a number, but too large.
struct WholeNumber {
    bool isNumber = false;
    std::optional<int32_t> value;  // empty: beyond the 32-bit range
};

// Gives one of three answers: "two" is no number, "99999999999" is a number without a value, and
// "+7" is a number with the value 7. Callers need the middle case to say "out of range" and not
// "not a number".
WholeNumber ReadWholeNumber(std::string_view s)
{
    const std::string_view digits = s.starts_with('-') || s.starts_with('+') ? s.substr(1) : s;
    // Turns away an empty string and a lone sign. It also stops "+-7", whose rest after the plus
    // is "-7": from_chars would read that as a valid number.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return {};
    // from_chars takes a minus sign but no plus.
    if (s.starts_with('+')) s = digits;
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Only digits after an optional minus get this far, so a failure here means the value does not
    // fit 32 bits.
    if (ec != std::errc{} || end != s.data() + s.size()) return {true, std::nullopt};
    return {true, v};
}

// False as well for a number beyond 32 bits, which has no value to compare.
bool InRange(const WholeNumber& n, int32_t low, int32_t high)
{
    return n.value && *n.value >= low && *n.value <= high;
}

// Folds only A to Z and leaves other bytes as they are, whatever the locale.
std::string Lower(std::string_view s)
{
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return r;
}

// How many one-letter insertions, deletions and replacements make one name
// the other.
std::size_t Distance(std::string_view a, std::string_view b)
{
    // One row of the edit distance table is enough. After round i, row[j] is the distance between
    // the first i letters of a and the first j of b; the starting row is j insertions into an
    // empty name.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Keeps the previous round's value for j - 1, which the inner loop has overwritten in row
        // by the time it is needed.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // The cheapest of dropping a letter of a, inserting one of b, or pairing the two
            // letters, which is free when they match. "mountain king" against "mountin king" comes
            // to 1, for the dropped "a".
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The hero name a misspelt one most likely meant: the nearest, if at most a
// third of its letters differ; the first in the roster's order of equals.
std::optional<std::string_view> NearestName(std::string_view wanted)
{
    const std::string lower = Lower(wanted);
    std::optional<std::string_view> nearest;
    // One above the limit, because the test below is a strict less-than. The 10 letters of
    // "bladmaster" give 4, so up to 3 changes pass, and "blade master" is 2 away.
    std::size_t best = wanted.size() / 3 + 1;
    for (int32_t i = 1; i <= kHeroCount; ++i) {
        const std::string_view name = RosterTable()[i].Name;
        if (const std::size_t d = Distance(lower, Lower(name)); d < best) {
            best = d;
            nearest = name;
        }
    }
    return nearest;
}

// Anything that reads as a number is judged as a number only, so "25" is reported as out of range
// and is not looked up as a name. Names must match in full apart from case; the nearest name is
// only suggested, never picked.
int32_t ParseHero(std::string_view value)
{
    if (const WholeNumber n = ReadWholeNumber(value); n.isNumber) {
        if (InRange(n, 1, kHeroCount)) return *n.value;
        throw UsageError{"hero out of range (1 to 24): " + Quoted(value)};
    }
    const std::string wanted = Lower(value);
    for (int32_t i = 1; i <= kHeroCount; ++i)
        if (Lower(RosterTable()[i].Name) == wanted) return i;
    std::string message = "no hero is named " + Quoted(value);
    if (const auto nearest = NearestName(value)) message += "; did you mean " + Quoted(*nearest) + "?";
    throw UsageError{message};
}

int32_t ParseLevel(std::string_view value)
{
    const WholeNumber n = ReadWholeNumber(value);
    if (!n.isNumber) throw UsageError{"level is not a number: " + Quoted(value)};
    if (!InRange(n, kMinLevel, kMaxLevel)) throw UsageError{"level out of range (1 to 10): " + Quoted(value)};
    return *n.value;
}

// Matches case exactly, unlike hero names: "CSV" is refused.
Format ParseFormat(std::string_view value)
{
    if (value == "text") return Format::Text;
    if (value == "csv") return Format::Csv;
    if (value == "json") return Format::Json;
    throw UsageError{"unknown format " + Quoted(value) + " (text, csv or json)"};
}

// Reads left to right and checks each value as it comes, so the first bad one is reported and a
// repeated option takes its last value. Help does not end the loop: a bad option after --help
// still throws.
Options ParseOptions(std::span<const std::string_view> args)
{
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        std::string_view name = arg;
        std::optional<std::string_view> value;
        // Splits "--level=7" at the first equals sign. "--hero=" yields a value that is present
        // but empty, so the next argument is not taken in its place.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        // Checked before a value is looked for, so a stray last word is called an unknown option
        // and not one that lacks a value.
        if (name != "--hero" && name != "--level" && name != "--format")
            throw UsageError{"unknown option " + Quoted(arg)};
        if (!value) {
            if (i + 1 == args.size())
                throw UsageError{"option " + Quoted(name) + " needs a value"};
            // Takes the next argument whatever it looks like and steps past it: in "--hero
            // --level", "--level" is treated as a hero's name.
            value = args[++i];
        }
        if (name == "--hero") o.hero = ParseHero(*value);
        if (name == "--level") o.level = ParseLevel(*value);
        if (name == "--format") o.format = ParseFormat(*value);
    }
    return o;
}

const char* PrimaryName(int32_t attribute)
{
    switch (attribute) {
    case kStrength: return "strength";
    case kAgility: return "agility";
    case kIntelligence: return "intelligence";
    default: return "";
    }
}

// Quotes a field only if it holds a comma, quote or line break, and doubles the quotes inside, so
// a"b becomes "a""b".
std::string CsvField(std::string_view s)
{
    if (s.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(s);
    std::string r = "\"";
    for (char c : s) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + '"';
}

// Returns the literal with its surrounding quotes. Bytes from 0x80 up pass through unchanged.
std::string JsonString(std::string_view s)
{
    std::string r = "\"";
    for (char c : s) {
        switch (c) {
        case '"': r += "\\\""; break;
        case '\\': r += "\\\\"; break;
        case '\n': r += "\\n"; break;
        case '\r': r += "\\r"; break;
        case '\t': r += "\\t"; break;
        default:
            // The cast matters where char is signed: bytes from 0x80 up would be negative there
            // and be escaped as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                r += buf;
            } else {
                r += c;
            }
        }
    }
    return r + '"';
}

std::string Number(int64_t n) { return std::to_string(n); }

// The sheet's columns, in order: each format prints its header and its cells
// from this one table.
struct Column {
    std::string_view key;      // CSV heading and JSON name
    std::string_view heading;  // text heading; empty: shown within the column before
    bool number;               // a JSON number, right-aligned in text; else a word
    std::string (*value)(const TableRow&);
    // Null means the text format prints value as it is.
    std::string (*shown)(const TableRow&) = nullptr;  // in text, where it differs
    // In JSON, where the key's one type is not the cell's: a JSON literal.
    std::string (*json)(const TableRow&) = nullptr;
};

// The order here is the output order. Archmage at level 1 gives 21 and 27 as two CSV fields, but
// text joins them as "21 - 27" under Damage, which is why damage_max has no heading.
constexpr Column kColumns[] = {
    {"index", "#", true, [](const TableRow& r) { return Number(r.Index); }},
    {"name", "Hero", false, [](const TableRow& r) { return r.Name; }},
    {"level", "Level", true, [](const TableRow& r) { return Number(r.Level); }},
    {"race", "Race", false, [](const TableRow& r) { return std::string(r.Figures.Race); }},
    {"damage_min", "Damage", true, [](const TableRow& r) { return Number(r.Figures.DamageMin); },
     [](const TableRow& r) {
         return Number(r.Figures.DamageMin) + " - " + Number(r.Figures.DamageMax);
     }},
    {"damage_max", "", true, [](const TableRow& r) { return Number(r.Figures.DamageMax); }},
    {"armor", "Armor", true, [](const TableRow& r) { return Number(r.Figures.Armor); }},
    {"strength", "Str", true, [](const TableRow& r) { return Number(r.Figures.Strength); }},
    {"agility", "Agi", true, [](const TableRow& r) { return Number(r.Figures.Agility); }},
    {"intelligence", "Int", true, [](const TableRow& r) { return Number(r.Figures.Intelligence); }},
    {"health", "Health", true, [](const TableRow& r) { return Number(r.Figures.Health); }},
    {"mana", "Mana", true, [](const TableRow& r) { return Number(r.Figures.Mana); }},
    {"primary", "Primary", false,
     [](const TableRow& r) { return std::string(PrimaryName(r.PrimaryAttribute)); }},
    // As the attack hint says it: the range, or the melee word. JSON keeps
    // the key a number: null for a melee hero, who has no range.
    {"attack_range", "Range", false,
     [](const TableRow& r) {
         return r.Figures.AttackRange ? Number(r.Figures.AttackRange) : std::string(kMeleeRange);
     },
     nullptr,
     [](const TableRow& r) {
         return r.Figures.AttackRange ? Number(r.Figures.AttackRange) : std::string("null");
     }},
    {"damage_reduction", "Reduction", true,
     [](const TableRow& r) { return Number(r.Figures.DamageReduction); },
     [](const TableRow& r) { return Number(r.Figures.DamageReduction) + "%"; }},
};

void PrintCsv(const std::vector<TableRow>& rows, std::ostream& out)
{
    const auto line = [&](auto cell) {
        // The first column is recognised by its address in kColumns, so the loop has to bind by
        // reference; a copy would never compare equal and the line would start with a comma.
        for (const Column& c : kColumns) out << (&c == kColumns ? "" : ",") << cell(c);
        out << '\n';
    };
    line([](const Column& c) { return std::string(c.key); });
    for (const TableRow& r : rows) line([&](const Column& c) { return CsvField(c.value(r)); });
}

void PrintJson(const std::vector<TableRow>& rows, std::ostream& out)
{
    out << "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out << "  {";
        for (const Column& c : kColumns) {
            // A json function returns a finished literal, such as null, which is therefore written
            // without quotes even though the column is not marked as a number.
            const std::string v = c.json ? c.json(rows[i]) : c.value(rows[i]);
            out << (&c == kColumns ? "" : ", ") << JsonString(c.key) << ": "
                << (c.number || c.json ? v : JsonString(v));
        }
        out << '}' << (i + 1 < rows.size() ? ",\n" : "\n");
    }
    out << "]\n";
}

// Works in two passes, since a column's width is known only once every cell, the heading included,
// has been made.
void PrintText(const std::vector<TableRow>& rows, std::ostream& out)
{
    std::vector<const Column*> columns;
    // Leaving out a column without a heading drops its cells too, so the lines stay matched to
    // columns by index.
    for (const Column& c : kColumns)
        if (!c.heading.empty()) columns.push_back(&c);
    std::vector<std::vector<std::string>> lines(1);
    for (const Column* c : columns) lines[0].emplace_back(c->heading);
    for (const TableRow& r : rows) {
        auto& line = lines.emplace_back();
        for (const Column* c : columns) line.push_back(c->shown ? c->shown(r) : c->value(r));
    }
    std::vector<std::size_t> width(columns.size());
    for (const auto& line : lines)
        for (std::size_t c = 0; c < line.size(); ++c) width[c] = std::max(width[c], line[c].size());
    for (const auto& line : lines) {
        std::string text;
        for (std::size_t c = 0; c < line.size(); ++c) {
            // Cannot go below zero, as width holds the longest cell of the column.
            const std::string pad(width[c] - line[c].size(), ' ');
            if (c > 0) text += "  ";
            // Numbers are right-aligned, words left-aligned.
            text += columns[c]->number ? pad + line[c] : line[c] + pad;
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        out << text << '\n';
    }
}

}  // namespace

// One calculator serves the whole table, so each row depends on the click and the level set just
// before it.
std::vector<TableRow> BuildTable(int32_t hero, int32_t level)
{
    // The window's own calculator, driven as a user would: click the hero,
    // set the level, then take the hero's figures as the window shows them.
    HeadlessCalculator h;
    std::vector<TableRow> rows;
    for (int32_t n = 1; n <= kHeroCount; ++n) {
        if (hero != 0 && n != hero) continue;
        h.calc.SpeedButtonClick(n);
        for (int32_t l = kMinLevel; l <= kMaxLevel; ++l) {
            if (level != 0 && l != level) continue;
            h.view.SpinEdit(1).SetValue(l);
            const auto& rec = h.calc.Heroes[n];
            // The row is filled before the next turn sets the same hero to another level. The
            // level is read back from the record and not taken from l.
            rows.push_back({n, rec.Name, rec.Level, rec.PrimaryAttribute, FiguresOf(rec, n)});
        }
    }
    return rows;
}

int RunHeroesTable(std::span<const std::string_view> args, const SheetWriter& out, std::ostream& err)
{
    Options o;
    try {
        o = ParseOptions(args);
    } catch (const UsageError& e) {
        // The message comes first, on a line of its own, followed by the full usage text.
        err << kProgram << ": " << e.message << '\n' << kUsage;
        return 2;
    }
    // Built whole and handed over in one piece, which the writer keeps or
    // takes back whole.
    std::ostringstream sheet;
    // Help wins over any hero, level or format given with it, and no table is built.
    if (o.help) {
        sheet << kUsage;
    } else {
        const auto rows = BuildTable(o.hero, o.level);
        switch (o.format) {
        case Format::Text: PrintText(rows, sheet); break;
        case Format::Csv: PrintCsv(rows, sheet); break;
        case Format::Json: PrintJson(rows, sheet); break;
        }
    }
    // An empty string from the writer means success. The help text goes the same way, so it can
    // fail with exit code 1 too.
    if (const std::string failure = out(sheet.str()); !failure.empty()) {
        err << kProgram << ": cannot write the table: " << failure << '\n';
        return 1;
    }
    return 0;
}

}  // namespace vellmar::cli
