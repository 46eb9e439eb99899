// Searches that go on from a beginning, and closed searches, of the engine's
// own search: a beginning taken from a tour leads back to that tour, a
// beginning of one square is the search from that square, and the closed
// search places exactly as the explorer's closed search does.
#include "GameBoard.h"
#include "TourExplorer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int64_t Pack(int64_t event, int64_t number, int64_t row, int64_t column)
{
    return event << 48 | number << 16 | row << 8 | column;
}

struct Limit {
    int64_t Placements = 0;  // stop at this placement; 0 never
    int64_t Queries = 0;
    std::vector<int64_t> Events;  // kind, number, row and column packed
};
Limit Bound;

bool Bounded(GameBoard*, int32_t*, int32_t event, int32_t number, int32_t, int32_t, int32_t row, int32_t column)
{
    Bound.Events.push_back(Pack(event, number, row, column));
    return event == GameBoard::QueryAbort && Bound.Placements > 0 && ++Bound.Queries == Bound.Placements;
}

std::vector<GameBoard::Position> PathOf(const int32_t* grid, int32_t rows, int32_t columns, int32_t moves)
{
    std::vector<GameBoard::Position> path(static_cast<size_t>(moves));
    for (int32_t cell = 0; cell < rows * columns; ++cell)
        if (grid[cell] >= 1 && grid[cell] <= moves)
            path[size_t(grid[cell] - 1)] = GameBoard::Position(cell / columns, cell % columns);
    return path;
}

}  // namespace

TEST(SearchFrom, ABeginningOfATourLeadsBackToIt)
{
    for (const bool heuristics : {true, false}) {
        GameBoard whole(5, 5, nullptr);
        ASSERT_TRUE(whole.Solve(0, 0, heuristics ? 1 : 0));
        const std::vector<int32_t> tour(whole.GetGrid(), whole.GetGrid() + 25);
        for (const int32_t length : {1, 2, 10, 24, 25}) {
            const std::vector<GameBoard::Position> beginning = PathOf(tour.data(), 5, 5, length);
            Bound = Limit{};
            GameBoard board(5, 5, Bounded);
            EXPECT_TRUE(board.SolveFrom(beginning.data(), length, heuristics ? 1 : 0, false)) << length;
            EXPECT_EQ(std::vector<int32_t>(board.GetGrid(), board.GetGrid() + 25), tour) << length;
            // The first event is the beginning's last square, at its own move number.
            ASSERT_FALSE(Bound.Events.empty());
            EXPECT_EQ(Bound.Events.front(), Pack(GameBoard::QueryAbort, length, beginning.back().Row, beginning.back().Column));
            if (heuristics) {  // Warnsdorff's rule goes straight on: one placement a square from there
                EXPECT_EQ(board.GetPlacementCount(), 25 - length + 1);
            }
        }
    }
}

TEST(SearchFrom, ABeginningOfOneSquareIsTheSearchFromIt)
{
    for (const bool heuristics : {true, false}) {
        Bound = Limit{};
        GameBoard from(5, 5, Bounded);
        from.Solve(0, 0, heuristics ? 1 : 0);
        const std::vector<int64_t> solveEvents = Bound.Events;
        Bound = Limit{};
        GameBoard begun(5, 5, Bounded);
        const GameBoard::Position start(0, 0);
        begun.SolveFrom(&start, 1, heuristics ? 1 : 0, false);
        EXPECT_EQ(Bound.Events, solveEvents);
        EXPECT_GT(solveEvents.size(), heuristics ? 50u : 20000u);
    }
}

TEST(SearchFrom, ABeginningThatCannotBeCompletedEndsWithItStanding)
{
    // 5x5: both of the corner 5,5's neighbours are on the beginning, before
    // its end: nothing can enter the corner any more.
    const std::vector<GameBoard::Position> beginning = {{3, 2}, {1, 1}, {2, 3}, {0, 4}};
    Bound = Limit{};
    GameBoard board(5, 5, Bounded);
    const bool found = board.SolveFrom(beginning.data(), int32_t(beginning.size()), 0, false);
    EXPECT_FALSE(found);
    EXPECT_EQ(Bound.Events.back() >> 48, GameBoard::NoTourFound);
    for (size_t i = 0; i + 1 < beginning.size(); ++i)
        EXPECT_EQ(board.GetGrid()[beginning[i].Row * 5 + beginning[i].Column], int32_t(i) + 1);
    EXPECT_EQ(board.GetGrid()[beginning.back().Row * 5 + beginning.back().Column], -1);  // the search's own, taken back
}

TEST(SearchFrom, TheClosedSearchPlacesAsTheExplorersClosedSearch)
{
    struct Case {
        int32_t Rows, Columns, Row, Column;
        bool Heuristics;
    } cases[] = {
        {5, 6, 0, 0, true}, {5, 6, 2, 3, false}, {6, 6, 0, 0, true}, {6, 6, 1, 2, false},
        {6, 8, 0, 0, true}, {8, 8, 3, 4, true}, {3, 10, 0, 0, false}, {10, 10, 0, 0, true},
    };
    for (const Case& c : cases) {
        constexpr int64_t Budget = 300'000;
        TourExplorer::Settings s;
        s.Rows = c.Rows;
        s.Columns = c.Columns;
        s.StartRow = c.Row;
        s.StartColumn = c.Column;
        s.Heuristics = c.Heuristics;
        s.Closed = true;
        s.MaxPlacements = Budget;
        const TourExplorer::Result explored = TourExplorer(s).Run();
        Bound = Limit{};
        Bound.Placements = Budget;
        GameBoard board(c.Rows, c.Columns, Bounded);
        const GameBoard::Position start(c.Row, c.Column);
        const bool found = board.SolveFrom(&start, 1, c.Heuristics ? 1 : 0, true);
        SCOPED_TRACE(testing::Message() << c.Rows << "x" << c.Columns << " from " << c.Row << "," << c.Column);
        EXPECT_EQ(found, explored.Ending == TourExplorer::Outcome::TourFound);
        EXPECT_EQ(board.GetPlacementCount(), explored.Placements);
        EXPECT_EQ(std::vector<int32_t>(board.GetGrid(), board.GetGrid() + c.Rows * c.Columns), explored.Grid);
        if (found) {  // closed: the last square a knight's move from the first
            const std::vector<GameBoard::Position> tour = PathOf(board.GetGrid(), c.Rows, c.Columns, c.Rows * c.Columns);
            const int32_t dr = std::abs(tour.back().Row - tour.front().Row), dc = std::abs(tour.back().Column - tour.front().Column);
            EXPECT_TRUE((dr == 1 && dc == 2) || (dr == 2 && dc == 1));
        }
    }
}
