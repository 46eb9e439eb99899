// The tour engine: one board, the piece's moves, the backtracking search and
// the heuristic tables that order it. The form's board is the full rectangle
// for the knight; any other (blocked squares, another piece, wrapped edges,
// a square the tour must end on) takes its moves from its BoardRules::Board.
// Plain C++; it talks to its host only through the event callback and knows
// nothing of windows.
#pragma once

#include "BoardRules.h"

#include <cstdint>
#include <memory>

class GameBoard {
public:
    // A board square (zero-based), a knight offset in KnightMoves, or a candidate
    // carrying copies of its two sort keys.
    struct Position {
        int32_t Row;
        int32_t Column;
        int32_t Accessibility;  // set only by CollectCandidates
        double CentreDistance;  // set only by CollectCandidates

        Position() : Row(0), Column(0) {}
        Position(int32_t row, int32_t column) : Row(row), Column(column) {}

        // Fewer onward moves first, then farther from the centre; equal keys are equivalent.
        bool operator<(const Position& other) const
        {
            return Accessibility < other.Accessibility
                || (Accessibility == other.Accessibility && CentreDistance > other.CentreDistance);
        }
    };

    enum Event : int32_t {
        TourFound = 0,
        NoTourFound = 1,
        QueryAbort = 2,
        Placed = 3,
        Removed = 4,
    };

    // (board, grid, event, number, rows, columns, row, column); the result is read for QueryAbort only.
    // The host's own state reaches the callback through the board: GetContext.
    using Callback = bool (*)(GameBoard* board, int32_t* grid, int32_t event, int32_t number,
                              int32_t rows, int32_t columns, int32_t row, int32_t column);

    static constexpr int32_t KnightMoveCount = BoardRules::KnightMoveCount;
    // A square's moves are eight at most for every piece the board knows.
    static constexpr int32_t MaxMoves = 8;

    // The candidates of one step: never more than the eight moves, so a fixed
    // block on the step's own frame serves and the search allocates nothing.
    struct CandidateList {
        Position Items[MaxMoves];
        int32_t Count = 0;

        void Append(const Position& p) { Items[Count++] = p; }
        int32_t size() const { return Count; }
        const Position& operator[](int32_t i) const { return Items[i]; }
        const Position* begin() const { return Items; }
        const Position* end() const { return Items + Count; }
    };

    // `context` is the host's, handed back by GetContext to its callback.
    GameBoard(int32_t rows, int32_t columns, Callback callback, void* context = nullptr);
    GameBoard(const BoardRules::Board& board, Callback callback, void* context = nullptr);
    ~GameBoard();
    GameBoard(const GameBoard&) = delete;
    GameBoard& operator=(const GameBoard&) = delete;

    void Reset();
    bool Solve(int32_t startRow, int32_t startColumn, uint8_t useHeuristics);
    // A search that goes on from a beginning: squares 1 to length - 1 of it
    // are set down first, as they are, without events or placements; the
    // search's first step is its last square, as move `length`. A beginning
    // of one square is Solve from it. Closed: only a tour whose last square
    // is a knight's move from its first is a tour, and a line is given up as
    // soon as no square next to the first is left free. The beginning must
    // be a path of knight's moves on the board (the host's duty).
    bool SolveFrom(const Position* beginning, int32_t length, uint8_t useHeuristics, bool closed);
    // An open tour that must end on this square (none: row -1); kept for
    // every search after.
    void SetEndSquare(const Position& end);

    void* GetContext() const { return Context; }
    int32_t* GetAccessibility() const { return Accessibility.get(); }
    int32_t GetPlacementCount() const { return PlacementCount; }
    bool IsOnBoard(const Position& p) const
    {
        return p.Row >= 0 && p.Row < Rows && p.Column >= 0 && p.Column < Columns;
    }
    bool CanVisit(const Position& p) const { return IsOnBoard(p) && GridRows[p.Row][p.Column] == -1; }

    int32_t GetRows() const { return Rows; }
    int32_t GetColumns() const { return Columns; }
    // The squares a tour visits: every square but the blocked ones.
    int32_t GetSquares() const { return Squares; }
    const int32_t* GetGrid() const { return Grid.get(); }
    const double* GetCentreDistance() const { return CentreDistance.get(); }
    const BoardRules::Board& GetBoard() const { return Shape; }
    const Position* GetKnightMoves() const { return KnightMoves.get(); }
    // Each square's free neighbours on a path given as a grid (-1 free; the
    // heuristic values a search's table held at that moment), or every
    // neighbour when `freeOnly` is false (the static policy's, never changed).
    void CountNeighbours(const int32_t* grid, bool freeOnly, int32_t* counts) const;

    // The steps of the search and of the heuristic policy; public so that each
    // can be exercised on its own.
    bool Visit(const Position& square, int32_t move);
    void BuildAccessibility();
    void BuildCentreDistance();
    void UpdateAccessibility(const Position& square, bool placing);
    void CollectCandidates(const Position& from, CandidateList& candidates) const;

    // The candidates of `from` in the order a search under the given policy
    // tries them, for a path given as a grid (-1 free, else a move number)
    // instead of this board's own: the order the search made when it placed
    // `from`, since the squares of the path then were those of `grid`. The
    // counts are the free knight neighbours on that grid.
    void CandidatesOnPath(const int32_t* grid, const Position& from, bool heuristics, CandidateList& candidates) const;

private:
    // General: the board is not the knight's rectangle, or the tour must end
    // on a square: moves come from the move table, and the end is kept for last.
    template <bool Heuristic, bool Reporting, bool Closed, bool General>
    bool Step(const Position& square, int32_t move);
    bool TakesMove(int32_t cell, int32_t move) const { return cell != EndCell || move == Squares; }
    static void Order(CandidateList& candidates);

    bool Send(Event event, int32_t number, const Position& square)
    {
        return EventCallback(this, Grid.get(), event, number, Rows, Columns, square.Row, square.Column);
    }

    BoardRules::Board Shape;
    int32_t Rows;
    int32_t Columns;
    int32_t Squares;
    bool General;
    BoardRules::MoveTable Table;  // every square's moves, where the board is not the knight's rectangle
    int32_t EndCell = -1;
    std::unique_ptr<int32_t*[]> GridRows;
    std::unique_ptr<int32_t[]> Grid;
    Callback EventCallback;
    void* Context;
    bool Aborted = false;
    std::unique_ptr<Position[]> KnightMoves;
    bool TourPending;
    int32_t PlacementCount = 0;
    std::unique_ptr<int32_t[]> Accessibility;
    std::unique_ptr<double[]> CentreDistance;
    uint8_t UseHeuristics = 0;
    // A closed search's: the squares next to the tour's first, and how many
    // of them are still free.
    bool ClosedSearch = false;
    std::unique_ptr<uint8_t[]> NextToStart;
    int32_t StartFreeNeighbours = 0;
};
