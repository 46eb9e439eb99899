// The tour puzzle as clauses for CaDiCaL, built once a making.
#include "PuzzleChecker.h"

#include <cadical.hpp>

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

}  // namespace

UniquenessChecker::UniquenessChecker(const BoardRules::Board& board)
    : Shape(board), Index(size_t(board.Cells()), -1), Squares(0)
{
    for (int32_t cell = 0; cell < board.Cells(); ++cell)
        if (!board.IsBlocked(cell))
            Index[size_t(cell)] = Squares++;
}

UniquenessChecker::UniquenessChecker(const BoardRules::Board& board, std::vector<int32_t> tour)
    : UniquenessChecker(board)
{
    PlainTour = std::move(tour);
}

UniquenessChecker::~UniquenessChecker() = default;

int UniquenessChecker::Variable(int32_t cell, int32_t move) const { return TourVariable(Index, Squares, cell, move); }

void UniquenessChecker::Build()
{
    Solver = std::make_unique<CaDiCaL::Solver>();
    Solver->set("quiet", 1);
    AddTourClauses(*Solver, Shape, Index, Squares);
    for (const auto& [cell, move] : Kept) {
        Solver->add(Variable(cell, move));
        Solver->add(0);
    }
}

void UniquenessChecker::Keep(int32_t cell, int32_t move)
{
    if (!PlainTour.empty())
        return;
    Kept.push_back({cell, move});
    if (Solver) {
        Solver->add(Variable(cell, move));
        Solver->add(0);
    }
}

UniquenessChecker::Answer UniquenessChecker::Ask(const std::vector<int32_t>& givens, int32_t cell, int32_t move,
                                                 const volatile std::sig_atomic_t* interrupt)
{
    if (!Solver)
        Build();
    for (int32_t at = 0; at < Shape.Cells(); ++at)
        if (givens[size_t(at)] > 0)
            Solver->assume(Variable(at, givens[size_t(at)]));
    if (PlainTour.empty()) {
        Solver->assume(-Variable(cell, move));
    } else {
        for (int32_t at = 0; at < Shape.Cells(); ++at)
            if (PlainTour[size_t(at)] > 0)
                Solver->constrain(-Variable(at, PlainTour[size_t(at)]));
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

Result SolveBySat(const Puzzle& puzzle, int64_t limit, const volatile std::sig_atomic_t* interrupt)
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
    if (puzzle.Closed && squares > 1) {
        // The last move a leap from the first.
        const BoardRules::MoveTable table = shape.Table();
        for (int32_t cell = 0; cell < shape.Cells(); ++cell) {
            if (index[size_t(cell)] < 0)
                continue;
            solver.add(-variable(cell, squares));
            for (const int32_t* next = table.begin(cell); next != table.end(cell); ++next)
                solver.add(variable(*next, 1));
            solver.add(0);
        }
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
