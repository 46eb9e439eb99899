// The explicit-stack search behind knights-solve's closed tours, counts and
// large boards.
#include "TourExplorer.h"

#include "GameBoard.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t Border = 2;
constexpr int32_t Free = -1;
constexpr int32_t OffBoard = -2;
constexpr int64_t PollMask = (int64_t(1) << 16) - 1;  // signal and limit checks every 65,536 placements
constexpr int64_t ProgressMask = (int64_t(1) << 22) - 1;

} // namespace

bool TourExplorer::ClosedTourImpossible(int32_t rows, int32_t columns)
{
    const int32_t small = std::min(rows, columns), large = std::max(rows, columns);
    return (rows % 2 == 1 && columns % 2 == 1) || small == 1 || small == 2 || small == 4
        || (small == 3 && (large == 4 || large == 6 || large == 8));
}

TourExplorer::TourExplorer(const Settings& settings) : FSettings(settings)
{
    const int32_t rows = settings.Rows, columns = settings.Columns;
    FStride = columns + 2 * Border;
    FCells = rows * columns;
    const size_t bordered = size_t(rows + 2 * Border) * size_t(FStride);
    FVisit.assign(bordered, OffBoard);
    FAccessibility.assign(bordered, 0);
    FCentreDistance.assign(bordered, 0.0);
    FNextToStart.assign(bordered, 0);

    // The same table as GameBoard's, as steps in the bordered grid.
    const GameBoard probe(1, 1, nullptr);
    for (int32_t k = 0; k < GameBoard::KnightMoveCount; ++k)
        FOffsets[k] = probe.GetKnightMoves()[k].Row * FStride + probe.GetKnightMoves()[k].Column;

    // The centre distances exactly as GameBoard computes them, so that ties agree.
    const int32_t hc = columns / 2, hr = rows / 2;
    const double sc = (columns % 2 == 1) ? 1.0 : 0.5, sr = (rows % 2 == 1) ? 1.0 : 0.5;
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c) {
            const int32_t cell = (r + Border) * FStride + c + Border;
            FVisit[cell] = Free;
            const double dx = double(c + 1) - hc - sc, dy = double(r + 1) - hr - sr;
            FCentreDistance[cell] = std::sqrt(dx * dx + dy * dy);
        }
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
    FStack.resize(size_t(FCells));
}

template <bool Heuristic, bool Closed>
void TourExplorer::Place(int32_t cell, int32_t move)
{
    ++FPlacements;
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

void TourExplorer::Collect(Frame& frame) const
{
    // The free targets in move-table order; under the heuristic policy, ordered
    // by a stable insertion sort on (fewest onward moves, farther from the
    // centre), the keys taken now, as GameBoard::CollectCandidates does.
    int32_t count = 0;
    for (int32_t offset : FOffsets) {
        const int32_t target = frame.Cell + offset;
        if (FVisit[target] == Free)
            frame.Candidates[count++] = target;
    }
    if (FSettings.Heuristics) {
        int32_t keys[8];
        double distances[8];
        for (int32_t i = 0; i < count; ++i) {
            keys[i] = FAccessibility[frame.Candidates[i]];
            distances[i] = FCentreDistance[frame.Candidates[i]];
        }
        for (int32_t k = 1; k < count; ++k) {
            const int32_t cell = frame.Candidates[k], key = keys[k];
            const double distance = distances[k];
            int32_t hole = k;
            while (hole > 0 && (key < keys[hole - 1] || (key == keys[hole - 1] && distance > distances[hole - 1]))) {
                frame.Candidates[hole] = frame.Candidates[hole - 1];
                keys[hole] = keys[hole - 1];
                distances[hole] = distances[hole - 1];
                --hole;
            }
            frame.Candidates[hole] = cell;
            keys[hole] = key;
            distances[hole] = distance;
        }
    }
    frame.Count = uint8_t(count);
    frame.Next = 0;
}

TourExplorer::Result TourExplorer::Run()
{
    if (FSettings.Closed && ClosedTourImpossible(FSettings.Rows, FSettings.Columns))
        return Finish(Outcome::NoTour);
    // Policy and closure are fixed for the run: decide them once.
    if (FSettings.Heuristics)
        return FSettings.Closed ? Search<true, true>() : Search<true, false>();
    return FSettings.Closed ? Search<false, true>() : Search<false, false>();
}

template <bool Heuristic, bool Closed>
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
            Frame& frame = FStack[size_t(depth)];
            frame.Cell = cell;
            if constexpr (Heuristic)
                Collect(frame);
            else
                frame.Next = 0;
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
            Frame& top = FStack[size_t(depth - 1)];
            if constexpr (Heuristic) {
                if (top.Next < top.Count) {
                    cell = top.Candidates[top.Next++];
                    break;
                }
            } else {
                int32_t k = top.Next;
                while (k < GameBoard::KnightMoveCount && FVisit[top.Cell + FOffsets[k]] != Free)
                    ++k;
                if (k < GameBoard::KnightMoveCount) {
                    top.Next = uint8_t(k + 1);
                    cell = top.Cell + FOffsets[k];
                    break;
                }
            }
            TakeBack<Heuristic, Closed>(top.Cell);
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
