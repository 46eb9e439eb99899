// The rules of the knight's board that the search, the explorer, the closed
// tour builder and the counters share: the eight moves in their fixed order,
// the lone square, and which boards have a closed tour. Plain C++, no Qt.
#pragma once

#include <cstdint>

namespace BoardRules {

struct Move {
    int32_t Row;
    int32_t Column;
};

inline constexpr int32_t KnightMoveCount = 8;
// Each entry lies next to the one before it in angle, once around the
// square; the static policy tries them in this order, and its first tour
// depends on it.
inline constexpr Move KnightMoves[KnightMoveCount] = {
    {-1, +2}, {-2, +1}, {-2, -1}, {-1, -2}, {+1, -2}, {+2, -1}, {+2, +1}, {+1, +2},
};

// A board of one square: the knight set down on it is its one tour, and it
// has no cycle.
constexpr bool IsLoneSquare(int32_t rows, int32_t columns) { return rows == 1 && columns == 1; }

// Why a board has no closed tour (Schwenk's rule), or None where it has one.
enum class NoClosedTour {
    None,
    BothSidesOdd,   // a knight changes colour at every move: an odd board's cycle cannot close
    SideOf1Or2Or4,  // too narrow to turn round, or (4) every tour would need two ends on one rim
    ThreeBy4Or6Or8,
};
constexpr NoClosedTour WhyNoClosedTour(int32_t rows, int32_t columns)
{
    const int32_t narrow = rows < columns ? rows : columns, wide = rows < columns ? columns : rows;
    if (rows % 2 == 1 && columns % 2 == 1)
        return NoClosedTour::BothSidesOdd;
    if (narrow == 1 || narrow == 2 || narrow == 4)
        return NoClosedTour::SideOf1Or2Or4;
    if (narrow == 3 && (wide == 4 || wide == 6 || wide == 8))
        return NoClosedTour::ThreeBy4Or6Or8;
    return NoClosedTour::None;
}
constexpr bool HasClosedTour(int32_t rows, int32_t columns)
{
    return WhyNoClosedTour(rows, columns) == NoClosedTour::None;
}

}  // namespace BoardRules
