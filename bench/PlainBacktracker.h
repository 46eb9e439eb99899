// The yardstick for the engine's speed: a plain, straightforward recursive
// backtracker with the same move order, no events, no heuristics.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Searches depth first: Solve clears the board and the counter, then Visit numbers a square, tries
// its neighbours in a fixed order and frees the square again at a dead end. After a success Cells
// holds the tour as 1 to Rows * Columns; after a failure every cell is back at -1. The start must
// lie on the board, as Solve does not check it.
class PlainBacktracker {
public:
    PlainBacktracker(int rows, int columns) : Rows(rows), Columns(columns), Cells(std::size_t(rows) * columns, -1) {}

    bool Solve(int row, int column)
    {
        Placements = 0;
        Cells.assign(Cells.size(), -1);
        return Visit(row, column, 1);
    }

    int64_t Placements = 0;

private:
    bool Visit(int row, int column, int move)
    {
        // Counts every placement, including those taken back later.
        ++Placements;
        Cells[std::size_t(row) * Columns + column] = move;
        if (move == Rows * Columns)
            return true;
        // The order decides which tour is found first and how many placements it takes, so
        // changing it changes the yardstick.
        static constexpr int Moves[8][2] = {{-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}};
        for (const auto& m : Moves) {
            const int r = row + m[0], c = column + m[1];
            if (r >= 0 && r < Rows && c >= 0 && c < Columns && Cells[std::size_t(r) * Columns + c] == -1
                && Visit(r, c, move + 1))
                return true;
        }
        Cells[std::size_t(row) * Columns + column] = -1;
        return false;
    }

    int Rows, Columns;
    std::vector<int> Cells;
};
