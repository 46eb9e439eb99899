// The board model, the recursive search with its event protocol, and the
// bookkeeping of the heuristic policy (accessibility counts, centre distances,
// candidate ordering).
#include "GameBoard.h"

#include "Checks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

// Makes the plain rectangle and leaves all set-up to the constructor below, so both kinds of board
// are prepared in one place.
GameBoard::GameBoard(int32_t rows, int32_t columns, Callback callback, void* context)
    : GameBoard(BoardRules::Board(rows, columns), callback, context)
{
}

// Squares counts the free squares only, and it is the length of a full tour; on a board with
// blocked squares it is smaller than Rows x Columns, which still sizes the arrays.
GameBoard::GameBoard(const BoardRules::Board& board, Callback callback, void* context)
    : Shape(board), Rows(board.Rows), Columns(board.Columns), Squares(board.FreeSquares()),
      General(!board.IsKnightRectangle()), EventCallback(callback), Context(context), TourPending(true)
{
    // A plain board reaches its neighbours by adding the KnightMoves offsets and needs no table.
    // Any other board must have it before Reset runs below, because BuildAccessibility reads its
    // counts from it.
    if (!board.IsPlain())
        Table = board.Table();
    const size_t cells = size_t(Rows) * size_t(Columns);
    // One row-major block holds the board and GridRows points into it, so a write through either
    // is seen through the other. With 5 columns, GridRows[2][3] and Grid[13] are the same square.
    Grid = std::make_unique<int32_t[]>(cells);
    GridRows = std::make_unique<int32_t*[]>(size_t(Rows));
    for (int32_t r = 0; r < Rows; ++r)
        GridRows[r] = Grid.get() + size_t(r) * size_t(Columns);
    KnightMoves = std::make_unique<Position[]>(KnightMoveCount);
    for (int32_t k = 0; k < KnightMoveCount; ++k)
        KnightMoves[k] = Position(BoardRules::KnightMoves[k].Row, BoardRules::KnightMoves[k].Column);
    Reset();
}

GameBoard::~GameBoard() = default;

// Brings the board back to no moves placed. Both a found tour and a stopped search leave their
// path on the grid and its squares subtracted from the accessibility counts, so the grid and the
// counts have to be renewed together before the next search.
void GameBoard::Reset()
{
    for (int32_t r = 0; r < Rows; ++r)
        for (int32_t c = 0; c < Columns; ++c)
            GridRows[r][c] = Shape.IsBlocked(r * Columns + c) ? BoardRules::BlockedSquare : -1;
    BuildAccessibility();
    BuildCentreDistance();
}

// A square with a negative row, or one off the board, clears the end square. A valid one makes
// even a plain knight's rectangle General, because only those forms of Step consult TakesMove; the
// table is then built on first need, since the fixed-order search of a General board walks it.
// Clearing the end square later leaves the table in place.
void GameBoard::SetEndSquare(const Position& end)
{
    EndCell = end.Row >= 0 && IsOnBoard(end) ? end.Row * Columns + end.Column : -1;
    General = !Shape.IsKnightRectangle() || EndCell >= 0;
    if (General && Table.First.empty())
        Table = Shape.Table();
}

// An open search whose beginning is the start square alone.
bool GameBoard::Solve(int32_t startRow, int32_t startColumn, uint8_t useHeuristics)
{
    const Position start(startRow, startColumn);
    return SolveFrom(&start, 1, useHeuristics, false);
}

// Extends a given beginning to a full tour. For a beginning of three squares, the first two are
// written as moves 1 and 2 and stay fixed, while the third goes through Visit as move 3, so it is
// counted and reported like any searched square. Once that third square is taken back, the search
// is exhausted. False means either that or a stop by the callback; Aborted tells them apart.
bool GameBoard::SolveFrom(const Position* beginning, int32_t length, uint8_t useHeuristics, bool closed)
{
    Reset();
    UseHeuristics = useHeuristics;
    PlacementCount = 0;
    TourPending = true;
    Aborted = false;
    ClosedSearch = closed;
    KNIGHTS_CHECK(length >= 1 && length <= Squares, "a beginning of one square at least, and at most the board");
    if (ClosedSearch) {
        // A fresh zeroed array drops the marks of an earlier search's start. StartFreeNeighbours
        // then counts the marked squares still unvisited: a corner start on an 8 by 8 board begins
        // with 2.
        NextToStart = std::make_unique<uint8_t[]>(size_t(Rows) * size_t(Columns));
        StartFreeNeighbours = 0;
        auto nextToStart = [this](int32_t cell) {
            NextToStart[size_t(cell)] = 1;
            ++StartFreeNeighbours;
        };
        const int32_t start = beginning[0].Row * Columns + beginning[0].Column;
        if (Shape.IsPlain()) {
            for (const BoardRules::Move& move : BoardRules::KnightMoves) {
                const Position next(beginning[0].Row + move.Row, beginning[0].Column + move.Column);
                if (IsOnBoard(next))
                    nextToStart(next.Row * Columns + next.Column);
            }
        } else {
            for (const int32_t* next = Table.begin(start); next != Table.end(start); ++next)
                nextToStart(*next);
        }
    }
    // The beginning before its last square: set down, counted by nothing.
    for (int32_t i = 0; i + 1 < length; ++i) {
        // These squares bypass Step, so the loop must make the same changes to the grid, the
        // accessibility counts and StartFreeNeighbours that Step makes on placing. Otherwise the
        // search would start from counts that disagree with the grid.
        const Position& square = beginning[i];
        KNIGHTS_CHECK(CanVisit(square), "a beginning's squares lie on the board, each once");
        GridRows[square.Row][square.Column] = i + 1;
        if (UseHeuristics == 1)
            UpdateAccessibility(square, true);
        if (ClosedSearch)
            StartFreeNeighbours -= NextToStart[size_t(square.Row) * Columns + square.Column];
    }
    // Only the position is checked here; that the last square is still free is checked by Step
    // when it places it.
    KNIGHTS_CHECK(IsOnBoard(beginning[length - 1]), "the host starts the search on the board");
    Visit(beginning[length - 1], length);
    // A stopped search also ends with this event, since TourPending is cleared only when a tour is
    // completed. The position carries no information.
    if (EventCallback && TourPending)
        Send(NoTourFound, PlacementCount, Position(0, 0));
    return !TourPending;
}

// Picks one of sixteen forms of Step; the template arguments stand for heuristic order, reporting,
// closed tour and General, in that sequence. Step calls itself directly, so the choice is not
// repeated further down. Any UseHeuristics value other than 1 gives the fixed move order.
bool GameBoard::Visit(const Position& square, int32_t move)
{
    // The policy, the callback, closure and the board's kind are fixed for a
    // whole search, so they are decided once here rather than tested again at
    // every step.
    if (General) {
        if (ClosedSearch)
            return UseHeuristics == 1 ? (EventCallback ? Step<true, true, true, true>(square, move)
                                                       : Step<true, false, true, true>(square, move))
                                      : (EventCallback ? Step<false, true, true, true>(square, move)
                                                       : Step<false, false, true, true>(square, move));
        return UseHeuristics == 1 ? (EventCallback ? Step<true, true, false, true>(square, move)
                                                   : Step<true, false, false, true>(square, move))
                                  : (EventCallback ? Step<false, true, false, true>(square, move)
                                                   : Step<false, false, false, true>(square, move));
    }
    if (ClosedSearch) {
        if (UseHeuristics == 1)
            return EventCallback ? Step<true, true, true, false>(square, move)
                                 : Step<true, false, true, false>(square, move);
        return EventCallback ? Step<false, true, true, false>(square, move)
                             : Step<false, false, true, false>(square, move);
    }
    if (UseHeuristics == 1)
        return EventCallback ? Step<true, true, false, false>(square, move)
                             : Step<true, false, false, false>(square, move);
    return EventCallback ? Step<false, true, false, false>(square, move)
                         : Step<false, false, false, false>(square, move);
}

// Places one square, tries every continuation, and undoes the placement if none succeeds. After
// true, or after a stop, the whole path stays on the board. After any other false, the grid, the
// accessibility counts and StartFreeNeighbours are exactly as before the call, which the caller's
// loop relies on when it tries its next square. The recursion goes one level deeper for each move,
// up to Squares.
template <bool Heuristic, bool Reporting, bool Closed, bool General>
bool GameBoard::Step(const Position& square, int32_t move)
{
    ++PlacementCount;
    int32_t& cell = GridRows[square.Row][square.Column];
    KNIGHTS_CHECK(cell == -1 && move >= 1 && move <= Squares, "a free square is placed, at a move number of the board");
    cell = move;
    // Visited neighbours are lowered along with free ones, so the take-back can add the same
    // amounts without knowing which squares were free.
    if constexpr (Heuristic)
        UpdateAccessibility(square, true);
    if constexpr (Closed)
        StartFreeNeighbours -= NextToStart[size_t(square.Row) * Columns + square.Column];

    if constexpr (Reporting) {
        if (Send(QueryAbort, move, square)) {
            // A stop leaves the path standing: no take-back, no Placed.
            Aborted = true;
            return false;
        }
        Send(Placed, move, square);
    }

    // A closed search takes a full path back unless it ends next to the
    // first square, and gives up a line once no way back to it is left.
    bool descend = true;
    // The full path has to be tested before StartFreeNeighbours, because a closed tour's last
    // square is itself next to the start and brings that count to 0. On a 6 by 6 board, move 36
    // completes a closed tour only if its square is marked in NextToStart.
    if (move >= Squares) {
        if (!Closed || NextToStart[size_t(square.Row) * Columns + square.Column]) {
            if constexpr (Reporting)
                Send(TourFound, PlacementCount, square);
            TourPending = false;
            return true;
        }
        descend = false;
    } else if (Closed && StartFreeNeighbours == 0) {
        // The last square must be a neighbour of the first, so with none left free every
        // continuation would fail. From a corner with two neighbours, move 2 uses one; entering
        // the other before the final move ends this line at once.
        descend = false;
    }

    // A step gives true only when a tour was completed below it, and a stop
    // can only come from a step that gave false, and only when someone listens
    // to QueryAbort: test the result first.
    if (Closed && !descend) {
        // Straight to the take-back.
    } else if constexpr (Heuristic) {
        // Each level keeps its own list, taken after this square lowered its neighbours' counts.
        // The order stays valid through the loop because a failed deeper step restores every count
        // it changed.
        CandidateList candidates;
        CollectCandidates(square, candidates);
        for (const Position& next : candidates) {
            // CollectCandidates does not consult TakesMove, so a General board's list can hold
            // squares that may not take this move number; they are dropped here.
            if (!CanVisit(next) || (General && !TakesMove(next.Row * Columns + next.Column, move + 1)))
                continue;
            if (Step<Heuristic, Reporting, Closed, General>(next, move + 1))
                return true;
            // Returning here skips the take-back below at every level, which keeps the whole path
            // standing after a stop.
            if (Reporting && Aborted)
                return false;
        }
    } else if constexpr (General) {
        const int32_t here = square.Row * Columns + square.Column;
        for (const int32_t* target = Table.begin(here); target != Table.end(here); ++target) {
            if (Grid[size_t(*target)] != -1 || !TakesMove(*target, move + 1))
                continue;
            // Table entries are row-major cell numbers: with 8 columns, cell 21 is row 2, column
            // 5.
            if (Step<Heuristic, Reporting, Closed, General>(Position(*target / Columns, *target % Columns), move + 1))
                return true;
            if (Reporting && Aborted)
                return false;
        }
    } else {
        // KnightMoves holds this same table; reading the board's constants
        // lets the compiler lay the eight tries out flat, the search's hottest loop.
#pragma GCC unroll 8
        for (int32_t k = 0; k < KnightMoveCount; ++k) {
            const Position next(square.Row + BoardRules::KnightMoves[k].Row,
                                square.Column + BoardRules::KnightMoves[k].Column);
            if (!CanVisit(next))
                continue;
            if (Step<Heuristic, Reporting, Closed, General>(next, move + 1))
                return true;
            if (Reporting && Aborted)
                return false;
        }
    }

    // Sent before the square is cleared, so the grid still shows the move number while the
    // callback runs.
    if constexpr (Reporting)
        Send(Removed, move, square);
    // From here the placement is undone in full; each change made on placing needs its counterpart
    // here, under the same template condition.
    cell = -1;
    if constexpr (Heuristic)
        UpdateAccessibility(square, false);
    if constexpr (Closed)
        StartFreeNeighbours += NextToStart[size_t(square.Row) * Columns + square.Column];
    return false;
}

// Sets the counts for a board without moves, which UpdateAccessibility then adjusts step by step.
// On a plain 8 by 8 board a corner gets 2 and a central square 8.
void GameBoard::BuildAccessibility()
{
    if (!Shape.IsPlain()) {
        // The moves to free squares, from the board's own table.
        Accessibility.reset();
        Accessibility = std::make_unique<int32_t[]>(size_t(Rows) * size_t(Columns));
        for (int32_t cell = 0; cell < Rows * Columns; ++cell)
            Accessibility[size_t(cell)] = Table.Count(cell);
        return;
    }
    // Counts how many squares reach each square; the moves come in opposite
    // pairs, so this is also the number of moves that stay on the board.
    std::map<std::pair<int32_t, int32_t>, int32_t> reached;
    for (int32_t r = 0; r < Rows; ++r)
        for (int32_t c = 0; c < Columns; ++c)
            for (int32_t k = 0; k < KnightMoveCount; ++k) {
                const Position target(r + KnightMoves[k].Row, c + KnightMoves[k].Column);
                if (IsOnBoard(target))
                    ++reached[{target.Row, target.Column}];
            }

    // The field never points at a released block, even if the allocation fails.
    Accessibility.reset();
    Accessibility = std::make_unique<int32_t[]>(size_t(Rows) * size_t(Columns));
    // Looking up a square that no move reaches, such as the centre of a 3 by 3 board, adds an
    // entry of 0 to the map, so such squares need no separate case.
    for (int32_t r = 0; r < Rows; ++r)
        for (int32_t c = 0; c < Columns; ++c)
            Accessibility[size_t(r) * Columns + c] = reached[{r, c}];
}

// The distances depend on the board's size alone, so placing moves never changes them. With 8
// columns, hc is 4 and sc 0.5, so dx runs from -3.5 to 3.5; with 5 columns they are 2 and 1.0, and
// dx runs from -2 to 2.
void GameBoard::BuildCentreDistance()
{
    CentreDistance.reset();
    CentreDistance = std::make_unique<double[]>(size_t(Rows) * size_t(Columns));
    // Whole or half offsets: equal distances come out bit-identical, which the
    // tie-break of the candidate order relies on.
    const int32_t hc = Columns / 2;
    const double sc = (Columns % 2 == 1) ? 1.0 : 0.5;
    const int32_t hr = Rows / 2;
    const double sr = (Rows % 2 == 1) ? 1.0 : 0.5;
    for (int32_t r = 0; r < Rows; ++r)
        for (int32_t c = 0; c < Columns; ++c) {
            const double dx = double(c + 1) - hc - sc;
            const double dy = double(r + 1) - hr - sr;
            CentreDistance[size_t(r) * Columns + c] = std::sqrt(dx * dx + dy * dy);
        }
}

// Changes the counts of the squares a move away from this one, by -1 on placing and +1 on taking
// back; the square's own count is left alone. Each placing must be matched by one taking back, or
// the counts drift away from the grid.
void GameBoard::UpdateAccessibility(const Position& square, bool placing)
{
    const int32_t change = placing ? -1 : +1;
    int32_t* const counts = Accessibility.get();
    if (!Shape.IsPlain()) {
        const int32_t cell = square.Row * Columns + square.Column;
        for (const int32_t* target = Table.begin(cell); target != Table.end(cell); ++target)
            counts[size_t(*target)] += change;
        return;
    }
    for (int32_t k = 0; k < KnightMoveCount; ++k) {
        const Position target(square.Row + KnightMoves[k].Row, square.Column + KnightMoves[k].Column);
        if (IsOnBoard(target)) {
            counts[size_t(target.Row) * Columns + target.Column] += change;
            KNIGHTS_CHECK(counts[size_t(target.Row) * Columns + target.Column] >= 0,
                          "an accessibility count stays at 0 or more");
        }
    }
}

// Appends the free squares one move from the given square, without emptying the list first, so the
// caller passes an empty one. They come in table or KnightMoves order and stay that way unless
// UseHeuristics is 1.
void GameBoard::CollectCandidates(const Position& from, CandidateList& candidates) const
{
    if (!Shape.IsPlain()) {
        const int32_t cell = from.Row * Columns + from.Column;
        for (const int32_t* target = Table.begin(cell); target != Table.end(cell); ++target) {
            if (Grid[size_t(*target)] != -1)
                continue;
            Position next(*target / Columns, *target % Columns);
            next.Accessibility = Accessibility[size_t(*target)];
            next.CentreDistance = CentreDistance[size_t(*target)];
            candidates.Append(next);
        }
        if (UseHeuristics == 1)
            Order(candidates);
        return;
    }
    for (int32_t k = 0; k < KnightMoveCount; ++k) {
        Position target(from.Row + KnightMoves[k].Row, from.Column + KnightMoves[k].Column);
        if (!CanVisit(target))
            continue;
        const size_t cell = size_t(target.Row) * Columns + target.Column;
        // During a search the square moved from has already been subtracted, so this is the number
        // of free squares the knight could go on to from the target.
        target.Accessibility = Accessibility[cell];
        target.CentreDistance = CentreDistance[cell];
        candidates.Append(target);
    }
    if (UseHeuristics == 1)
        Order(candidates);
}

void GameBoard::Order(CandidateList& candidates)
{
    // Stable insertion sort: an entry passes only entries it strictly comes
    // before, so equivalent entries keep the order of KnightMoves.
    Position* const items = candidates.Items;
    for (int32_t k = 1; k < candidates.Count; ++k) {
        // Copied out because the shifting overwrites its slot. If B and C are equivalent and both
        // come before A, the list A, B, C becomes B, A, C, and then C passes A but stops behind B,
        // giving B, C, A.
        const Position v = items[k];
        int32_t hole = k;
        while (hole > 0 && v < items[hole - 1]) {
            items[hole] = items[hole - 1];
            --hole;
        }
        items[hole] = v;
    }
}

// Fills one count for every cell, visited ones included, so counts needs room for Rows x Columns
// entries. It reads the grid handed in, not the board's own, and with freeOnly false it does not
// read a grid at all.
void GameBoard::CountNeighbours(const int32_t* grid, bool freeOnly, int32_t* counts) const
{
    for (int32_t cell = 0; cell < Rows * Columns; ++cell) {
        counts[cell] = 0;
        if (!Shape.IsPlain()) {
            for (const int32_t* target = Table.begin(cell); target != Table.end(cell); ++target)
                counts[cell] += !freeOnly || grid[*target] == -1;
            continue;
        }
        for (int32_t k = 0; k < KnightMoveCount; ++k) {
            const Position target(cell / Columns + KnightMoves[k].Row, cell % Columns + KnightMoves[k].Column);
            // IsOnBoard comes first because an offset can lead outside the board, where the index
            // would be wrong.
            counts[cell] +=
                IsOnBoard(target) && (!freeOnly || grid[size_t(target.Row) * Columns + target.Column] == -1);
        }
    }
}

// Rebuilds the candidates the search would have had at some point of a path, from a grid holding
// that path. The live counts may belong to another position, so accessibility is counted afresh;
// the centre distances fit any position. The grid must already hold the square moved from, or each
// candidate's count comes out one too high.
void GameBoard::CandidatesOnPath(const int32_t* grid, const Position& from, bool heuristics,
                                 CandidateList& candidates) const
{
    if (!Shape.IsPlain()) {
        const int32_t cell = from.Row * Columns + from.Column;
        for (const int32_t* target = Table.begin(cell); target != Table.end(cell); ++target) {
            if (grid[*target] != -1)
                continue;
            Position next(*target / Columns, *target % Columns);
            next.Accessibility = 0;
            // Counts the moves on from the candidate that are still free in the given grid, the
            // figure the stepwise updates would have reached.
            for (const int32_t* onward = Table.begin(*target); onward != Table.end(*target); ++onward)
                next.Accessibility += grid[*onward] == -1;
            next.CentreDistance = CentreDistance[size_t(*target)];
            candidates.Append(next);
        }
        if (heuristics)
            Order(candidates);
        return;
    }
    auto free = [&](const Position& p) { return IsOnBoard(p) && grid[size_t(p.Row) * Columns + p.Column] == -1; };
    for (int32_t k = 0; k < KnightMoveCount; ++k) {
        Position target(from.Row + KnightMoves[k].Row, from.Column + KnightMoves[k].Column);
        if (!free(target))
            continue;
        // What the search's table held for the square then: its built count
        // less its neighbours on the path.
        target.Accessibility = 0;
        // A target with 8 moves on an empty board, 3 of them now leading to squares on the path,
        // gets 5.
        for (int32_t j = 0; j < KnightMoveCount; ++j)
            target.Accessibility +=
                free(Position(target.Row + KnightMoves[j].Row, target.Column + KnightMoves[j].Column));
        target.CentreDistance = CentreDistance[size_t(target.Row) * Columns + target.Column];
        candidates.Append(target);
    }
    if (heuristics)
        Order(candidates);
}
