// The explicit-stack search behind knights-solve's closed tours, counts and
// large boards.
#include "TourExplorer.h"

#include "BoardRules.h"
#include "Checks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t Border = 2;
constexpr int32_t Free = -1;
constexpr int32_t OffBoard = -2;
constexpr int64_t PollMask = (int64_t(1) << 16) - 1;  // signal and limit checks every 65,536 placements
constexpr int64_t ProgressMask = (int64_t(1) << 22) - 1;

}  // namespace

TourExplorer::TourExplorer(const Settings& settings) : FSettings(settings)
{
    const int32_t rows = settings.Rows, columns = settings.Columns;
    FStride = columns + 2 * Border;
    FCells = rows * columns;
    const size_t bordered = size_t(rows + 2 * Border) * size_t(FStride);
    FVisit.assign(bordered, OffBoard);
    FAccessibility.assign(bordered, 0);
    FNextToStart.assign(bordered, 0);

    // The board's move table, as steps in the bordered grid.
    for (int32_t k = 0; k < BoardRules::KnightMoveCount; ++k)
        FOffsets[k] = BoardRules::KnightMoves[k].Row * FStride + BoardRules::KnightMoves[k].Column;

    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c)
            FVisit[(r + Border) * FStride + c + Border] = Free;
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c) {
            const int32_t cell = (r + Border) * FStride + c + Border;
            for (int32_t offset : FOffsets)
                FAccessibility[cell] += FVisit[cell + offset] != OffBoard;
        }
    FStartCell = (settings.StartRow + Border) * FStride + settings.StartColumn + Border;
    for (int32_t offset : FOffsets)
        if (FVisit[FStartCell + offset] != OffBoard) {
            FNextToStart[FStartCell + offset] = 1;
            ++FStartFreeNeighbours;
        }
    if (settings.CountAll)
        FStack.resize(size_t(FCells));
    else {
        FPathCells.resize(size_t(FCells));
        FPathNext.resize(size_t(FCells));
    }
}

int64_t TourExplorer::CentreKey(int32_t row, int32_t column) const
{
    // GameBoard's distance from the centre is the root of dx² + dy², with dx
    // and dy halves: twice them are whole, and the root keeps the order, ties
    // included. Rows and columns here are of the bordered grid.
    const int32_t rows = FSettings.Rows, columns = FSettings.Columns;
    const int64_t dx = 2 * int64_t(column - Border + 1) - 2 * (columns / 2) - (columns % 2 == 1 ? 2 : 1);
    const int64_t dy = 2 * int64_t(row - Border + 1) - 2 * (rows / 2) - (rows % 2 == 1 ? 2 : 1);
    return dx * dx + dy * dy;
}

template <bool Heuristic, bool Closed>
void TourExplorer::Place(int32_t cell, int32_t move)
{
    ++FPlacements;
    KNIGHTS_CHECK(FVisit[cell] == Free, "the explorer places the knight on a free square");
    FVisit[cell] = move;
    if constexpr (Heuristic)
        for (int32_t offset : FOffsets)
            --FAccessibility[cell + offset];
    if constexpr (Closed)
        FStartFreeNeighbours -= FNextToStart[cell];
}

template <bool Heuristic, bool Closed>
void TourExplorer::TakeBack(int32_t cell)
{
    FVisit[cell] = Free;
    if constexpr (Heuristic)
        for (int32_t offset : FOffsets)
            ++FAccessibility[cell + offset];
    if constexpr (Closed)
        FStartFreeNeighbours += FNextToStart[cell];
}

int32_t TourExplorer::Collect(int32_t cell, int32_t* candidates) const
{
    // The free targets in move-table order; under the heuristic policy, ordered
    // by a stable insertion sort on (fewest onward moves, farther from the
    // centre), the keys taken now, as GameBoard::CollectCandidates does.
    int32_t count = 0;
    for (int32_t offset : FOffsets) {
        const int32_t target = cell + offset;
        if (FVisit[target] == Free)
            candidates[count++] = target;
    }
    if (FSettings.Heuristics && count > 1) {
        const int32_t row = cell / FStride, column = cell % FStride;
        int32_t keys[8];
        int64_t distances[8];
        for (int32_t i = 0; i < count; ++i) {
            const int32_t target = candidates[i];
            keys[i] = FAccessibility[target];
            distances[i] = CentreKey(row + (target - cell + 2 * FStride + 2) / FStride - 2,
                                     column + (target - cell + 2 * FStride + 2) % FStride - 2);
        }
        for (int32_t k = 1; k < count; ++k) {
            const int32_t target = candidates[k], key = keys[k];
            const int64_t distance = distances[k];
            int32_t hole = k;
            while (hole > 0 && (key < keys[hole - 1] || (key == keys[hole - 1] && distance > distances[hole - 1]))) {
                candidates[hole] = candidates[hole - 1];
                keys[hole] = keys[hole - 1];
                distances[hole] = distances[hole - 1];
                --hole;
            }
            candidates[hole] = target;
            keys[hole] = key;
            distances[hole] = distance;
        }
    }
    return count;
}

TourExplorer::Result TourExplorer::Run()
{
    if (FSettings.Closed && !BoardRules::HasClosedTour(FSettings.Rows, FSettings.Columns))
        return Finish(Outcome::NoTour);
    // Policy and closure are fixed for the run: decide them once.
    if (FSettings.CountAll) {
        if (FSettings.Heuristics)
            return FSettings.Closed ? Search<true, true, false>() : Search<true, false, false>();
        return FSettings.Closed ? Search<false, true, false>() : Search<false, false, false>();
    }
    if (FSettings.Heuristics)
        return FSettings.Closed ? Search<true, true, true>() : Search<true, false, true>();
    return FSettings.Closed ? Search<false, true, true>() : Search<false, false, true>();
}

template <bool Heuristic, bool Closed, bool Compact>
TourExplorer::Result TourExplorer::Search()
{
    const int64_t limit = FSettings.MaxPlacements;
    int32_t depth = 0;  // frames in use; the move number of the top frame's square
    int32_t cell = FStartCell;
    for (;;) {
        // Set the knight on `cell` as move depth + 1.
        const int32_t move = depth + 1;
        Place<Heuristic, Closed>(cell, move);
        if ((FPlacements & PollMask) == 0) [[unlikely]] {
            if (FSettings.Interrupt && *FSettings.Interrupt)
                return Finish(Outcome::Interrupted);
            if (FSettings.Progress && (FPlacements & ProgressMask) == 0)
                FSettings.Progress(FPlacements);
        }
        if (FPlacements == limit) [[unlikely]]
            return Finish(Outcome::Stopped);  // the path stands, as after a stop

        bool descend = true;
        if (move == FCells) [[unlikely]] {
            descend = false;
            if (!Closed || FNextToStart[cell]) {
                ++FTours;
                if (!FSettings.CountAll)
                    return Finish(Outcome::TourFound);
            }
        } else if (Closed && FStartFreeNeighbours == 0) {
            descend = false;  // no way back to the start is left
        }

        if (descend) {
            if constexpr (Compact) {
                FPathCells[size_t(depth)] = cell;
                FPathNext[size_t(depth)] = 0;
            } else {
                Frame& frame = FStack[size_t(depth)];
                frame.Cell = cell;
                frame.Next = 0;
                if constexpr (Heuristic)
                    frame.Count = uint8_t(Collect(cell, frame.Candidates));
            }
            ++depth;
        } else {
            TakeBack<Heuristic, Closed>(cell);
        }

        // The next try of the deepest square that has one; exhausted squares
        // are taken back on the way up. A target found free now was free when
        // its square was placed: every deeper try restored the board.
        for (;;) {
            if (depth == 0)
                return Finish(Outcome::NoTour);
            int32_t topCell;
            uint8_t* next;
            if constexpr (Compact) {
                topCell = FPathCells[size_t(depth - 1)];
                next = &FPathNext[size_t(depth - 1)];
            } else {
                topCell = FStack[size_t(depth - 1)].Cell;
                next = &FStack[size_t(depth - 1)].Next;
            }
            if constexpr (Heuristic && Compact) {
                int32_t candidates[8];
                if (*next < Collect(topCell, candidates)) {
                    cell = candidates[(*next)++];
                    break;
                }
            } else if constexpr (Heuristic) {
                Frame& top = FStack[size_t(depth - 1)];
                if (top.Next < top.Count) {
                    cell = top.Candidates[top.Next++];
                    break;
                }
            } else {
                int32_t k = *next;
                while (k < BoardRules::KnightMoveCount && FVisit[topCell + FOffsets[k]] != Free)
                    ++k;
                if (k < BoardRules::KnightMoveCount) {
                    *next = uint8_t(k + 1);
                    cell = topCell + FOffsets[k];
                    break;
                }
            }
            TakeBack<Heuristic, Closed>(topCell);
            --depth;
        }
    }
}

TourExplorer::Result TourExplorer::Finish(Outcome outcome) const
{
    Result result;
    result.Ending = outcome;
    result.Placements = FPlacements;
    result.Tours = FTours;
    if (FSettings.CountAll && outcome == Outcome::NoTour && FTours > 0)
        result.Ending = Outcome::TourFound;  // a finished count that found tours
    result.Grid.reserve(size_t(FCells));
    for (int32_t r = 0; r < FSettings.Rows; ++r)
        for (int32_t c = 0; c < FSettings.Columns; ++c)
            result.Grid.push_back(FVisit[size_t(r + Border) * FStride + c + Border]);
    return result;
}
