// Checks a numbered board as a knight's tour: every square holds one of the
// numbers 1 to rows x columns once, each step is a knight's move, and a
// closed tour's last square is a knight's move from its first. Gives what is
// wrong, or nothing.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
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
