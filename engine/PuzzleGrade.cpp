// The steps of a person solving a number-path puzzle, and puzzles made to a grade.
#include "PuzzleGrade.h"

#include <algorithm>

namespace PuzzleGrade {

namespace {

}  // namespace

// Every square's distance from every other, found once a board: a making
// asks the steps again at every given it tries, on the same board.
struct BoardDistances {
    explicit BoardDistances(const BoardRules::Board& shape) : Table(shape.Table()), Cells(shape.Cells())
    {
        All.reserve(size_t(Cells) * size_t(Cells));
        for (int32_t from = 0; from < Cells; ++from) {
            const std::vector<int32_t> d = BoardRules::DistancesFrom(Table, Cells, from);
            All.insert(All.end(), d.begin(), d.end());
        }
    }
    int32_t Between(int32_t from, int32_t to) const { return All[size_t(from) * size_t(Cells) + size_t(to)]; }

    const BoardRules::MoveTable Table;
    const int32_t Cells;
    std::vector<int32_t> All;
};

namespace {

struct Solver {
    const BoardRules::Board& Shape;
    const BoardDistances& Far;
    bool Alternates;  // every move changes colour: reaching takes moves of the distance's parity
    int32_t Squares;
    std::vector<int32_t>& Numbers;
    std::vector<int32_t> CellOf;  // each move's cell, -1 missing
    int32_t LongestLeap = 1;      // the most rows or columns one move spans

    Solver(const BoardRules::Board& shape, const BoardDistances& far, std::vector<int32_t>& numbers)
        : Shape(shape), Far(far), Alternates(shape.Mover.ChangesColour()), Squares(shape.FreeSquares()),
          Numbers(numbers), CellOf(size_t(Squares) + 2, -1)
    {
        for (const BoardRules::Leap& leap : shape.Mover.Leaps)
            LongestLeap = std::max({LongestLeap, leap.A, leap.B});
        for (int32_t cell = 0; cell < shape.Cells(); ++cell)
            if (numbers[size_t(cell)] > 0)
                Place(numbers[size_t(cell)], cell);
    }

    void Place(int32_t move, int32_t cell)
    {
        Numbers[size_t(cell)] = move;
        CellOf[size_t(move)] = cell;
    }

    bool Reaches(int32_t placed, int32_t cell, int32_t moves) const
    {
        const int32_t d = Far.Between(CellOf[size_t(placed)], cell);
        return d >= 0 && d <= moves && (!Alternates || (moves - d) % 2 == 0);
    }

    bool Open(int32_t cell) const { return !Shape.IsBlocked(cell) && Numbers[size_t(cell)] <= 0; }

    // The squares move k may still stand on: beside a placed neighbouring
    // move, only that move's few neighbours need looking at.
    std::vector<int32_t> Possible(int32_t k) const
    {
        int32_t before = k - 1, after = k + 1;
        while (before >= 1 && CellOf[size_t(before)] < 0)
            --before;
        while (after <= Squares && CellOf[size_t(after)] < 0)
            ++after;
        const auto fits = [&](int32_t cell) {
            return Open(cell) && (before < 1 || Reaches(before, cell, k - before))
                && (after > Squares || Reaches(after, cell, after - k));
        };
        std::vector<int32_t> squares;
        const int32_t beside = before == k - 1   ? CellOf[size_t(before)]
            : after == k + 1 && after <= Squares ? CellOf[size_t(after)]
                                                 : -1;
        if (beside >= 0) {
            for (const int32_t* next = Far.Table.begin(beside); next != Far.Table.end(beside); ++next)
                if (fits(*next))
                    squares.push_back(*next);
            return squares;
        }
        // Else within the nearest placed moves' reach: on a board without a wrap, a box
        // around each of as many rows and columns as their moves' longest leaps span.
        int32_t top = 0, bottom = Shape.Rows - 1, left = 0, right = Shape.Columns - 1;
        if (Shape.Edges == BoardRules::Wrap::None)
            for (const auto& [placed, moves] : {std::pair{before, k - before}, std::pair{after, after - k}}) {
                if (placed < 1 || placed > Squares)
                    continue;
                const int32_t row = CellOf[size_t(placed)] / Shape.Columns,
                              column = CellOf[size_t(placed)] % Shape.Columns;
                const int32_t reach =
                    int32_t(std::min<int64_t>(int64_t(moves) * LongestLeap, Shape.Rows + Shape.Columns));
                top = std::max(top, row - reach);
                bottom = std::min(bottom, row + reach);
                left = std::max(left, column - reach);
                right = std::min(right, column + reach);
            }
        for (int32_t row = top; row <= bottom; ++row)
            for (int32_t column = left; column <= right; ++column)
                if (fits(row * Shape.Columns + column))
                    squares.push_back(row * Shape.Columns + column);
        return squares;
    }

    bool Solve(Grade steps)
    {
        for (bool placed = true; placed;) {
            placed = false;
            // A missing move beside a placed one with one square left.
            for (int32_t k = 1; k <= Squares; ++k) {
                if (CellOf[size_t(k)] >= 0)
                    continue;
                if ((k == 1 || CellOf[size_t(k - 1)] < 0) && (k == Squares || CellOf[size_t(k + 1)] < 0))
                    continue;
                const std::vector<int32_t> squares = Possible(k);
                if (squares.size() == 1) {
                    Place(k, squares.front());
                    placed = true;
                }
            }
            if (placed || steps == Grade::Easy)
                continue;
            // A free square that only one missing move can still fill.
            std::vector<int32_t> only(size_t(Shape.Cells()), 0);  // 0 none yet, -1 more than one
            for (int32_t k = 1; k <= Squares; ++k) {
                if (CellOf[size_t(k)] >= 0)
                    continue;
                for (const int32_t cell : Possible(k))
                    only[size_t(cell)] = only[size_t(cell)] == 0 ? k : -1;
            }
            // Every such square at once: each placement stays true whatever else is placed, and one
            // a round took a 40 by 40 making minutes.
            for (int32_t cell = 0; cell < Shape.Cells(); ++cell)
                if (only[size_t(cell)] > 0 && CellOf[size_t(only[size_t(cell)])] < 0) {
                    Place(only[size_t(cell)], cell);
                    placed = true;
                }
        }
        for (int32_t k = 1; k <= Squares; ++k)
            if (CellOf[size_t(k)] < 0)
                return false;
        return true;
    }
};

}  // namespace

std::string_view GradeName(Grade grade)
{
    switch (grade) {
    case Grade::Easy: return "easy";
    case Grade::Medium: return "medium";
    case Grade::Hard: return "hard";
    }
    return {};
}

bool GradeNamed(std::string_view name, Grade& grade)
{
    for (const Grade g : {Grade::Easy, Grade::Medium, Grade::Hard})
        if (GradeName(g) == name) {
            grade = g;
            return true;
        }
    return false;
}

StepSolver::StepSolver(const BoardRules::Board& board) : Far(std::make_unique<BoardDistances>(board)) {}

StepSolver::~StepSolver() = default;

bool StepSolver::Solve(const PuzzleSolver::Puzzle& puzzle, Grade steps, std::vector<int32_t>& numbers) const
{
    numbers = puzzle.Givens;
    numbers.resize(size_t(puzzle.Shape.Cells()), 0);
    return Solver(puzzle.Shape, *Far, numbers).Solve(steps);
}

bool SolveBySteps(const PuzzleSolver::Puzzle& puzzle, Grade steps, std::vector<int32_t>& numbers)
{
    return StepSolver(puzzle.Shape).Solve(puzzle, steps, numbers);
}

Grade GradeOf(const PuzzleSolver::Puzzle& puzzle)
{
    std::vector<int32_t> numbers;
    if (SolveBySteps(puzzle, Grade::Easy, numbers))
        return Grade::Easy;
    return SolveBySteps(puzzle, Grade::Medium, numbers) ? Grade::Medium : Grade::Hard;
}

PuzzleSolver::Making MakeGraded(const BoardRules::Board& board, uint64_t seed, Grade grade,
                                const volatile std::sig_atomic_t* interrupt,
                                const PuzzleSolver::MakingProgress& progress,
                                const PuzzleSolver::MakingChoices& choices)
{
    constexpr int Tries = 12;  // tours tried for a puzzle of the grade
    PuzzleSolver::Making making;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const uint64_t tourSeed = seed * 7919 + uint64_t(attempt);
        if (grade == Grade::Hard) {
            // Unique and minimal by the search; hard when the steps do not solve it.
            making = PuzzleSolver::MakePuzzle(board, tourSeed, interrupt, progress, choices);
            if (!making.Error.empty() || making.Interrupted || GradeOf(making.Made) == Grade::Hard)
                return making;
            continue;
        }
        // A random tour, then givens taken away while the grade's steps still solve it.
        std::vector<std::vector<int32_t>> order;
        if (!PuzzleSolver::FromTour(board, tourSeed, interrupt, making, order, choices))
            return making;
        PuzzleSolver::Puzzle& p = making.Made;
        std::vector<int32_t> numbers;
        const StepSolver steps(board);
        int32_t tried = 0;
        std::vector<int32_t> given;
        for (const std::vector<int32_t>& group : order) {
            if (progress)
                progress(tried++, int32_t(order.size()));
            if (interrupt && *interrupt) {
                making.Interrupted = true;
                return making;
            }
            given.clear();
            for (const int32_t cell : group) {
                given.push_back(p.Givens[size_t(cell)]);
                p.Givens[size_t(cell)] = 0;
            }
            if (!steps.Solve(p, grade, numbers))
                for (size_t i = 0; i < group.size(); ++i)
                    p.Givens[size_t(group[i])] = given[i];
        }
        // A medium puzzle needs its own step: one the easy steps solve is tried again.
        if (grade == Grade::Easy || GradeOf(p) == Grade::Medium) {
            making.Error = PuzzleSolver::CheckedAgain(making, interrupt);
            if (interrupt && *interrupt)
                making.Interrupted = true;
            return making;
        }
    }
    making.Error = std::string("no ") + std::string(GradeName(grade)) + " puzzle found on " + board.Describe() + " in "
        + std::to_string(Tries) + " tours";
    return making;
}

}  // namespace PuzzleGrade
