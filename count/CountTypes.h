// The words every counter speaks: what it counts, how, within what bounds,
// and what it found. Plain C++, no Qt.
#pragma once

#include <csignal>
#include <cstdint>
#include <functional>
#include <string>

// GCC's and Clang's 128-bit integer: a count of tours needs more than 64 bits.
__extension__ typedef unsigned __int128 TourCount;

namespace Counting {
class Exchange;
}
namespace BoardRules {
struct Board;
}

namespace TourCounter {

// What a counter counts: tours from a square (each begins there), open paths
// over the whole board, or cycles (both undirected: a path or a cycle once,
// whichever way it is gone).
enum class Kind { OpenFromSquare, OpenUndirected, ClosedUndirected };

// How: the quicker of the frontier and the pruned walk for the board
// (Fastest), the frontier of merged partial tours, the pruned walk, or the
// walk through every tour, whose placements mean something.
enum class Method { Fastest, Frontier, Pruned, Walk };

// The frontier's checkpoints: where, how often, and whether to go on from the
// last one rather than start.
struct Checkpoints {
    std::string Directory;  // empty: none
    double EverySeconds = 300;
    bool Resume = false;
    // A checkpoint that could not be written: the count goes on without it.
    std::function<void(const std::string& warning)> Warn;
    // Where a resumed count went on from.
    std::function<void(int32_t square, int32_t squares)> Resumed;
    // A word for the user that is no warning (another count's checkpoints left alone).
    std::function<void(const std::string& note)> Note;
};

struct Settings {
    int32_t Rows = 5;
    int32_t Columns = 5;
    Kind Count = Kind::OpenFromSquare;
    Method Using = Method::Fastest;
    int32_t StartRow = 0;  // zero-based; for OpenFromSquare
    int32_t StartColumn = 0;
    uint64_t MaxBytes = 0;  // stop before the layers' tables would take more memory; 0: no bound
    int32_t Threads = 0;    // 0: one a core
    const volatile std::sig_atomic_t* Interrupt = nullptr;
    std::function<void(int32_t square, int32_t squares, uint64_t states)> Progress;
    // The pruned walk's: the walk it is on (one for each kind of start and
    // first move), of how many, and the positions searched so far.
    std::function<void(int32_t walk, int32_t walks, uint64_t positions)> WalkProgress;
    Checkpoints Saving;                    // the frontier's
    Counting::Exchange* Shared = nullptr;  // the frontier's processes; null: this one alone
    // Any other board than the knight's full Rows x Columns rectangle (of
    // that size), and a square the tours from the start must end on.
    const BoardRules::Board* Shape = nullptr;
    int32_t EndRow = -1, EndColumn = -1;
};

struct Result {
    Method Used = Method::Fastest;  // the counter that counted: never Fastest
    bool Complete = false;          // false: stopped by a bound, an interrupt or an overflow
    bool Overflow = false;          // the count passes 2^128 - 1
    bool OutOfMemory = false;       // the system refused memory, below any bound
    TourCount Tours = 0;
    uint64_t LargestLayer = 0;  // the frontier's: states in its largest layer
    int32_t SquaresDone = 0;    // the frontier's: squares decided when it stopped
    uint64_t Positions = 0;     // the pruned walk's: positions searched
    int64_t Placements = 0;     // the walk's: every placement it made
    std::string Error;          // a checkpoint that could not be read or was not this count's
};

// What knights-solve and the window ask: tours from a square or over every
// start, open or closed, counted each way round (directed).
struct Question {
    int32_t Rows = 8;
    int32_t Columns = 8;
    int32_t StartRow = 0;  // zero-based; unused over all starts
    int32_t StartColumn = 0;
    bool Closed = false;     // tours that end a knight's move from their start
    bool AllStarts = false;  // from every square, added up
    Method Using = Method::Fastest;
    bool Heuristics = true;     // the walk's order: the count is the same either way, the placements to a bound not
    uint64_t MaxBytes = 0;      // the frontier's tables; 0: no bound
    int32_t Threads = 0;        // the frontier's; 0: one a core
    int64_t MaxPlacements = 0;  // the walk's; 0: no bound
    const volatile std::sig_atomic_t* Interrupt = nullptr;
    std::function<void(int32_t square, int32_t squares, uint64_t states)> Progress;
    std::function<void(int32_t walk, int32_t walks, uint64_t positions)> WalkProgress;
    std::function<void(int64_t placements)> PlacementProgress;
    Checkpoints Saving;                    // the frontier's
    Counting::Exchange* Shared = nullptr;  // the frontier's processes; null: this one alone
    bool ProcessesShare = false;           // to be counted by several processes, as Shared will be
    const BoardRules::Board* Shape = nullptr;  // as Settings::Shape
    int32_t EndRow = -1, EndColumn = -1;       // open tours from the start that end here
};

struct Answer : Result {
    bool Interrupted = false;  // by the interrupt flag
    bool MemoryBound = false;  // the frontier stopped at MaxBytes, or at what the address-space limit left
    // The bound the frontier kept to: MaxBytes, or less where the process's
    // address-space limit (ulimit -v) leaves less; then AddressSpaceLimit is
    // that limit, in bytes (0: none, or it left more).
    uint64_t BoundBytes = 0;
    uint64_t AddressSpaceLimit = 0;
};

}  // namespace TourCounter
