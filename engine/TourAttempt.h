// TourAttempt: a tour made by hand, a move at a time, under the rules of the
// board: the first square anywhere, then a knight's move to a free square.
// Moves are taken back and put back; Warnsdorff's rule, with the heuristic
// search's own tie-breaks, gives a hint; a dead end and a complete tour are
// told as soon as they come. A puzzle's given moves are kept. Plain C++, no Qt.
#pragma once

#include "GameBoard.h"

#include <cstdint>
#include <memory>
#include <vector>

class TourAttempt {
public:
    enum class State {
        NotStarted,  // no square chosen yet
        Going,       // a move is left
        DeadEnd,     // squares are left, and no move to any
        Complete,    // every square visited
    };

    TourAttempt(int32_t rows, int32_t columns);
    // Any board: its piece's moves, round its wrap, never onto a blocked
    // square (-2 in the grid), and an end square kept for the last move.
    explicit TourAttempt(const BoardRules::Board& board, int32_t endCell = -1);

    // A puzzle's given moves: a cell's move number, 0 where none is given.
    // Each given move is made on its square, and a given square is entered
    // at its move only; the last move given is the end square's kind.
    void SetGivens(std::vector<int32_t> givens);
    const std::vector<int32_t>& Givens() const { return FGivens; }
    int32_t GivenAt(int32_t cell) const { return FGivens.empty() ? 0 : FGivens[size_t(cell)]; }
    // The square the next move is given on, or -1.
    int32_t NextGiven() const;

    int32_t Rows() const { return FRows; }
    int32_t Columns() const { return FColumns; }

    // Moves to a square (row-major cell): the first anywhere, then a legal
    // one; false, and nothing changes, for any other. A move clears what
    // Redo would have put back.
    bool Move(int32_t cell);
    bool IsLegal(int32_t cell) const;
    // The free squares a knight's move from the knight, in the move table's
    // order; every square before the first move.
    std::vector<int32_t> LegalMoves() const;
    // A square's free knight neighbours, with the path as it stands.
    int32_t OnwardMoves(int32_t cell) const;

    bool Undo();
    bool Redo();
    bool CanUndo() const { return !FPath.empty(); }
    bool CanRedo() const { return !FUndone.empty(); }

    // The knight's next squares in the order the heuristic search would try
    // them (fewest onward moves, then farther from the centre, then the
    // move table's order): the first is the hint. Empty without a move.
    GameBoard::CandidateList Candidates() const;

    State GetState() const;
    int32_t Unvisited() const { return FSquares - int32_t(FPath.size()); }
    // A complete tour whose last square is a knight's move from its first.
    bool IsClosed() const;
    bool IsKnightMove(int32_t from, int32_t to) const;

    const std::vector<int32_t>& Path() const { return FPath; }  // the squares in move order
    const std::vector<int32_t>& Grid() const { return FGrid; }  // -1 free, else the move number
    int32_t KnightCell() const { return FPath.empty() ? -1 : FPath.back(); }

private:
    void Place(int32_t cell);

    int32_t FRows, FColumns, FSquares;
    int32_t FEndCell = -1;
    std::vector<int32_t> FGivens;          // by cell; empty: none
    std::vector<int32_t> FGivenCell;       // by move number: the square it is given on, -1 none
    BoardRules::MoveTable FTable;          // empty for the knight's full board
    std::unique_ptr<GameBoard> FGeometry;  // the move table, centre distances and candidate order
    std::vector<int32_t> FGrid;
    std::vector<int32_t> FPath;
    std::vector<int32_t> FUndone;  // the moves taken back, the latest last
};
