// How the frontier counter lays a board out: the order in which it decides
// the squares (the board turned, turned over and, where edges meet,
// folded, so that the window is smallest and a start comes late), each
// square's neighbours in that order, and what the count may make of the
// board's symmetry. No Qt.
#pragma once

#include "FrontierState.h"
#include "TourCounter.h"

#include <cstdint>
#include <vector>

namespace Counting {

// How the counter takes the board's squares: in rows of the frontier's width,
// the board turned and turned over (as many tours either way) so that the
// window is smallest and a start comes late; each square's neighbours in that
// order; and what the count may make of the board's symmetry. The plain
// knight's board runs along its shorter side, its window 2 x width + 2.
struct Layout {
    int Rows = 0, Columns = 0;                 // Columns: the frontier's width
    int Window = 0;                            // from the square decided to the farthest square a move of it reaches
    std::vector<std::vector<int>> Neighbours;  // by place in the order, ascending
    std::vector<uint8_t> Blocked;              // by place
    std::vector<int8_t> Colour;                // by place; empty where a move may keep its colour
    int Start = -1;
    int End = -1;         // where the tour from Start must end; -1: anywhere
    int Order = 0;        // which way it is laid out (turned, turned over, folded), as PlanLayout numbers them
    bool Plain = false;   // the knight's full rectangle: mirror images merged
    bool Halved = false;  // from the diagonal of a square board: one side counted, twice
    bool Fits = false;    // within what the counter's state and steps hold
};

Layout PlanLayout(const TourCounter::Settings& s);

}  // namespace Counting
