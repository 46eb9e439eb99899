// PathCounter: counts knight's tours on boards of up to 8 x 8 by walking
// them, one board a 64-bit mask, and giving up on a line as soon as the open
// squares show it can never become a tour (a square left with no way in, or
// more than one square that could only be the tour's last). On boards of a
// few dozen squares that walk meets so few dead ends that it is quicker than
// building the frontier's layers. Over all starts it walks one start of each
// kind the board's mirror images make alike; a closed tour is walked as a
// path between two neighbours of a square with the fewest moves.
// The lone square is the door's (TourCounter::Count): this counter is given
// boards of two squares or more.
#pragma once

#include "CountTypes.h"

class PathCounter {
public:
    static constexpr int32_t MaxSide = 8;
    // Whether the walk takes this board at all (both sides 1 to 8).
    static bool Takes(int32_t rows, int32_t columns);
    // The same counts as the frontier's; Positions is the work figure. A
    // count past a few milliseconds shares its lines among Settings::Threads.
    static TourCounter::Result Count(const TourCounter::Settings& settings);
    // About how many positions Count would search (a sample of its lines).
    static double EstimatePositions(const TourCounter::Settings& settings);
};
