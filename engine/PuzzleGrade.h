// How hard a number-path puzzle is, by the reasoning a person needs: easy
// puzzles are solved by forced steps alone (repeatedly, a missing move
// beside a placed one whose possible squares come down to one), medium ones
// need also the square that only one missing move can still fill, hard ones
// are solved by neither. A move's possible squares: free, and within reach
// of the nearest placed moves before and after it in the right number of
// moves (a piece that changes colour at every move reaches a square only in
// a number of moves of the distance's parity). Steps only place what must
// stand, so a puzzle the steps solve has exactly one solution: easy and
// medium puzzles are made without a search. Plain C++, no Qt.
#pragma once

#include "PuzzleSolver.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace PuzzleGrade {

enum class Grade { Easy, Medium, Hard };
std::string_view GradeName(Grade grade);
bool GradeNamed(std::string_view name, Grade& grade);

// Places what the grade's steps decide into `numbers` (each cell's move, 0
// where none stands); true when every free square has its move.
bool SolveBySteps(const PuzzleSolver::Puzzle& puzzle, Grade steps, std::vector<int32_t>& numbers);

// The same steps on one board asked again and again (a making's every
// check): the board's distances found once.
struct BoardDistances;
class StepSolver {
public:
    explicit StepSolver(const BoardRules::Board& board);
    ~StepSolver();
    StepSolver(const StepSolver&) = delete;
    StepSolver& operator=(const StepSolver&) = delete;
    bool Solve(const PuzzleSolver::Puzzle& puzzle, Grade steps, std::vector<int32_t>& numbers) const;

private:
    std::unique_ptr<BoardDistances> Far;
};

// Easy or Medium when those steps solve it; Hard otherwise (whether it has
// one solution or many is the search's to say).
Grade GradeOf(const PuzzleSolver::Puzzle& puzzle);

// A puzzle of the grade on the board from a random tour (seeded), with
// exactly one solution and none of the givens the grade's steps need to
// spare (a group at a time, as the choices ask); a hard one is looked for
// among a few tours. Error says when none was found.
PuzzleSolver::Making MakeGraded(const BoardRules::Board& board, uint64_t seed, Grade grade,
                                const volatile std::sig_atomic_t* interrupt = nullptr,
                                const PuzzleSolver::MakingProgress& progress = {},
                                const PuzzleSolver::MakingChoices& choices = {});

}  // namespace PuzzleGrade
