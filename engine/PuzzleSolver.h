// Knight's-tour puzzles: a board with some move numbers given, to be
// completed into a tour that keeps every one of them. A search that places
// move after move, taking a given number's square when its move comes and
// no given square before, and gives a line up as soon as the next given
// number cannot be reached in the moves left before it (the piece's
// distance on the board, found once per given) or the squares left cannot
// make one path (a square with no free neighbour, or two that could only
// be its end: kept as counts while moves are placed). It solves, counts the
// solutions (up to a limit) and makes puzzles with exactly one solution and
// no given to spare (their checks a satisfiability solver's). Plain C++, no Qt.
#pragma once

#include "BoardRules.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace PuzzleSolver {

struct Puzzle {
    BoardRules::Board Shape;
    std::vector<int32_t> Givens;  // each cell's given move, 0 where none
    int32_t EndCell = -1;         // where the tour must end; -1: anywhere
    bool Closed = false;          // the last square a move from the first
};

struct Result {
    int64_t Solutions = 0;      // found, up to the limit
    std::vector<int32_t> Grid;  // the first solution: each cell's move, -2 blocked; empty: none
    int64_t Placements = 0;
    bool Complete = true;  // false: the placement bound or the interrupt ended the search first
};

// Why the givens cannot be a puzzle of this board (a number twice, past the
// last, on a blocked square), or empty.
std::string Fault(const Puzzle& puzzle);

// Searches for up to `limit` solutions (0: all of them), at most
// `maxPlacements` placements (0: no bound). From the square of move 1 when
// it is given, else from every free square. `seed` 0 tries moves by the
// fewest onward moves, any other seed breaks ties at random (for making).
// `found`, where given, is kept at the most solutions found so far, for a
// progress window to show while the count goes on.
Result Solve(const Puzzle& puzzle, int64_t limit, int64_t maxPlacements = 0,
             const volatile std::sig_atomic_t* interrupt = nullptr, uint64_t seed = 0,
             std::atomic<int64_t>* found = nullptr);

// What a setter asks of the givens besides one solution and none to spare.
enum class Symmetry {
    None,
    Turn,   // the givens' squares the same after a half turn about the centre
    Mirror  // the same mirrored across the vertical middle
};
struct MakingChoices {
    Symmetry Pattern = Symmetry::None;
    bool WithEnds = false;  // the first and the last move always among the givens
    bool Closed = false;    // the solution a closed tour, the only closed one
    bool operator==(const MakingChoices&) const = default;
};
std::string_view SymmetryName(Symmetry symmetry);
bool SymmetryNamed(std::string_view name, Symmetry& symmetry);
// Why the choices cannot be made on the board (holes the pattern does not
// keep, a closed tour where none can be), or empty.
std::string ChoicesFault(const BoardRules::Board& board, const MakingChoices& choices);

struct Making {
    Puzzle Made;
    std::vector<int32_t> Solution;  // the tour it was made from, its one solution
    bool Interrupted = false;  // stopped by the interrupt: no puzzle
    std::string Error;
};
// How far the making is: `tried` of the tour's `givens` have been tried away.
using MakingProgress = std::function<void(int32_t tried, int32_t givens)>;
// A random tour of the board (closed as the choices ask) as a puzzle with
// every move given (in making.Made), and the givens to try away in a random
// order, a group at a time: a square and its image in the pattern together,
// the ends never where they are to stay; false, with making's Error or
// Interrupted, where there is none.
bool FromTour(const BoardRules::Board& board, uint64_t seed, const volatile std::sig_atomic_t* interrupt,
              Making& making, std::vector<std::vector<int32_t>>& order, const MakingChoices& choices = {});

// A puzzle on the board with exactly one solution from a random tour
// (seeded: the same seed, the same puzzle), with givens taken away a group
// at a time, in a random order, while the solution stays the only one, as
// a satisfiability solver tells (UniquenessChecker). A set `interrupt`
// stops it at once, without a puzzle.
Making MakePuzzle(const BoardRules::Board& board, uint64_t seed, const volatile std::sig_atomic_t* interrupt = nullptr,
                  const MakingProgress& progress = {}, const MakingChoices& choices = {});

// The puzzle made checked again by another way than the one that made it:
// the move-by-move search where it ends soon, else a fresh solver. Empty
// when it has exactly the one solution; else what went wrong, an error.
std::string CheckedAgain(const Making& making, const volatile std::sig_atomic_t* interrupt = nullptr);

}  // namespace PuzzleSolver
