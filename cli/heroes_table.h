#ifndef VELLMAR_CLI_HEROES_TABLE_H
#define VELLMAR_CLI_HEROES_TABLE_H

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vellmar::cli {

// One line of the sheet: what the window shows for one hero at one level.
struct TableRow {
    int32_t Index = 0;
    std::string Name;
    int32_t Level = 0;
    std::string Race;
    int64_t DamageMin = 0;
    int64_t DamageMax = 0;
    int64_t Armor = 0;
    int64_t Strength = 0;
    int64_t Agility = 0;
    int64_t Intelligence = 0;
    int64_t Health = 0;
    int64_t Mana = 0;
    std::string Primary;      // "strength", "agility" or "intelligence"
    std::string AttackRange;  // "600" or "Meele", as the attack hint says
    int64_t DamageReduction = 0;
};

// Heroes ascending, then levels ascending; 0 means all.
std::vector<TableRow> BuildTable(int32_t hero, int32_t level);

// The whole command line tool; args exclude the program name. Returns the
// exit code: 0, or 2 for a bad command line (then nothing goes to out).
int RunHeroesTable(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace vellmar::cli

#endif
