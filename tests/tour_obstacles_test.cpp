// Beginnings that cannot be completed are told at once, with the reason;
// those that can are never refused (a tour's own beginnings).
#include "GameBoard.h"
#include "TourObstacles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Kind = TourObstacles::Obstacle::Kind;

// A beginning of one-based squares, set down on an empty grid.
TourObstacles::Obstacle Judge(int32_t rows, int32_t columns, const std::vector<std::pair<int, int>>& beginning,
                              bool closed = false)
{
    std::vector<int32_t> grid(size_t(rows) * size_t(columns), -1);
    int32_t move = 0;
    for (const auto& [row, column] : beginning)
        grid[size_t((row - 1) * columns + column - 1)] = ++move;
    const auto cell = [columns](const std::pair<int, int>& square) {
        return (square.first - 1) * columns + square.second - 1;
    };
    return TourObstacles::Find(TourObstacles::KnightGraph(rows, columns), grid, cell(beginning.back()), closed,
                               cell(beginning.front()));
}

}  // namespace

TEST(TourObstacles, BeginningsThatCannotBeCompletedAreToldWithTheirReason)
{
    struct Case {
        int32_t Rows, Columns;
        std::vector<std::pair<int, int>> Beginning;
        bool Closed;
        Kind Expected;
        int32_t Square;  // one-based row * 100 + column of the square named; 0: none
    };
    const Case cases[] = {
        // The corner 8,8 is reached only from 6,7 and 7,6, both taken.
        {8, 8, {{6, 8}, {7, 6}, {5, 5}, {6, 7}, {4, 8}}, false, Kind::Unreachable, 808},
        // 5x5 from a square of the smaller colour: 13 squares of the other colour for 11 of its own.
        {5, 5, {{1, 2}}, false, Kind::Colours, 0},
        // Two corners of 8x8 each left one way in: both would have to be last.
        {8, 8, {{2, 3}, {3, 5}, {4, 3}, {5, 5}, {6, 7}, {4, 8}}, false, Kind::DeadEnds, 101},
        // The corner 4,1 is left one way in, from the knight, and more squares beyond it.
        {4, 4, {{2, 2}, {1, 4}, {3, 3}}, false, Kind::OnlyFromKnight, 401},
        // The 3x3 board's middle square has no knight's move at all.
        {3, 3, {{1, 1}}, false, Kind::Unreachable, 202},
        // A closed tour from 1,1 whose both neighbours are taken.
        {6, 6, {{1, 1}, {2, 3}, {3, 5}, {4, 3}, {3, 2}}, true, Kind::NoWayBack, 101},
    };
    for (const Case& c : cases) {
        const auto started = std::chrono::steady_clock::now();
        const TourObstacles::Obstacle found = Judge(c.Rows, c.Columns, c.Beginning, c.Closed);
        // At once, not a search (that would take minutes): a bound a busy machine still keeps.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        EXPECT_EQ(found.What, c.Expected)
            << c.Rows << "x" << c.Columns << " from " << c.Beginning.front().first << "," << c.Beginning.front().second;
        if (c.Square) {
            EXPECT_EQ(found.Square, (c.Square / 100 - 1) * c.Columns + c.Square % 100 - 1);
        }
    }
    const TourObstacles::Obstacle colours = Judge(5, 5, {{1, 2}});
    EXPECT_EQ(colours.Count, 11);  // free squares of the knight's colour
    EXPECT_EQ(colours.OtherCount, 13);
}

TEST(TourObstacles, SplitBoardsAreCountedInParts)
{
    // A wall of taken squares two columns wide across a 5x10 board cuts it in two.
    std::vector<int32_t> grid(50, -1);
    for (int32_t row = 0; row < 5; ++row)
        grid[size_t(row * 10 + 4)] = grid[size_t(row * 10 + 5)] = 1;
    grid[0] = 2;  // the knight, in the left part
    const TourObstacles::Obstacle found = TourObstacles::Find(TourObstacles::KnightGraph(5, 10), grid, 0, false, 0);
    EXPECT_EQ(found.What, Kind::Split);
    EXPECT_EQ(found.Count, 2);
}

TEST(TourObstacles, EveryBeginningOfATourPasses)
{
    for (const auto& [rows, columns] : {std::pair{5, 5}, {8, 8}, {6, 7}, {3, 4}}) {
        for (const bool closed : {false, true}) {
            if (closed && (rows * columns) % 2 == 1)
                continue;
            GameBoard board(rows, columns, nullptr);
            const GameBoard::Position start(0, 0);
            if (!board.SolveFrom(&start, 1, 1, closed))
                continue;  // 3x4 has no closed tour
            const std::vector<int32_t> tour(board.GetGrid(), board.GetGrid() + rows * columns);
            int32_t first = 0;
            for (int32_t cell = 0; cell < rows * columns; ++cell)
                first = tour[size_t(cell)] == 1 ? cell : first;
            for (int32_t length = 1; length <= rows * columns; ++length) {
                std::vector<int32_t> grid(tour.size(), -1);
                int32_t knight = 0;
                for (int32_t cell = 0; cell < rows * columns; ++cell) {
                    if (tour[size_t(cell)] <= length)
                        grid[size_t(cell)] = tour[size_t(cell)];
                    if (tour[size_t(cell)] == length)
                        knight = cell;
                }
                EXPECT_EQ(
                    TourObstacles::Find(TourObstacles::KnightGraph(rows, columns), grid, knight, closed, first).What,
                    Kind::None)
                    << rows << "x" << columns << (closed ? " closed" : "") << ", a beginning of " << length;
            }
        }
    }
}
