// The plain backtracker as a whole process, to time against knights-solve --quiet.
#include "PlainBacktracker.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: plain-backtracker ROWS COLUMNS START_ROW START_COLUMN (one-based)\n");
        return 2;
    }
    PlainBacktracker plain(std::atoi(argv[1]), std::atoi(argv[2]));
    const bool found = plain.Solve(std::atoi(argv[3]) - 1, std::atoi(argv[4]) - 1);
    std::printf(found ? "Tour found in %lld moves.\n" : "No tour found after %lld moves.\n",
                static_cast<long long>(plain.Placements));
    return found ? 0 : 1;
}
