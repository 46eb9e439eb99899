// The rules of a tour made by hand (see TourAttempt.h).
#include "TourAttempt.h"

#include "BoardRules.h"
#include "Checks.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

// Keeps a path of squares and a grid of move numbers in step, and judges each move before it joins
// them. Move asks IsLegal and then has Place write both; Undo and Redo pass the last square
// between the path and the stack of undone moves. The move table is filled only for a board that
// is not plain; while it is empty, knight moves are worked out from rows and columns. The limits
// set by an end square and by SetGivens are applied in IsLegal, so LegalMoves, Candidates and
// GetState follow them too.
TourAttempt::TourAttempt(int32_t rows, int32_t columns)
    : FRows(rows), FColumns(columns), FSquares(rows * columns),
      FGeometry(std::make_unique<GameBoard>(rows, columns, nullptr)), FGrid(size_t(rows) * size_t(columns), -1)
{
}

TourAttempt::TourAttempt(const BoardRules::Board& board, int32_t endCell)
    : FRows(board.Rows), FColumns(board.Columns), FSquares(board.FreeSquares()), FEndCell(endCell),
      FGeometry(std::make_unique<GameBoard>(board, nullptr)), FGrid(size_t(board.Cells()), -1)
{
    if (!board.IsPlain())
        FTable = board.Table();
    // Blocked squares get a mark other than -1, so the one test for a free square also keeps moves
    // off them.
    for (int32_t cell = 0; cell < board.Cells(); ++cell)
        if (board.IsBlocked(cell))
            FGrid[size_t(cell)] = BoardRules::BlockedSquare;
    if (endCell >= 0)
        FGeometry->SetEndSquare({endCell / FColumns, endCell % FColumns});
}

bool TourAttempt::IsKnightMove(int32_t from, int32_t to) const
{
    if (!FTable.First.empty())
        return std::find(FTable.begin(from), FTable.end(from), to) != FTable.end(from);
    return BoardRules::IsKnightMove(from / FColumns, from % FColumns, to / FColumns, to % FColumns);
}

void TourAttempt::SetGivens(std::vector<int32_t> givens)
{
    FGivens = std::move(givens);
    // Indexed by move number from 1. The spare last entry stays -1, so NextGiven finds no square
    // after a complete tour.
    FGivenCell.assign(size_t(FSquares) + 2, -1);
    for (int32_t cell = 0; cell < int32_t(FGivens.size()); ++cell)
        if (const int32_t move = FGivens[size_t(cell)]; move > 0 && move <= FSquares)
            FGivenCell[size_t(move)] = cell;
}

int32_t TourAttempt::NextGiven() const
{
    // With four squares on the path the next move is 5; if 5 is given on cell 12, IsLegal refuses
    // every other cell.
    const size_t next = FPath.size() + 1;
    return next < FGivenCell.size() ? FGivenCell[next] : -1;
}

bool TourAttempt::IsLegal(int32_t cell) const
{
    // The range test must come first, as it guards the grid lookup.
    if (cell < 0 || cell >= FRows * FColumns || FGrid[size_t(cell)] != -1)
        return false;
    const int32_t move = int32_t(FPath.size()) + 1;
    // The end square is the last move's only; a given square its move's,
    // and a given move goes to its square.
    if (cell == FEndCell && move < FSquares)
        return false;
    if (const int32_t given = GivenAt(cell); given > 0 && given != move)
        return false;
    if (const int32_t square = NextGiven(); square >= 0 && square != cell)
        return false;
    return FPath.empty() || IsKnightMove(FPath.back(), cell);
}

std::vector<int32_t> TourAttempt::LegalMoves() const
{
    std::vector<int32_t> moves;
    if (FPath.empty()) {
        for (int32_t cell = 0; cell < FRows * FColumns; ++cell)
            if (IsLegal(cell))
                moves.push_back(cell);
        return moves;
    }
    if (!FTable.First.empty()) {
        for (const int32_t* to = FTable.begin(FPath.back()); to != FTable.end(FPath.back()); ++to)
            if (IsLegal(*to))
                moves.push_back(*to);
        return moves;
    }
    const int32_t row = FPath.back() / FColumns, column = FPath.back() % FColumns;
    for (const BoardRules::Move& move : BoardRules::KnightMoves) {
        const int32_t r = row + move.Row, c = column + move.Column;
        // The column needs its own test: with 8 columns, row 0 and column 8 would give cell 8,
        // which is row 1, column 0.
        if (r >= 0 && r < FRows && c >= 0 && c < FColumns && IsLegal(r * FColumns + c))
            moves.push_back(r * FColumns + c);
    }
    return moves;
}

// Counts by the grid alone, so an end square or given square counts even before its move, unlike
// in LegalMoves.
int32_t TourAttempt::OnwardMoves(int32_t cell) const
{
    int32_t onward = 0;
    if (!FTable.First.empty()) {
        for (const int32_t* to = FTable.begin(cell); to != FTable.end(cell); ++to)
            onward += FGrid[size_t(*to)] == -1;
        return onward;
    }
    const int32_t row = cell / FColumns, column = cell % FColumns;
    for (const BoardRules::Move& move : BoardRules::KnightMoves) {
        const int32_t r = row + move.Row, c = column + move.Column;
        onward += r >= 0 && r < FRows && c >= 0 && c < FColumns && FGrid[size_t(r) * FColumns + c] == -1;
    }
    return onward;
}

void TourAttempt::Place(int32_t cell)
{
    FPath.push_back(cell);
    FGrid[size_t(cell)] = int32_t(FPath.size());
}

bool TourAttempt::Move(int32_t cell)
{
    if (!IsLegal(cell))
        return false;
    Place(cell);
    // The undone moves continued the old path and need not fit the new one.
    FUndone.clear();
    return true;
}

bool TourAttempt::Undo()
{
    if (FPath.empty())
        return false;
    FGrid[size_t(FPath.back())] = -1;
    FUndone.push_back(FPath.back());
    FPath.pop_back();
    return true;
}

bool TourAttempt::Redo()
{
    if (FUndone.empty())
        return false;
    // Undone squares come back latest first, onto the path they were taken from.
    KNIGHTS_CHECK(IsLegal(FUndone.back()), "a move put back is the move taken back");
    Place(FUndone.back());
    FUndone.pop_back();
    return true;
}

GameBoard::CandidateList TourAttempt::Candidates() const
{
    GameBoard::CandidateList list;
    if (!FPath.empty())
        FGeometry->CandidatesOnPath(FGrid.data(), GameBoard::Position(FPath.back() / FColumns, FPath.back() % FColumns),
                                    true, list);
    if (FEndCell < 0 && FGivens.empty())
        return list;
    GameBoard::CandidateList legal;  // the end square and the given squares wait for their moves
    // Filtering in list order keeps the ranking, so the first one left is still the hint.
    for (const GameBoard::Position& p : list)
        if (IsLegal(p.Row * FColumns + p.Column))
            legal.Append(p);
    return legal;
}

TourAttempt::State TourAttempt::GetState() const
{
    if (FPath.empty())
        return State::NotStarted;
    // Tested before LegalMoves, since a full board has no moves either and would pass for a dead
    // end.
    if (Unvisited() == 0)
        return State::Complete;
    return LegalMoves().empty() ? State::DeadEnd : State::Going;
}

bool TourAttempt::IsClosed() const
{
    // A tour of one square is complete but has no second square to close from.
    return GetState() == State::Complete && FPath.size() > 1 && IsKnightMove(FPath.back(), FPath.front());
}
