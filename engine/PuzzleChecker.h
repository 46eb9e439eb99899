// A puzzle's questions put to a satisfiability solver: its solutions
// (SolveBySat), and whether a puzzle made from a known tour has another. The board
// becomes a satisfiability problem (a variable for each square and move:
// each square one move, each move one square, each move one leap from the
// next), solved by CaDiCaL, and the one solver serves every check of a
// making: what it learns about the board while proving one check carries
// over to the next, the givens come as assumptions, and a given found
// needed is added for good. The puzzle had one solution, the tour, so a
// solution without a given is another one exactly when the given's square
// holds some other move: that alone is asked. A check that takes more than
// a moment is raced by two fresh solvers on threads of their own, the whole
// board's and one near the givens taken (the first answer stands; all
// answer the same); SolveBySat's questions by fresh solvers of three kinds.
// Plain C++, no Qt.
#pragma once

#include "BoardRules.h"
#include "PuzzleSolver.h"

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace CaDiCaL {
class Solver;
}

namespace PuzzleSolver {

// A puzzle's solutions found by the same solver, one fresh solver a
// question: the first solution, and others up to `limit` (0: every one),
// each found then ruled out. Its givens, end square and closedness are
// clauses of their own, and with `facts` what the givens say at once of
// the other moves (their distances, the colours). Placements stay 0: it
// places nothing. A question that goes on past a moment is raced by two
// fresh solvers of the other kinds on threads of their own, the first
// complete answer standing: on a puzzle of several solutions the first
// solution is any of them, whoever answered. `raced` false: the default
// solver alone, the same answer on every run.
Result SolveBySat(const Puzzle& puzzle, int64_t limit, const volatile std::sig_atomic_t* interrupt = nullptr,
                  bool facts = true, bool raced = true);

// The kinds of fresh solver: CaDiCaL as it comes, set for proving that
// there is no solution (its "unsat" configuration), and as it comes on
// another random seed. Their times on one puzzle differ by up to five
// times, and not in one order from puzzle to puzzle.
enum class FreshSolver { AsItComes, ForProofs, Reseeded };
// SolveBySat by one solver of the kind named, never raced.
Result SolveBySatAs(FreshSolver kind, const Puzzle& puzzle, int64_t limit,
                    const volatile std::sig_atomic_t* interrupt = nullptr, bool facts = true);

// How long a question goes on alone before it is raced (20 ms; 0: every
// question raced at once; below 0: none), for every question after, the
// maker's checks and SolveBySat's alike: the tests race every one to find
// the rivals' faults.
void RaceAfter(int milliseconds);

class UniquenessChecker {
public:
    // The maker's way: the givens' facts said once, givens found needed kept
    // for good, a check the one literal of the given taken. The plain way,
    // kept to measure the maker against (make bench): each check asks for a
    // solution other than the tour over every square, kept givens stay
    // assumptions. `tour`: each cell's move; `closed`: closed tours only.
    enum class Way { Maker, Plain };
    UniquenessChecker(const BoardRules::Board& board, std::vector<int32_t> tour, Way way = Way::Maker,
                      bool closed = false);
    ~UniquenessChecker();
    UniquenessChecker(const UniquenessChecker&) = delete;
    UniquenessChecker& operator=(const UniquenessChecker&) = delete;

    enum class Answer { Unique, Another, Interrupted };
    // With `givens` (each cell's given move, 0 where none; all of them the
    // tour's), whether some solution puts another move than the tour's on
    // a square of `taken` (cell, move), the givens just taken away.
    Answer Ask(const std::vector<int32_t>& givens, const std::vector<std::pair<int32_t, int32_t>>& taken,
               const volatile std::sig_atomic_t* interrupt);
    // A given that stays in the puzzle: from now on a fact, not an assumption.
    void Keep(int32_t cell, int32_t move);

private:
    // Fresh solvers on threads of their own, racing the one solver on a
    // check that takes more than a moment; Over stops them all.
    class Race {
    public:
        Race(const UniquenessChecker& checker, const std::vector<int32_t>& givens,
             const std::vector<std::pair<int32_t, int32_t>>& taken, const volatile std::sig_atomic_t* interrupt);
        ~Race();
        Race(const Race&) = delete;
        Race& operator=(const Race&) = delete;
        // Stops the rivals and waits for them: the first answer, Interrupted where none had one.
        Answer Finish();
        std::atomic<bool> Over{false};

    private:
        // Waits the moment a check is given alone: false when it was answered in it.
        bool AfterAMoment();
        std::mutex Waiting;
        std::condition_variable Started;
        std::atomic<int> Answered{int(Answer::Interrupted)};
        std::vector<std::thread> Rivals;
    };

    int Variable(int32_t cell, int32_t move) const;
    void Build();

    const BoardRules::Board Shape;
    std::vector<int32_t> Index;  // each cell's place among the free squares, -1 blocked
    int32_t Squares;
    const std::vector<int32_t> Tour;
    const bool Plain, Closed;
    std::vector<std::pair<int32_t, int32_t>> Kept;  // (cell, move) of the givens kept so far
    std::unique_ptr<CaDiCaL::Solver> Solver;        // made at the first check the steps leave open
};

}  // namespace PuzzleSolver
