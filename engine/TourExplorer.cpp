// The explicit-stack search behind knights-solve's closed tours, counts and
// large boards.
#include "TourExplorer.h"

#include "BoardRules.h"
#include "Checks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t Free = -1;
constexpr int32_t OffBoard = BoardRules::BlockedSquare;  // off the board, or blocked: never free
constexpr int64_t PollMask = (int64_t(1) << 16) - 1;  // signal and limit checks every 65,536 placements
constexpr int64_t ProgressMask = (int64_t(1) << 22) - 1;

}  // namespace

TourExplorer::TourExplorer(const Settings& settings)
    : FSettings(settings), FBoard(settings.Shape ? *settings.Shape : BoardRules::Board(settings.Rows, settings.Columns))
{
    const int32_t rows = FBoard.Rows, columns = FBoard.Columns;
    FBorder = std::max(2, FBoard.Mover.Reach());
    FStride = columns + 2 * FBorder;
    FCells = FBoard.FreeSquares();
    const size_t bordered = size_t(rows + 2 * FBorder) * size_t(FStride);
    FVisit.assign(bordered, OffBoard);
    FAccessibility.assign(bordered, 0);
    FNextToStart.assign(bordered, 0);
    auto bordered_ = [this](int32_t cell) {
        return (cell / FBoard.Columns + FBorder) * FStride + cell % FBoard.Columns + FBorder;
    };

    // The board's move table, as steps in the bordered grid; or, where the
    // moves are not the knight's offsets cut at the edges, each square's list.
    for (int32_t k = 0; k < BoardRules::KnightMoveCount; ++k)
        FOffsets[k] = BoardRules::KnightMoves[k].Row * FStride + BoardRules::KnightMoves[k].Column;
    if (settings.EndRow >= 0)
        FEndCell = bordered_(settings.EndRow * columns + settings.EndColumn);
    FGeneral = !FBoard.IsKnightRectangle() || FEndCell >= 0;
    if (FGeneral) {
        const BoardRules::MoveTable table = FBoard.Table();
        std::vector<int32_t> first(bordered + 1, 0);
        for (int32_t cell = 0; cell < FBoard.Cells(); ++cell)
            first[size_t(bordered_(cell)) + 1] = table.Count(cell);
        for (size_t i = 1; i < first.size(); ++i)
            first[i] += first[i - 1];
        FFirst = first;
        FTargets.resize(table.Targets.size());
        for (int32_t cell = 0; cell < FBoard.Cells(); ++cell) {
            int32_t at = FFirst[size_t(bordered_(cell))];
            for (const int32_t* target = table.begin(cell); target != table.end(cell); ++target)
                FTargets[size_t(at++)] = bordered_(*target);
        }
    }

    for (int32_t cell = 0; cell < FBoard.Cells(); ++cell)
        if (!FBoard.IsBlocked(cell))
            FVisit[size_t(bordered_(cell))] = Free;
    for (int32_t cell = 0; cell < FBoard.Cells(); ++cell) {
        const int32_t here = bordered_(cell);
        if (FGeneral)
            FAccessibility[size_t(here)] = int8_t(FFirst[size_t(here) + 1] - FFirst[size_t(here)]);
        else
            for (int32_t offset : FOffsets)
                FAccessibility[size_t(here)] += FVisit[size_t(here + offset)] != OffBoard;
    }
    FStartCell = bordered_(settings.StartRow * columns + settings.StartColumn);
    auto nextToStart = [this](int32_t target) {
        if (FVisit[size_t(target)] != OffBoard) {
            FNextToStart[size_t(target)] = 1;
            ++FStartFreeNeighbours;
        }
    };
    if (FGeneral)
        ForMoves<true>(FStartCell, nextToStart);
    else
        ForMoves<false>(FStartCell, nextToStart);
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
    const int32_t rows = FBoard.Rows, columns = FBoard.Columns;
    const int64_t dx = 2 * int64_t(column - FBorder + 1) - 2 * (columns / 2) - (columns % 2 == 1 ? 2 : 1);
    const int64_t dy = 2 * int64_t(row - FBorder + 1) - 2 * (rows / 2) - (rows % 2 == 1 ? 2 : 1);
    return dx * dx + dy * dy;
}

template <bool Heuristic, bool Closed, bool General>
void TourExplorer::Place(int32_t cell, int32_t move)
{
    ++FPlacements;
    KNIGHTS_CHECK(FVisit[cell] == Free, "the explorer places the knight on a free square");
    FVisit[cell] = move;
    if constexpr (Heuristic)
        ForMoves<General>(cell, [this](int32_t target) { --FAccessibility[size_t(target)]; });
    if constexpr (Closed)
        FStartFreeNeighbours -= FNextToStart[cell];
}

template <bool Heuristic, bool Closed, bool General>
void TourExplorer::TakeBack(int32_t cell)
{
    FVisit[cell] = Free;
    if constexpr (Heuristic)
        ForMoves<General>(cell, [this](int32_t target) { ++FAccessibility[size_t(target)]; });
    if constexpr (Closed)
        FStartFreeNeighbours += FNextToStart[cell];
}

template <bool General>
int32_t TourExplorer::Collect(int32_t cell, int32_t move, int32_t* candidates) const
{
    // The free targets in move-table order; under the heuristic policy, ordered
    // by a stable insertion sort on (fewest onward moves, farther from the
    // centre), the keys taken now, as GameBoard::CollectCandidates does. The
    // end square waits for the last move.
    int32_t count = 0;
    ForMoves<General>(cell, [&](int32_t target) {
        if (FVisit[size_t(target)] == Free && (!General || TakesMove(target, move + 1)))
            candidates[count++] = target;
    });
    if (FSettings.Heuristics && count > 1) {
        int32_t keys[8];
        int64_t distances[8];
        for (int32_t i = 0; i < count; ++i) {
            const int32_t target = candidates[i];
            keys[i] = FAccessibility[target];
            distances[i] = CentreKey(target / FStride, target % FStride);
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
    // A board that has no tour (or no closed one) says so before any search.
    if (BoardRules::WhyNoTour(FBoard, FSettings.Closed).What != BoardRules::NoTour::Kind::None)
        return Finish(Outcome::NoTour);
    // Policy, closure and the board's kind are fixed for the run: decide them once.
    if (FGeneral)
        return RunOn<true>();
    return RunOn<false>();
}

template <bool General>
TourExplorer::Result TourExplorer::RunOn()
{
    if (FSettings.CountAll) {
        if (FSettings.Heuristics)
            return FSettings.Closed ? Search<true, true, false, General>() : Search<true, false, false, General>();
        return FSettings.Closed ? Search<false, true, false, General>() : Search<false, false, false, General>();
    }
    if (FSettings.Heuristics)
        return FSettings.Closed ? Search<true, true, true, General>() : Search<true, false, true, General>();
    return FSettings.Closed ? Search<false, true, true, General>() : Search<false, false, true, General>();
}

template <bool Heuristic, bool Closed, bool Compact, bool General>
TourExplorer::Result TourExplorer::Search()
{
    const int64_t limit = FSettings.MaxPlacements;
    int32_t depth = 0;  // frames in use; the move number of the top frame's square
    int32_t cell = FStartCell;
    for (;;) {
        // Set the knight on `cell` as move depth + 1.
        const int32_t move = depth + 1;
        Place<Heuristic, Closed, General>(cell, move);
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
                    frame.Count = uint8_t(Collect<General>(cell, move, frame.Candidates));
            }
            ++depth;
        } else {
            TakeBack<Heuristic, Closed, General>(cell);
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
                if (*next < Collect<General>(topCell, depth, candidates)) {
                    cell = candidates[(*next)++];
                    break;
                }
            } else if constexpr (Heuristic) {
                Frame& top = FStack[size_t(depth - 1)];
                if (top.Next < top.Count) {
                    cell = top.Candidates[top.Next++];
                    break;
                }
            } else if constexpr (General) {
                // The square's list by index; the end square only as the last move.
                int32_t k = FFirst[size_t(topCell)] + *next;
                const int32_t last = FFirst[size_t(topCell) + 1];
                while (k < last
                       && (FVisit[size_t(FTargets[size_t(k)])] != Free || !TakesMove(FTargets[size_t(k)], depth + 1)))
                    ++k;
                if (k < last) {
                    *next = uint8_t(k - FFirst[size_t(topCell)] + 1);
                    cell = FTargets[size_t(k)];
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
            TakeBack<Heuristic, Closed, General>(topCell);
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
    result.Grid.reserve(size_t(FBoard.Cells()));
    for (int32_t r = 0; r < FBoard.Rows; ++r)
        for (int32_t c = 0; c < FBoard.Columns; ++c)
            result.Grid.push_back(FVisit[size_t(r + FBorder) * FStride + c + FBorder]);
    return result;
}
