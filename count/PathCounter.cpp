// The pruned walk (see PathCounter.h). A board is a 64-bit mask, eight bits
// a row, so a knight's moves from a whole set of squares are eight shifts;
// at every position the walk counts each open square's ways on among the
// open squares at once, in two bit planes ("at least one", "two or more").
#include "PathCounter.h"

#include "BoardRules.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <random>
#include <system_error>
#include <thread>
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
        FindImages();
    }

    TourCounter::Result Run()
    {
        TourCounter::Result result;
        result.Used = TourCounter::Method::Pruned;
        result.Tours = Walk(Starts());
        if (FSettings.Count == TourCounter::Kind::OpenUndirected)
            result.Tours /= 2;  // each path from either end
        result.Complete = !FStopped;
        result.Positions = FPositions;
        return result;
    }

    // Knuth's estimate of the positions the walk will search: random lines
    // down from its starts, each position weighed by the product of the
    // choices on the way to it, averaged. An order of magnitude in a few
    // milliseconds, where the walk may take hours.
    double EstimatePositions(int probes)
    {
        const std::vector<Start> starts = Starts();
        if (starts.empty())
            return 0;
        std::mt19937_64 random(1);
        double total = 0;
        for (int probe = 0; probe < probes; ++probe) {
            const Start& s = starts[random() % starts.size()];
            int at = s.To < 0 ? s.From : s.To;
            uint64_t open = FBoard & ~Bit(s.From) & ~(s.To < 0 ? 0 : Bit(s.To));
            double weight = double(starts.size());
            for (;;) {
                total += weight;
                const Branching branching = Branch(open, at, s.End);
                if (branching.Settled || !branching.Choices)
                    break;
                uint64_t choices = branching.Choices;
                const int count = std::popcount(choices);
                for (int skip = int(random() % uint64_t(count)); skip > 0; --skip)
                    choices &= choices - 1;
                at = std::countr_zero(choices);
                open &= ~Bit(at);
                weight *= count;
            }
        }
        return total / probes;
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

    // The board's symmetries: its mirror images (upside down, left to
    // right, over its diagonal) and, where its edges meet, those turned
    // round by any number of rows and columns, each kept where it takes the
    // free squares to free squares and the moves to moves (holes may break
    // one). The candidates are a group (the rectangle's mirror images, or
    // all those turns of them), and so are the moves' symmetries: what is
    // kept is a group, whose images of a walk have as many tours. A torus's
    // squares are then all alike.
    void FindImages()
    {
        const bool wrapped = FShape.Edges != BoardRules::Wrap::None;
        for (int t = 0; t < (FRows == FColumns ? 8 : 4); ++t)
            for (int down = 0; down < (wrapped ? FRows : 1); ++down)
                for (int across = 0; across < (wrapped ? FColumns : 1); ++across) {
                    std::array<int8_t, 64> image{};
                    for (int r = 0; r < FRows; ++r)
                        for (int c = 0; c < FColumns; ++c) {
                            int r2 = t & 1 ? FRows - 1 - r : r, c2 = t & 2 ? FColumns - 1 - c : c;
                            if (t & 4)
                                std::swap(r2, c2);
                            image[size_t(Square(r, c))] = int8_t(Square((r2 + down) % FRows, (c2 + across) % FColumns));
                        }
                    if (KeepsMoves(image))
                        FImages.push_back(image);
                }
    }
    bool KeepsMoves(const std::array<int8_t, 64>& image) const
    {
        for (uint64_t left = FBoard; left; left &= left - 1) {
            const int square = std::countr_zero(left);
            if (!(FBoard & Bit(image[size_t(square)]))
                || Mapped(FMoves[size_t(square)], image) != FMoves[size_t(image[size_t(square)])])
                return false;
        }
        return true;
    }
    static uint64_t Mapped(uint64_t squares, const std::array<int8_t, 64>& image)
    {
        uint64_t out = 0;
        for (; squares; squares &= squares - 1)
            out |= Bit(image[size_t(std::countr_zero(squares))]);
        return out;
    }
    int Image(int square, int t) const { return FImages[size_t(t)][size_t(square)]; }
    int Images() const { return int(FImages.size()); }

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
    // that keep the square (and the end it is bound for) where it is take a
    // first move to another with as many tours.
    void AddFirstMoves(int from, int weight, std::vector<Start>& starts, uint64_t end = 0) const
    {
        for (uint64_t moves = FMoves[size_t(from)]; moves; moves &= moves - 1) {
            const int to = std::countr_zero(moves);
            uint64_t alike = 0;
            bool first = true;
            for (int t = 0; t < Images(); ++t)
                if (Image(from, t) == from && (!end || Mapped(end, FImages[size_t(t)]) == end)) {
                    first = first && Image(to, t) >= to;
                    alike |= Bit(Image(to, t));
                }
            // The end is the last square: a first move onto it ends only a one-move board.
            if (first && (!(end & Bit(to)) || std::popcount(FBoard) == 2))
                starts.push_back({from, to, end & Bit(to) ? 0 : end, weight * std::popcount(alike)});
        }
    }

    // The walks the count is made of: from the start by each kind of first
    // move, from one square of each kind over all starts, or round a square
    // with the fewest moves.
    std::vector<Start> Starts()
    {
        std::vector<Start> starts;
        if (FSettings.Count == TourCounter::Kind::OpenFromSquare) {
            const uint64_t end = FSettings.EndRow >= 0 ? Bit(Square(FSettings.EndRow, FSettings.EndColumn)) : 0;
            if (CanEnd(FSettings.StartRow, FSettings.StartColumn)
                && (!end || CanEnd(FSettings.EndRow, FSettings.EndColumn)))
                AddFirstMoves(Square(FSettings.StartRow, FSettings.StartColumn), 1, starts, end);
        } else if (FSettings.Count == TourCounter::Kind::OpenUndirected) {
            for (int r = 0; r < FRows; ++r)
                for (int c = 0; c < FColumns; ++c)
                    if (const int alike = Alike(Square(r, c));
                        alike > 0 && CanEnd(r, c) && (FBoard & Bit(Square(r, c))))
                        AddFirstMoves(Square(r, c), alike, starts);
        } else if (!FPlain || (FRows * FColumns) % 2 == 0) {  // a cycle on the knight's two colours has even length
            starts = CycleStarts();
        }
        return starts;
    }

    // Every cycle goes through a square with the fewest moves by two of
    // them: one walk for each kind of pair (the images that keep the square
    // where it is take a pair to another with as many cycles), from one
    // neighbour to the other.
    std::vector<Start> CycleStarts()
    {
        int fewest = -1;
        for (int square = 0; square < 64; ++square)
            if ((FBoard & Bit(square))
                && (fewest < 0 || std::popcount(FMoves[size_t(square)]) < std::popcount(FMoves[size_t(fewest)])))
                fewest = square;
        std::vector<Start> starts;
        for (uint64_t a = FMoves[size_t(fewest)]; a; a &= a - 1)
            for (uint64_t b = a & (a - 1); b; b &= b - 1) {
                const uint64_t pair = (a & -a) | (b & -b);
                std::vector<uint64_t> alike;
                bool first = true;
                for (int t = 0; t < Images() && first; ++t)
                    if (Image(fewest, t) == fewest) {
                        const uint64_t image = Mapped(pair, FImages[size_t(t)]);
                        first = image >= pair;
                        if (std::find(alike.begin(), alike.end(), image) == alike.end())
                            alike.push_back(image);
                    }
                if (first)
                    starts.push_back({std::countr_zero(a), -1, b & -b, int(alike.size())});
            }
        FBoard &= ~Bit(fewest);  // the walks go round it
        return starts;
    }

    // A piece of a walk: from At through every square of Open, bound for
    // End, counted Weight times.
    struct Piece {
        uint64_t Open, End;
        int At, Weight;
    };
    // What the walkers of one count share: its pieces, the next to take,
    // and the positions searched so far, for the progress.
    struct Shared {
        std::vector<Piece> Pieces;
        std::atomic<size_t> Next{0};
        std::atomic<uint64_t> Positions{0};
    };
    static constexpr int SplitDepth = 4;  // moves into each walk: a few thousand pieces at most
    static constexpr auto HelpAfter = std::chrono::milliseconds(20);

    // The walks cut a few moves deep into pieces, which the cores share: a
    // count of seconds or hours spreads over them, while one of
    // milliseconds is over before a thread would have started.
    TourCount Walk(const std::vector<Start>& starts)
    {
        Shared shared;
        TourCount total = 0;
        for (size_t i = 0; i < starts.size() && !FStopped; ++i) {
            const Start& s = starts[i];
            const int at = s.To < 0 ? s.From : s.To;
            const uint64_t open = FBoard & ~Bit(s.From) & ~(s.To < 0 ? 0 : Bit(s.To));
            total += Split(open, at, s.End, s.Weight, SplitDepth, shared.Pieces);
        }
        FShared = &shared;
        shared.Positions = FPositions;
        FWalks = int32_t(shared.Pieces.size());
        const int threads =
            FSettings.Threads > 0 ? FSettings.Threads : int(std::max(1u, std::thread::hardware_concurrency()));
        std::vector<Walker> helpers;
        std::vector<std::thread> running;
        std::vector<TourCount> helped;
        helpers.reserve(size_t(threads - 1));
        helped.assign(size_t(threads - 1), 0);
        const auto begun = std::chrono::steady_clock::now();
        for (size_t i; !FStopped && (i = shared.Next++) < shared.Pieces.size();) {
            FWalk = int32_t(i + 1);
            const Piece& piece = shared.Pieces[i];
            total += TourCount(Paths(piece.Open, piece.At, piece.End)) * piece.Weight;
            if (helpers.empty() && threads > 1 && std::chrono::steady_clock::now() - begun > HelpAfter)
                StartHelpers(threads - 1, helpers, running, helped);
        }
        for (size_t t = 0; t < running.size(); ++t) {
            running[t].join();
            total += helped[t];
            FPositions += helpers[t].FPositions;
            FStopped = FStopped || helpers[t].FStopped;
        }
        if (FSettings.WalkProgress && !FStopped)
            FSettings.WalkProgress(FWalks, FWalks, FPositions);
        return total;
    }

    void StartHelpers(int count, std::vector<Walker>& helpers, std::vector<std::thread>& running,
                      std::vector<TourCount>& helped) const
    {
        for (int t = 0; t < count; ++t) {
            helpers.push_back(*this);
            helpers.back().FHelper = true;
            try {
                running.emplace_back([&helper = helpers.back(), &sum = helped[size_t(t)]] { sum = helper.Help(); });
            } catch (const std::system_error&) {
                return;  // no thread to be had: the walkers already running finish the pieces
            }
        }
    }

    // A helper's share: pieces until none is left.
    TourCount Help()
    {
        FPositions = 0;
        TourCount total = 0;
        for (size_t i; !FStopped && (i = FShared->Next++) < FShared->Pieces.size();) {
            const Piece& piece = FShared->Pieces[i];
            total += TourCount(Paths(piece.Open, piece.At, piece.End)) * piece.Weight;
        }
        return total;
    }

    // The walk from a position down to `depth` moves, each position there a
    // piece; the paths that end sooner are counted here.
    TourCount Split(uint64_t open, int at, uint64_t end, int weight, int depth, std::vector<Piece>& pieces)
    {
        if (depth == 0) {
            pieces.push_back({open, end, at, weight});
            return 0;
        }
        if ((++FPositions & 0x3FFF) == 0 && Stop())
            return 0;
        const Branching branching = Branch(open, at, end);
        if (branching.Settled)
            return TourCount(branching.Paths) * weight;
        TourCount total = 0;
        for (uint64_t choices = branching.Choices; choices && !FStopped; choices &= choices - 1) {
            const int to = std::countr_zero(choices);
            total += Split(open & ~Bit(to), to, end, weight, depth - 1, pieces);
        }
        return total;
    }

    // Paths from `at` through every square of `open`, ending on `end` when
    // that is set (it is then one of the open squares).
    uint64_t Paths(uint64_t open, int at, uint64_t end)
    {
        if ((++FPositions & 0x3FFF) == 0 && Stop())
            return 0;
        const Branching branching = Branch(open, at, end);
        if (branching.Settled)
            return branching.Paths;
        uint64_t total = 0;
        for (uint64_t choices = branching.Choices; choices && !FStopped; choices &= choices - 1) {
            const int to = std::countr_zero(choices);
            total += Paths(open & ~Bit(to), to, end);
        }
        return total;
    }

    // What a position leaves: its paths at once (none, or the one last
    // square), or the squares the walk may go on to.
    struct Branching {
        bool Settled;
        uint64_t Paths, Choices;
    };
    [[gnu::always_inline]] Branching Branch(uint64_t open, int at, uint64_t end) const
    {
        if (!open)
            return {true, 1, 0};
        const uint64_t next = FMoves[size_t(at)] & open;
        if (!next)
            return {true, 0, 0};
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
            return {true, std::has_single_bit(open) ? 1u : 0u, 0};
        // A square with one way on left, if not entered from here, can only be
        // the path's end; so can the end it is bound for. One end at most.
        const uint64_t ends = (only & ~next) | end;
        if (ends & (ends - 1))
            return {true, 0, 0};
        uint64_t choices = next & ~end;
        if (const uint64_t pressed = only & next & ~end) {
            // Entering one leaves the others as ends: two of them at most,
            // and only one when an end is already bound.
            const uint64_t second = pressed & (pressed - 1);
            if (second & (second - 1) || (second && ends))
                return {true, 0, 0};
            if (second || ends)
                choices = pressed;
        }
        return {false, 0, choices};
    }

    // Every few thousand positions: whether to stop, and the progress (told
    // by the walker that started the count, of all of its walkers).
    bool Stop()
    {
        if (FSettings.Interrupt && *FSettings.Interrupt)
            FStopped = true;
        if (!FShared)
            return FStopped;
        const uint64_t positions = FShared->Positions += 0x4000;
        if (!FHelper && !FStopped && FSettings.WalkProgress)
            FSettings.WalkProgress(FWalk, FWalks, positions);
        return FStopped;
    }

    const TourCounter::Settings& FSettings;
    int FRows, FColumns;
    BoardRules::Board FShape;
    bool FShifts = true, FPlain = true;
    std::vector<std::array<int8_t, 64>> FImages;  // the board's symmetries; the first keeps every square
    bool FColoured = false;
    int8_t FColour[64] = {};
    int FColourCount[2] = {0, 0};
    uint64_t FBoard = 0;
    uint64_t FMoves[64] = {};
    uint64_t FPositions = 0;
    int32_t FWalk = 0, FWalks = 0;
    bool FStopped = false;
    Shared* FShared = nullptr;  // while the pieces are walked
    bool FHelper = false;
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

double PathCounter::EstimatePositions(const TourCounter::Settings& settings)
{
    if (!Takes(settings.Rows, settings.Columns))
        return 0;
    return Walker(settings).EstimatePositions(4000);
}
