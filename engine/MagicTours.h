// Magic tours: a tour numbered 1 to N along its path whose rows, columns
// or both (semi-magic), and on a square board the two long diagonals too
// (magic), each add up to the same sum. Found or counted by a search of its
// own, move by move from every start, pruned by what the lines can still
// add: a line's sum so far against the least and the most its empty
// squares can take of the numbers still to come, a line's last empty
// square appointed the one number that completes it (the knight must reach
// it at exactly that move, within its distance and on its colour), and
// squares the path can no longer enter. On a knight's board of four rows
// every tour alternates the outer rows and the inner ones, but for one move
// between the inner rows at its middle (there are as many outer squares as
// inner ones, and half of them of each colour): each square's number is
// known to an odd or an even half. The board's mirror images and
// turns that keep the lines count one start of each orbit; a tour's class
// is its orbit under those and reversal. Counts are shared among threads
// by the path's first moves, the same split the jobs of a count are made
// of. Finding looks first among the tours whose second half is the first
// turned half a turn (MagicHalves.h), searched to half the depth. Plain
// C++, no Qt.
#pragma once

#include "BoardRules.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace MagicTours {

enum class Lines { Rows, Columns, Semi, Full };
std::string_view LinesName(Lines lines);  // "rows", "columns", "semi", "full"
bool LinesNamed(std::string_view name, Lines& lines);

// Why no tour of the board can have these lines add up, found without a
// search: the diagonals of a board that is not square (A by B), a board
// without a tour, a line without a free square (row or column A), the
// numbers 1 to A, adding up to B, that C lines cannot share equally.
struct Obstacle {
    enum class Kind { None, NotSquare, NoTour, EmptyRow, EmptyColumn, EmptyDiagonal, RowsUnshared, ColumnsUnshared };
    Kind What = Kind::None;
    int64_t A = 0, B = 0, C = 0;
};
Obstacle Why(const BoardRules::Board& board, Lines lines);
// The same in words ("" where one may be).
std::string WhyNone(const BoardRules::Board& board, Lines lines);

// Whether `numbers` (each cell's move number 1..N, BoardRules::BlockedSquare
// for a hole) is a tour of the board whose lines add up.
bool LinesAddUp(const BoardRules::Board& board, Lines lines, const std::vector<int32_t>& numbers);

// A piece of a count: the path's first moves from a start that stands for
// its orbit; the count of the whole board is the sum of its pieces, each
// weighted by how many starts its start stands for.
struct Piece {
    std::vector<int32_t> Prefix;  // cells of moves 1, 2, ...
    int32_t Weight = 1;           // the starts of the prefix's start orbit
};

struct Answer {
    std::vector<int32_t> Numbers;  // the first tour found (when finding): each cell's number
    uint64_t Tours = 0;            // directed: a tour and its reversal both counted
    uint64_t Classes = 0;          // one a class under the board's symmetries and reversal
    uint64_t Placements = 0;
    bool Interrupted = false;
};

class Search {
public:
    Search(const BoardRules::Board& board, Lines lines);

    // The pieces of a count, the path's first `moves` moves (1: the starts)
    // from each start orbit, in one order on every machine.
    std::vector<Piece> Pieces(int32_t moves) const;
    // The pieces a count of this board is shared by (threads, jobs).
    std::vector<Piece> CountPieces() const { return Pieces(PieceMoves()); }
    int32_t PieceMoves() const;

    // The first tour found (an empty Numbers where none), from the starts
    // in order; where the board has tours of turned halves, first among
    // them for a while on one thread, and on several, among them on half
    // the threads and among all on the others: the first any of them
    // finds. Threads 0 or fewer: one a core, here and in Count.
    Answer Find(const volatile std::sig_atomic_t* interrupt = nullptr, int32_t threads = 1) const;

    // Tours of turned halves: the second half the first turned half a turn
    // about the centre (move N/2 + k on the square move k's turns to). Their
    // lines add up exactly when the first half's numbers share out so:
    // each line holds half its squares of the first half, and a line's
    // numbers with its image's add up to its sum less N/2 for each square
    // of the second half. So they are searched to half the depth, and the
    // first semi-magic 8 by 8 tour comes in seconds where the search of
    // all tours would take years. A board has them to look for where the
    // half turn keeps it, its moves and its lines, leaves no square in
    // place, and keeps each square's colour exactly when N/2 is even (moves
    // k and N/2 + k are of one colour then); each line even.
    bool HasTurnedHalves() const { return !FTurn.empty(); }
    Answer FindTurned(const volatile std::sig_atomic_t* interrupt = nullptr, int32_t threads = 1) const;
    Answer CountTurned(int32_t threads, const volatile std::sig_atomic_t* interrupt = nullptr) const;
    // Every tour through the pieces given, on `threads` threads.
    Answer Count(const std::vector<Piece>& pieces, int32_t threads,
                 const volatile std::sig_atomic_t* interrupt = nullptr) const;

    // What a count through the pieces would take, told before it is run:
    // Knuth's estimate, `probes` random paths down each piece's search
    // tree, each weighing its leaf by the product of the branchings it
    // passed, so that their mean is the tree's size. The placements the
    // count would make (its work, whatever the pieces' weights) and the
    // tours it would find; exact in the mean, rough in one run on a
    // tree whose tours lie in few branches.
    struct Estimate {
        double Placements = 0, Tours = 0;
        uint64_t Probes = 0;
        std::vector<double> PiecePlacements;  // each piece's own, in the pieces' order
    };
    Estimate Estimated(const std::vector<Piece>& pieces, int32_t probes, uint64_t seed, int32_t threads,
                       const volatile std::sig_atomic_t* interrupt = nullptr) const;

    int32_t Symmetries() const { return int32_t(FSymmetries.size()); }  // the identity included
    bool Reversible() const { return FReversible; }

private:
    friend class Walker;
    friend class TurnedWalker;
    // Whether the tour (the cell of each move, from 1) is the least of its
    // images under the symmetries and reversal: one tour of each class is.
    bool Canonical(const std::vector<int32_t>& path) const;
    // A walker's numbers (0 on a hole) as a tour's: each hole BoardRules::BlockedSquare.
    std::vector<int32_t> WithHoles(std::vector<int32_t> numbers) const;
    // The pieces' walks shared among threads, by a walker of the kind named.
    // A find ends where `found` is set, and sets it; `budget`: each thread's placements before it gives up.
    template <class Walking>
    Answer FindBy(const std::vector<Piece>& pieces, const volatile std::sig_atomic_t* interrupt, int32_t threads,
                  std::atomic<bool>& found, uint64_t budget = 0) const;
    template <class Walking>
    Answer CountBy(const std::vector<Piece>& pieces, int32_t threads,
                   const volatile std::sig_atomic_t* interrupt) const;
    void PrepareTurn();
    BoardRules::Board FBoard;
    Lines FLines;
    int32_t FFree = 0;
    BoardRules::MoveTable FTable;
    std::vector<int8_t> FColour;                    // empty where moves need not change colour
    std::vector<int16_t> FDistance;                 // cells x cells, -1 never
    std::vector<std::vector<int32_t>> FLineCells;   // each line's free cells
    std::vector<int64_t> FTarget;                   // each line's sum
    std::vector<std::array<int32_t, 4>> FLinesOf;   // each cell's lines, -1 padded
    std::vector<std::vector<int32_t>> FSymmetries;  // cell maps keeping the board and the lines
    // The numbers each square can take, by the start's colour (colour x
    // cells + cell): 1 to N, but on a knight's board of four rows a tour is
    // two halves that each alternate outer and inner rows.
    std::vector<int32_t> FLowest, FHighest;
    bool FReversible = false;  // a reversed tour's lines add up too
    // Turned halves: the half turn as a cell map (empty: no such tours);
    // each line's group (it and its image), the group's squares of the
    // first half and their numbers' sum.
    std::vector<int32_t> FTurn;
    std::vector<int32_t> FGroupOf;
    std::vector<int32_t> FGroupSquares;
    std::vector<int64_t> FGroupTarget;
};

}  // namespace MagicTours
