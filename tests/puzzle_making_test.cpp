// What a setter asks of a puzzle beyond one solution: givens in a symmetric
// pattern, the ends given, a closed tour; each puzzle made checked against
// the move-by-move search (its own kind of tour, one solution, no group of
// givens to spare), and the closed puzzle kept as such in files and codes.
#include "BoardFile.h"
#include "PuzzleChecker.h"
#include "PuzzleCode.h"
#include "PuzzleGrade.h"
#include "PuzzleSolver.h"
#include "SolverOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

int32_t ImageOf(const BoardRules::Board& b, PuzzleSolver::Symmetry s, int32_t cell)
{
    const int32_t row = cell / b.Columns, column = cell % b.Columns;
    if (s == PuzzleSolver::Symmetry::Turn)
        return (b.Rows - 1 - row) * b.Columns + b.Columns - 1 - column;
    return s == PuzzleSolver::Symmetry::Mirror ? row * b.Columns + b.Columns - 1 - column : cell;
}

TEST(PuzzleMaking, SymmetricWithEndsAndClosedPuzzlesAreOfTheirKind)
{
    using PuzzleSolver::Symmetry;
    const struct {
        const char* Name;
        BoardRules::Board Shape;
        PuzzleSolver::MakingChoices Choices;
        bool Graded = false;
    } cases[] = {
        {"turn 6x6", BoardRules::Board(6, 6), {Symmetry::Turn}},
        {"mirror 5x6", BoardRules::Board(5, 6), {Symmetry::Mirror}},
        {"with ends 6x6", BoardRules::Board(6, 6), {Symmetry::None, true}},
        {"closed 6x6", BoardRules::Board(6, 6), {Symmetry::None, false, true}},
        {"closed, turn and ends 6x6", BoardRules::Board(6, 6), {Symmetry::Turn, true, true}},
        {"easy, mirror 6x6", BoardRules::Board(6, 6), {Symmetry::Mirror}, true},
    };
    for (const auto& c : cases)
        for (const uint64_t seed : {1, 2}) {
            const std::string name = std::string(c.Name) + ", seed " + std::to_string(seed);
            const PuzzleSolver::Making made = c.Graded
                ? PuzzleGrade::MakeGraded(c.Shape, seed, PuzzleGrade::Grade::Easy, nullptr, {}, c.Choices)
                : PuzzleSolver::MakePuzzle(c.Shape, seed, nullptr, {}, c.Choices);
            ASSERT_EQ(made.Error, "") << name;
            const PuzzleSolver::Puzzle& p = made.Made;
            EXPECT_EQ(p.Closed, c.Choices.Closed) << name;
            const PuzzleSolver::Result walk = PuzzleSolver::Solve(p, 0);
            ASSERT_TRUE(walk.Complete) << name;
            EXPECT_EQ(walk.Solutions, 1) << name;
            const int32_t last = c.Shape.FreeSquares();
            int32_t first = -1, final = -1;
            for (int32_t cell = 0; cell < c.Shape.Cells(); ++cell) {
                const int32_t given = p.Givens[size_t(cell)];
                EXPECT_EQ(given > 0, p.Givens[size_t(ImageOf(c.Shape, c.Choices.Pattern, cell))] > 0)
                    << name << ": cell " << cell << " and its image";
                EXPECT_TRUE(given == 0 || given == made.Solution[size_t(cell)]) << name;
                if (made.Solution[size_t(cell)] == 1)
                    first = cell;
                if (made.Solution[size_t(cell)] == last)
                    final = cell;
            }
            if (c.Choices.WithEnds) {
                EXPECT_EQ(p.Givens[size_t(first)], 1) << name;
                EXPECT_EQ(p.Givens[size_t(final)], last) << name;
            }
            if (c.Choices.Closed) {
                EXPECT_TRUE(c.Shape.IsMove(final, first)) << name << ": the tour is closed";
            }
            if (c.Graded)
                continue;  // the grade keeps what its steps need, not only what uniqueness needs
            // No group of givens to spare: without any one, the walk finds another solution.
            for (int32_t cell = 0; cell < c.Shape.Cells(); ++cell) {
                const int32_t image = ImageOf(c.Shape, c.Choices.Pattern, cell);
                if (p.Givens[size_t(cell)] == 0 || image < cell
                    || (c.Choices.WithEnds && (cell == first || cell == final || image == first || image == final)))
                    continue;
                PuzzleSolver::Puzzle fewer = p;
                fewer.Givens[size_t(cell)] = fewer.Givens[size_t(image)] = 0;
                EXPECT_EQ(PuzzleSolver::Solve(fewer, 2).Solutions, 2) << name << ": cell " << cell << " to spare";
            }
        }
}

// A check that takes long is raced by fresh solvers, the first answer
// kept. Raced from its first moment, every check of a making, the same
// puzzles come as from the one solver alone: a rival that answered wrong
// would keep a given to spare or drop a needed one.
TEST(PuzzleMaking, RacedChecksMakeThePuzzleTheOneSolverMakes)
{
    using PuzzleSolver::Symmetry;
    const struct {
        BoardRules::Board Shape;
        PuzzleSolver::MakingChoices Choices;
        uint64_t Seed;
    } cases[] = {
        {BoardRules::Board(8, 8), {}, 1},
        {BoardRules::Board(8, 8), {}, 2},
        {BoardRules::Board(7, 8), {}, 3},
        {BoardRules::Board(6, 6), {Symmetry::None, false, true}, 1},
        {BoardRules::Board(5, 6), {Symmetry::Mirror, true}, 2},
    };
    for (const auto& c : cases) {
        const std::string name = c.Shape.Describe() + ", seed " + std::to_string(c.Seed);
        PuzzleSolver::RaceAfter(-1);
        const PuzzleSolver::Making alone = PuzzleSolver::MakePuzzle(c.Shape, c.Seed, nullptr, {}, c.Choices);
        PuzzleSolver::RaceAfter(0);
        const PuzzleSolver::Making raced = PuzzleSolver::MakePuzzle(c.Shape, c.Seed, nullptr, {}, c.Choices);
        PuzzleSolver::RaceAfter(20);
        ASSERT_EQ(alone.Error, "") << name;
        ASSERT_EQ(raced.Error, "") << name;
        EXPECT_EQ(raced.Made.Givens, alone.Made.Givens) << name;
    }
}

TEST(PuzzleMaking, WhatCannotBeMadeIsSaidAndAClosedPuzzleStaysClosed)
{
    // Choices the board cannot meet, told before any search.
    BoardRules::Board holed(6, 6);
    holed.Block(0);
    const struct {
        BoardRules::Board Shape;
        PuzzleSolver::MakingChoices Choices;
        std::string Error;
    } refused[] = {
        {BoardRules::Board(5, 5),
         {PuzzleSolver::Symmetry::None, false, true},
         "a closed puzzle needs a closed tour, and 5 by 5 has none"},
        {holed,
         {PuzzleSolver::Symmetry::Mirror},
         "the givens cannot be symmetric by a mirror on 6 by 6, 1 square blocked: its blocked squares are not"},
    };
    for (const auto& r : refused)
        EXPECT_EQ(PuzzleSolver::MakePuzzle(r.Shape, 1, nullptr, {}, r.Choices).Error, r.Error);

    // The solver prints a closed puzzle with its `tour: closed` line; read back
    // (from its file or its code) it is solved and counted as closed.
    const Outcome made = RunSolver({"--make-puzzle", "--rows", "6", "--columns", "6", "--closed", "--with-ends",
                                    "--symmetry", "turn", "--seed", "4"});
    ASSERT_EQ(made.Code, 0) << made.Err;
    EXPECT_NE(made.Out.find("tour: closed\n"), std::string::npos) << made.Out;
    const BoardFile::Reading read = BoardFile::Read(made.Out);
    ASSERT_EQ(read.Error, "");
    EXPECT_TRUE(read.File.Closed);
    BoardFile::Contents decoded;
    std::string error;
    ASSERT_TRUE(PuzzleCode::Decode(PuzzleCode::Encode(read.File), decoded, error)) << error;
    EXPECT_TRUE(decoded.Closed);
    EXPECT_EQ(decoded.Numbers, read.File.Numbers);
    const Outcome counted = RunSolver({"--code", PuzzleCode::Encode(read.File), "--count"});
    EXPECT_EQ(counted.Code, 0) << counted.Err;
    EXPECT_NE(counted.Out.find("Tours: 1\n"), std::string::npos) << counted.Out;

    // A puzzle larger than the tour counters take is counted all the same: by the solver, at once.
    const Outcome large =
        RunSolver({"--make-puzzle", "--rows", "16", "--columns", "20", "--difficulty", "easy", "--format", "code"});
    ASSERT_EQ(large.Code, 0) << large.Err;
    const Outcome largeCount = RunSolver({"--code", large.Out.substr(0, large.Out.find('\n')), "--count"});
    EXPECT_EQ(largeCount.Code, 0) << largeCount.Err;
    EXPECT_EQ(largeCount.Out.substr(0, 9), "Tours: 1\n") << largeCount.Out;

    const struct {
        std::vector<std::string_view> Arguments;
        std::string Error;
    } wrong[] = {
        {{"--make-puzzle", "--symmetry", "diagonal"},
         "knights-solve: --symmetry must be none, turn or mirror, not 'diagonal'\n"},
        {{"--symmetry", "turn"}, "knights-solve: --symmetry goes with --make-puzzle\n"},
        {{"--with-ends"}, "knights-solve: --with-ends goes with --make-puzzle\n"},
    };
    for (const auto& w : wrong) {
        const Outcome run = RunSolver(w.Arguments);
        EXPECT_EQ(run.Code, 2);
        EXPECT_EQ(run.Err, w.Error);
    }
    EXPECT_NE(
        BoardFile::Read("tour: closed\nend: 1,1\n. . .\n. . .\n").Error.find("a closed tour ends next to its start"),
        std::string::npos);
}

}  // namespace
