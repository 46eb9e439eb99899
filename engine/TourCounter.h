// TourCounter: counts knight's tours without walking them. The squares are
// taken in order, row by row along the board's shorter side; for each square
// the counter decides which of its knight moves to later squares the tour
// uses. What the decided moves leave open is a "frontier" state: for each of
// the next 2 x width + 2 squares whether it has no move yet, two (done), or
// one, and then which other square ends the same piece of path. Equal states
// are merged with their counts added, and only the current layer is kept, so
// memory follows the number of distinct states, never the number of tours.
// Counts are exact up to 2^128 - 1; one that would not fit is refused, never
// wrapped. On small boards a pruned walk (PathCounter) is quicker, and
// Count hands them to it unless told otherwise.
#pragma once

#include <csignal>
#include <cstdint>
#include <functional>
#include <string>

// GCC's and Clang's 128-bit integer: a count of tours needs more than 64 bits.
__extension__ typedef unsigned __int128 TourCount;

class TourCounter {
public:
    enum class Kind { OpenFromSquare, OpenUndirected, ClosedUndirected };
    // Fastest: the pruned walk (PathCounter) on boards it counts quicker,
    // the frontier on the rest.
    enum class Method { Fastest, Frontier, PrunedWalk };

    struct Settings {
        int32_t Rows = 5;
        int32_t Columns = 5;
        Kind Count = Kind::OpenFromSquare;
        Method Using = Method::Fastest;
        int32_t StartRow = 0;     // zero-based; for OpenFromSquare
        int32_t StartColumn = 0;
        uint64_t MaxBytes = 0;    // stop before the layers' tables would take more memory; 0: no bound
        int32_t Threads = 0;      // 0: one a core
        const volatile std::sig_atomic_t* Interrupt = nullptr;
        std::function<void(int32_t square, int32_t squares, uint64_t states)> Progress;
        // The pruned walk's: the walk it is on (one for each kind of start and
        // first move), of how many, and the positions searched so far.
        std::function<void(int32_t walk, int32_t walks, uint64_t positions)> WalkProgress;
    };

    struct Result {
        bool Complete = false;       // false: stopped by the bound, an interrupt or an overflow
        bool Overflow = false;
        TourCount Tours = 0;         // undirected paths or cycles, or tours from the square
        uint64_t LargestLayer = 0;   // states in the largest layer
        int32_t SquaresDone = 0;     // squares decided when it stopped
        bool Walked = false;         // counted by the pruned walk, not the frontier
        uint64_t Positions = 0;      // the pruned walk's positions searched
    };

    static Result Count(const Settings& settings);
    // For a program that counts: tables under 4 MB come from up to 256 MB of
    // memory (huge pages, where the system gives them) that stays in the
    // process for the next tables rather than going back to the system. A
    // count frees and takes back its layers' tables many times a second, and
    // fresh pages cost more than the counting done in them on small boards.
    static void KeepFreedMemory();
    static std::string ToString(TourCount value);
};
