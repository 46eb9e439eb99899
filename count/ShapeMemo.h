// The frontier counter's memory of its feasibility answers, a shape of
// state at a time (see FrontierCounter.cpp). Plain C++, no Qt.
#pragma once

#include "StateTable.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace Counting {

// What the feasibility test said about each shape of state in a layer and
// each set of moves from it. The test reads only which window squares are
// open and which free, and the ends placed, and a move's square and its
// target change those the same way whatever the pieces' labels; a layer's
// states share few shapes (6x6: one in sixteen), and the states of a shape
// meet in one shard (see ShapeHash), so each thread keeps the answers in a
// small direct-mapped cache and asks the test about once a shape. The cache
// lives as long as the count (each entry names its layer): fresh memory
// every layer would cost more than the answers save.
class ShapeMemo {
public:
    struct Entry {
        uint64_t Shape = 0;
        uint32_t Layer = 0;    // the square decided, plus one; 0: unused
        uint32_t Answers = 0;  // two bits a set of moves: 0 not asked, 1 infeasible, 2 feasible
    };
    // Makes room for the shapes of a shard of this many states, from this square.
    void Start(size_t states, int square)
    {
        const size_t size = std::bit_ceil(std::clamp<size_t>(states, 256, size_t(1) << 16));
        if (size > FEntries.size())
            FEntries.assign(size, Entry{});
        FLayer = uint32_t(square) + 1;
    }
    void Prefetch(uint64_t shape) const { __builtin_prefetch(&FEntries[Index(shape)]); }
    Entry& For(uint64_t shape)
    {
        Entry& entry = FEntries[Index(shape)];
        if (entry.Shape != shape || entry.Layer != FLayer)
            entry = {shape, FLayer, 0};
        return entry;
    }

private:
    size_t Index(uint64_t shape) const { return size_t(Mix(shape)) & (FEntries.size() - 1); }
    std::vector<Entry> FEntries;
    uint32_t FLayer = 0;
};

}  // namespace Counting
