// The frontier count shared among MPI processes against the same count in
// one process, on the counter's table of boards: every board of sides 1 to 6
// and at most 30 squares from every square, over all starts and closed, the
// published 6x6 and 8x6 counts, the boards past the walk's reach and a few
// counts from a start to an end. Run by
// mpirun -np N; every process checks every count, and the first says what
// differed. Exit status 0 only when all agree on every board.
#include "MpiExchange.h"
#include "TourCounter.h"

#include <mpi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Case {
    int32_t Rows, Columns;
    TourCounter::Kind Count;
    int32_t Row = 0, Column = 0;
    int32_t EndRow = -1, EndColumn = -1;  // a fixed end: a by-ends job's count
};

TourCounter::Result Counted(const Case& c, Counting::Exchange* shared)
{
    TourCounter::Settings s;
    s.Using = TourCounter::Method::Frontier;
    s.Threads = 1;  // the processes may share a core or two
    s.Rows = c.Rows;
    s.Columns = c.Columns;
    s.Count = c.Count;
    s.StartRow = c.Row;
    s.StartColumn = c.Column;
    s.EndRow = c.EndRow;
    s.EndColumn = c.EndColumn;
    s.Shared = shared;
    return TourCounter::Count(s);
}

std::vector<Case> Table()
{
    using TourCounter::Kind;
    std::vector<Case> cases;
    for (int32_t rows = 1; rows <= 6; ++rows)
        for (int32_t columns = 1; columns <= 6 && rows * columns <= 30; ++columns) {
            for (int32_t r = 0; r < (rows + 1) / 2; ++r)
                for (int32_t c = 0; c < (columns + 1) / 2; ++c)
                    cases.push_back({rows, columns, Kind::OpenFromSquare, r, c});
            cases.push_back({rows, columns, Kind::OpenUndirected});
            cases.push_back({rows, columns, Kind::ClosedUndirected});
        }
    for (const Case& c :
         {Case{6, 6, Kind::ClosedUndirected}, Case{6, 6, Kind::OpenFromSquare}, Case{6, 6, Kind::OpenUndirected},
          Case{8, 6, Kind::ClosedUndirected}, Case{3, 11, Kind::OpenUndirected}, Case{3, 12, Kind::ClosedUndirected},
          Case{4, 10, Kind::OpenUndirected}, Case{5, 7, Kind::OpenUndirected}, Case{8, 5, Kind::OpenUndirected},
          Case{8, 5, Kind::ClosedUndirected}, Case{7, 5, Kind::OpenFromSquare, 3, 2},
          Case{5, 6, Kind::OpenFromSquare, 0, 0, 4, 5}, Case{6, 6, Kind::OpenFromSquare, 0, 1, 5, 4},
          Case{7, 5, Kind::OpenFromSquare, 3, 2, 0, 0}})
        cases.push_back(c);
    return cases;
}

const char* Describe(TourCounter::Kind kind)
{
    switch (kind) {
    case TourCounter::Kind::OpenFromSquare: return "open from a square";
    case TourCounter::Kind::OpenUndirected: return "open over all starts";
    case TourCounter::Kind::ClosedUndirected: return "closed";
    }
    return "";
}

}  // namespace

int main(int argc, char** argv)
{
    int provided = 0;
    MPI_Init_thread(&argc, &argv, MPI_THREAD_FUNNELED, &provided);
    int failures = 0;
    size_t checked = 0;
    {
        MpiExchange world(MPI_COMM_WORLD);
        for (const Case& c : Table()) {
            const TourCounter::Result alone = Counted(c, nullptr);
            const TourCounter::Result shared = Counted(c, &world);
            ++checked;
            if (alone.Complete && shared.Complete && alone.Tours == shared.Tours
                && alone.LargestLayer == shared.LargestLayer)
                continue;
            ++failures;
            if (world.Rank() == 0)
                std::printf("FAIL %dx%d %s from %d,%d: one process %s (largest layer %llu), %d processes %s%s "
                            "(largest layer %llu)\n",
                            c.Rows, c.Columns, Describe(c.Count), c.Row + 1, c.Column + 1,
                            TourCounter::ToString(alone.Tours).c_str(),
                            static_cast<unsigned long long>(alone.LargestLayer), world.Ranks(),
                            TourCounter::ToString(shared.Tours).c_str(), shared.Complete ? "" : " (incomplete)",
                            static_cast<unsigned long long>(shared.LargestLayer));
        }
        if (world.Rank() == 0)
            std::printf("%zu counts on %d processes: %d differ from one process's\n", checked, world.Ranks(), failures);
        failures = int(world.Sum(TourCount(failures)));
    }
    MPI_Finalize();
    return failures == 0 ? 0 : 1;
}
