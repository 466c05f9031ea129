#include <csignal>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/heroes_table.h"

int main(int argc, char** argv)
{
#ifdef SIGXFSZ
    // A file that may grow no further (ulimit -f) then fails the write, which
    // takes back what it wrote, instead of ending the process over half a sheet.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return vellmar::cli::RunHeroesTable(args, vellmar::cli::WriteToStandardOutput, std::cerr);
}
