// TourExplorer: the search of GameBoard for the command line's larger jobs.
// It tries squares in exactly GameBoard's order (the same move table and,
// under the heuristic policy, the same candidate order, ties included) and
// counts placements the same way, but keeps its path on an explicit stack, so
// boards of any size cannot overflow the thread's stack. Beside the first
// tour it can insist on closed tours, count every tour from a square, stop
// after a number of placements, and be interrupted from a signal handler.
#pragma once

#include "BoardRules.h"

#include <csignal>
#include <cstdint>
#include <functional>
#include <vector>

class TourExplorer {
public:
    enum class Outcome { TourFound, NoTour, Stopped, Interrupted };

    struct Settings {
        int32_t Rows = 8;
        int32_t Columns = 8;
        int32_t StartRow = 0;     // zero-based
        int32_t StartColumn = 0;  // zero-based
        bool Heuristics = true;
        bool Closed = false;      // the last square must be a knight's move from the start
        bool CountAll = false;    // visit every path and count the tours
        int64_t MaxPlacements = 0;  // stop at this placement; 0 never
        // Polled now and then; a signal handler may set it.
        const volatile std::sig_atomic_t* Interrupt = nullptr;
        // Called now and then with the placements so far (for a progress line).
        std::function<void(int64_t)> Progress;
        // Any other board than the knight's full Rows x Columns rectangle (the
        // same size), and a square an open tour must end on (row -1: none).
        const BoardRules::Board* Shape = nullptr;
        int32_t EndRow = -1, EndColumn = -1;
    };

    struct Result {
        TourExplorer::Outcome Ending = TourExplorer::Outcome::NoTour;
        int64_t Placements = 0;
        int64_t Tours = 0;             // with CountAll
        std::vector<int32_t> Grid;     // rows x columns, -1 free, as the search left it
    };

    explicit TourExplorer(const Settings& settings);
    Result Run();

private:
    // One square of the path. The static policy walks the move table by
    // index (Next); the heuristic policy walks its ordered candidate list.
    struct Frame {
        int32_t Cell;
        uint8_t Next;
        uint8_t Count;
        int32_t Candidates[8];
    };

    // General: not the knight's rectangle, or an end square: each square's
    // moves from its own list rather than the eight offsets.
    template <bool General>
    Result RunOn();
    template <bool Heuristic, bool Closed, bool Compact, bool General>
    Result Search();
    template <bool Heuristic, bool Closed, bool General>
    void Place(int32_t cell, int32_t move);
    template <bool Heuristic, bool Closed, bool General>
    void TakeBack(int32_t cell);
    template <bool General>
    int32_t Collect(int32_t cell, int32_t move, int32_t* candidates) const;
    // The free targets of a square, by the table or the offsets.
    template <bool General, class Visit>
    void ForMoves(int32_t cell, Visit visit) const
    {
        if constexpr (General) {
            for (int32_t i = FFirst[size_t(cell)]; i < FFirst[size_t(cell) + 1]; ++i)
                visit(FTargets[size_t(i)]);
        } else {
            for (int32_t offset : FOffsets)
                visit(cell + offset);
        }
    }
    bool TakesMove(int32_t cell, int32_t move) const { return cell != FEndCell || move == FCells; }
    int64_t CentreKey(int32_t row, int32_t column) const;
    Result Finish(Outcome outcome) const;

    Settings FSettings;
    BoardRules::Board FBoard;
    bool FGeneral = false;
    int32_t FBorder = 2;  // the longest leap: no move from the board lands past the border
    int32_t FStride;      // columns plus a border on each side
    int32_t FCells;       // the free squares: a tour's moves
    int32_t FEndCell = -1;
    std::vector<int32_t> FFirst, FTargets;  // the general board's moves, in bordered cells
    int32_t FOffsets[8];      // the knight moves as steps in the bordered grid
    std::vector<int32_t> FVisit;          // bordered: move number, -1 free, -2 off the board or blocked
    std::vector<int8_t> FAccessibility;   // free neighbours, 0 to 8 (off the board, down to -8)
    std::vector<uint8_t> FNextToStart;
    // The path. A count keeps each square's ordered candidates (it comes back
    // to every square many times); a search keeps only the square and its next
    // try, a few bytes a move, and orders the candidates again on the way back:
    // the board is then as it was when they were first ordered.
    std::vector<Frame> FStack;
    std::vector<int32_t> FPathCells;
    std::vector<uint8_t> FPathNext;
    int32_t FStartCell;
    int32_t FStartFreeNeighbours = 0;
    int64_t FPlacements = 0;
    int64_t FTours = 0;
};
