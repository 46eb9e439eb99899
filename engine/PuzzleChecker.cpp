// The tour puzzle as clauses for CaDiCaL, built once a making.
#include "PuzzleChecker.h"

#include <cadical.hpp>

#include <algorithm>

namespace PuzzleSolver {

namespace {

// Stops the solver when the user's interrupt is set.
class InterruptWatch : public CaDiCaL::Terminator {
public:
    explicit InterruptWatch(const volatile std::sig_atomic_t* interrupt) : Interrupt(interrupt) {}
    bool terminate() override { return Interrupt && *Interrupt; }

private:
    const volatile std::sig_atomic_t* Interrupt;
};

// At most one of the literals true: a running "one seen so far" variable
// (the sequential counter), a few clauses a literal rather than one a pair.
void AtMostOne(CaDiCaL::Solver& solver, const std::vector<int>& literals, int& nextVariable)
{
    int seen = 0;  // true when one of the literals so far is
    for (size_t i = 0; i < literals.size(); ++i) {
        const int lit = literals[i];
        if (seen != 0) {
            solver.add(-lit);
            solver.add(-seen);
            solver.add(0);
        }
        if (i + 1 == literals.size())
            break;
        const int now = ++nextVariable;
        solver.add(-lit);
        solver.add(now);
        solver.add(0);
        if (seen != 0) {
            solver.add(-seen);
            solver.add(now);
            solver.add(0);
        }
        seen = now;
    }
}

void AtLeastOne(CaDiCaL::Solver& solver, const std::vector<int>& literals)
{
    for (const int lit : literals)
        solver.add(lit);
    solver.add(0);
}

// Square `cell`'s move `move` as a variable: the free squares in order, Squares moves each.
int TourVariable(const std::vector<int32_t>& index, int32_t squares, int32_t cell, int32_t move)
{
    return index[size_t(cell)] * squares + move;  // moves 1 to squares: never 0
}

// A tour of the board: each free square one move, each move one square, and
// each move a leap from the move before and the move after.
void AddTourClauses(CaDiCaL::Solver& s, const BoardRules::Board& shape, const std::vector<int32_t>& index,
                    int32_t squares)
{
    int nextVariable = squares * squares;
    const auto variable = [&](int32_t cell, int32_t move) { return TourVariable(index, squares, cell, move); };
    const BoardRules::MoveTable table = shape.Table();
    std::vector<int> literals;
    for (int32_t cell = 0; cell < shape.Cells(); ++cell) {
        if (index[size_t(cell)] < 0)
            continue;
        literals.clear();
        for (int32_t move = 1; move <= squares; ++move)
            literals.push_back(variable(cell, move));
        AtLeastOne(s, literals);
        AtMostOne(s, literals, nextVariable);
        // A move here has its neighbours in the path on squares a leap away.
        for (int32_t move = 1; move <= squares; ++move)
            for (const int32_t step : {-1, 1}) {
                if (move + step < 1 || move + step > squares)
                    continue;
                s.add(-variable(cell, move));
                for (const int32_t* next = table.begin(cell); next != table.end(cell); ++next)
                    s.add(variable(*next, move + step));
                s.add(0);
            }
    }
    for (int32_t move = 1; move <= squares; ++move) {
        literals.clear();
        for (int32_t cell = 0; cell < shape.Cells(); ++cell)
            if (index[size_t(cell)] >= 0)
                literals.push_back(variable(cell, move));
        AtLeastOne(s, literals);
        AtMostOne(s, literals, nextVariable);
    }
}

// The board's distances from one square, in moves of the piece (-1: out of reach).
std::vector<int32_t> DistancesFrom(const BoardRules::MoveTable& table, int32_t cells, int32_t from)
{
    std::vector<int32_t> distance(size_t(cells), -1), queue{from};
    distance[size_t(from)] = 0;
    for (size_t at = 0; at < queue.size(); ++at)
        for (const int32_t* next = table.begin(queue[at]); next != table.end(queue[at]); ++next)
            if (distance[size_t(*next)] < 0) {
                distance[size_t(*next)] = distance[size_t(queue[at])] + 1;
                queue.push_back(*next);
            }
    return distance;
}

// What a person sees at once about a path through given moves, as clauses:
// a given move k on square a leaves no move j closer to k than the piece's distance
// from a (on a closed tour, counted either way round), and on a board whose
// piece changes colour at every move, a move's square has the colour its
// number's parity and the first move's give. The tour clauses imply both,
// but only after a long search; said outright, the solver prunes as the
// walk does (a tenth off Solve on 10 by 10 puzzles).
class PathFacts {
public:
    PathFacts(const BoardRules::Board& shape, const std::vector<int32_t>& index, int32_t squares, bool closed)
        : Shape(shape), Table(shape.Table()), Index(index), Squares(squares), Closed(closed)
    {
    }

    void AddDistances(CaDiCaL::Solver& s, int32_t cell, int32_t move) const
    {
        const std::vector<int32_t> distance = DistancesFrom(Table, Shape.Cells(), cell);
        for (int32_t other = 0; other < Shape.Cells(); ++other) {
            if (Index[size_t(other)] < 0 || other == cell)
                continue;
            const int32_t d = distance[size_t(other)] < 0 ? Squares : distance[size_t(other)];
            for (int32_t j = 1; j <= Squares; ++j) {
                int32_t gap = j > move ? j - move : move - j;
                if (Closed)
                    gap = std::min(gap, Squares - gap);
                if (gap == 0 || gap >= d)
                    continue;
                s.add(-TourVariable(Index, Squares, other, j));
                s.add(0);
            }
        }
    }

    // A variable `odd` true when the odd moves stand on the first colour;
    // nothing where the piece's moves do not split the board in two colours.
    void AddColours(CaDiCaL::Solver& s, int& nextVariable) const
    {
        std::vector<int32_t> colour(size_t(Shape.Cells()), -1);
        for (int32_t start = 0; start < Shape.Cells(); ++start) {
            if (Index[size_t(start)] < 0 || colour[size_t(start)] >= 0)
                continue;
            const std::vector<int32_t> distance = DistancesFrom(Table, Shape.Cells(), start);
            for (int32_t cell = 0; cell < Shape.Cells(); ++cell)
                if (distance[size_t(cell)] >= 0)
                    colour[size_t(cell)] = distance[size_t(cell)] % 2;
        }
        for (int32_t cell = 0; cell < Shape.Cells(); ++cell)
            for (const int32_t* next = Table.begin(cell); next != Table.end(cell); ++next)
                if (colour[size_t(cell)] == colour[size_t(*next)])
                    return;  // a move that keeps its colour: no colouring
        if (Closed && Squares % 2 == 1)
            return;  // no closed tour at all: the tour clauses say so
        const int odd = ++nextVariable;
        for (int32_t cell = 0; cell < Shape.Cells(); ++cell)
            for (int32_t j = 1; Index[size_t(cell)] >= 0 && j <= Squares; ++j) {
                // Move j here: odd is true exactly when this square's colour and j's parity agree.
                const bool agree = (colour[size_t(cell)] == 0) == (j % 2 == 1);
                s.add(-TourVariable(Index, Squares, cell, j));
                s.add(agree ? odd : -odd);
                s.add(0);
            }
    }

private:
    const BoardRules::Board& Shape;
    const BoardRules::MoveTable Table;
    const std::vector<int32_t>& Index;
    const int32_t Squares;
    const bool Closed;
};

// A closed tour: the last move a leap from the first.
void AddClosedClauses(CaDiCaL::Solver& s, const BoardRules::Board& shape, const std::vector<int32_t>& index,
                      int32_t squares)
{
    if (squares < 2)
        return;
    const BoardRules::MoveTable table = shape.Table();
    for (int32_t cell = 0; cell < shape.Cells(); ++cell) {
        if (index[size_t(cell)] < 0)
            continue;
        s.add(-TourVariable(index, squares, cell, squares));
        for (const int32_t* next = table.begin(cell); next != table.end(cell); ++next)
            s.add(TourVariable(index, squares, *next, 1));
        s.add(0);
    }
}

}  // namespace

UniquenessChecker::UniquenessChecker(const BoardRules::Board& board, std::vector<int32_t> tour, Way way, bool closed)
    : Shape(board), Index(size_t(board.Cells()), -1), Squares(0), Tour(std::move(tour)), Plain(way == Way::Plain),
      Closed(closed)
{
    for (int32_t cell = 0; cell < board.Cells(); ++cell)
        if (!board.IsBlocked(cell))
            Index[size_t(cell)] = Squares++;
}

UniquenessChecker::~UniquenessChecker() = default;

int UniquenessChecker::Variable(int32_t cell, int32_t move) const { return TourVariable(Index, Squares, cell, move); }

void UniquenessChecker::Build()
{
    Solver = std::make_unique<CaDiCaL::Solver>();
    Solver->set("quiet", 1);
    AddTourClauses(*Solver, Shape, Index, Squares);
    if (Closed)
        AddClosedClauses(*Solver, Shape, Index, Squares);
    if (Plain)
        return;
    // Another solution differs from the tour in a stretch or two: the search
    // starts from the tour's moves (a third or more off the slowest makings).
    // The givens' distance facts, said here as "if given", measured slower.
    for (int32_t cell = 0; cell < Shape.Cells(); ++cell)
        if (Tour[size_t(cell)] > 0)
            Solver->phase(Variable(cell, Tour[size_t(cell)]));
    for (const auto& [cell, move] : Kept) {
        Solver->add(Variable(cell, move));
        Solver->add(0);
    }
}

void UniquenessChecker::Keep(int32_t cell, int32_t move)
{
    if (Plain)
        return;
    Kept.push_back({cell, move});
    if (Solver) {
        Solver->add(Variable(cell, move));
        Solver->add(0);
    }
}

UniquenessChecker::Answer UniquenessChecker::Ask(const std::vector<int32_t>& givens,
                                                 const std::vector<std::pair<int32_t, int32_t>>& taken,
                                                 const volatile std::sig_atomic_t* interrupt)
{
    if (!Solver)
        Build();
    for (int32_t at = 0; at < Shape.Cells(); ++at)
        if (givens[size_t(at)] > 0)
            Solver->assume(Variable(at, givens[size_t(at)]));
    if (Plain) {
        for (int32_t at = 0; at < Shape.Cells(); ++at)
            if (Tour[size_t(at)] > 0)
                Solver->constrain(-Variable(at, Tour[size_t(at)]));
        Solver->constrain(0);
    } else if (taken.size() == 1) {
        Solver->assume(-Variable(taken.front().first, taken.front().second));
    } else {
        // Some square of the givens taken holds another move.
        for (const auto& [cell, move] : taken)
            Solver->constrain(-Variable(cell, move));
        Solver->constrain(0);
    }
    InterruptWatch watch(interrupt);
    Solver->connect_terminator(&watch);
    const int outcome = Solver->solve();
    Solver->disconnect_terminator();
    if (outcome == 10)
        return Answer::Another;
    return outcome == 20 ? Answer::Unique : Answer::Interrupted;
}

Result SolveBySat(const Puzzle& puzzle, int64_t limit, const volatile std::sig_atomic_t* interrupt, bool facts)
{
    const BoardRules::Board& shape = puzzle.Shape;
    std::vector<int32_t> index(size_t(shape.Cells()), -1);
    int32_t squares = 0;
    for (int32_t cell = 0; cell < shape.Cells(); ++cell)
        if (!shape.IsBlocked(cell))
            index[size_t(cell)] = squares++;
    Result result;
    if (squares == 0)
        return result;
    const auto variable = [&](int32_t cell, int32_t move) { return TourVariable(index, squares, cell, move); };
    CaDiCaL::Solver solver;
    solver.set("quiet", 1);  // nothing of its own on the program's output
    AddTourClauses(solver, shape, index, squares);
    for (int32_t cell = 0; cell < shape.Cells(); ++cell)
        if (index[size_t(cell)] >= 0 && !puzzle.Givens.empty() && puzzle.Givens[size_t(cell)] > 0) {
            solver.add(variable(cell, puzzle.Givens[size_t(cell)]));
            solver.add(0);
        }
    if (puzzle.EndCell >= 0) {
        solver.add(variable(puzzle.EndCell, squares));
        solver.add(0);
    }
    if (puzzle.Closed)
        AddClosedClauses(solver, shape, index, squares);
    if (facts) {
        int nextVariable = solver.vars();
        const PathFacts pathFacts(shape, index, squares, puzzle.Closed);
        pathFacts.AddColours(solver, nextVariable);
        for (int32_t cell = 0; cell < shape.Cells(); ++cell)
            if (index[size_t(cell)] >= 0 && !puzzle.Givens.empty() && puzzle.Givens[size_t(cell)] > 0)
                pathFacts.AddDistances(solver, cell, puzzle.Givens[size_t(cell)]);
        if (puzzle.EndCell >= 0)
            pathFacts.AddDistances(solver, puzzle.EndCell, squares);
    }
    InterruptWatch watch(interrupt);
    solver.connect_terminator(&watch);
    for (;;) {
        const int outcome = solver.solve();
        if (outcome != 10) {
            result.Complete = outcome == 20;
            break;
        }
        std::vector<int32_t> grid(size_t(shape.Cells()), BoardRules::BlockedSquare);
        for (int32_t cell = 0; cell < shape.Cells(); ++cell)
            for (int32_t move = 1; index[size_t(cell)] >= 0 && move <= squares; ++move)
                if (solver.val(variable(cell, move)) > 0)
                    grid[size_t(cell)] = move;
        if (result.Grid.empty())
            result.Grid = grid;
        if (++result.Solutions >= limit && limit > 0)
            break;
        // Not this solution again.
        for (int32_t cell = 0; cell < shape.Cells(); ++cell)
            if (index[size_t(cell)] >= 0)
                solver.add(-variable(cell, grid[size_t(cell)]));
        solver.add(0);
    }
    solver.disconnect_terminator();
    return result;
}

}  // namespace PuzzleSolver
