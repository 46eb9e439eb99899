// Closed tours on every board that has one, from every start on its rim: the
// construction, and the solver's choice between search and construction.
#include "BoardRules.h"
#include "ClosedTourBuilder.h"
#include "SolveCommand.h"
#include "TourExplorer.h"
#include "TourValidator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace {

// The squares on the rim of the board: corners and edges.
std::vector<std::pair<int32_t, int32_t>> RimSquares(int32_t rows, int32_t columns)
{
    std::vector<std::pair<int32_t, int32_t>> rim;
    // Squares come out row by row, so the first one is always 0,0; a 5x5 board gives 16 of its 25
    // squares.
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c)
            if (r == 0 || c == 0 || r == rows - 1 || c == columns - 1)
                rim.emplace_back(r, c);
    return rim;
}

// The solver's own grid for a closed tour from a square.
std::vector<int32_t> SolverGrid(int32_t rows, int32_t columns, int32_t row, int32_t column, std::string& first)
{
    const std::string r = std::to_string(rows), c = std::to_string(columns);
    // The option counts rows and columns from 1, while the tests count from 0, so square 0,0 is
    // passed as "1,1".
    const std::string start = std::to_string(row + 1) + "," + std::to_string(column + 1);
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    std::FILE* err = std::fopen("/dev/null", "w");
    SolveMain({"--rows", r, "--columns", c, "--start", start, "--closed"}, out, err);
    // open_memstream sets the buffer and size reliably only after a flush or close, so this must
    // come before the buffer is read. The buffer then belongs to the caller, who frees it once the
    // text has been copied into the stream.
    std::fclose(out);
    std::fclose(err);
    std::istringstream text(std::string(buffer, size));
    std::free(buffer);
    std::getline(text, first);
    std::vector<int32_t> grid;
    // The message line is already consumed, so this reads the numbers below it in row-major order
    // and stops at the first token that is not an integer.
    for (int32_t value; text >> value;)
        grid.push_back(value);
    return grid;
}

}  // namespace

TEST(ClosedTours, EveryBoardFrom5To30HasOneFromEveryRimSquare)
{
    int boards = 0;
    for (int32_t rows = 5; rows <= 30; ++rows)
        for (int32_t columns = 5; columns <= 30; ++columns) {
            const bool possible = BoardRules::HasClosedTour(rows, columns);
            // A knight changes square colour on every move, so a closed tour needs as many dark
            // squares as light ones. With both sides odd, as on 5x7, the 35 squares cannot split
            // evenly.
            EXPECT_EQ(possible, rows % 2 == 0 || columns % 2 == 0) << rows << "x" << columns;
            for (const auto& [row, column] : RimSquares(rows, columns)) {
                const std::vector<int32_t> grid = ClosedTourBuilder::Build(rows, columns, row, column);
                // Whether a closed tour exists does not depend on the start, so one empty result
                // settles an impossible board and the other rim squares are skipped.
                if (!possible) {
                    ASSERT_TRUE(grid.empty()) << rows << "x" << columns;
                    break;
                }
                ASSERT_EQ(TourFault(grid, rows, columns, true), "") << rows << "x" << columns << " from " << row << "," << column;
                ASSERT_EQ(grid[size_t(row) * size_t(columns) + size_t(column)], 1);
            }
            boards += possible;
        }
    // Each side takes 26 values, 13 of them odd, so 676 sizes less the 169 odd-by-odd ones leave
    // 507 boards.
    EXPECT_EQ(boards, 26 * 26 - 13 * 13);
}

TEST(ClosedTours, ThreeRowsAndLongBoardsBothWaysRound)
{
    for (int32_t length = 3; length <= 64; ++length)
        for (const auto& [rows, columns] : {std::pair(3, length), std::pair(length, 3), std::pair(6, length), std::pair(length, 7)}) {
            // The start is the bottom left corner. Swapping the sides of the three-row boards
            // makes the builder handle the narrow side both as rows and as columns.
            const std::vector<int32_t> grid = ClosedTourBuilder::Build(rows, columns, rows - 1, 0);
            if (!BoardRules::HasClosedTour(rows, columns)) {
                EXPECT_TRUE(grid.empty()) << rows << "x" << columns;
                continue;
            }
            EXPECT_EQ(TourFault(grid, rows, columns, true), "") << rows << "x" << columns;
        }
}

TEST(ClosedTours, TheSolverSearchesSmallBoardsAndBuildsTheRest)
{
    struct Case {
        int32_t Rows, Columns;
        // Only the start of the message is compared, so whatever follows "found in " is free to
        // vary.
        const char* FirstWords;
    };
    for (const Case& c : {Case{6, 6, "Closed tour found in "}, Case{10, 10, "Closed tour found in "},
                          Case{12, 12, "Closed tour constructed (no search)."},
                          Case{3, 40, "Closed tour constructed (no search)."},
                          Case{41, 100, "Closed tour constructed (no search)."}}) {
        // One corner and one square on the bottom edge: for 3x40 these are 0,0 and 2,20.
        for (const auto& [row, column] : {std::pair(0, 0), std::pair(c.Rows - 1, c.Columns / 2)}) {
            std::string first;
            const std::vector<int32_t> grid = SolverGrid(c.Rows, c.Columns, row, column, first);
            EXPECT_TRUE(first.starts_with(c.FirstWords)) << first;
            EXPECT_EQ(TourFault(grid, c.Rows, c.Columns, true), "") << c.Rows << "x" << c.Columns;
            EXPECT_EQ(grid[size_t(row) * size_t(c.Columns) + size_t(column)], 1);
        }
    }
    // Where the solver searches first, every rim square gets a tour, found or built.
    for (int32_t rows = 5; rows <= 10; ++rows)
        for (int32_t columns = 5; columns <= 10; ++columns)
            if (BoardRules::HasClosedTour(rows, columns))
                for (const auto& [row, column] : RimSquares(rows, columns)) {
                    std::string line;
                    const std::vector<int32_t> grid = SolverGrid(rows, columns, row, column, line);
                    ASSERT_EQ(TourFault(grid, rows, columns, true), "") << rows << "x" << columns << " " << line;
                }
    std::string first;
    // 63 squares is an odd number, so no closed tour exists. The solver still prints a full grid
    // of 63 numbers, and the message shows that it gave up without placing a single move.
    EXPECT_TRUE(SolverGrid(7, 9, 0, 0, first).size() == 63);
    EXPECT_EQ(first, "No closed tour found after 0 moves.");
}
