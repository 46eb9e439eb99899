// The tour puzzle as clauses for CaDiCaL, built once a making.
#include "PuzzleChecker.h"

#include <cadical.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace PuzzleSolver {

namespace {

// Stops the solver when the user's interrupt is set, or when the other
// solver of a race has answered.
class InterruptWatch : public CaDiCaL::Terminator {
public:
    explicit InterruptWatch(const volatile std::sig_atomic_t* interrupt, const std::atomic<bool>* over = nullptr)
        : Interrupt(interrupt), Over(over)
    {
    }
    bool terminate() override { return (Interrupt && *Interrupt) || (Over && Over->load(std::memory_order_relaxed)); }

private:
    const volatile std::sig_atomic_t* Interrupt;
    const std::atomic<bool>* Over;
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

// What a person sees at once about a path through given moves: a move j
// stands within reach of the nearest given before it and the nearest after
// it (|j - k| leaps from given move k at most; on a closed tour, round from
// the last to the first), and where every move changes colour, on the
// colour its parity and a given's give. Said as the moves' domains (each
// free square's possible moves, by free square and move), the solver is
// handed only the squares a move can stand on: on a puzzle with givens a
// small part of the board's square-and-move pairs.
std::vector<uint8_t> Domains(const BoardRules::Board& shape, const std::vector<int32_t>& index, int32_t squares,
                             bool closed, const std::vector<std::pair<int32_t, int32_t>>& given)
{
    std::vector<uint8_t> allowed(size_t(squares) * size_t(squares), 1);
    if (given.empty())
        return allowed;
    const BoardRules::MoveTable table = shape.Table();
    const bool colours = !BoardRules::Colouring(shape, table).empty();  // empty: a move keeps its colour
    const size_t count = given.size();
    std::vector<std::vector<int32_t>> distance;
    for (const auto& [move, cell] : given)
        distance.push_back(BoardRules::DistancesFrom(table, shape.Cells(), cell));
    const auto within = [&](size_t g, int32_t cell, int32_t gap) {
        const int32_t d = distance[g][size_t(cell)];
        return d >= 0 && d <= gap && (!colours || (gap - d) % 2 == 0);
    };
    size_t after = 0;  // the first given at or after move j
    for (int32_t j = 1; j <= squares; ++j) {
        while (after < count && given[after].first < j)
            ++after;
        struct Bound {
            size_t Given;
            int32_t Gap;
        } bounds[2];
        int bounded = 0;
        if (after > 0)
            bounds[bounded++] = {after - 1, j - given[after - 1].first};
        else if (closed)
            bounds[bounded++] = {count - 1, j + squares - given[count - 1].first};
        if (after < count)
            bounds[bounded++] = {after, given[after].first - j};
        else if (closed)
            bounds[bounded++] = {0, given[0].first + squares - j};
        for (int32_t cell = 0; cell < shape.Cells(); ++cell) {
            if (index[size_t(cell)] < 0)
                continue;
            bool in = true;
            for (int b = 0; b < bounded && in; ++b)
                in = within(bounds[b].Given, cell, bounds[b].Gap);
            allowed[size_t(index[size_t(cell)]) * size_t(squares) + size_t(j - 1)] = in;
        }
    }
    return allowed;
}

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

std::atomic<int> RaceDelay{20};  // milliseconds a check goes on alone; below 0, never raced

// SolveBySat's search by a solver of the kind named, stopped too when
// `over` is set (by another solver of a race), and where `other` names
// (cell, move) pairs, told that one of them at least is not so.
Result SolveBySatUntil(const Puzzle& puzzle, int64_t limit, const volatile std::sig_atomic_t* interrupt, bool facts,
                       const std::atomic<bool>* over, const std::vector<std::pair<int32_t, int32_t>>& other = {},
                       FreshSolver kind = FreshSolver::AsItComes);

bool OneCore()
{
    static const bool oneCore = std::thread::hardware_concurrency() < 2;
    return oneCore;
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
    Race race(*this, givens, taken, interrupt);
    InterruptWatch watch(interrupt, &race.Over);
    Solver->connect_terminator(&watch);
    const int outcome = Solver->solve();
    Solver->disconnect_terminator();
    const Answer rival = race.Finish();
    if (outcome == 10)
        return Answer::Another;
    if (outcome == 20)
        return Answer::Unique;
    return rival;
}

// The checks near a puzzle's end, with few givens left, are the making's
// slowest (on 10 by 10, the last twenty of a hundred took nine tenths of
// its time), and there the one solver and a fresh one told only the
// givens standing (its variables cut to the square-and-move pairs they
// allow) each answer first about half the time. So a check that takes
// longer than a moment is raced on threads of its own. A fresh solver asks
// for a solution of the puzzle without the givens taken that moves a
// square of them (told so as a clause, where asking it for a second
// solution had it find the tour first and then rule it out). Another looks
// for one that differs from the tour only near the squares taken: the
// tour's moves held outside a stretch of them, the stretch widened from
// 8 moves each way to 64; a small problem each, answered in milliseconds
// where the whole board takes seconds, and an answer only when it finds
// one. The first answer stops the others. Every answer is the same fact,
// so the puzzle made does not depend on who wins.
UniquenessChecker::Race::Race(const UniquenessChecker& checker, const std::vector<int32_t>& givens,
                              const std::vector<std::pair<int32_t, int32_t>>& taken,
                              const volatile std::sig_atomic_t* interrupt)
{
    if (checker.Plain || RaceDelay.load() < 0 || OneCore())
        return;
    const auto puzzle = std::make_shared<const Puzzle>(Puzzle{checker.Shape, givens, -1, checker.Closed});
    const auto answer = [this](Answer found) {
        int none = int(Answer::Interrupted);
        Answered.compare_exchange_strong(none, int(found));
        Over.store(true);
    };
    const auto whole = [this, puzzle, taken, interrupt, answer] {
        if (!AfterAMoment())
            return;
        const Result fresh = SolveBySatUntil(*puzzle, 1, interrupt, true, &Over, taken);
        if (fresh.Solutions >= 1)
            answer(Answer::Another);
        else if (fresh.Complete)
            answer(Answer::Unique);
    };
    const auto nearby = [this, puzzle, taken, interrupt, answer, tour = &checker.Tour] {
        if (!AfterAMoment())
            return;
        int32_t low = puzzle->Shape.FreeSquares(), high = 1;
        for (const auto& [cell, move] : taken) {
            low = std::min(low, move);
            high = std::max(high, move);
        }
        for (int32_t reach = 8; reach <= 64 && !Over.load(); reach *= 2) {
            const int32_t first = low - reach, last = high + reach;
            Puzzle held = *puzzle;
            for (int32_t cell = 0; cell < held.Shape.Cells(); ++cell)
                if (const int32_t move = (*tour)[size_t(cell)]; move > 0 && (move < first || move > last))
                    held.Givens[size_t(cell)] = move;
            if (SolveBySatUntil(held, 1, interrupt, true, &Over, taken).Solutions >= 1) {
                answer(Answer::Another);
                return;
            }
            if (first < 1 && last > held.Shape.FreeSquares())
                return;  // the stretch was the whole tour
        }
    };
    try {
        Rivals.emplace_back(whole);
        Rivals.emplace_back(nearby);
    } catch (const std::system_error&) {
        // No thread to be had (a process limit): the ones there are answer.
    }
}

bool UniquenessChecker::Race::AfterAMoment()
{
    std::unique_lock<std::mutex> lock(Waiting);
    return !Started.wait_for(lock, std::chrono::milliseconds(RaceDelay.load()), [this] { return Over.load(); });
}

void RaceAfter(int milliseconds) { RaceDelay.store(milliseconds); }

UniquenessChecker::Answer UniquenessChecker::Race::Finish()
{
    if (!Rivals.empty()) {
        {
            std::lock_guard<std::mutex> lock(Waiting);
            Over.store(true);
        }
        Started.notify_all();
        for (std::thread& rival : Rivals)
            rival.join();
        Rivals.clear();
    }
    return Answer(Answered.load());
}

UniquenessChecker::Race::~Race() { Finish(); }

// The made puzzles' hardest questions (proving a 10 by 10 puzzle of twenty
// givens has no second solution) took a fresh solver up to 8 s as it
// comes, and 3 s at most to the first of three of different kinds:
// each kind is slowest on puzzles of its own.
Result SolveBySat(const Puzzle& puzzle, int64_t limit, const volatile std::sig_atomic_t* interrupt, bool facts,
                  bool raced)
{
    if (!raced || RaceDelay.load() < 0 || OneCore())
        return SolveBySatUntil(puzzle, limit, interrupt, facts, nullptr);
    std::mutex guard;
    std::condition_variable ended;
    std::atomic<bool> over{false};
    std::optional<Result> first;
    // A complete answer stands where none stood before it, and ends the others.
    const auto answer = [&](Result found) {
        if (!found.Complete && !(limit > 0 && found.Solutions >= limit))
            return;
        std::lock_guard<std::mutex> lock(guard);
        if (!first)
            first = std::move(found);
        over.store(true);
        ended.notify_all();
    };
    const auto rival = [&](FreshSolver kind) {
        {
            std::unique_lock<std::mutex> lock(guard);
            if (ended.wait_for(lock, std::chrono::milliseconds(RaceDelay.load()), [&] { return over.load(); }))
                return;
        }
        answer(SolveBySatUntil(puzzle, limit, interrupt, facts, &over, {}, kind));
    };
    std::vector<std::thread> rivals;
    try {
        rivals.emplace_back(rival, FreshSolver::ForProofs);
        rivals.emplace_back(rival, FreshSolver::Reseeded);
    } catch (const std::system_error&) {
        // No thread to be had (a process limit): the ones there are answer.
    }
    Result own = SolveBySatUntil(puzzle, limit, interrupt, facts, &over);
    answer(own);
    {
        std::lock_guard<std::mutex> lock(guard);
        over.store(true);
        ended.notify_all();
    }
    for (std::thread& r : rivals)
        r.join();
    return first ? std::move(*first) : own;  // none complete: the user's interrupt
}

Result SolveBySatAs(FreshSolver kind, const Puzzle& puzzle, int64_t limit, const volatile std::sig_atomic_t* interrupt,
                    bool facts)
{
    return SolveBySatUntil(puzzle, limit, interrupt, facts, nullptr, {}, kind);
}

namespace {

Result SolveBySatUntil(const Puzzle& puzzle, int64_t limit, const volatile std::sig_atomic_t* interrupt, bool facts,
                       const std::atomic<bool>* over, const std::vector<std::pair<int32_t, int32_t>>& other,
                       FreshSolver kind)
{
    const BoardRules::Board& shape = puzzle.Shape;
    std::vector<int32_t> index(size_t(shape.Cells()), -1), cellOf;
    int32_t squares = 0;
    for (int32_t cell = 0; cell < shape.Cells(); ++cell)
        if (!shape.IsBlocked(cell)) {
            index[size_t(cell)] = squares++;
            cellOf.push_back(cell);
        }
    Result result;
    if (squares == 0)
        return result;
    std::vector<std::pair<int32_t, int32_t>> given;  // (move, cell), by move
    for (int32_t cell = 0; cell < shape.Cells(); ++cell)
        if (index[size_t(cell)] >= 0 && !puzzle.Givens.empty() && puzzle.Givens[size_t(cell)] > 0)
            given.push_back({puzzle.Givens[size_t(cell)], cell});
    if (puzzle.EndCell >= 0
        && std::none_of(given.begin(), given.end(), [&](const auto& g) { return g.first == squares; }))
        given.push_back({squares, puzzle.EndCell});
    std::sort(given.begin(), given.end());
    const std::vector<uint8_t> allowed = facts ? Domains(shape, index, squares, puzzle.Closed, given)
                                               : std::vector<uint8_t>(size_t(squares) * size_t(squares), 1);
    // A variable for each square and move its domain keeps, 0 for the rest.
    std::vector<int> variables(allowed.size(), 0);
    int nextVariable = 0;
    for (size_t at = 0; at < allowed.size(); ++at)
        if (allowed[at])
            variables[at] = ++nextVariable;
    const auto variable = [&](int32_t cell, int32_t move) {
        return variables[size_t(index[size_t(cell)]) * size_t(squares) + size_t(move - 1)];
    };
    CaDiCaL::Solver solver;
    if (kind == FreshSolver::ForProofs)
        solver.configure("unsat");
    else if (kind == FreshSolver::Reseeded)
        solver.set("seed", 2);
    solver.set("quiet", 1);  // nothing of its own on the program's output
    const BoardRules::MoveTable table = shape.Table();
    std::vector<int> literals;
    // Each square one move, each move one square (an empty domain: no solution, the empty clause).
    for (const int32_t cell : cellOf) {
        literals.clear();
        for (int32_t move = 1; move <= squares; ++move)
            if (const int v = variable(cell, move))
                literals.push_back(v);
        AtLeastOne(solver, literals);
        AtMostOne(solver, literals, nextVariable);
    }
    for (int32_t move = 1; move <= squares; ++move) {
        literals.clear();
        for (const int32_t cell : cellOf)
            if (const int v = variable(cell, move))
                literals.push_back(v);
        AtLeastOne(solver, literals);
        AtMostOne(solver, literals, nextVariable);
    }
    // A move has its neighbours in the path on squares a leap away (a closed tour's last, its first).
    for (const int32_t cell : cellOf)
        for (int32_t move = 1; move <= squares; ++move) {
            const int v = variable(cell, move);
            if (v == 0)
                continue;
            for (const int32_t step : {-1, 1}) {
                int32_t other = move + step;
                if (puzzle.Closed && squares > 1 && other == squares + 1)
                    other = 1;
                if (other < 1 || other > squares)
                    continue;
                solver.add(-v);
                for (const int32_t* next = table.begin(cell); next != table.end(cell); ++next)
                    if (const int w = variable(*next, other))
                        solver.add(w);
                solver.add(0);
            }
        }
    for (const auto& [move, cell] : given) {
        solver.add(variable(cell, move));  // 0 where its own domain ruled it out: the empty clause
        solver.add(0);
    }
    // (A pair outside the domains is not so already: no clause is needed.)
    if (!other.empty()
        && std::all_of(other.begin(), other.end(), [&](const auto& o) { return variable(o.first, o.second) != 0; })) {
        for (const auto& [cell, move] : other)
            solver.add(-variable(cell, move));
        solver.add(0);
    }
    InterruptWatch watch(interrupt, over);
    solver.connect_terminator(&watch);
    for (;;) {
        const int outcome = solver.solve();
        if (outcome != 10) {
            result.Complete = outcome == 20;
            break;
        }
        std::vector<int32_t> grid(size_t(shape.Cells()), BoardRules::BlockedSquare);
        for (const int32_t cell : cellOf)
            for (int32_t move = 1; move <= squares; ++move)
                if (const int v = variable(cell, move); v != 0 && solver.val(v) > 0)
                    grid[size_t(cell)] = move;
        if (result.Grid.empty())
            result.Grid = grid;
        if (++result.Solutions >= limit && limit > 0)
            break;
        // Not this solution again.
        for (const int32_t cell : cellOf)
            solver.add(-variable(cell, grid[size_t(cell)]));
        solver.add(0);
    }
    solver.disconnect_terminator();
    return result;
}

}  // namespace

}  // namespace PuzzleSolver
