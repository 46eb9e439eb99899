// A search's kept history: every moment rebuilt from it equals the engine's
// grid after that event, also once the oldest events are gone, and the
// candidates of every moment, in the order the policy tries them, are the
// squares the engine then places next from there, in that order.
#include "GameBoard.h"
#include "RunHistory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The callback carries no context: one recorded search at a time lives here.
// The engine's grid after every event in the first ten thousand, then after
// every 997th: millions of whole grids would take gigabytes.
struct Recording {
    RunHistory* History = nullptr;
    std::vector<std::pair<int64_t, std::vector<int32_t>>> Grids;  // events before it, and the grid
    int64_t Events = 0;
    int32_t StopAtPlacement = 0;
    int32_t Queries = 0;

    void Keep(const int32_t* grid, size_t cells, int32_t freed)
    {
        ++Events;
        if (Events > 10'000 && Events % 997 != 0)
            return;
        Grids.emplace_back(Events, std::vector<int32_t>(grid, grid + cells));
        if (freed >= 0)
            Grids.back().second[size_t(freed)] = -1;  // freed right after the event
    }
};
Recording Rec;

bool Record(GameBoard* board, int32_t* grid, int32_t event, int32_t number, int32_t rows, int32_t columns, int32_t row,
            int32_t column)
{
    const int32_t cell = row * columns + column;
    const size_t cells = size_t(rows) * size_t(columns);
    switch (event) {
    case GameBoard::QueryAbort:
        if (Rec.StopAtPlacement > 0 && ++Rec.Queries == Rec.StopAtPlacement) {
            Rec.History->Record(RunHistory::Kind::Stopped, number, cell);
            Rec.Keep(grid, cells, -1);
            return true;
        }
        return false;
    case GameBoard::Placed:
        Rec.History->Record(RunHistory::Kind::Placed, number, cell);
        Rec.Keep(grid, cells, -1);
        break;
    case GameBoard::Removed:
        Rec.History->Record(RunHistory::Kind::Removed, number, cell);
        Rec.Keep(grid, cells, cell);
        break;
    default: break;
    }
    (void)board;
    return false;
}

struct SearchRun {
    int32_t Rows, Columns, StartRow, StartColumn;
    bool Heuristics;
    int32_t StopAt;
};

void Search(const SearchRun& run, RunHistory& history)
{
    history.Start(run.Rows, run.Columns);
    Rec = Recording{&history, {}, 0, run.StopAt, 0};
    GameBoard board(run.Rows, run.Columns, Record);
    board.Solve(run.StartRow, run.StartColumn, run.Heuristics ? 1 : 0);
}

const SearchRun Runs[] = {
    {5, 5, 0, 1, false, 0},                             // every path, static: take-backs at every depth
    {5, 5, 0, 0, false, 0},                             // a static tour after 14,009 placements
    {6, 6, 2, 3, true, 0},                              // heuristics, no take-back
    {4, 4, 0, 0, true, 0},                              // heuristics, no tour: every path
    {3, 4, 0, 0, false, 0}, {6, 6, 0, 1, false, 5000},  // a stop in the middle
    {1, 1, 0, 0, true, 0},  {3, 3, 1, 1, false, 0},     // no move from the centre
};

}  // namespace

TEST(RunHistory, AMomentIsTheEnginesGridAfterThatEvent)
{
    for (const SearchRun& run : Runs) {
        RunHistory history;
        Search(run, history);
        ASSERT_EQ(history.EventCount(), Rec.Events);
        RunHistory::Moment moment;
        ASSERT_TRUE(history.MomentAfter(0, moment));
        EXPECT_EQ(moment.Depth, 0);
        for (const auto& [n, grid] : Rec.Grids) {
            ASSERT_TRUE(history.MomentAfter(n, moment));
            ASSERT_EQ(moment.Grid, grid) << run.Rows << "x" << run.Columns << " after event " << n;
            ASSERT_EQ(moment.Depth, history.DepthAfter(n - 1));
        }
        EXPECT_FALSE(history.MomentAfter(history.EventCount() + 1, moment));
    }
}

TEST(RunHistory, PastTheBoundTheOldestGoAndTheRestStillRebuild)
{
    const SearchRun run{5, 5, 0, 1, false, 0};  // 3.6 million events
    const int64_t bound = 100'000;
    RunHistory kept(bound);
    Search(run, kept);
    const int64_t events = Rec.Events;
    EXPECT_EQ(kept.EventCount(), events);
    // The oldest go 4,096 at a time, from one kept path to the next: at most
    // the bound is kept, and at least two pages less.
    EXPECT_GE(kept.FirstKept(), events - bound);
    EXPECT_LT(kept.FirstKept(), events - bound + 2 * RunHistory::CheckpointEvents);
    EXPECT_EQ(kept.FirstKept() % RunHistory::CheckpointEvents, 0);
    EXPECT_EQ(kept.DroppedEvents(), kept.FirstKept());
    RunHistory::Moment moment;
    EXPECT_FALSE(kept.MomentAfter(kept.FirstKept() - 1, moment));
    int checked = 0;
    for (const auto& [n, grid] : Rec.Grids) {
        if (n < kept.FirstKept())
            continue;
        ASSERT_TRUE(kept.MomentAfter(n, moment)) << n;
        EXPECT_EQ(moment.Grid, grid) << n;
        EXPECT_EQ(moment.Events, n);
        ++checked;
    }
    EXPECT_GT(checked, 90);
    EXPECT_LE(kept.EventCount() - kept.FirstKept(), bound);
    // Memory follows the bound, not the search: four bytes an event, and a
    // path and its depth blocks every 4,096 of them.
    EXPECT_LT(kept.MemoryBytes(), size_t(bound / 4096 + 2) * (4096 * 4 + 400));
}

TEST(RunHistory, DepthRangeIsTheLowestAndHighestAfterEachEvent)
{
    RunHistory history;
    Search({5, 5, 0, 1, false, 0}, history);
    for (const auto& [from, to] : std::vector<std::pair<int64_t, int64_t>>{
             {0, 1}, {0, 300}, {255, 257}, {100, 100'000}, {3'000'000, history.EventCount()}, {513, 1024}}) {
        int32_t low = 0, high = 0;
        history.DepthRange(from, to, low, high);
        int32_t wantLow = INT32_MAX, wantHigh = INT32_MIN;
        for (int64_t i = from; i < to; ++i) {
            wantLow = std::min(wantLow, history.DepthAfter(i));
            wantHigh = std::max(wantHigh, history.DepthAfter(i));
        }
        EXPECT_EQ(low, wantLow) << from << ".." << to;
        EXPECT_EQ(high, wantHigh) << from << ".." << to;
        // The plot's envelope holds the range, widened at most to its blocks' edges.
        int32_t envelopeLow = 0, envelopeHigh = 0;
        history.DepthEnvelope(from, to, envelopeLow, envelopeHigh);
        const int64_t blocksFrom = from / RunHistory::BlockEvents * RunHistory::BlockEvents;
        const int64_t blocksTo =
            std::min(history.EventCount(),
                     (to + RunHistory::BlockEvents - 1) / RunHistory::BlockEvents * RunHistory::BlockEvents);
        int32_t widestLow = 0, widestHigh = 0;
        history.DepthRange(blocksFrom, blocksTo, widestLow, widestHigh);
        EXPECT_TRUE(envelopeLow <= low && envelopeLow >= widestLow) << from << ".." << to;
        EXPECT_TRUE(envelopeHigh >= high && envelopeHigh <= widestHigh) << from << ".." << to;
    }
}

// From every moment with the knight on the board, the squares the engine
// places next as the knight's next move (until it takes the knight back)
// are the moment's remaining candidates in order: all of them when it comes
// back, the first few when a tour or a stop ends the search first.
TEST(RunHistory, TheCandidatesOfEveryMomentAreWhatTheEngineTriesNext)
{
    for (const SearchRun& run : Runs) {
        RunHistory history;
        Search(run, history);
        const GameBoard geometry(run.Rows, run.Columns, nullptr);
        RunHistory::Moment moment;
        const int64_t events = history.EventCount();
        // Only a sample of the moments of long searches: the check walks the rest of the search.
        const int64_t every = std::max<int64_t>(1, events / 3000);
        for (int64_t n = 1; n <= events; n += every) {
            ASSERT_TRUE(history.MomentAfter(n, moment));
            if (moment.Depth == 0)
                continue;
            const int32_t knight = moment.KnightCell();
            GameBoard::CandidateList list;
            geometry.CandidatesOnPath(moment.Grid.data(),
                                      GameBoard::Position(knight / run.Columns, knight % run.Columns), run.Heuristics,
                                      list);
            std::vector<int32_t> remaining;
            bool after = moment.TriedNext() == -1;
            for (const GameBoard::Position& p : list) {
                const int32_t cell = p.Row * run.Columns + p.Column;
                if (after)
                    remaining.push_back(cell);
                after = after || cell == moment.TriedNext();
            }
            std::vector<int32_t> tried;
            bool cameBack = false;
            RunHistory::Moment later;
            for (int64_t i = n; i < events && !cameBack; ++i) {
                const int32_t depth = history.DepthAfter(i);
                if (depth == moment.Depth + 1 && history.DepthAfter(i - 1) == moment.Depth) {
                    history.MomentAfter(i + 1, later);
                    tried.push_back(later.KnightCell());
                }
                cameBack = depth < moment.Depth;
            }
            ASSERT_LE(tried.size(), remaining.size()) << "moment " << n;
            EXPECT_TRUE(std::equal(tried.begin(), tried.end(), remaining.begin())) << "moment " << n;
            if (cameBack) {
                EXPECT_EQ(tried.size(), remaining.size()) << "moment " << n;
            }
        }
    }
}

TEST(GameBoard, CandidatesOnPathAreCollectCandidatesAtThePlacement)
{
    // The documented orders at the start of a 5x5 and an 8x8 board.
    struct Case {
        int32_t Size, Row, Column;
        std::vector<std::pair<int32_t, int32_t>> Order;
    } cases[] = {
        {5, 0, 0, {{2, 1}, {1, 2}}},
        {5, 0, 2, {{1, 0}, {1, 4}, {2, 1}, {2, 3}}},
        {5, 0, 3, {{2, 4}, {1, 1}, {2, 2}}},
        {8, 0, 5, {{1, 7}, {2, 6}, {1, 3}, {2, 4}}},
    };
    for (const Case& c : cases) {
        const GameBoard board(c.Size, c.Size, nullptr);
        std::vector<int32_t> grid(size_t(c.Size * c.Size), -1);
        grid[size_t(c.Row * c.Size + c.Column)] = 1;
        GameBoard::CandidateList list;
        board.CandidatesOnPath(grid.data(), GameBoard::Position(c.Row, c.Column), true, list);
        ASSERT_EQ(list.size(), int32_t(c.Order.size()));
        for (int32_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(std::pair(list[i].Row, list[i].Column), c.Order[size_t(i)])
                << c.Size << " from " << c.Row << "," << c.Column;
        GameBoard::CandidateList fixed;
        board.CandidatesOnPath(grid.data(), GameBoard::Position(c.Row, c.Column), false, fixed);
        for (int32_t i = 1; i < fixed.size(); ++i) {  // the static policy keeps the move table's order
            const auto index = [&](const GameBoard::Position& p) {
                for (int32_t k = 0; k < GameBoard::KnightMoveCount; ++k)
                    if (p.Row - c.Row == board.GetKnightMoves()[k].Row
                        && p.Column - c.Column == board.GetKnightMoves()[k].Column)
                        return k;
                return -1;
            };
            EXPECT_LT(index(fixed[i - 1]), index(fixed[i]));
        }
    }
}
