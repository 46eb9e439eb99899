// TourExplorer against GameBoard, the published tour counts, closed tours and
// large boards.
#include "BoardRules.h"
#include "GameBoard.h"
#include "TourExplorer.h"
#include "TourValidator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>
#include <vector>

namespace {

// Both counters are globals because the callback below is a plain function that receives nothing
// of the test's. Queries runs on from one search to the next, so each test sets both before it
// calls Solve.
int32_t StopAt = 0;
int32_t Queries = 0;

// Counts only QueryAbort events, since the && skips the increment for the others, and answers true
// at exactly the StopAt-th one. A count left over from an earlier search would move that point or
// pass it altogether.
bool StopAtLimit(GameBoard*, int32_t*, int32_t event, int32_t, int32_t, int32_t, int32_t, int32_t)
{
    return event == GameBoard::QueryAbort && ++Queries == StopAt;
}

// Start squares are zero-based. Fields not set here keep the defaults of Settings, so a test that
// depends on another value sets it on the returned copy.
TourExplorer::Settings Board(int32_t rows, int32_t columns, int32_t row = 0, int32_t column = 0)
{
    TourExplorer::Settings s;
    s.Rows = rows;
    s.Columns = columns;
    s.StartRow = row;
    s.StartColumn = column;
    return s;
}

// TourFault describes what is wrong with the grid, so an empty answer means a valid tour.
bool IsTour(const std::vector<int32_t>& grid, int32_t rows, int32_t columns, bool closed)
{
    return TourFault(grid, rows, columns, closed).empty();
}

TEST(TourExplorer, FollowsGameBoardPlacementForPlacement)
{
    // Every board up to 6 by 6, every start, both policies, cut at 3,000
    // placements: the same outcome, count and grid as GameBoard.
    for (int32_t rows = 1; rows <= 6; ++rows)
        for (int32_t columns = 1; columns <= 6; ++columns)
            for (int32_t r = 0; r < rows; ++r)
                for (int32_t c = 0; c < columns; ++c)
                    for (uint8_t policy : {0, 1}) {
                        // Reset for each of the 882 runs: the sides 1 to 6 give 21 * 21 = 441
                        // starts, each with two policies.
                        StopAt = 3000;
                        Queries = 0;
                        GameBoard board(rows, columns, StopAtLimit);
                        const bool found = board.Solve(r, c, policy);
                        TourExplorer::Settings s = Board(rows, columns, r, c);
                        s.Heuristics = policy == 1;
                        // Must equal StopAt. One limit counts abort queries and the other
                        // placements, and the results can only agree if both end the search at the
                        // same point.
                        s.MaxPlacements = 3000;
                        const TourExplorer::Result result = TourExplorer(s).Run();
                        SCOPED_TRACE(testing::Message() << rows << "x" << columns << " from " << r << "," << c
                                                        << " policy " << int(policy));
                        ASSERT_EQ(result.Placements, board.GetPlacementCount());
                        // Solve answers false both for a cut search and for an exhausted one, so
                        // this does not tell Stopped from NoTour.
                        ASSERT_EQ(result.Ending == TourExplorer::Outcome::TourFound, found);
                        ASSERT_EQ(result.Grid, std::vector<int32_t>(board.GetGrid(), board.GetGrid() + rows * columns));
                    }
}

TEST(TourExplorer, FollowsGameBoardOnTheWindowsLargestBoards)
{
    // Heuristic ties are broken by the distance from the centre: on large
    // boards, odd and even sides, the same tour and count as GameBoard.
    for (const auto& [rows, columns, r, c] : {std::tuple(40, 40, 0, 0), std::tuple(40, 40, 17, 23),
                                              std::tuple(37, 40, 36, 1), std::tuple(40, 31, 5, 30),
                                              std::tuple(33, 35, 16, 17)}) {
        // Far above the 1,600 squares of a 40x40 board, which leaves room for take-backs. The last
        // start, 16,17 on 33x35, is the exact centre.
        StopAt = 200000;
        Queries = 0;
        GameBoard board(rows, columns, StopAtLimit);
        board.Solve(r, c, 1);
        TourExplorer::Settings s = Board(rows, columns, r, c);
        s.MaxPlacements = 200000;
        const TourExplorer::Result result = TourExplorer(s).Run();
        SCOPED_TRACE(testing::Message() << rows << "x" << columns << " from " << r << "," << c);
        EXPECT_EQ(result.Placements, board.GetPlacementCount());
        EXPECT_EQ(result.Grid, std::vector<int32_t>(board.GetGrid(), board.GetGrid() + rows * columns));
    }
}

TEST(TourExplorer, CountsThePublishedNumbersOfOpenTours)
{
    // The starts are a corner, the middle of an edge and the centre. The order of trying moves
    // must not change a full count, hence both settings of Heuristics.
    struct Case { int32_t Row, Column; int64_t Tours; };
    for (const Case& c : {Case{0, 0, 304}, Case{0, 2, 56}, Case{2, 2, 64}})
        for (bool heuristics : {false, true}) {
            TourExplorer::Settings s = Board(5, 5, c.Row, c.Column);
            s.CountAll = true;
            s.Heuristics = heuristics;
            const TourExplorer::Result result = TourExplorer(s).Run();
            EXPECT_EQ(result.Tours, c.Tours) << c.Row << "," << c.Column;
            EXPECT_EQ(result.Grid, std::vector<int32_t>(25, -1));  // every tour taken back
        }
    int64_t all = 0;
    for (int32_t r = 0; r < 5; ++r)
        for (int32_t c = 0; c < 5; ++c) {
            TourExplorer::Settings s = Board(5, 5, r, c);
            s.CountAll = true;
            s.Heuristics = false;
            all += TourExplorer(s).Run().Tours;
        }
    // By symmetry the corners give 4 * 304 = 1216, the edge middles 4 * 56 = 224 and the centre
    // 64, together 1504; the other starts add the remaining 224. A tour and its reverse count as
    // two, as they start at opposite ends.
    EXPECT_EQ(all, 1728);
}

TEST(TourExplorer, ClosedToursCloseAndImpossibleBoardsAreAnsweredAtOnce)
{
    for (auto [rows, columns] : {std::pair{6, 6}, std::pair{8, 8}, std::pair{5, 6}, std::pair{3, 10}, std::pair{10, 10}}) {
        TourExplorer::Settings s = Board(rows, columns);
        s.Closed = true;
        const TourExplorer::Result result = TourExplorer(s).Run();
        ASSERT_EQ(result.Ending, TourExplorer::Outcome::TourFound) << rows << "x" << columns;
        EXPECT_TRUE(IsTour(result.Grid, rows, columns, true)) << rows << "x" << columns;
    }
    // 5x5, 1x1 and 7x9 have an odd number of squares: a knight changes colour with each move, so
    // it cannot return to its start after an odd number. The others fail because of their short
    // sides.
    for (auto [rows, columns] : {std::pair{5, 5}, std::pair{1, 1}, std::pair{2, 8}, std::pair{4, 6}, std::pair{3, 4},
                                 std::pair{6, 3}, std::pair{3, 8}, std::pair{7, 9}}) {
        EXPECT_TRUE(!BoardRules::HasClosedTour(rows, columns)) << rows << "x" << columns;
        TourExplorer::Settings s = Board(rows, columns);
        s.Closed = true;
        const TourExplorer::Result result = TourExplorer(s).Run();
        EXPECT_EQ(result.Ending, TourExplorer::Outcome::NoTour);
        // Zero shows that the answer came before any square was tried, not from an exhausted
        // search.
        EXPECT_EQ(result.Placements, 0);
    }
    // Guards against a rule that refuses too much: 3x10 is allowed although 3x8 is not.
    EXPECT_FALSE(!BoardRules::HasClosedTour(3, 10));
    EXPECT_FALSE(!BoardRules::HasClosedTour(6, 6));
}

TEST(TourExplorer, LargeBoardsNeedNoDeepStackAndStopWhereTold)
{
    // A tour here is 60,000 moves deep, which a search recursing once per move would have to hold
    // on the stack.
    TourExplorer::Settings s = Board(200, 300);
    const TourExplorer::Result result = TourExplorer(s).Run();
    ASSERT_EQ(result.Ending, TourExplorer::Outcome::TourFound);
    EXPECT_TRUE(IsTour(result.Grid, 200, 300, false));

    // Too few placements to fill 60,000 squares, so the limit must end the search first.
    s.MaxPlacements = 1234;
    EXPECT_EQ(TourExplorer(s).Run().Ending, TourExplorer::Outcome::Stopped);

    volatile std::sig_atomic_t interrupted = 1;
    TourExplorer::Settings count = Board(6, 6);
    // Without CountAll the search could end at its first tour, possibly before it ever looks at
    // the flag.
    count.CountAll = true;
    count.Interrupt = &interrupted;
    const TourExplorer::Result partial = TourExplorer(count).Run();
    EXPECT_EQ(partial.Ending, TourExplorer::Outcome::Interrupted);
    // The flag is set before the run starts, yet 65,536 placements (2 to the 16th) pass before it
    // is noticed. A different polling interval changes this number.
    EXPECT_EQ(partial.Placements, 65536);  // the first poll
}

}  // namespace
