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

int UniquenessChecker::Variable(int32_t cell, int32_t move) const
{
    return Index[size_t(cell)] * Squares + move;  // moves 1 to Squares: never 0
}

void UniquenessChecker::Build()
{
    Solver = std::make_unique<CaDiCaL::Solver>();
    CaDiCaL::Solver& s = *Solver;
    int nextVariable = Squares * Squares;
    const BoardRules::MoveTable table = Shape.Table();
    std::vector<int> literals;
    for (int32_t cell = 0; cell < Shape.Cells(); ++cell) {
        if (Index[size_t(cell)] < 0)
            continue;
        literals.clear();
        for (int32_t move = 1; move <= Squares; ++move)
            literals.push_back(Variable(cell, move));
        AtLeastOne(s, literals);
        AtMostOne(s, literals, nextVariable);
        // A move here has its neighbours in the path on squares a leap away.
        for (int32_t move = 1; move <= Squares; ++move)
            for (const int32_t step : {-1, 1}) {
                if (move + step < 1 || move + step > Squares)
                    continue;
                s.add(-Variable(cell, move));
                for (const int32_t* next = table.begin(cell); next != table.end(cell); ++next)
                    s.add(Variable(*next, move + step));
                s.add(0);
            }
    }
    for (int32_t move = 1; move <= Squares; ++move) {
        literals.clear();
        for (int32_t cell = 0; cell < Shape.Cells(); ++cell)
            if (Index[size_t(cell)] >= 0)
                literals.push_back(Variable(cell, move));
        AtLeastOne(s, literals);
        AtMostOne(s, literals, nextVariable);
    }
    for (const auto& [cell, move] : Kept) {
        s.add(Variable(cell, move));
        s.add(0);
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

}  // namespace PuzzleSolver
