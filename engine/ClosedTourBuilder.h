// Builds a closed knight's tour on any board that has one, in time and memory
// linear in its size, where a search would not finish. The board is cut into
// bands and blocks of 5 to 10 squares a side (3 by 10 to 3 by 18 on boards of
// three rows) whose closed tours a short search finds; the block tours
// together cover the board, and neighbouring tours are joined into one by
// exchanging two of their moves for two moves across their border. The tour
// is then numbered from the chosen start (a closed tour can start anywhere).
#pragma once

#include <cstdint>
#include <vector>

class ClosedTourBuilder {
public:
    // How a closed tour is found, in the window and on the command line
    // alike: a board of up to SearchSquares squares is searched first (a
    // search finds one at once there), and a search that runs past
    // SearchBudget placements gives way to building the tour; a larger board
    // is built at once.
    static constexpr int64_t SearchSquares = 100;
    static constexpr int64_t SearchBudget = 2'000'000;
    static constexpr bool SearchFirst(int32_t rows, int32_t columns)
    {
        return int64_t(rows) * columns <= SearchSquares;
    }

    // Move numbers 1 to rows x columns, row-major, from the zero-based start;
    // empty when the board has no closed tour.
    static std::vector<int32_t> Build(int32_t rows, int32_t columns, int32_t startRow, int32_t startColumn);
};
