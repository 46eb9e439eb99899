// Placements per second of the engine, with and without a counting callback,
// against the plain backtracker measured in the same run.
#include "GameBoard.h"
#include "PlainBacktracker.h"
#include "TourExplorer.h"

#include <benchmark/benchmark.h>

namespace {

// Every benchmark here repeats a whole search inside the timed loop, adds up the placements it
// reports and turns the sum into a rate at the end. Engine and BM_PlainBacktracker pick their
// search from one table by the benchmark argument, so their results compare index by index, while
// Explore gets its board from its wrappers. Starts are zero-based, and Policy 1 is the heuristic
// search, 0 the static one.
struct Search {
    int32_t Rows, Columns, StartRow, StartColumn;
    uint8_t Policy;
};

// static 5x5 from 1,2: every path (1,829,421 placements); static 5x6 from 1,1:
// 21,074,643 placements to the first tour; heuristic 40x40 from 1,1.
constexpr Search Searches[] = {{5, 5, 0, 1, 0}, {5, 6, 0, 0, 0}, {40, 40, 0, 0, 1}};

int64_t EventCount = 0;

// Returning false lets the search run on, so a run with this callback differs from one without it
// only by the cost of the calls.
bool CountEvent(GameBoard*, int32_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
{
    ++EventCount;
    return false;
}

void Label(benchmark::State& state, const Search& s, int64_t placements)
{
    state.counters["placements/s"] = benchmark::Counter(double(placements), benchmark::Counter::kIsRate);
    // The sum covers all iterations, so dividing by their number gives one search: 3 iterations of
    // the first entry add up to 5,488,263 and show 1,829,421.
    state.counters["placements"] = double(placements) / double(state.iterations());
    state.SetLabel(std::string(s.Policy == 1 ? "heuristic " : "static ") + std::to_string(s.Rows) + "x"
                   + std::to_string(s.Columns) + " from " + std::to_string(s.StartRow + 1) + ","
                   + std::to_string(s.StartColumn + 1));
}

void Engine(benchmark::State& state, GameBoard::Callback callback)
{
    const Search& s = Searches[state.range(0)];
    int64_t placements = 0;
    for (auto _ : state) {
        // A new board in each iteration keeps a search from meeting the state of the last one;
        // building it counts in the measured time.
        GameBoard board(s.Rows, s.Columns, callback);
        benchmark::DoNotOptimize(board.Solve(s.StartRow, s.StartColumn, s.Policy));
        placements += board.GetPlacementCount();
    }
    Label(state, s, placements);
}

void BM_EngineNoCallback(benchmark::State& state) { Engine(state, nullptr); }
void BM_EngineCountingCallback(benchmark::State& state) { Engine(state, CountEvent); }

void BM_PlainBacktracker(benchmark::State& state)
{
    const Search& s = Searches[state.range(0)];
    int64_t placements = 0;
    for (auto _ : state) {
        PlainBacktracker plain(s.Rows, s.Columns);
        benchmark::DoNotOptimize(plain.Solve(s.StartRow, s.StartColumn));
        placements += plain.Placements;
    }
    Label(state, s, placements);
}

// knights-solve's explicit-stack search: counting every tour from a corner of
// 5x5 (304 tours, 1,735,079 placements), the first static tour of 5x6, and a
// 1000x1000 heuristic tour.
void Explore(benchmark::State& state, int32_t rows, int32_t columns, bool heuristics, bool countAll,
             const char* label)
{
    int64_t placements = 0;
    for (auto _ : state) {
        TourExplorer::Settings s;
        s.Rows = rows;
        s.Columns = columns;
        s.Heuristics = heuristics;
        s.CountAll = countAll;
        const TourExplorer::Result result = TourExplorer(s).Run();
        benchmark::DoNotOptimize(result.Tours);
        placements += result.Placements;
    }
    state.counters["placements/s"] = benchmark::Counter(double(placements), benchmark::Counter::kIsRate);
    state.SetLabel(label);
}

void BM_ExplorerCount5x5(benchmark::State& state) { Explore(state, 5, 5, false, true, "count, static 5x5 from 1,1"); }
void BM_ExplorerFirstTour5x6(benchmark::State& state)
{
    Explore(state, 5, 6, false, false, "first tour, static 5x6 from 1,1");
}
void BM_ExplorerHeuristic1000(benchmark::State& state)
{
    Explore(state, 1000, 1000, true, false, "first tour, heuristic 1000x1000 from 1,1 (setup included)");
}

}  // namespace

BENCHMARK(BM_ExplorerCount5x5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplorerFirstTour5x6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplorerHeuristic1000)->Unit(benchmark::kMillisecond);
// DenseRange includes both ends, so 0 and 1 are the static searches. Index 2 is left out because
// PlainBacktracker's Solve takes no policy.
BENCHMARK(BM_PlainBacktracker)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
// An entry added to Searches runs only once the upper bound is raised here and below.
BENCHMARK(BM_EngineNoCallback)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineCountingCallback)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
