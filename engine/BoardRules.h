// The rules of the board that the search, the explorer, the tour by hand,
// the closed tour builder, the counters, the drawing and the file reader
// share: the knight's eight moves in their fixed order, and any board made
// of rows and columns, blocked squares, a piece (a set of leaps) and a wrap,
// with the one move table made from them; the lone square; which boards have
// a closed tour, and why a board has no tour at all. Plain C++, no Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// Whether two squares are a knight's move apart (on a plain board).
constexpr bool IsKnightMove(int32_t fromRow, int32_t fromColumn, int32_t toRow, int32_t toColumn)
{
    const int32_t dr = fromRow > toRow ? fromRow - toRow : toRow - fromRow;
    const int32_t dc = fromColumn > toColumn ? fromColumn - toColumn : toColumn - fromColumn;
    return (dr == 1 && dc == 2) || (dr == 2 && dc == 1);
}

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

// ---- Any board ----

// A leap of A squares one way and B the other (A <= B), in all eight directions.
struct Leap {
    int32_t A = 1, B = 2;
    bool operator==(const Leap&) const = default;
};

// The most moves a square may have, whatever the piece: the engine's
// candidate lists are fixed blocks of this many, so a piece of several
// leaps is taken only while its leaps add up to no more.
inline constexpr int32_t MaxMoves = 8;

// A piece: the leaps it makes. The knight {1,2} by default; camel {1,3},
// zebra {2,3}, giraffe {1,4}, wazir {0,1}, fers {1,1}, king {0,1}+{1,1}, or
// any leaper {A,B}, or leaps together ({0,1}+{0,2}). The leaps are kept in
// one order (each A <= B, sorted, none twice), so a piece has one form
// however it was given.
struct Piece {
    std::vector<Leap> Leaps = std::vector<Leap>(1);  // one Leap: {1,2}, the knight

    static Piece Named(std::string_view name);  // a name of the list; no leaps for any other
    static Piece Leaper(int32_t a, int32_t b);
    static Piece OfLeaps(std::vector<Leap> leaps);  // in the one order
    // "knight", "camel", ... or "3,5 leaper", "0,1+0,2 leaper" (as the options name it).
    std::string Name() const;
    bool IsKnight() const { return Leaps.size() == 1 && Leaps[0] == Leap{1, 2}; }
    // The distinct moves from a square in the open: 4 for a leap along a
    // line or a diagonal, 8 for any other.
    int32_t MoveCount() const;
    // The most squares a move goes along a row or a column.
    int32_t Reach() const;
    // Whether every move goes to a square of the other colour (each leap's
    // sides add up to an odd number), or to one of the same (all even).
    bool ChangesColour() const;
    bool KeepsColour() const;
    bool operator==(const Piece&) const = default;
};
// The names Piece::Named knows, in the options' order.
inline constexpr std::string_view PieceNames[] = {"knight", "camel", "zebra", "giraffe", "wazir", "fers", "king"};
// A piece as a user names it: one of PieceNames, or "A,B" (also as Name
// writes it, "A,B leaper") for a leaper, each side 0 to MaxLeap and not
// both 0, or such leaps joined by "+" ("0,1+0,2 leaper"), MaxMoves moves at
// most. False for anything else, and `why` (where given) says what is wrong.
inline constexpr int32_t MaxLeap = 40;
bool PieceNamed(std::string_view text, Piece& piece, std::string* why = nullptr);
// What a reader says of a piece whose leaps make more than MaxMoves moves.
std::string TooManyMoves(const Piece& piece);

// Where the board's edges meet: none, the left and right (cylinder), or
// those and the top and bottom too (torus).
enum class Wrap { None, Cylinder, Torus };
std::string_view WrapName(Wrap wrap);
bool WrapNamed(std::string_view name, Wrap& wrap);

// A grid's value for a blocked square (-1 is free, 1 and up a move).
inline constexpr int32_t BlockedSquare = -2;

// Each square's moves: square i's targets are Targets[First[i]] to
// Targets[First[i + 1] - 1], in the piece's move order.
struct MoveTable {
    std::vector<int32_t> First;
    std::vector<int32_t> Targets;
    int32_t Count(int32_t cell) const { return First[size_t(cell) + 1] - First[size_t(cell)]; }
    const int32_t* begin(int32_t cell) const { return Targets.data() + First[size_t(cell)]; }
    const int32_t* end(int32_t cell) const { return Targets.data() + First[size_t(cell) + 1]; }
};

// A board: its rows and columns, its blocked squares, its piece and its
// wrap. Squares are cells, row-major. The moves come from these, and only
// from here.
struct Board {
    int32_t Rows = 8;
    int32_t Columns = 8;
    Piece Mover;
    Wrap Edges = Wrap::None;
    std::vector<uint8_t> Blocked;  // a cell's 1 when blocked; empty: none is

    Board() = default;
    Board(int32_t rows, int32_t columns) : Rows(rows), Columns(columns) {}

    int32_t Cells() const { return Rows * Columns; }
    bool IsBlocked(int32_t cell) const { return !Blocked.empty() && Blocked[size_t(cell)] != 0; }
    void Block(int32_t cell, bool blocked = true);
    int32_t BlockedCount() const;
    int32_t FreeSquares() const { return Cells() - BlockedCount(); }
    // The full rectangle for the knight, no wrap: the board every program
    // knows fastest, and the form's.
    bool IsPlain() const { return Mover.IsKnight() && Edges == Wrap::None && BlockedCount() == 0; }
    // The knight on a board without wrap, holes or not: the moves are the
    // knight's offsets, cut off at the edges.
    bool IsKnightRectangle() const { return Mover.IsKnight() && Edges == Wrap::None; }

    // The piece's moves as offsets, in the static policy's order: by angle,
    // counterclockwise from straight to the right (a row up is north), the
    // shorter first on one line. The knight's are KnightMoves.
    std::vector<Move> Moves() const;
    // Where a move from a square lands: its cell, or -1 off the board or on
    // a blocked square.
    int32_t Target(int32_t cell, const Move& move) const;
    // Every free square's moves: to free squares, each once, never to itself.
    MoveTable Table() const;
    bool IsMove(int32_t from, int32_t to) const;

    // "8 by 8", "8 by 8, 3 squares blocked, camel, torus": what a message names.
    std::string Describe() const;
    bool operator==(const Board&) const = default;
};

// Why a board has no tour (or no closed one) whatever the start, or None.
struct NoTour {
    enum class Kind {
        None,
        NoSquare,         // every square is blocked
        KeepsColour,      // the piece never leaves its colour (more than one square)
        Parts,            // the free squares fall into Count parts no move joins
        Colours,          // Count free squares of one colour, Other of the other: a path alternates
        DeadEnd,          // Square has no move at all
        ThreeDeadEnds,    // Square, Other and a third have one move each: a path has two ends
        NarrowForClosed,  // closed: Square has only one move
        Schwenk,          // closed, the plain knight's board: WhyNoClosedTour says which
        SingleSquare,     // closed: a lone square has no cycle
    };
    Kind What = Kind::None;
    int32_t Square = -1, Other = -1;
    int64_t Count = 0, OtherCount = 0;
    NoClosedTour Plain = NoClosedTour::None;
};
NoTour WhyNoTour(const Board& board, bool closed);
// A two-colouring of the free squares in which every move changes colour,
// or empty where the moves do not allow one.
std::vector<int8_t> Colouring(const Board& board, const MoveTable& table);
// The piece's distance in moves from `from` to every cell (-1: never reached).
std::vector<int32_t> DistancesFrom(const MoveTable& table, int32_t cells, int32_t from);

}  // namespace BoardRules
