// FrontierCounter: counts knight's tours without walking them. The squares
// are taken in order, row by row along the board's shorter side; for each
// square the counter decides which of its knight moves to later squares the
// tour uses. What the decided moves leave open is a "frontier" state: for
// each of the next 2 x width + 2 squares whether it has no move yet, two
// (done), or one, and then which other square ends the same piece of path.
// Equal states are merged with their counts added, and only the current layer
// is kept, so memory follows the number of distinct states, never the number
// of tours. Counts are exact up to 2^128 - 1; one that would not fit is
// refused, never wrapped. Plain C++, no Qt.
// The lone square is the door's (TourCounter::Count): this counter is given
// boards of two squares or more.
#pragma once

#include "BoardRules.h"
#include "CountTypes.h"

namespace FrontierCounter {

constexpr int32_t MaxWidth = 12;  // the plain board's shorter side: a window of 26 squares
bool Takes(int32_t rows, int32_t columns);
// Any board whose window (from a square to the farthest later square a move
// of it reaches, along the better side; a side whose ends meet is taken from
// both ends inwards) fits the state: a torus 3 or 4 wide does, a wider one
// carries too many rows round from its first to its last.
bool Takes(const BoardRules::Board& board);
TourCounter::Result Count(const TourCounter::Settings& settings);

}  // namespace FrontierCounter
