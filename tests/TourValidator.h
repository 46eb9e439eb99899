// Checks a numbered board as a knight's tour: every square holds one of the
// numbers 1 to rows x columns once, each step is a knight's move, and a
// closed tour's last square is a knight's move from its first. Gives what is
// wrong, or nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

inline std::string TourFault(const std::vector<int32_t>& grid, int32_t rows, int32_t columns, bool closed)
{
    const size_t squares = size_t(rows) * size_t(columns);
    if (grid.size() != squares)
        return "the board has " + std::to_string(grid.size()) + " squares, not " + std::to_string(squares);
    std::vector<int64_t> cellOf(squares + 1, -1);
    for (size_t cell = 0; cell < squares; ++cell) {
        const int32_t move = grid[cell];
        if (move < 1 || size_t(move) > squares || cellOf[size_t(move)] != -1)
            return "square " + std::to_string(cell) + " holds " + std::to_string(move);
        cellOf[size_t(move)] = int64_t(cell);
    }
    auto knightsMove = [columns](int64_t from, int64_t to) {
        const int64_t dr = std::llabs(from / columns - to / columns), dc = std::llabs(from % columns - to % columns);
        return (dr == 1 && dc == 2) || (dr == 2 && dc == 1);
    };
    for (size_t move = 1; move < squares; ++move)
        if (!knightsMove(cellOf[move], cellOf[move + 1]))
            return "move " + std::to_string(move + 1) + " is not a knight's move";
    if (closed && squares > 1 && !knightsMove(cellOf[squares], cellOf[1]))
        return "the last square is not a knight's move from the first";
    return {};
}

// The same for any board: blocked squares (-2 in the grid) unvisited, each
// step a leap of the piece ({a,b} pairs, either way round) measured the
// short way round a cylinder's columns or a torus's rows and columns, and an
// open tour ending on `endCell` when it is 0 or more.
struct LeapSet {
    std::vector<std::pair<int32_t, int32_t>> Leaps;
    bool WrapColumns = false, WrapRows = false;
};

inline std::string VariantTourFault(const std::vector<int32_t>& grid, int32_t rows, int32_t columns,
                                    const LeapSet& piece, bool closed, int64_t endCell = -1)
{
    const size_t cells = size_t(rows) * size_t(columns);
    if (grid.size() != cells)
        return "the board has " + std::to_string(grid.size()) + " squares, not " + std::to_string(cells);
    size_t free = 0;
    for (const int32_t value : grid)
        free += value != -2;
    std::vector<int64_t> cellOf(free + 1, -1);
    for (size_t cell = 0; cell < cells; ++cell) {
        const int32_t move = grid[cell];
        if (move == -2)
            continue;
        if (move < 1 || size_t(move) > free || cellOf[size_t(move)] != -1)
            return "square " + std::to_string(cell) + " holds " + std::to_string(move);
        cellOf[size_t(move)] = int64_t(cell);
    }
    auto leap = [&](int64_t from, int64_t to) {
        int64_t dr = std::llabs(from / columns - to / columns), dc = std::llabs(from % columns - to % columns);
        if (piece.WrapRows)
            dr = std::min(dr, rows - dr);
        if (piece.WrapColumns)
            dc = std::min(dc, columns - dc);
        for (const auto& [a, b] : piece.Leaps)
            if ((dr == a && dc == b) || (dr == b && dc == a))
                return true;
        return false;
    };
    for (size_t move = 1; move < free; ++move)
        if (!leap(cellOf[move], cellOf[move + 1]))
            return "move " + std::to_string(move + 1) + " is not a move of the piece";
    if (closed && free > 1 && !leap(cellOf[free], cellOf[1]))
        return "the last square is not a move from the first";
    if (endCell >= 0 && cellOf[free] != endCell)
        return "the tour ends on square " + std::to_string(cellOf[free]) + ", not " + std::to_string(endCell);
    return {};
}
