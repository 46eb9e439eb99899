// The puzzle search: move by move, givens first, reachability of the next
// given as the bound.
#include "PuzzleSolver.h"

#include "PuzzleChecker.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace PuzzleSolver {

std::string Fault(const Puzzle& p)
{
    const int32_t squares = p.Shape.FreeSquares();
    std::vector<int32_t> seen(size_t(squares) + 1, -1);
    for (int32_t cell = 0; cell < p.Shape.Cells(); ++cell) {
        const int32_t n = p.Givens.empty() ? 0 : p.Givens[size_t(cell)];
        if (n == 0)
            continue;
        const std::string where = "row " + std::to_string(cell / p.Shape.Columns + 1) + ", column "
            + std::to_string(cell % p.Shape.Columns + 1);
        if (p.Shape.IsBlocked(cell))
            return "move " + std::to_string(n) + " stands on a blocked square (" + where + ")";
        if (n < 0 || n > squares)
            return "move " + std::to_string(n) + " (" + where + ") is past the last move, " + std::to_string(squares);
        if (seen[size_t(n)] >= 0)
            return "move " + std::to_string(n) + " is given twice";
        seen[size_t(n)] = cell;
    }
    return {};
}

namespace {

class Search {
    struct Candidate {
        int32_t Cell, Onward, Tie;
    };

public:
    Search(const Puzzle& p, int64_t limit, int64_t maxPlacements, const volatile std::sig_atomic_t* interrupt,
           uint64_t seed, std::atomic<int64_t>* found = nullptr)
        : P(p), Table(p.Shape.Table()), Squares(p.Shape.FreeSquares()), Limit(limit), MaxPlacements(maxPlacements),
          Interrupt(interrupt), Random(seed), Shuffled(seed != 0), Found(found)
    {
        const int32_t cells = p.Shape.Cells();
        Grid.assign(size_t(cells), -1);
        for (int32_t cell = 0; cell < cells; ++cell)
            if (p.Shape.IsBlocked(cell))
                Grid[size_t(cell)] = BoardRules::BlockedSquare;
        GivenAt.assign(size_t(Squares) + 2, -1);
        for (int32_t cell = 0; cell < cells && !p.Givens.empty(); ++cell)
            if (const int32_t n = p.Givens[size_t(cell)]; n > 0)
                GivenAt[size_t(n)] = cell;
        // Each move's next given, and the piece's distance to each given square.
        NextGiven.assign(size_t(Squares) + 2, 0);
        for (int32_t n = Squares, next = 0; n >= 1; --n) {
            NextGiven[size_t(n)] = next;
            if (GivenAt[size_t(n)] >= 0)
                next = n;
        }
        for (int32_t cell = 0; cell < cells; ++cell)
            MaxDegree = std::max(MaxDegree, Table.Count(cell));
        FreeNeighbours.assign(size_t(cells), 0);
        for (int32_t cell = 0; cell < cells; ++cell)
            if (Grid[size_t(cell)] == -1) {
                for (const int32_t* next = Table.begin(cell); next != Table.end(cell); ++next)
                    FreeNeighbours[size_t(cell)] += Grid[size_t(*next)] == -1;
                Stranded += FreeNeighbours[size_t(cell)] == 0;
                Narrow += FreeNeighbours[size_t(cell)] == 1;
            }
        Candidates.resize((size_t(Squares) + 2) * size_t(std::max(1, MaxDegree)));
        Distance.assign(size_t(Squares) + 2, {});
        for (int32_t n = 1; n <= Squares; ++n)
            if (GivenAt[size_t(n)] >= 0)
                Distance[size_t(n)] = DistancesFrom(GivenAt[size_t(n)]);
    }

    Result Run()
    {
        Result result;
        std::vector<int32_t> starts;
        if (GivenAt[1] >= 0)
            starts.push_back(GivenAt[1]);
        else
            for (int32_t cell = 0; cell < P.Shape.Cells(); ++cell)
                if (Grid[size_t(cell)] == -1 && !IsGiven(cell) && (cell != P.EndCell || Squares == 1))
                    starts.push_back(cell);
        if (Shuffled)
            std::shuffle(starts.begin(), starts.end(), Random);
        for (const int32_t start : starts) {
            if (Done())
                break;
            Start = start;
            if (Reachable(1, start))
                Place(1, start);
        }
        result.Solutions = Solutions;
        result.Grid = std::move(First);
        result.Placements = Placements;
        result.Complete = !Cut;
        return result;
    }

private:
    bool IsGiven(int32_t cell) const { return !P.Givens.empty() && P.Givens[size_t(cell)] > 0; }
    bool Done() const { return Cut || (Limit > 0 && Solutions >= Limit); }

    std::vector<int32_t> DistancesFrom(int32_t from) const
    {
        std::vector<int32_t> distance(size_t(P.Shape.Cells()), 1 << 29);
        std::vector<int32_t> queue{from};
        distance[size_t(from)] = 0;
        for (size_t at = 0; at < queue.size(); ++at)
            for (const int32_t* next = Table.begin(queue[at]); next != Table.end(queue[at]); ++next)
                if (distance[size_t(*next)] > distance[size_t(queue[at])] + 1) {
                    distance[size_t(*next)] = distance[size_t(queue[at])] + 1;
                    queue.push_back(*next);
                }
        return distance;
    }

    // Whether move `move` on `cell` leaves the next given reachable in time.
    bool Reachable(int32_t move, int32_t cell) const
    {
        const int32_t next = NextGiven[size_t(move)];
        return next == 0 || Distance[size_t(next)][size_t(cell)] <= next - move;
    }

    // Keeps each free square's count of free neighbours, and how many free
    // squares have none or one, as the knight takes and gives back `cell`.
    void Take(int32_t cell, int32_t move)
    {
        Stranded -= FreeNeighbours[size_t(cell)] == 0;
        Narrow -= FreeNeighbours[size_t(cell)] == 1;
        Grid[size_t(cell)] = move;
        for (const int32_t* next = Table.begin(cell); next != Table.end(cell); ++next)
            if (Grid[size_t(*next)] == -1) {
                const int32_t now = --FreeNeighbours[size_t(*next)];
                Stranded += now == 0;
                Narrow += (now == 1) - (now == 0);
            }
    }
    void GiveBack(int32_t cell)
    {
        for (const int32_t* next = Table.begin(cell); next != Table.end(cell); ++next)
            if (Grid[size_t(*next)] == -1) {
                const int32_t was = FreeNeighbours[size_t(*next)]++;
                Stranded -= was == 0;
                Narrow += (was == 0) - (was == 1);
            }
        Grid[size_t(cell)] = -1;
        Stranded += FreeNeighbours[size_t(cell)] == 0;
        Narrow += FreeNeighbours[size_t(cell)] == 1;
    }

    void Place(int32_t move, int32_t cell)
    {
        if (Done())
            return;
        if ((MaxPlacements > 0 && Placements >= MaxPlacements) || (Interrupt && *Interrupt)) {
            Cut = true;
            return;
        }
        ++Placements;
        Take(cell, move);
        if (move == Squares) {
            const bool closes =
                !P.Closed || Squares == 1 || std::find(Table.begin(cell), Table.end(cell), Start) != Table.end(cell);
            if (closes && (P.EndCell < 0 || cell == P.EndCell)) {
                if (Solutions++ == 0)
                    First = Grid;
                if (Found && Solutions > Found->load(std::memory_order_relaxed))
                    Found->store(Solutions, std::memory_order_relaxed);
            }
        } else {
            Next(move + 1, cell);
        }
        GiveBack(cell);
    }

    void Next(int32_t move, int32_t from)
    {
        if (const int32_t given = GivenAt[size_t(move)]; given >= 0) {
            if (Grid[size_t(given)] == -1 && std::find(Table.begin(from), Table.end(from), given) != Table.end(from))
                Place(move, given);
            return;
        }
        // The squares left make one path from beside the knight. A square
        // with no free neighbour could only be that whole path; one with a
        // single way in (a free neighbour, or the knight beside it) can only
        // be its end, and a path has one end: two such squares and the line
        // is dead.
        if (move < Squares) {
            if (Stranded > 0)
                return;
            int32_t ends = Narrow;
            for (const int32_t* next = Table.begin(from); next != Table.end(from); ++next)
                if (Grid[size_t(*next)] == -1 && FreeNeighbours[size_t(*next)] == 1)
                    --ends;  // the knight is its second way in
            if (ends > 1)
                return;
        }
        // This move's candidates, in its own stretch of the buffer: no allocation a step.
        Candidate* const first = Candidates.data() + size_t(move) * size_t(MaxDegree);
        Candidate* last = first;
        for (const int32_t* next = Table.begin(from); next != Table.end(from); ++next) {
            const int32_t cell = *next;
            if (Grid[size_t(cell)] != -1 || IsGiven(cell) || (cell == P.EndCell && move < Squares)
                || !Reachable(move, cell))
                continue;
            *last++ = {cell, FreeNeighbours[size_t(cell)], Shuffled ? int32_t(Random() & 0xffff) : 0};
        }
        std::sort(first, last, [](const Candidate& a, const Candidate& b) {
            return a.Onward != b.Onward ? a.Onward < b.Onward : a.Tie < b.Tie;
        });
        for (const Candidate* c = first; c != last; ++c) {
            if (Done())
                return;
            Place(move, c->Cell);
        }
    }

    const Puzzle& P;
    const BoardRules::MoveTable Table;
    const int32_t Squares;
    const int64_t Limit, MaxPlacements;
    const volatile std::sig_atomic_t* Interrupt;
    std::mt19937_64 Random;
    const bool Shuffled;
    std::atomic<int64_t>* const Found;
    std::vector<int32_t> Grid, GivenAt, NextGiven, First;
    int32_t Start = -1;
    std::vector<std::vector<int32_t>> Distance;
    int32_t MaxDegree = 0;
    std::vector<Candidate> Candidates;
    std::vector<int32_t> FreeNeighbours;  // each free square's free neighbours
    int32_t Stranded = 0, Narrow = 0;     // free squares with no free neighbour, with one
    int64_t Solutions = 0, Placements = 0;
    bool Cut = false;
};

}  // namespace

Result Solve(const Puzzle& puzzle, int64_t limit, int64_t maxPlacements, const volatile std::sig_atomic_t* interrupt,
             uint64_t seed, std::atomic<int64_t>* found)
{
    if (!Fault(puzzle).empty() || puzzle.Shape.FreeSquares() == 0)
        return {};
    // A tour read backwards is a tour, and which way is quicker to search
    // can differ a thousandfold (long stretches without givens are cheap
    // near the end, where the board is nearly full, and dear at the start):
    // both ways are searched in turns, each turn twice the placements of
    // the last, until one ends. At worst four times the quicker way's work.
    if (puzzle.EndCell >= 0
        || std::all_of(puzzle.Givens.begin(), puzzle.Givens.end(), [](int32_t n) { return n <= 0; }))
        return Search(puzzle, limit, maxPlacements, interrupt, seed, found).Run();
    const int32_t squares = puzzle.Shape.FreeSquares();
    // Move n of a tour is move squares + 1 - n of the same tour read backwards.
    const auto readBackwards = [squares](std::vector<int32_t>& moves) {
        for (int32_t& n : moves)
            n = n > 0 ? squares + 1 - n : n;
    };
    Puzzle reversed = puzzle;
    readBackwards(reversed.Givens);
    int64_t spent = 0;
    Result best;
    for (int64_t turn = int64_t(1) << 16;; turn *= 2)
        for (const bool backwards : {false, true}) {
            const int64_t allowed = maxPlacements > 0 ? std::min(turn, maxPlacements - spent) : turn;
            Result result = Search(backwards ? reversed : puzzle, limit, allowed, interrupt, seed, found).Run();
            spent += result.Placements;
            if (backwards)
                readBackwards(result.Grid);
            if (result.Complete || result.Solutions >= best.Solutions)
                best = std::move(result);  // else a cut turn keeps the most found so far
            best.Placements = spent;
            if (best.Complete)
                return best;
            if ((interrupt && *interrupt) || (maxPlacements > 0 && spent >= maxPlacements))
                return best;
        }
}

std::string_view SymmetryName(Symmetry symmetry)
{
    switch (symmetry) {
    case Symmetry::Turn: return "turn";
    case Symmetry::Mirror: return "mirror";
    case Symmetry::None: break;
    }
    return "none";
}

bool SymmetryNamed(std::string_view name, Symmetry& symmetry)
{
    for (const Symmetry s : {Symmetry::None, Symmetry::Turn, Symmetry::Mirror})
        if (SymmetryName(s) == name) {
            symmetry = s;
            return true;
        }
    return false;
}

namespace {

// The square a cell's given pairs with in the pattern (itself on the axis or at the centre).
int32_t ImageOf(const BoardRules::Board& board, Symmetry symmetry, int32_t cell)
{
    const int32_t row = cell / board.Columns, column = cell % board.Columns;
    switch (symmetry) {
    case Symmetry::Turn: return (board.Rows - 1 - row) * board.Columns + (board.Columns - 1 - column);
    case Symmetry::Mirror: return row * board.Columns + (board.Columns - 1 - column);
    case Symmetry::None: break;
    }
    return cell;
}

}  // namespace

std::string ChoicesFault(const BoardRules::Board& board, const MakingChoices& choices)
{
    if (choices.Closed && BoardRules::WhyNoTour(board, true).What != BoardRules::NoTour::Kind::None)
        return "a closed puzzle needs a closed tour, and " + board.Describe() + " has none";
    for (int32_t cell = 0; cell < board.Cells(); ++cell)
        if (board.IsBlocked(cell) != board.IsBlocked(ImageOf(board, choices.Pattern, cell)))
            return "the givens cannot be symmetric by a " + std::string(SymmetryName(choices.Pattern)) + " on "
                + board.Describe() + ": its blocked squares are not";
    return {};
}

bool FromTour(const BoardRules::Board& board, uint64_t seed, const volatile std::sig_atomic_t* interrupt,
              Making& making, std::vector<std::vector<int32_t>>& order, const MakingChoices& choices)
{
    if (const std::string fault = ChoicesFault(board, choices); !fault.empty()) {
        making.Error = fault;
        return false;
    }
    Puzzle& p = making.Made;
    p.Shape = board;
    p.Givens.assign(size_t(board.Cells()), 0);
    p.Closed = choices.Closed;
    // A random tour first: the fewest-onward-moves order with random ties
    // finds one at once on boards of puzzle size; a few seeds if not. A
    // closed one the walk misses is the solver's, from a random first square
    // (any square of a closed tour can be its first).
    Result tour;
    for (uint64_t attempt = 0; attempt < 20 && tour.Solutions == 0; ++attempt)
        tour = Solve(p, 1, 2'000'000, interrupt, seed * 1000003 + attempt + 1);
    if (tour.Solutions == 0 && choices.Closed && !(interrupt && *interrupt)) {
        std::mt19937_64 random(seed);
        Puzzle first = p;
        std::vector<int32_t> free;
        for (int32_t cell = 0; cell < board.Cells(); ++cell)
            if (!board.IsBlocked(cell))
                free.push_back(cell);
        first.Givens[size_t(free[random() % free.size()])] = 1;
        tour = SolveBySat(first, 1, interrupt, true, false);  // unraced: one tour a seed, on any machine
    }
    if (interrupt && *interrupt) {
        making.Interrupted = true;
        return false;
    }
    if (tour.Solutions == 0) {
        making.Error = std::string("no ") + (choices.Closed ? "closed " : "") + "tour found on " + board.Describe()
            + " to make a puzzle from";
        return false;
    }
    for (int32_t cell = 0; cell < board.Cells(); ++cell)
        p.Givens[size_t(cell)] = std::max(0, tour.Grid[size_t(cell)]);
    making.Solution = p.Givens;
    const int32_t last = board.FreeSquares();
    std::vector<int32_t> cells;
    for (int32_t cell = 0; cell < board.Cells(); ++cell)
        if (p.Givens[size_t(cell)] > 0)
            cells.push_back(cell);
    std::mt19937_64 random(seed);
    std::shuffle(cells.begin(), cells.end(), random);
    std::vector<uint8_t> grouped(size_t(board.Cells()), 0);
    order.clear();
    const auto isEnd = [&](int32_t cell) { return p.Givens[size_t(cell)] == 1 || p.Givens[size_t(cell)] == last; };
    for (const int32_t cell : cells) {
        if (grouped[size_t(cell)])
            continue;
        std::vector<int32_t> group{cell};
        const int32_t image = ImageOf(board, choices.Pattern, cell);
        if (image != cell)
            group.push_back(image);
        for (const int32_t member : group)
            grouped[size_t(member)] = 1;
        if (choices.WithEnds && std::any_of(group.begin(), group.end(), isEnd))
            continue;  // stays given
        order.push_back(std::move(group));
    }
    return true;
}

namespace {

// Another solution found nearby, before the satisfiability solver is
// asked: one that differs from the tour only between two givens still
// standing, the stretch of the tour around the squares taken walked again
// through the same squares from the same first to the same last. Many
// givens found needed are needed so (on 10 by 10, a third to three
// quarters of them; the solver spent most of a making's time finding such
// solutions); a stretch that has no other walk says nothing, and the
// solver decides.
class StretchWalk {
public:
    StretchWalk(const BoardRules::Board& board, const std::vector<int32_t>& tour, bool closed)
        : Table(board.Table()), Squares(board.FreeSquares()), Closed(closed), CellOf(size_t(Squares) + 1, -1),
          InStretch(size_t(board.Cells()), 0), Used(size_t(board.Cells()), 0)
    {
        for (int32_t cell = 0; cell < board.Cells(); ++cell)
            if (tour[size_t(cell)] > 0)
                CellOf[size_t(tour[size_t(cell)])] = cell;
    }

    // With `givens` standing (the taken ones already 0), widened by `widen`
    // givens each way beyond the nearest.
    bool FindsAnother(const std::vector<int32_t>& givens, const std::vector<std::pair<int32_t, int32_t>>& taken,
                      int widen)
    {
        int32_t low = Squares, high = 1;
        for (const auto& [cell, move] : taken) {
            low = std::min(low, move);
            high = std::max(high, move);
        }
        const auto given = [&](int32_t move) { return givens[size_t(CellOf[size_t(move)])] > 0; };
        for (int w = 0; w <= widen; ++w) {
            do
                --low;
            while (low >= 1 && !given(low));
            do
                ++high;
            while (high <= Squares && !given(high));
        }
        First = std::max(low, 1);
        Last = std::min(high, Squares);
        FreeFirst = low < 1;
        FreeLast = high > Squares;
        if (Last - First + 1 > MaxStretch || (Closed && (FreeFirst || FreeLast)))
            return false;
        Givens = &givens;
        for (int32_t move = First; move <= Last; ++move)
            InStretch[size_t(CellOf[size_t(move)])] = 1;
        Budget = NodeBudget;
        bool found = false;
        for (int32_t move = First; move <= Last && !found; ++move) {
            const int32_t start = CellOf[size_t(move)];
            if (FreeFirst || move == First)
                found = Walk(First, start, start != CellOf[size_t(First)]);
            if (!FreeFirst)
                break;
        }
        for (int32_t move = First; move <= Last; ++move)
            InStretch[size_t(CellOf[size_t(move)])] = 0;
        return found;
    }

    // The stretch tried first between the nearest givens, then widened by up to this many each way.
    static constexpr int Widest = 3;

private:
    static constexpr int32_t MaxStretch = 70;
    static constexpr int64_t NodeBudget = 500'000;

    // Move `move` on `cell`; `differs`: the walk so far is not the tour's.
    bool Walk(int32_t move, int32_t cell, bool differs)
    {
        if (--Budget < 0)
            return false;
        const int32_t tourCell = CellOf[size_t(move)];
        if ((*Givens)[size_t(tourCell)] > 0 && cell != tourCell)
            return false;  // a given standing in the stretch keeps its square
        if (move == Last)
            return differs && (FreeLast || cell == tourCell);
        Used[size_t(cell)] = 1;
        bool found = false;
        for (const int32_t* next = Table.begin(cell); next != Table.end(cell) && !found; ++next)
            if (InStretch[size_t(*next)] && !Used[size_t(*next)])
                found = Walk(move + 1, *next, differs || *next != CellOf[size_t(move + 1)]);
        Used[size_t(cell)] = 0;
        return found;
    }

    const BoardRules::MoveTable Table;
    const int32_t Squares;
    const bool Closed;
    std::vector<int32_t> CellOf;  // the tour's square of each move
    std::vector<uint8_t> InStretch, Used;
    const std::vector<int32_t>* Givens = nullptr;
    int32_t First = 1, Last = 1;
    bool FreeFirst = false, FreeLast = false;  // the stretch begins (ends) the tour, anywhere in it
    int64_t Budget = 0;
};

}  // namespace

Making MakePuzzle(const BoardRules::Board& board, uint64_t seed, const volatile std::sig_atomic_t* interrupt,
                  const MakingProgress& progress, const MakingChoices& choices)
{
    Making making;
    std::vector<std::vector<int32_t>> order;
    if (!FromTour(board, seed, interrupt, making, order, choices))
        return making;
    Puzzle& p = making.Made;
    // Givens away in a random order, each group for good when the solution
    // stays the only one. Removing more can only add solutions, so a group
    // kept once is needed at the end too: the puzzle has none to spare.
    UniquenessChecker checker(board, making.Solution, UniquenessChecker::Way::Maker, choices.Closed);
    StretchWalk nearby(board, making.Solution, choices.Closed);
    int32_t tried = 0;
    std::vector<std::pair<int32_t, int32_t>> taken;
    for (const std::vector<int32_t>& group : order) {
        if (progress)
            progress(tried, int32_t(order.size()));
        ++tried;
        taken.clear();
        for (const int32_t cell : group) {
            taken.push_back({cell, p.Givens[size_t(cell)]});
            p.Givens[size_t(cell)] = 0;
        }
        bool near = false;
        for (int widen = 0; widen <= StretchWalk::Widest && !near; ++widen)
            near = nearby.FindsAnother(p.Givens, taken, widen);
        // (The forced steps, asked first for a unique answer, made the slowest makings slower: the
        // solver learns the board from the early, easy checks.)
        const UniquenessChecker::Answer answer =
            near ? UniquenessChecker::Answer::Another : checker.Ask(p.Givens, taken, interrupt);
        if (answer == UniquenessChecker::Answer::Interrupted) {
            making.Interrupted = true;
            return making;
        }
        if (answer == UniquenessChecker::Answer::Unique)
            continue;
        for (const auto& [cell, move] : taken) {
            p.Givens[size_t(cell)] = move;
            checker.Keep(cell, move);
        }
    }
    making.Error = CheckedAgain(making, interrupt);
    if (interrupt && *interrupt)
        making.Interrupted = true;
    return making;
}

std::string CheckedAgain(const Making& making, const volatile std::sig_atomic_t* interrupt)
{
    // The walk, where it ends soon (it does on most boards of puzzle size,
    // and on the many givens of easy and medium ones); a fresh solver else,
    // told nothing the making learnt and asked in full for any solution
    // but the tour. A longer walk cost a quarter of a 10 by 10 making's
    // time (20 million placements: 4.74 s at the median of twelve seeds,
    // against 3.52 s with two million) where the solver answers sooner.
    constexpr int64_t WalkPlacements = 2'000'000;
    const Puzzle& p = making.Made;
    Result again = Solve(p, 2, WalkPlacements, interrupt);
    const char* how = "the move-by-move search";
    if (!again.Complete && !(interrupt && *interrupt)) {
        again = SolveBySat(p, 2, interrupt);
        how = "a fresh satisfiability solver";
    }
    if (interrupt && *interrupt)
        return {};
    bool same = again.Solutions == 1 && again.Complete;
    for (size_t cell = 0; same && cell < again.Grid.size(); ++cell)
        same = std::max(0, again.Grid[cell]) == making.Solution[cell];
    if (same)
        return {};
    return "the puzzle made failed its second check: " + std::string(how) + " found "
        + (again.Solutions > 1        ? "another solution"
               : again.Solutions == 1 ? "a solution other than the tour"
                                      : "no solution")
        + " (a fault of this program: please report it with the board and the seed)";
}

}  // namespace PuzzleSolver
