#ifndef VELLMAR_CLI_HEROES_TABLE_H
#define VELLMAR_CLI_HEROES_TABLE_H

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator.h"

namespace vellmar::cli {

// One line of the sheet: a hero at one level and what the window shows for it.
struct TableRow {
    int32_t Index = 0;
    std::string Name;
    int32_t Level = 0;
    int32_t PrimaryAttribute = 0;
    HeroFigures Figures;  // its texts are the core's own, which outlive any row
};

// Heroes ascending, then levels ascending; 0 means all.
std::vector<TableRow> BuildTable(int32_t hero, int32_t level);

// Where the sheet (or the help) goes, whole: writes all of `text` and returns
// an empty string, or returns why it could not (the system's words).
using SheetWriter = std::function<std::string(std::string_view text)>;

// Writes `text` to standard output. Where that is a regular file the text
// extends, a failed write (a full disk) takes back what it wrote, so the file
// keeps no half sheet, as long as those bytes are still the file's end; if
// other output followed them, they stay and the reason says how many. Other
// runs appending to the same file wait meanwhile (POSIX record locks). A
// pipe or terminal may have read part of it already.
std::string WriteToStandardOutput(std::string_view text);

// The whole command line tool; args exclude the program name. Returns the
// exit code: 0; 1 when the sheet could not be written, said in one line on
// err; 2 for a bad command line (then nothing goes to out).
int RunHeroesTable(std::span<const std::string_view> args, const SheetWriter& out, std::ostream& err);

}  // namespace vellmar::cli

#endif
