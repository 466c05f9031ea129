#include "cli/heroes_table.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <ostream>
#include <sstream>

#include "core/calculator.h"
#include "core/headless.h"
#include "core/hero.h"

namespace vellmar::cli {

namespace {

constexpr std::string_view kProgram = "vellmar-heroes-table";
constexpr std::string_view kUsage =
    "usage: vellmar-heroes-table [--hero N|NAME] [--level L] [--format text|csv|json]\n"
    "Prints the figures the Vellmar's heroes window shows, for every hero (1 to 24)\n"
    "at every level (1 to 10), or for the hero and level given.\n"
    "  --hero N|NAME  one hero, by number or by name (case-insensitive)\n"
    "  --level L      one level\n"
    "  --format F     text (default, aligned columns), csv or json\n"
    "  --help         this text\n";

constexpr std::string_view kCsvHeader =
    "index,name,level,race,damage_min,damage_max,armor,strength,agility,intelligence,"
    "health,mana,primary,attack_range,damage_reduction";

enum class Format { Text, Csv, Json };

struct Options {
    int32_t hero = 0;
    int32_t level = 0;
    Format format = Format::Text;
    bool help = false;
};

struct UsageError {
    std::string message;
};

std::optional<int32_t> WholeNumber(std::string_view s)
{
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::string Lower(std::string_view s)
{
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return r;
}

int32_t ParseHero(std::string_view value)
{
    if (auto n = WholeNumber(value)) {
        if (*n >= 1 && *n <= kHeroCount) return *n;
        throw UsageError{"hero out of range (1 to 24): '" + std::string(value) + "'"};
    }
    const std::string wanted = Lower(value);
    for (int32_t i = 1; i <= kHeroCount; ++i)
        if (Lower(RosterTable()[i].Name) == wanted) return i;
    throw UsageError{"no hero is named '" + std::string(value) + "'"};
}

int32_t ParseLevel(std::string_view value)
{
    const auto n = WholeNumber(value);
    if (n && *n >= kMinLevel && *n <= kMaxLevel) return *n;
    throw UsageError{"level out of range (1 to 10): '" + std::string(value) + "'"};
}

Format ParseFormat(std::string_view value)
{
    if (value == "text") return Format::Text;
    if (value == "csv") return Format::Csv;
    if (value == "json") return Format::Json;
    throw UsageError{"unknown format '" + std::string(value) + "' (text, csv or json)"};
}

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
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (name != "--hero" && name != "--level" && name != "--format")
            throw UsageError{"unknown option '" + std::string(arg) + "'"};
        if (!value) {
            if (i + 1 == args.size())
                throw UsageError{"option '" + std::string(name) + "' needs a value"};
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

// The word after "Range: " on the attack hint's middle line.
std::string RangeWord(std::string_view hint)
{
    constexpr std::string_view kKey = "Range: ";
    const auto at = hint.find(kKey);
    if (at == std::string_view::npos) return {};
    const auto from = at + kKey.size();
    return std::string(hint.substr(from, hint.find(kHintLineBreak, from) - from));
}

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

void PrintCsv(const std::vector<TableRow>& rows, std::ostream& out)
{
    out << kCsvHeader << '\n';
    for (const TableRow& r : rows) {
        out << r.Index << ',' << CsvField(r.Name) << ',' << r.Level << ',' << CsvField(r.Race)
            << ',' << r.DamageMin << ',' << r.DamageMax << ',' << r.Armor << ',' << r.Strength
            << ',' << r.Agility << ',' << r.Intelligence << ',' << r.Health << ',' << r.Mana << ','
            << r.Primary << ',' << CsvField(r.AttackRange) << ',' << r.DamageReduction << '\n';
    }
}

void PrintJson(const std::vector<TableRow>& rows, std::ostream& out)
{
    out << "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TableRow& r = rows[i];
        out << "  {\"index\": " << r.Index << ", \"name\": " << JsonString(r.Name)
            << ", \"level\": " << r.Level << ", \"race\": " << JsonString(r.Race)
            << ", \"damage_min\": " << r.DamageMin << ", \"damage_max\": " << r.DamageMax
            << ", \"armor\": " << r.Armor << ", \"strength\": " << r.Strength
            << ", \"agility\": " << r.Agility << ", \"intelligence\": " << r.Intelligence
            << ", \"health\": " << r.Health << ", \"mana\": " << r.Mana
            << ", \"primary\": " << JsonString(r.Primary)
            << ", \"attack_range\": " << JsonString(r.AttackRange)
            << ", \"damage_reduction\": " << r.DamageReduction << '}'
            << (i + 1 < rows.size() ? ",\n" : "\n");
    }
    out << "]\n";
}

void PrintText(const std::vector<TableRow>& rows, std::ostream& out)
{
    const std::vector<std::string> header = {"#",   "Hero", "Level", "Race",    "Damage",
                                             "Armor", "Str",  "Agi",   "Int",     "Health",
                                             "Mana",  "Primary", "Range", "Reduction"};
    // Numbers are right-aligned, words left-aligned.
    const std::vector<bool> right = {true, false, true, false, true, true, true,
                                     true, true,  true, true,  false, false, true};
    std::vector<std::vector<std::string>> cells;
    for (const TableRow& r : rows) {
        cells.push_back({std::to_string(r.Index), r.Name, std::to_string(r.Level), r.Race,
                         std::to_string(r.DamageMin) + " - " + std::to_string(r.DamageMax),
                         std::to_string(r.Armor), std::to_string(r.Strength),
                         std::to_string(r.Agility), std::to_string(r.Intelligence),
                         std::to_string(r.Health), std::to_string(r.Mana), r.Primary,
                         r.AttackRange, std::to_string(r.DamageReduction) + "%"});
    }
    std::vector<std::size_t> width(header.size());
    for (std::size_t c = 0; c < header.size(); ++c) {
        width[c] = header[c].size();
        for (const auto& line : cells) width[c] = std::max(width[c], line[c].size());
    }
    const auto print = [&](const std::vector<std::string>& line) {
        std::string text;
        for (std::size_t c = 0; c < line.size(); ++c) {
            const std::string pad(width[c] - line[c].size(), ' ');
            if (c > 0) text += "  ";
            text += right[c] ? pad + line[c] : line[c] + pad;
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        out << text << '\n';
    };
    print(header);
    for (const auto& line : cells) print(line);
}

}  // namespace

std::vector<TableRow> BuildTable(int32_t hero, int32_t level)
{
    // The window's own calculator, driven as a user would: click the hero,
    // set the level, read what it shows.
    HeadlessCalculator h;
    std::vector<TableRow> rows;
    for (int32_t n = 1; n <= kHeroCount; ++n) {
        if (hero != 0 && n != hero) continue;
        h.calc.SpeedButtonClick(n);
        for (int32_t l = kMinLevel; l <= kMaxLevel; ++l) {
            if (level != 0 && l != level) continue;
            h.view.SpinEdit1.SetValue(l);
            const auto& rec = h.calc.Heroes[n];
            const HeroFigures f = FiguresOf(rec, n);
            rows.push_back({n, rec.Name, rec.Level, std::string(f.Race), f.DamageMin, f.DamageMax,
                            f.Armor, f.Strength, f.Agility, f.Intelligence, f.Health, f.Mana,
                            PrimaryName(rec.PrimaryAttribute), RangeWord(f.AttackHint),
                            f.DamageReduction});
        }
    }
    return rows;
}

int RunHeroesTable(std::span<const std::string_view> args, std::ostream& out, std::ostream& err)
{
    Options o;
    try {
        o = ParseOptions(args);
    } catch (const UsageError& e) {
        err << kProgram << ": " << e.message << '\n' << kUsage;
        return 2;
    }
    if (o.help) {
        out << kUsage;
        return 0;
    }
    // Built whole before printing, so a failure never leaves half a sheet.
    std::ostringstream sheet;
    const auto rows = BuildTable(o.hero, o.level);
    switch (o.format) {
    case Format::Text: PrintText(rows, sheet); break;
    case Format::Csv: PrintCsv(rows, sheet); break;
    case Format::Json: PrintJson(rows, sheet); break;
    }
    out << sheet.str();
    out.flush();
    return out ? 0 : 1;
}

}  // namespace vellmar::cli
