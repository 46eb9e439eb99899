// The frontier counter (see FrontierCounter.h).
//
// A layer is a hash table from frontier states to their counts, split into
// shards by the top bits of the state's hash. Threads take the shards of the
// current layer one at a time, work out each state's successors, and add them
// to the next layer's shards a batch at a time under the shard's lock; a
// shard of the current layer is freed as soon as it is read, so the two
// layers together need little more memory than the larger of them.
//
// A state is packed into an integer, four bits a window square: 64 bits while
// the window fits (boards up to seven wide), 128 beyond; closed tours eight
// wide are packed back into 64 (see FrontierCodes.h). Counts are 64-bit
// first; should one pass 2^64 - 1 the count is made again with 128-bit
// counts. A state that can never become a tour is dropped as soon as it is
// made (see Feasible; its answers depend only on a state's shape, and are
// kept a shape at a time), and at each row's start a state and its mirror
// image are merged.
#include "FrontierCounter.h"

#include "BoardRules.h"
#include "FrontierLayout.h"
#include "FrontierRun.h"
#include "FrontierSteps.h"
#include "StateTable.h"

#include <vector>

namespace {

using namespace Counting;

template <class Key, class Tally, class Codec = AsIs<Key>>
TourCounter::Result CountWith(const TourCounter::Settings& settings, const Layout& layout)
{
    Budget budget;
    budget.Limit = settings.MaxBytes;
    // The program, its libraries and what earlier counts left the process are memory too: a bound of
    // 50 MB holds the whole process to about that, not the tables alone.
    budget.Beside = settings.MaxBytes ? ResidentBytes() : 0;
    Counter<Key, Tally, Codec> steps(settings, layout);
    return LayerRun<Counter<Key, Tally, Codec>>(settings, budget, steps).Run();
}

TourCounter::Result CountByFrontier(const TourCounter::Settings& settings)
{
    using Kind = TourCounter::Kind;
    using Result = TourCounter::Result;
    const Layout layout = PlanLayout(settings);
    const int window = layout.Window;
    if (!layout.Fits)
        return Result{};
    // The stored window (all but its last square) and three flag bits; 64-bit
    // counts first, and 128-bit ones only when a count passes 2^64 - 1.
    // Closed tours eight wide are packed back into 64 bits (narrower ones fit
    // as they are, and packing would only cost time).
    const bool fits = 4 * (window - 1) + 3 <= 64;
    if (settings.Count == Kind::ClosedUndirected && !fits && window - 1 <= ClosedPacked<Wide>::MaxSquares) {
        const Result packed = CountWith<Wide, uint64_t, ClosedPacked<Wide>>(settings, layout);
        return packed.Overflow ? CountWith<Wide, Wide, ClosedPacked<Wide>>(settings, layout) : packed;
    }
    if (fits) {
        const Result narrow = CountWith<uint64_t, uint64_t>(settings, layout);
        return narrow.Overflow ? CountWith<uint64_t, Wide>(settings, layout) : narrow;
    }
    const Result wide = CountWith<Wide, uint64_t>(settings, layout);
    return wide.Overflow ? CountWith<Wide, Wide>(settings, layout) : wide;
}

}  // namespace

bool FrontierCounter::Takes(int32_t rows, int32_t columns)
{
    return rows >= 1 && columns >= 1 && std::min(rows, columns) <= MaxWidth;
}

bool FrontierCounter::Takes(const BoardRules::Board& board)
{
    if (board.IsPlain())
        return Takes(board.Rows, board.Columns);
    TourCounter::Settings settings;
    settings.Rows = board.Rows;
    settings.Columns = board.Columns;
    settings.Shape = &board;
    settings.Count = TourCounter::Kind::ClosedUndirected;
    return PlanLayout(settings).Fits;
}

TourCounter::Result FrontierCounter::Count(const TourCounter::Settings& settings)
{
    TourCounter::Result result = CountByFrontier(settings);
    result.Used = TourCounter::Method::Frontier;
    return result;
}
