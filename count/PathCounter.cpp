// The pruned walk (see PathCounter.h). A board is a 64-bit mask, eight bits
// a row, so a knight's moves from a whole set of squares are eight shifts;
// at every position the walk counts each open square's ways on among the
// open squares at once, in two bit planes ("at least one", "two or more").
#include "PathCounter.h"

#include "BoardRules.h"

#include <bit>
#include <utility>
#include <vector>

namespace {

uint64_t Bit(int square) { return uint64_t(1) << square; }

// The eight knight's moves of every square of `from`, on an 8-wide layout.
// The column masks keep a move from wrapping round to the next row.
struct Moves {
    uint64_t Shifted[8];
    explicit Moves(uint64_t from)
    {
        const uint64_t left1 = (from >> 1) & 0x7F7F7F7F7F7F7F7Full, left2 = (from >> 2) & 0x3F3F3F3F3F3F3F3Full;
        const uint64_t right1 = (from << 1) & 0xFEFEFEFEFEFEFEFEull, right2 = (from << 2) & 0xFCFCFCFCFCFCFCFCull;
        Shifted[0] = left1 << 16, Shifted[1] = left1 >> 16, Shifted[2] = right1 << 16, Shifted[3] = right1 >> 16;
        Shifted[4] = left2 << 8, Shifted[5] = left2 >> 8, Shifted[6] = right2 << 8, Shifted[7] = right2 >> 8;
    }
    uint64_t Any() const
    {
        uint64_t any = 0;
        for (uint64_t m : Shifted)
            any |= m;
        return any;
    }
};

class Walker {
public:
    explicit Walker(const TourCounter::Settings& s)
        : FSettings(s), FRows(s.Rows), FColumns(s.Columns),
          FShape(s.Shape ? *s.Shape : BoardRules::Board(s.Rows, s.Columns))
    {
        // The knight's rectangle (holes or not) moves by shifts; any other
        // board by its own table.
        FShifts = FShape.IsKnightRectangle();
        FPlain = FShape.IsPlain();
        for (int r = 0; r < FRows; ++r)
            for (int c = 0; c < FColumns; ++c)
                if (!FShape.IsBlocked(r * FColumns + c))
                    FBoard |= Bit(Square(r, c));
        if (FShifts) {
            for (int square = 0; square < 64; ++square)
                if (FBoard & Bit(square))
                    FMoves[size_t(square)] = Moves(Bit(square)).Any() & FBoard;
        } else {
            const BoardRules::MoveTable table = FShape.Table();
            for (int cell = 0; cell < FShape.Cells(); ++cell)
                for (const int32_t* target = table.begin(cell); target != table.end(cell); ++target)
                    FMoves[size_t(Square(cell / FColumns, cell % FColumns))] |=
                        Bit(Square(*target / FColumns, *target % FColumns));
        }
        // Where every move changes colour, a path's ends are set by the
        // colours' counts.
        if (!FPlain) {
            const std::vector<int8_t> colour = BoardRules::Colouring(FShape, FShape.Table());
            for (int cell = 0; cell < FShape.Cells() && !colour.empty(); ++cell)
                if (!FShape.IsBlocked(cell)) {
                    FColour[size_t(Square(cell / FColumns, cell % FColumns))] = colour[size_t(cell)];
                    ++FColourCount[colour[size_t(cell)]];
                }
            FColoured = !colour.empty();
        }
    }

    TourCounter::Result Run()
    {
        TourCounter::Result result;
        result.Used = TourCounter::Method::Pruned;
        const int squares = FRows * FColumns;
        TourCount tours = 0;
        if (FSettings.Count == TourCounter::Kind::OpenFromSquare) {
            std::vector<Start> starts;
            const uint64_t end = FSettings.EndRow >= 0 ? Bit(Square(FSettings.EndRow, FSettings.EndColumn)) : 0;
            if (CanEnd(FSettings.StartRow, FSettings.StartColumn)
                && (!end || CanEnd(FSettings.EndRow, FSettings.EndColumn)))
                AddFirstMoves(Square(FSettings.StartRow, FSettings.StartColumn), 1, starts, end);
            tours = Walk(starts);
        } else if (FSettings.Count == TourCounter::Kind::OpenUndirected) {
            std::vector<Start> starts;
            for (int r = 0; r < FRows; ++r)
                for (int c = 0; c < FColumns; ++c)
                    if (const int alike = Alike(Square(r, c));
                        alike > 0 && CanEnd(r, c) && (FBoard & Bit(Square(r, c))))
                        AddFirstMoves(Square(r, c), alike, starts);
            tours = Walk(starts) / 2;   // each path from either end
        } else if (!FPlain || squares % 2 == 0) {  // a cycle on the knight's two colours has even length
            tours = Walk(CycleStarts());
        }
        result.Complete = !FStopped;
        result.Tours = tours;
        result.Positions = FPositions;
        return result;
    }

private:
    // A walk from From by a first move to To, that must end on End (0:
    // anywhere), counted Weight times.
    struct Start {
        int From, To;
        uint64_t End;
        int Weight;
    };

    static int Square(int row, int column) { return row * 8 + column; }

    // On a board of odd size a path's ends are both on the colour with the
    // extra square (where moves change colour at all).
    bool CanEnd(int row, int column) const
    {
        if (FPlain)
            return (FRows * FColumns) % 2 == 0 || (row + column) % 2 == 0;
        if (!FColoured || FColourCount[0] == FColourCount[1])
            return true;
        return FColour[size_t(Square(row, column))] == (FColourCount[0] > FColourCount[1] ? 0 : 1);
    }

    // The square a mirror image of the board takes this one to: t's bits
    // turn it upside down, left to right, and over its diagonal.
    int Image(int square, int t) const
    {
        int r = square / 8, c = square % 8;
        if (t & 1)
            r = FRows - 1 - r;
        if (t & 2)
            c = FColumns - 1 - c;
        if (t & 4)
            std::swap(r, c);
        return Square(r, c);
    }
    // The mirror images of a board other than the plain one may not be
    // alike (its holes, its wrap): it is walked as it stands.
    int Images() const { return !FPlain ? 1 : FRows == FColumns ? 8 : 4; }

    // How many squares the mirror images take this one to, when it comes
    // first among them; 0 for the others.
    int Alike(int square) const
    {
        uint64_t images = 0;
        for (int t = 0; t < Images(); ++t) {
            if (Image(square, t) < square)
                return 0;
            images |= Bit(Image(square, t));
        }
        return std::popcount(images);
    }

    // The walks from a square, one for each kind of first move: the images
    // that keep the square where it is take a first move to another with as
    // many tours.
    void AddFirstMoves(int from, int weight, std::vector<Start>& starts, uint64_t end = 0) const
    {
        for (uint64_t moves = FMoves[size_t(from)]; moves; moves &= moves - 1) {
            const int to = std::countr_zero(moves);
            uint64_t alike = 0;
            bool first = true;
            for (int t = 0; t < Images(); ++t)
                if (Image(from, t) == from) {
                    first = first && Image(to, t) >= to;
                    alike |= Bit(Image(to, t));
                }
            // The end is the last square: a first move onto it ends only a one-move board.
            if (first && (!(end & Bit(to)) || std::popcount(FBoard) == 2))
                starts.push_back({from, to, end & Bit(to) ? 0 : end, weight * std::popcount(alike)});
        }
    }

    // Every cycle goes through a square with the fewest moves by two of
    // them: one walk for each pair, from one neighbour to the other.
    std::vector<Start> CycleStarts()
    {
        int fewest = -1;
        for (int square = 0; square < 64; ++square)
            if ((FBoard & Bit(square))
                && (fewest < 0 || std::popcount(FMoves[size_t(square)]) < std::popcount(FMoves[size_t(fewest)])))
                fewest = square;
        std::vector<Start> starts;
        FBoard &= ~Bit(fewest);  // the walks go round it
        for (uint64_t a = FMoves[size_t(fewest)]; a; a &= a - 1)
            for (uint64_t b = a & (a - 1); b; b &= b - 1)
                starts.push_back({std::countr_zero(a), -1, b & -b, 1});
        return starts;
    }

    TourCount Walk(const std::vector<Start>& starts)
    {
        TourCount total = 0;
        FWalks = int32_t(starts.size());
        for (size_t i = 0; i < starts.size() && !FStopped; ++i) {
            FWalk = int32_t(i + 1);
            const Start& s = starts[i];
            const int at = s.To < 0 ? s.From : s.To;
            const uint64_t open = FBoard & ~Bit(s.From) & ~(s.To < 0 ? 0 : Bit(s.To));
            total += TourCount(Paths(open, at, s.End)) * s.Weight;
            if (FSettings.WalkProgress)
                FSettings.WalkProgress(FWalk, FWalks, FPositions);
        }
        return total;
    }

    // Paths from `at` through every square of `open`, ending on `end` when
    // that is set (it is then one of the open squares).
    uint64_t Paths(uint64_t open, int at, uint64_t end)
    {
        if ((++FPositions & 0x3FFF) == 0 && Stop())
            return 0;
        if (!open)
            return 1;
        const uint64_t next = FMoves[size_t(at)] & open;
        if (!next)
            return 0;
        // Each open square's ways on among the open squares.
        uint64_t one = 0, two = 0;
        if (FShifts) {
            const Moves moves(open);
            for (uint64_t m : moves.Shifted) {
                two |= one & m;
                one |= m;
            }
        } else {
            for (uint64_t left = open; left; left &= left - 1) {
                const uint64_t m = FMoves[size_t(std::countr_zero(left))];
                two |= one & m;
                one |= m;
            }
        }
        const uint64_t none = open & ~one, only = open & one & ~two;
        // A square no open square leads to can only be the last, entered now.
        if (none)
            return std::has_single_bit(open) ? 1 : 0;
        // A square with one way on left, if not entered from here, can only be
        // the path's end; so can the end it is bound for. One end at most.
        const uint64_t ends = (only & ~next) | end;
        if (ends & (ends - 1))
            return 0;
        uint64_t choices = next & ~end;
        if (const uint64_t pressed = only & next & ~end) {
            // Entering one leaves the others as ends: two of them at most,
            // and only one when an end is already bound.
            const uint64_t second = pressed & (pressed - 1);
            if (second & (second - 1) || (second && ends))
                return 0;
            if (second || ends)
                choices = pressed;
        }
        uint64_t total = 0;
        for (; choices && !FStopped; choices &= choices - 1) {
            const int to = std::countr_zero(choices);
            total += Paths(open & ~Bit(to), to, end);
        }
        return total;
    }

    // Every few thousand positions: whether to stop, and the progress.
    bool Stop()
    {
        if (FSettings.Interrupt && *FSettings.Interrupt)
            FStopped = true;
        else if (FSettings.WalkProgress)
            FSettings.WalkProgress(FWalk, FWalks, FPositions);
        return FStopped;
    }

    const TourCounter::Settings& FSettings;
    int FRows, FColumns;
    BoardRules::Board FShape;
    bool FShifts = true, FPlain = true;
    bool FColoured = false;
    int8_t FColour[64] = {};
    int FColourCount[2] = {0, 0};
    uint64_t FBoard = 0;
    uint64_t FMoves[64] = {};
    uint64_t FPositions = 0;
    int32_t FWalk = 0, FWalks = 0;
    bool FStopped = false;
};

}  // namespace

bool PathCounter::Takes(int32_t rows, int32_t columns)
{
    return rows >= 1 && columns >= 1 && rows <= MaxSide && columns <= MaxSide;
}

TourCounter::Result PathCounter::Count(const TourCounter::Settings& settings)
{
    if (!Takes(settings.Rows, settings.Columns))
        return TourCounter::Result{};
    return Walker(settings).Run();
}
