// The search of magic tours of turned halves (MagicTours::Search's
// FindTurned and CountTurned): the first half walked, the second its image
// under the half turn, the lines' sums the first half's alone. Plain C++,
// no Qt.
#pragma once

#include "MagicTours.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <vector>

namespace MagicTours {

// One thread's search: the first half's path, which squares it or its
// image takes, each line's squares of it and each group's sum.
class TurnedWalker {
public:
    explicit TurnedWalker(const Search& search);

    // Walks every tour of turned halves through `prefix` (or, finding, stops at the first).
    void Walk(const std::vector<int32_t>& prefix, bool finding, const volatile std::sig_atomic_t* interrupt,
              const std::atomic<bool>* foundElsewhere = nullptr);

    uint64_t Tours = 0, Classes = 0, Placements = 0;
    uint64_t Budget = 0;  // placements before a find gives up (0: none)
    bool Stopped = false;
    std::vector<int32_t> First;  // the first tour's numbers

private:
    void Extend(int32_t time);
    // Number `time` on `cell` (and time + N/2 on its image, in effect):
    // false where it is no move on, takes a square already taken or turned
    // into, or leaves a line no way to add up.
    bool Enter(int32_t cell, int32_t time);
    void Leave(int32_t cell);
    bool GroupsCanAddUp(int32_t time) const;
    void Complete();

    const Search& S;
    const int32_t FHalf;
    std::vector<int32_t> FNumber;  // 0: neither the square nor its image on the first half
    std::vector<int32_t> FInLine;  // each line's squares of the first half
    std::vector<int64_t> FGroupSum;
    std::vector<int32_t> FGroupLeft;  // each group's squares of the first half still to come
    std::vector<int32_t> FPath;       // the cell of each move, both halves once complete
    bool FFinding = false;
    const volatile std::sig_atomic_t* FInterrupt = nullptr;
    const std::atomic<bool>* FFoundElsewhere = nullptr;
};

}  // namespace MagicTours
