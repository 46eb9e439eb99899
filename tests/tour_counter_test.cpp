// The frontier counter and the pruned walk against the walk that visits
// every tour, and against the published counts.
#include "FrontierCodes.h"
#include "StateTable.h"
#include "TablePool.h"
#include "TourCounter.h"
#include "TourExplorer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>

namespace {

int64_t Walk(int32_t rows, int32_t columns, int32_t row, int32_t column, bool closed)
{
    TourExplorer::Settings s;
    s.Rows = rows;
    s.Columns = columns;
    s.StartRow = row;
    s.StartColumn = column;
    s.Heuristics = false;
    s.Closed = closed;
    s.CountAll = true;
    return TourExplorer(s).Run().Tours;
}

std::string Counted(int32_t rows, int32_t columns, TourCounter::Kind kind, int32_t row = 0, int32_t column = 0,
                    int32_t threads = 0, TourCounter::Method method = TourCounter::Method::Fastest)
{
    TourCounter::Settings s;
    s.Using = method;
    s.Threads = threads;
    s.Rows = rows;
    s.Columns = columns;
    s.Count = kind;
    s.StartRow = row;
    s.StartColumn = column;
    const TourCounter::Result result = TourCounter::Count(s);
    EXPECT_TRUE(result.Complete);
    return TourCounter::ToString(result.Tours);
}

}  // namespace

TEST(TourCounter, AgreesWithTheWalkOnEverySmallBoardFromEverySquare)
{
    // Both sides 1 to 6, at most 30 squares: open tours from every square,
    // their sum (twice the undirected paths), and closed ones, by both
    // counters. The board's mirror images give equal counts, so the walk
    // runs once per class.
    for (int32_t rows = 1; rows <= 6; ++rows)
        for (int32_t columns = 1; columns <= 6; ++columns) {
            if (rows * columns > 30)
                continue;
            std::map<std::pair<int32_t, int32_t>, int64_t> walked;
            int64_t allStarts = 0;
            for (int32_t r = 0; r < rows; ++r)
                for (int32_t c = 0; c < columns; ++c) {
                    const std::pair<int32_t, int32_t> mirror(std::min(r, rows - 1 - r), std::min(c, columns - 1 - c));
                    if (!walked.count(mirror))
                        walked[mirror] = Walk(rows, columns, mirror.first, mirror.second, false);
                    allStarts += walked[mirror];
                }
            const int64_t closedFromCorner = Walk(rows, columns, 0, 0, true);
            for (const TourCounter::Method method : {TourCounter::Method::Frontier, TourCounter::Method::Pruned}) {
                SCOPED_TRACE(testing::Message() << rows << "x" << columns
                                                << (method == TourCounter::Method::Frontier ? " frontier" : " pruned walk"));
                for (int32_t r = 0; r < rows; ++r)
                    for (int32_t c = 0; c < columns; ++c) {
                        const std::pair<int32_t, int32_t> mirror(std::min(r, rows - 1 - r), std::min(c, columns - 1 - c));
                        ASSERT_EQ(Counted(rows, columns, TourCounter::Kind::OpenFromSquare, r, c, 0, method),
                                  std::to_string(walked[mirror]))
                            << "from " << r << "," << c;
                    }
                if (rows * columns > 1) {
                    EXPECT_EQ(Counted(rows, columns, TourCounter::Kind::OpenUndirected, 0, 0, 0, method),
                              std::to_string(allStarts / 2));
                }
                EXPECT_EQ(Counted(rows, columns, TourCounter::Kind::ClosedUndirected, 0, 0, 0, method),
                          std::to_string(closedFromCorner / 2));
            }
        }
}

TEST(TourCounter, PublishedCounts)
{
    EXPECT_EQ(Counted(5, 5, TourCounter::Kind::OpenFromSquare, 0, 0), "304");
    EXPECT_EQ(Counted(5, 5, TourCounter::Kind::OpenFromSquare, 0, 2), "56");
    EXPECT_EQ(Counted(5, 5, TourCounter::Kind::OpenFromSquare, 2, 2), "64");
    EXPECT_EQ(Counted(5, 5, TourCounter::Kind::ClosedUndirected), "0");
    EXPECT_EQ(Counted(5, 5, TourCounter::Kind::OpenUndirected), "864");           // 1,728 directed
    EXPECT_EQ(Counted(6, 6, TourCounter::Kind::ClosedUndirected), "9862");
    EXPECT_EQ(Counted(6, 6, TourCounter::Kind::OpenFromSquare, 0, 0), "524486");
    EXPECT_EQ(Counted(8, 6, TourCounter::Kind::ClosedUndirected), "55488142");
#if !defined(__SANITIZE_ADDRESS__)  // a second here, a minute under the sanitizers
    EXPECT_EQ(Counted(6, 6, TourCounter::Kind::OpenUndirected), "3318960");       // 6,637,920 directed
#endif
}

// From a square on a diagonal of a square board the counter counts the tours
// leaving to one side of it, twice. The tours from each square of 6x6, one
// square of each kind times the squares like it, add up to the directed open
// tours over all starts, which are counted without that halving.
TEST(TourCounter, StartsOfASquareBoardAddUpToAllTours)
{
    struct Kind {
        int32_t Row, Column, Like;
    };
    int64_t sum = 0;
    for (const Kind& k : {Kind{0, 0, 4}, Kind{0, 1, 8}, Kind{0, 2, 8}, Kind{1, 1, 4}, Kind{1, 2, 8}, Kind{2, 2, 4}})
        sum += std::stoll(Counted(6, 6, TourCounter::Kind::OpenFromSquare, k.Row, k.Column)) * k.Like;
    EXPECT_EQ(sum, 6637920);
}

TEST(TourCounter, ChallengeBoardsPastTheWalksReach)
{
    // Undirected Hamiltonian paths and cycles of the knight's graph on the
    // boards of more than 30 squares (and at most 40) that count in well
    // under a second; the smaller ones are checked against the walk above.
    struct Board {
        int32_t Rows, Columns;
        const char* Paths;
        const char* Cycles;
    };
    for (const Board& b : {Board{3, 11, "10672", "0"}, Board{3, 12, "57248", "176"}, Board{4, 8, "31088", "0"},
                           Board{4, 9, "189688", "0"}, Board{4, 10, "1213112", "0"}, Board{5, 7, "622868", "0"},
                           Board{8, 5, "18061054", "44202"}}) {
        SCOPED_TRACE(testing::Message() << b.Rows << "x" << b.Columns);
        EXPECT_EQ(Counted(b.Rows, b.Columns, TourCounter::Kind::OpenUndirected), b.Paths);
        EXPECT_EQ(Counted(b.Rows, b.Columns, TourCounter::Kind::ClosedUndirected), b.Cycles);
    }
}

TEST(TourCounter, ThreadsAndWideCountsAddUpTheSame)
{
    // Layers large enough to be shared out between threads.
    const std::string one = Counted(5, 7, TourCounter::Kind::OpenUndirected, 0, 0, 1);
    EXPECT_EQ(one, "622868");
    EXPECT_EQ(Counted(5, 7, TourCounter::Kind::OpenUndirected, 0, 0, 2), one);
    EXPECT_EQ(Counted(7, 5, TourCounter::Kind::OpenFromSquare, 3, 2, 3), Counted(7, 5, TourCounter::Kind::OpenFromSquare, 3, 2, 1));

    // The pruned walk shares its pieces once it has run a while: the same
    // tours and every position searched once, however many walk them.
    TourCounter::Settings walk;
    walk.Rows = walk.Columns = 6;
    walk.Using = TourCounter::Method::Pruned;
    walk.Threads = 1;
    const TourCounter::Result alone = TourCounter::Count(walk);
    walk.Threads = 3;
    const TourCounter::Result shared = TourCounter::Count(walk);
    EXPECT_EQ(TourCounter::ToString(alone.Tours), "524486");
    EXPECT_EQ(TourCounter::ToString(shared.Tours), "524486");
    EXPECT_EQ(shared.Positions, alone.Positions);

    // 3x39 has more undirected paths than 2^64 - 1, though each square starts
    // fewer: the total, counted again with 128-bit counts, must be half the
    // sum of the tours from each square.
    TourCount fromEachSquare = 0;
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 39; ++c) {
            TourCounter::Settings s;
            s.Rows = 3;
            s.Columns = 39;
            s.StartRow = std::min(r, 2 - r);
            s.StartColumn = std::min(c, 38 - c);
            if (s.StartRow != r || s.StartColumn != c) {
                continue;  // counted as its mirror image below
            }
            const TourCount tours = TourCounter::Count(s).Tours;
            fromEachSquare += tours * TourCount((r == 1 ? 1 : 2) * (c == 19 ? 1 : 2));
        }
    const std::string total = Counted(3, 39, TourCounter::Kind::OpenUndirected);
    EXPECT_EQ(total, "24526732047396007104");
    EXPECT_EQ(TourCounter::ToString(fromEachSquare / 2), total);
}

TEST(TourCounter, PrunedWalkCountsEightByEightBoardsAndStopsWhenInterrupted)
{
    // The largest boards it takes, and beyond the table above: the frontier's counts.
    struct Board {
        int32_t Rows, Columns;
        TourCounter::Kind Kind;
    };
    for (const Board& b : {Board{8, 3, TourCounter::Kind::OpenUndirected}, Board{4, 8, TourCounter::Kind::ClosedUndirected},
                           Board{6, 6, TourCounter::Kind::ClosedUndirected}, Board{7, 4, TourCounter::Kind::OpenFromSquare}}) {
        SCOPED_TRACE(testing::Message() << b.Rows << "x" << b.Columns);
        EXPECT_EQ(Counted(b.Rows, b.Columns, b.Kind, 1, 2, 0, TourCounter::Method::Pruned),
                  Counted(b.Rows, b.Columns, b.Kind, 1, 2, 0, TourCounter::Method::Frontier));
    }

    volatile std::sig_atomic_t interrupted = 1;
    TourCounter::Settings s;
    s.Rows = 8;
    s.Columns = 8;
    s.Using = TourCounter::Method::Pruned;
    s.Interrupt = &interrupted;
    const TourCounter::Result partial = TourCounter::Count(s);
    EXPECT_FALSE(partial.Complete);
    EXPECT_EQ(partial.Used, TourCounter::Method::Pruned);
    EXPECT_EQ(partial.Positions, 16384u);  // the first poll
    s.Rows = 9;  // past its 64-bit board
    EXPECT_FALSE(TourCounter::Count(s).Complete);
}

TEST(TourCounter, StopsAtTheMemoryBoundAndSaysWhere)
{
    TourCounter::Settings s;
    s.Rows = 6;
    s.Columns = 6;
    s.Count = TourCounter::Kind::OpenUndirected;
    s.MaxBytes = Counting::ResidentBytes() + (3 << 20);  // the bound holds the whole process: 3 MB more
    const TourCounter::Result bounded = TourCounter::Count(s);
    EXPECT_FALSE(bounded.Complete);
    EXPECT_FALSE(bounded.Overflow);
    EXPECT_GT(bounded.SquaresDone, 0);
    EXPECT_LT(bounded.SquaresDone, 36);
    EXPECT_GT(bounded.LargestLayer, 0u);
    // 3x80 has more paths than 2^128 - 1: refused, never wrapped.
    s.Rows = 3;
    s.Columns = 80;
    s.MaxBytes = 0;
    const TourCounter::Result overflow = TourCounter::Count(s);
    EXPECT_FALSE(overflow.Complete);
    EXPECT_TRUE(overflow.Overflow);
}

TEST(TourCounter, TablesKeptForTheNextCountGiveTheSameCounts)
{
    // Once a program keeps freed tables, counts run on reused memory of
    // rounded sizes: 16- and 24-byte slots, one thread and two, a count
    // redone with 128-bit counts, and a count stopped by its memory bound.
    struct Case {
        int32_t Rows, Columns;
        TourCounter::Kind Kind;
        int32_t Threads;
    };
    const Case cases[] = {{6, 6, TourCounter::Kind::ClosedUndirected, 1},
                          {5, 7, TourCounter::Kind::OpenUndirected, 2},
                          {7, 5, TourCounter::Kind::OpenFromSquare, 2},
                          {3, 39, TourCounter::Kind::OpenUndirected, 1},
                          {3, 14, TourCounter::Kind::ClosedUndirected, 1}};
    std::vector<std::string> fresh;
    for (const Case& c : cases)
        fresh.push_back(Counted(c.Rows, c.Columns, c.Kind, 0, 0, c.Threads));
    TourCounter::KeepFreedMemory();
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(testing::Message() << cases[i].Rows << "x" << cases[i].Columns << " round " << round);
            EXPECT_EQ(Counted(cases[i].Rows, cases[i].Columns, cases[i].Kind, 0, 0, cases[i].Threads), fresh[i]);
        }
    TourCounter::Settings bounded;
    bounded.Rows = 6;
    bounded.Columns = 6;
    bounded.Count = TourCounter::Kind::OpenUndirected;
    bounded.MaxBytes = 1 << 20;
    EXPECT_FALSE(TourCounter::Count(bounded).Complete);
    EXPECT_EQ(Counted(6, 6, TourCounter::Kind::ClosedUndirected), fresh[0]);
}

// A small table that a whole batch would fill grows enough for it: grown by
// half only, a table of 64 given a second batch of 64 was left full, and the
// next key probed for a free slot for ever.
TEST(StateTable, BatchesLargerThanTheGrowthFitInSmallTables)
{
    Counting::Budget budget;
    Counting::Table<uint64_t, uint64_t> table(budget);
    using Slot = Counting::Table<uint64_t, uint64_t>::Slot;
    for (uint64_t batch = 0; batch < 8; ++batch) {
        std::array<Slot, 64> slots;
        std::array<uint64_t, 64> hashes;
        for (uint64_t i = 0; i < 64; ++i) {
            slots[i] = {batch * 64 + i, 1};
            hashes[i] = Counting::Hash(slots[i].Stored);
        }
        ASSERT_TRUE(table.AddAll(slots.data(), hashes.data(), 64));
        ASSERT_LE(table.Count() * 10, table.Size() * 8) << "after batch " << batch;
    }
    EXPECT_EQ(table.Count(), 512u);
}

TEST(FrontierCodes, ClosedPackingKeepsEveryWindowOfABoardEightWide)
{
    // Only 8x8 and larger closed counts pack their states, and those take
    // minutes; so the packing is checked here on windows of every make: no
    // piece up to the eight that fill 16 of the 17 squares, done or not.
    using namespace FrontierCodes;
    const int window = 18, squares = window - 1, doneBit = 4 * squares + 2;
    const ClosedPacked<Wide> codec(window);
    std::mt19937 random(17);
    for (int trial = 0; trial < 20000; ++trial) {
        const int pieces = trial % 9;
        std::vector<int> at(squares);
        std::iota(at.begin(), at.end(), 0);
        std::shuffle(at.begin(), at.end(), random);
        std::vector<int> piece(squares, -1);
        for (int i = 0; i < 2 * pieces; ++i)
            piece[size_t(at[size_t(i)])] = i / 2;
        Wide key = Wide(trial / 9 % 2) << doneBit;
        std::vector<int> label(size_t(pieces), -1);
        int labels = 0;
        for (int i = 0; i < squares; ++i) {
            int code = int(random() % 2);  // free or full
            if (piece[size_t(i)] >= 0) {
                int& name = label[size_t(piece[size_t(i)])];
                if (name < 0)
                    name = labels++;  // labels in order of first appearance, as the counter keeps them
                code = FirstLabel + name;
            }
            key |= Wide(code) << (4 * i);
        }
        const uint64_t packed = codec.Pack(key);
        ASSERT_LT(packed, uint64_t(1) << 59);
        ASSERT_TRUE(codec.Unpack(packed) == key) << "pieces " << pieces << ", trial " << trial;
    }
}

namespace {

struct VariantCase {
    const char* Name;
    int32_t Rows, Columns;
    const char* Piece;  // as --piece names it
    BoardRules::Wrap Edges;
    std::vector<int32_t> Blocked;  // cells
    int Kind;                      // 0 from the start, 1 over all starts, 2 closed from the start
    int32_t StartRow, StartColumn;
    int32_t EndRow = -1, EndColumn = -1;
};

}  // namespace

TEST(TourCounter, EveryMethodAgreesWithTheWalkOnOtherBoards)
{
    using BoardRules::Wrap;
    const char *knight = "knight", *wazir = "wazir", *king = "king", *fers = "fers", *zebra = "zebra", *camel = "camel";
    const VariantCase cases[] = {
        {"holed 5x5 from a corner", 5, 5, knight, Wrap::None, {12}, 0, 0, 0},
        {"holed 5x5 over all starts", 5, 5, knight, Wrap::None, {0}, 1, 0, 0},
        {"two holes cut 5x5 in two", 5, 5, knight, Wrap::None, {6, 18}, 1, 0, 0},
        {"4x6 with a hole", 4, 6, knight, Wrap::None, {3}, 0, 0, 0},
        {"wazir 4x5", 4, 5, wazir, Wrap::None, {}, 1, 0, 0},
        {"wazir 4x4 with a hole", 4, 4, wazir, Wrap::None, {5}, 0, 0, 1},
        {"wazir 4x4 closed", 4, 4, wazir, Wrap::None, {}, 2, 0, 0},
        {"fers keeps its colour", 3, 5, fers, Wrap::None, {}, 1, 0, 0},
        {"king 4x4 with a hole", 4, 4, king, Wrap::None, {5}, 2, 0, 0},
        {"king 3x4", 3, 4, king, Wrap::None, {}, 1, 0, 0},
        {"camel 4x6", 4, 6, camel, Wrap::None, {}, 1, 0, 0},
        {"wazir 4x4 cylinder", 4, 4, wazir, Wrap::Cylinder, {}, 1, 0, 0},
        {"wazir 4x4 torus", 4, 4, wazir, Wrap::Torus, {}, 1, 0, 0},
        {"knight 3x4 torus", 3, 4, knight, Wrap::Torus, {}, 1, 0, 0},
        {"knight 3x4 torus closed", 3, 4, knight, Wrap::Torus, {}, 2, 0, 0},
        {"knight 4x4 cylinder closed", 4, 4, knight, Wrap::Cylinder, {}, 2, 0, 0},
        {"knight 3x3 cylinder closed, its diagonal a symmetry", 3, 3, knight, Wrap::Cylinder, {}, 2, 0, 0},
        {"knight 4x5 cylinder closed, holed", 4, 5, knight, Wrap::Cylinder, {7}, 2, 0, 0},
        {"zebra 5x5 torus from a square", 5, 5, zebra, Wrap::Torus, {}, 0, 0, 0},
        {"5x5 ending in the far corner", 5, 5, knight, Wrap::None, {}, 0, 0, 0, 4, 4},
        {"5x5 ending off the diagonal", 5, 5, knight, Wrap::None, {}, 0, 0, 0, 4, 2},
        {"4x4 wazir ending beside the start", 4, 4, wazir, Wrap::None, {}, 0, 0, 0, 1, 0},
        {"5x5 cylinder to an end", 5, 5, knight, Wrap::Cylinder, {}, 0, 0, 0, 2, 3},
        {"5x6 holed to an end", 5, 6, knight, Wrap::None, {8, 21}, 0, 1, 2, 4, 5},
        {"4x5 king to an end", 4, 5, king, Wrap::None, {}, 0, 1, 1, 3, 0},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.Name);
        BoardRules::Board board(c.Rows, c.Columns);
        board.Mover = BoardRules::Piece::Named(c.Piece);
        board.Edges = c.Edges;
        for (int32_t cell : c.Blocked)
            board.Block(cell);
        TourCounter::Question q;
        q.Rows = c.Rows;
        q.Columns = c.Columns;
        q.Shape = &board;
        q.StartRow = c.StartRow;
        q.StartColumn = c.StartColumn;
        q.AllStarts = c.Kind == 1;
        q.Closed = c.Kind == 2;
        q.EndRow = c.EndRow;
        q.EndColumn = c.EndColumn;
        q.Using = TourCounter::Method::Walk;
        const TourCounter::Answer walked = TourCounter::CountTours(q);
        ASSERT_TRUE(walked.Complete);
        int methods = 0;
        for (auto method : {TourCounter::Method::Frontier, TourCounter::Method::Pruned, TourCounter::Method::Fastest}) {
            q.Using = method;
            if (TourCounter::Refuse(q) != TourCounter::Refusal::None)
                continue;
            ++methods;
            const TourCounter::Answer a = TourCounter::CountTours(q);
            EXPECT_TRUE(a.Complete);
            EXPECT_EQ(TourCounter::ToString(a.Tours), TourCounter::ToString(walked.Tours)) << int(method);
        }
        EXPECT_GE(methods, 2);  // the fastest and at least one of the others
    }
}

TEST(TourCounter, TheFrontierCountsFromAStartToEveryEnd)
{
    // Each pair of squares against the pruned walk, and the ends of one
    // start adding up to its open count.
    struct Board {
        int32_t Rows, Columns, StartRow, StartColumn;
    } const boards[] = {{5, 5, 0, 0}, {5, 5, 1, 2}, {4, 5, 0, 1}, {5, 6, 2, 2}};
    for (const Board& b : boards) {
        TourCounter::Question q;
        q.Rows = b.Rows;
        q.Columns = b.Columns;
        q.StartRow = b.StartRow;
        q.StartColumn = b.StartColumn;
        q.Using = TourCounter::Method::Frontier;
        const TourCounter::Answer all = TourCounter::CountTours(q);
        TourCount sum = 0;
        for (int32_t row = 0; row < b.Rows; ++row)
            for (int32_t column = 0; column < b.Columns; ++column) {
                if (row == b.StartRow && column == b.StartColumn)
                    continue;
                SCOPED_TRACE(std::to_string(b.Rows) + "x" + std::to_string(b.Columns) + " to " + std::to_string(row)
                             + "," + std::to_string(column));
                q.EndRow = row;
                q.EndColumn = column;
                q.Using = TourCounter::Method::Frontier;
                ASSERT_EQ(TourCounter::Refuse(q), TourCounter::Refusal::None);
                const TourCounter::Answer frontier = TourCounter::CountTours(q);
                q.Using = TourCounter::Method::Pruned;
                const TourCounter::Answer walked = TourCounter::CountTours(q);
                EXPECT_EQ(TourCounter::ToString(frontier.Tours), TourCounter::ToString(walked.Tours));
                sum += frontier.Tours;
            }
        q.EndRow = q.EndColumn = -1;
        EXPECT_EQ(TourCounter::ToString(sum), TourCounter::ToString(all.Tours));
    }
}

TEST(TourCounter, KnownVariantCounts)
{
    // Counted by hand: the wazir on 2 by 2 walks a 4-cycle, two directions
    // from each of four starts; on 1 by 4 the line is walked from either
    // end only; a closed wazir tour of 2 by 3 is its rim, both ways.
    struct Known {
        int32_t Rows, Columns;
        int Kind;
        const char* Tours;
    } const known[] = {{2, 2, 1, "8"}, {1, 4, 1, "2"}, {2, 3, 2, "2"}};
    for (const Known& k : known) {
        BoardRules::Board board(k.Rows, k.Columns);
        board.Mover = BoardRules::Piece::Named("wazir");
        TourCounter::Question q;
        q.Rows = k.Rows;
        q.Columns = k.Columns;
        q.Shape = &board;
        q.AllStarts = k.Kind == 1;
        q.Closed = k.Kind == 2;
        EXPECT_EQ(TourCounter::ToString(TourCounter::CountTours(q).Tours), k.Tours) << k.Rows << "x" << k.Columns;
    }
}
