// TourCounter: the one door to counting knight's tours. A question (a board,
// tours from a square or over every start, open or closed, a method) goes in;
// the count of directed tours, as knights-solve prints it, comes out with the
// figure of the method that counted it. Behind the door: the frontier
// counter (FrontierCounter), which decides square by square which moves a
// tour uses and merges partial tours that leave the same choices open; the
// pruned walk (PathCounter), quicker on small boards; and the walk through
// every tour (WalkCounter). The method chooser is here, and so are each
// method's limits. Plain C++, no Qt.
#pragma once

#include "CountTypes.h"
#include "FrontierCounter.h"
#include "PathCounter.h"

#include <string>

namespace TourCounter {

// Each method's limits: the frontier's window is 2 x its shorter side + 2
// squares, the pruned walk's board one 64-bit mask; the walk walks any board.
inline constexpr int32_t FrontierMaxWidth = FrontierCounter::MaxWidth;
inline constexpr int32_t PrunedMaxSide = PathCounter::MaxSide;
bool Takes(Method method, int32_t rows, int32_t columns);

// The frontier's memory bound unless the asker gives one: well below the
// project machine's memory.
inline constexpr int64_t DefaultMaxMegabytes = 8192;

// The one place a question's method is chosen: the one asked for, or for
// Fastest the one that applies (the walk where a placement bound asks for
// it, the frontier where checkpoints are saved or processes share the
// count, else the quicker of the pruned walk and the frontier on the board).
Method Choose(const Question& question);

// Why a question cannot be counted as asked, or None. The askers phrase it
// in their own words (an option's name, a dialog's).
enum class Refusal {
    None,
    PrunedTooLarge,           // the pruned walk's board is PrunedMaxSide a side at most
    FrontierTooWide,          // the frontier's shorter side is FrontierMaxWidth at most
    BoundIsTheWalks,          // a placement bound counts by the walk, not by the method asked for
    CheckpointsAreFrontiers,  // only the frontier has layers to save
    SharedIsFrontiers,        // processes share only the frontier's layers
    SharedUnbounded,          // ...which a placement bound does not bound
    FrontierWindow,           // another board's frontier window is too large (a torus, a wide leaper)
    ClosedHasNoEnd,           // a closed tour ends next to its start, not on a square of its own
};
Refusal Refuse(const Question& question);

Answer CountTours(const Question& question);

// One counter's count of its kind (undirected paths and cycles, or tours from
// a square), by Settings::Using (Fastest: Choose's choice for the board).
Result Count(const Settings& settings);

// Roughly what a count will take, before it runs: its time on two cores
// and the memory at its peak, from the layers measured on the project's
// machine (docs/counting-past-one-machine.md) and how they grow with the
// board. An order of magnitude, for a warning, not a promise.
struct Estimate {
    double Seconds = 0;
    uint64_t Bytes = 0;
    bool Known = true;  // false: how this board's count grows was never measured
};
Estimate EstimateCount(const Question& question);

// For a program that counts: the frontier's small tables come from kept
// regions of huge pages that stay in the process for the next tables.
void KeepFreedMemory();
std::string ToString(TourCount value);

}  // namespace TourCounter
