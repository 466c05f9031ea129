#include <iostream>
#include <string_view>
#include <vector>

#include "cli/heroes_table.h"

int main(int argc, char** argv)
{
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return vellmar::cli::RunHeroesTable(args, vellmar::cli::WriteToStandardOutput, std::cerr);
}
