// The open count of a board split by where its tours end. A tour from every
// start is a path over the board and a direction; its two ends are a pair
// of squares, and the board's symmetries (its mirror images and turns that
// keep its holes and wrap) carry a pair's paths onto another's one for one.
// So the pairs fall into classes, each counted once from one of its pairs
// (a fixed start and a fixed end: a count the size of a closed one), times
// the pairs of its class, times two for the two directions. Only pairs a
// path can end on are kept: on a board whose moves change colour, opposite
// colours where the colours are even, both on the commoner colour where one
// has a square more. Each class is a job any machine can run on its own.
// Plain C++, no Qt.
#pragma once

#include "BoardRules.h"
#include "CountTypes.h"

#include <cstdint>
#include <vector>

namespace ByEnds {

struct Job {
    int32_t Number = 0;             // 1 to the jobs' count
    int32_t First = 0, Second = 0;  // the class's first pair (cells, First < Second)
    int64_t Pairs = 0;              // the unordered pairs of the class
};

// The board's jobs, in a fixed order: the same board, the same jobs.
std::vector<Job> Jobs(const BoardRules::Board& board);

}  // namespace ByEnds
