// WalkCounter: counts tours by walking every one of them, from each start
// asked for, with the explicit-stack search of the engine: the slowest way,
// but the one whose placements mean something, that takes a placement bound
// and walks boards of any size. Plain C++, no Qt.
#pragma once

#include "CountTypes.h"

namespace WalkCounter {

// Directed tours from the start, or added up over every start.
TourCounter::Answer Count(const TourCounter::Question& question);

}  // namespace WalkCounter
