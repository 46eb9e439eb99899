// The frontier counter's steps (see FrontierCounter.cpp for the whole): for
// one square of the board at a time, what each state of the layer becomes
// (the square's moves used or not, a path's ends placed, pieces joined),
// with the feasibility test that drops a state no tour can come from, the
// states' packing, mirror images and shapes. The layers' run (FrontierRun.h)
// drives it. Plain C++, no Qt.
#pragma once

#include "BoardRules.h"
#include "FrontierLayout.h"
#include "FrontierState.h"
#include "ShapeMemo.h"
#include "StateTable.h"
#include "TourCounter.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <memory>
#include <thread>
#include <vector>

namespace Counting {

template <class Key, class Tally, class Codec = AsIs<Key>>
class Counter {
    using Stored = typename Codec::Stored;

public:
    Counter(const TourCounter::Settings& s, const Layout& layout) : FCodec(layout.Window), FLayout(layout)
    {
        FRows = layout.Rows;
        FColumns = layout.Columns;
        FSquares = FRows * FColumns;
        FWindow = layout.Window;
        FEndsShift = 4 * (FWindow - 1);
        FStoredMask = Repeat<Key>(0xF, FWindow - 1);
        FLowThree = Repeat<Key>(0x7, FWindow);
        FHighBits = Repeat<Key>(0x8, FWindow);
        FOnes = Repeat<Key>(0x1, FWindow);
        FPaths = s.Count != TourCounter::Kind::ClosedUndirected;
        // The start comes late: until then the states keep an end for it,
        // which makes fewer of them than carrying its piece from the first row on.
        FStart = layout.Start;
        FEnd = layout.End;
        FHalved = layout.Halved;
        // A checkpoint names the board it is of, and the order its squares
        // are taken in: the plain one by its size alone.
        if (s.Shape && !s.Shape->IsPlain()) {
            uint64_t key = Mix(uint64_t(s.Shape->Edges) + 1 + (uint64_t(layout.Order) << 8));
            for (const BoardRules::Leap& leap : s.Shape->Mover.Leaps)
                key = Mix(key ^ (uint64_t(leap.A) << 8 | uint64_t(leap.B)));
            for (int cell = 0; cell < s.Shape->Cells(); ++cell)
                if (s.Shape->IsBlocked(cell))
                    key = Mix(key ^ (uint64_t(cell) + 0x9E3779B97F4A7C15ull));
            FBoardKey = key | 1;  // never 0, the plain board's
        }
        if (FEnd >= 0)  // tours to one square are another count than those ending anywhere
            FBoardKey = Mix(FBoardKey ^ (uint64_t(FEnd) << 32 | 0xE9D)) | 1;
        Plan();
    }

    // What the layers' run asks of the steps (see FrontierRun.h).
    using StoredKey = Stored;
    using CountType = Tally;
    int Squares() const { return FSquares; }
    int Columns() const { return FColumns; }
    void At(int square) { FSquare = square; }
    bool Halved() const { return FHalved; }
    int CodecId() const { return std::is_same_v<Codec, AsIs<Key>> ? 0 : 1; }
    uint64_t BoardKey() const { return FBoardKey; }
    // Every square free, those past the board full.
    Stored FirstState() const
    {
        Key first = 0;
        for (int i = 0; i < FWindow - 1; ++i)
            if (i >= FSquares || FLayout.Blocked[size_t(i)])
                first |= Key(Full) << (4 * i);
        return FCodec.Pack(first);
    }
    uint64_t ShapeOf(Stored stored) const { return ShapeHash(FCodec.Unpack(stored)); }
    bool IsDone(Stored stored) const { return ((FCodec.Unpack(stored) >> (FEndsShift + 2)) & 1) != 0; }

private:
    // The squares whose neighbour a fixed distance along the window is a
    // knight's move away on the board, for room counted a distance at a time.
    struct Along {
        int8_t Distance = 0;
        uint32_t Squares = 0;
    };
    // What a square's step needs that does not depend on the state: its moves
    // to later squares; for the window after it, each square's neighbours in
    // the window; for the squares just past the window, their neighbours in
    // it; the same, a distance at a time (neighbours later in the window,
    // earlier, and those of the squares past it); and, a bit plane at a time,
    // which squares have at least one, two, three neighbours further on (all
    // free).
    struct Step {
        int8_t Forward[8];
        int8_t ForwardCount = 0;
        // The shape memo keeps the answers for two moves of four at most; a
        // square with more moves to later squares (a torus's first rows)
        // asks the test each time, in layers that are still small.
        bool Remembered = true;
        bool FreshFree = false;  // the square entering the window is on the board
        bool Mirror = false;     // the window after the step is two whole rows
        uint32_t Neighbours[MaxWindow] = {};
        int8_t OutsideCount = 0;
        uint32_t OutsideOpen = 0;  // the squares past the window that are on the board
        uint32_t OutsideNeighbours[MaxWindow] = {};
        int8_t LaterCount = 0, EarlierCount = 0, OutsideAlongCount = 0;
        Along Later[MaxAlong], Earlier[MaxAlong], OutsideAlong[MaxAlong];  // four a knight's, more on other boards
        uint32_t BeyondAtLeast[3] = {}, OutsideBeyondAtLeast[3] = {};
        // The fixed ends still to come (the start's, a fixed end's): in the
        // window, past it, and how many.
        uint32_t Fixed = 0, OutsideFixed = 0;
        int8_t FixedAhead = 0;
    };

    // A move the count leaves out: from the start to above the diagonal, when halved.
    bool Dropped(int a, int b) const
    {
        const int other = a == FStart ? b : b == FStart ? a : -1;
        return FHalved && other >= 0 && other % FColumns > other / FColumns;
    }

    static void AddAlong(Along (&list)[MaxAlong], int8_t& count, int distance, int square)
    {
        for (int a = 0; a < count; ++a)
            if (list[a].Distance == distance) {
                list[a].Squares |= uint32_t(1) << square;
                return;
            }
        list[count++] = {int8_t(distance), uint32_t(1) << square};
    }

    // A square's moves on the board, in ascending order, ended by -1.
    std::array<int, 9> KnightMoves(int square) const
    {
        std::array<int, 9> moves{};
        int count = 0;
        for (const int other : FLayout.Neighbours[size_t(square)])
            if (!Dropped(square, other))
                moves[size_t(count++)] = other;
        moves[size_t(count)] = -1;
        return moves;
    }

    void Plan()
    {
        FSteps.resize(size_t(FSquares));
        const int n = FColumns;
        FColoured = !FLayout.Colour.empty();
        FColour.assign(size_t(FSquares), 0);
        for (int square = 0; square < FSquares && FColoured; ++square) {
            FColour[size_t(square)] = uint8_t(FLayout.Colour[size_t(square)]);
            if (!FLayout.Blocked[size_t(square)])
                ++FColourCount[FColour[size_t(square)]];
        }
        for (int square = 0; square < FSquares; ++square) {
            Step& step = FSteps[size_t(square)];
            for (const int other : KnightMoves(square))
                if (other > square)
                    step.Forward[step.ForwardCount++] = int8_t(other - square);
                else if (other < 0)
                    break;
            step.Remembered = step.ForwardCount <= 4;
            const int base = square + 1;
            step.FreshFree = base + FWindow - 1 < FSquares && !FLayout.Blocked[size_t(base + FWindow - 1)];
            // A board's mirror image has as many tours, so at a row's start a
            // state and its mirror image can be merged, where the count does
            // not single out a start square (the plain board's: another's
            // holes and wrap need not mirror).
            step.Mirror = FLayout.Plain && base % n == 0 && FStart < 0;
            auto further = [&](uint32_t(&atLeast)[3], int i, int count) {
                for (int level = 0; level < std::min(count, 3); ++level)
                    atLeast[level] |= uint32_t(1) << i;
            };
            for (int i = 0; i < std::min(FSquares - base, FWindow); ++i) {
                int beyond = 0;
                for (const int other : KnightMoves(base + i)) {
                    if (other < 0)
                        break;
                    if (other < base)
                        continue;  // decided: it has no room left to give
                    if (other - base < FWindow) {
                        step.Neighbours[i] |= uint32_t(1) << (other - base);
                        if (other - base > i)
                            AddAlong(step.Later, step.LaterCount, other - base - i, i);
                        else
                            AddAlong(step.Earlier, step.EarlierCount, i - (other - base), i);
                    } else
                        ++beyond;
                }
                further(step.BeyondAtLeast, i, beyond);
            }
            // Past the window, only the next rows have neighbours in it: two
            // of the knight's; of another board, those up to the last that
            // has one, and no more than the state's masks hold.
            int past = FSquares;
            if (FLayout.Plain) {
                past = std::min(FSquares, base + FWindow + 2 * n);
            } else {
                past = base + FWindow;
                for (int at = base + FWindow; at < FSquares; ++at)
                    for (const int other : FLayout.Neighbours[size_t(at)])
                        if (other >= base && other - base < FWindow)
                            past = at + 1;
                past = std::min(past, base + FWindow + MaxWindow);
            }
            for (int at = base + FWindow; at < past; ++at) {
                const int k = step.OutsideCount++;
                if (!FLayout.Blocked[size_t(at)])
                    step.OutsideOpen |= uint32_t(1) << k;
                int beyond = 0;
                for (const int other : KnightMoves(at)) {
                    if (other < 0)
                        break;
                    if (other - base < FWindow) {
                        step.OutsideNeighbours[k] |= uint32_t(1) << (other - base);
                        AddAlong(step.OutsideAlong, step.OutsideAlongCount, other - base - k, k);
                    } else {
                        ++beyond;
                    }
                }
                further(step.OutsideBeyondAtLeast, k, beyond);
            }
            for (const int fixed : {FStart, FEnd}) {
                if (fixed < base)
                    continue;
                ++step.FixedAhead;
                if (fixed - base < FWindow)
                    step.Fixed |= uint32_t(1) << (fixed - base);
                else if (fixed - base - FWindow < step.OutsideCount)
                    step.OutsideFixed |= uint32_t(1) << (fixed - base - FWindow);
            }
        }
    }

public:
    // The successors of the input's slots [begin, end), put in the outbox.
    // States are unpacked a few ahead of their turn, so that the memo entry
    // each one needs is on its way from memory by the time it is worked on.
    // Where the build asks for it, this loop and all it calls are built twice,
    // for the package's baseline processor and for one with AVX2 and BMI2
    // (x86-64-v3), and the loader picks the one the machine can run.
#if defined(KNIGHTS_COUNTER_CLONES)
    [[gnu::flatten, gnu::target_clones("arch=x86-64-v3", "default")]]
#endif
    void
    Expand(const Table<Stored, Tally>& input, size_t begin, size_t end, Outbox<Stored, Tally>& out,
           ShapeMemo& memo) const
    {
        constexpr size_t Ahead = 8;
        struct Read {
            Work<Key> State;
            uint64_t Shape;
            Tally Count;
        };
        std::array<Read, Ahead> ring;
        size_t read = 0, worked = 0;
        auto work = [&] {
            const Read& next = ring[worked++ % Ahead];
            return Successors(next.State, next.Count, out, memo.For(next.Shape));
        };
        const auto* slots = input.Slots();
        for (size_t i = begin; i < end; ++i) {
            if (slots[i].Stored == 0)
                continue;
            if (read - worked == Ahead && !work())
                return;
            Read& in = ring[read++ % Ahead];
            in.State = Unpacked(FCodec.Unpack(slots[i].Stored - 1));
            in.Shape = Shape(in.State);
            in.Count = slots[i].Count;
            memo.Prefetch(in.Shape);
        }
        while (worked < read)
            if (!work())
                return;
    }

private:
    // A hash of what a state's shape is made of: the window with every
    // square that has one move (a label or loose) written alike, and the
    // flags. A layer's states are split among its shards by it, so that the
    // states of one shape meet in one shard and one thread works out the
    // answers for that shape, rather than every thread for every shape.
    uint64_t ShapeHash(Key key) const
    {
        const Key oneMove = ((key >> 1) | (key >> 2) | (key >> 3)) & FOnes & FStoredMask;
        return Hash((key & ~(oneMove * Key(0xF))) | oneMove << 1);
    }

    // The window squares whose code is `code`, one bit a square.
    uint32_t Squares(Key codes, int code) const
    {
        const Key x = codes ^ (FOnes * Key(code));
        const Key zero = ~(((x & FLowThree) + FLowThree) | x) & FHighBits;
        return Gather(zero);
    }
    // The top bit of each nibble, one bit a nibble, folded together in steps.
    static uint32_t Gather(uint64_t high)
    {
        uint64_t t = high >> 3;
        t = (t | t >> 3) & 0x0303030303030303ull;
        t = (t | t >> 6) & 0x000F000F000F000Full;
        t = (t | t >> 12) & 0x000000FF000000FFull;
        return uint32_t((t | t >> 24) & 0xFFFF);
    }
    static uint32_t Gather(Wide high) { return Gather(uint64_t(high)) | Gather(uint64_t(high >> 64)) << 16; }

    Work<Key> Unpacked(Key key) const
    {
        Work<Key> s;
        s.Codes = key & FStoredMask;
        if (FSquare + FWindow - 1 >= FSquares || FLayout.Blocked[size_t(FSquare + FWindow - 1)])
            s.Codes |= Key(Full) << (4 * (FWindow - 1));
        s.Ends = int(key >> FEndsShift) & 3;
        s.Done = ((key >> (FEndsShift + 2)) & 1) != 0;
        const uint32_t window = (uint32_t(1) << FWindow) - 1;
        s.Open = ~Squares(s.Codes, Full) & window;
        s.Free = Squares(s.Codes, Empty);
        s.Loose = Squares(s.Codes, Loose);
        return s;
    }

    // Every way the window's first square can take its moves to later squares.
    [[gnu::flatten]] bool Successors(const Work<Key>& s, Tally tally, Outbox<Stored, Tally>& out,
                                     ShapeMemo::Entry& answers) const
    {
        const Step& step = FSteps[size_t(FSquare)];
        // Moves the shape's answers already rule out are not made at all.
        auto ruledOut = [&](unsigned moves) { return step.Remembered && (answers.Answers >> (2 * moves) & 3) == 1; };
        const int first = s.Code(0);
        // No further move: the square is full, or an end of the path here.
        if (first != Empty && !ruledOut(0) && !Settle(s, 0, tally, out, answers))
            return false;
        if (first == Full || s.Done)
            return true;
        for (int m = 0; m < step.ForwardCount; ++m) {
            const unsigned single = 1u << m;
            if (first != Empty && ruledOut(single))
                continue;
            Work<Key> one = s;
            if (!Use(one, step.Forward[m]))
                continue;
            if (!ruledOut(single) && !Settle(one, single, tally, out, answers))
                return false;
            if (first != Empty)
                continue;  // a square with one move takes one more at most
            for (int m2 = m + 1; m2 < step.ForwardCount; ++m2) {
                if (ruledOut(single | 1u << m2))
                    continue;
                Work<Key> two = one;
                if (Use(two, step.Forward[m2]) && !Settle(two, single | 1u << m2, tally, out, answers))
                    return false;
            }
        }
        return true;
    }

    static uint64_t Shape(const Work<Key>& s)
    {
        return uint64_t(s.Open) | uint64_t(s.Free) << MaxWindow | uint64_t(s.Ends) << (2 * MaxWindow);
    }

    // The other end of a labelled square's piece; each label stands twice.
    int PartnerOf(const Work<Key>& s, int at) const
    {
        const Key x = s.Codes ^ (FOnes * Key(s.Code(at)));
        const Key same = ~(((x & FLowThree) + FLowThree) | x) & FHighBits & ~(Key(0x8) << (4 * at));
        return LowestBit(same) >> 2;
    }

    // Every square still open is in the window and every other one is full:
    // the piece being closed is all of the board.
    bool CoversAll(const Work<Key>& s, int a, int b) const
    {
        const uint32_t others = s.Open & ~(uint32_t(1) << a) & ~(uint32_t(1) << b);
        return FSquare + FWindow >= FSquares && others == 0;
    }

    // Uses the move from the window's first square to square j; false when it may not be used.
    bool Use(Work<Key>& s, int j) const
    {
        const int a = s.Code(0), b = s.Code(j);
        if (a == Full || b == Full)
            return false;
        if (a == Empty && b == Empty) {
            // A new piece. Labels in a stored state run from the first up, so
            // the last one is free: at most twelve pieces fit in the window.
            s.Set(0, LabelLimit - 1);
            s.Set(j, LabelLimit - 1);
            s.Free &= ~(uint32_t(1) | uint32_t(1) << j);
        } else if (a == Empty || b == Empty) {
            // The square with no move yet takes over the other's end.
            const int fresh = a == Empty ? 0 : j, end = a == Empty ? j : 0;
            const int code = a == Empty ? b : a;
            s.Set(fresh, code);
            s.Free &= ~(uint32_t(1) << fresh);
            if (code == Loose)
                s.Loose |= uint32_t(1) << fresh;
            s.MakeFull(end);
        } else if (a == Loose && b == Loose) {
            if (!FPaths || !CoversAll(s, 0, j))
                return false;
            s.MakeFull(0);
            s.MakeFull(j);
            s.Done = true;
        } else if (a == Loose || b == Loose) {
            // The labelled piece now ends at a tour's end.
            s.MakeLoose(PartnerOf(s, a == Loose ? j : 0));
            s.MakeFull(0);
            s.MakeFull(j);
        } else if (a == b) {
            // Closing a piece on itself: only the whole cycle may.
            if (FPaths || !CoversAll(s, 0, j))
                return false;
            s.MakeFull(0);
            s.MakeFull(j);
            s.Done = true;
        } else {
            s.Set(PartnerOf(s, j), a);
            s.MakeFull(0);
            s.MakeFull(j);
        }
        return true;
    }

    // The first square of the window has all its moves: it must have two, or
    // one where it is an end of the path; then the window moves on.
    bool Settle(Work<Key> s, unsigned moves, Tally tally, Outbox<Stored, Tally>& out, ShapeMemo::Entry& answers) const
    {
        const int code = s.Code(0);
        if (code == Empty)
            return true;  // no tour leaves a square unvisited
        if ((FSquare == FStart || FSquare == FEnd) && code == Full)
            return true;  // the start square (and a fixed end) must be an end
        if (code != Full) {
            if (!FPaths)
                return true;
            if (FEnd >= 0 && FSquare != FStart && FSquare != FEnd)
                return true;  // both ends are fixed
            // An end of the path: at most two, one of them the start where
            // there is one, and of colours a path over the board can end on.
            const int ends = EndsCount(s.Ends) + 1;
            if (ends > 2 || (FStart >= 0 && FSquare < FStart && ends > 1) || !EndFits(s.Ends, FSquare))
                return true;
            s.Ends = WithEnd(s.Ends, FSquare);
            if (code == Loose) {
                if (!CoversAll(s, 0, 0))
                    return true;
                s.Done = true;
            } else {
                s.MakeLoose(PartnerOf(s, 0));
            }
        }
        const Step& step = FSteps[size_t(FSquare)];
        const uint32_t fresh = uint32_t(step.FreshFree) << (FWindow - 1);
        s.Codes >>= 4;
        s.Open = (s.Open >> 1) | fresh;
        s.Free = (s.Free >> 1) | fresh;
        s.Loose >>= 1;
        unsigned known = step.Remembered ? answers.Answers >> (2 * moves) & 3 : 0;
        if (!known) {
            known = Feasible(s, step, WithRoom(StartingRoom(step), step, s.Open)) ? 2 : 1;
            if (step.Remembered)
                answers.Answers |= known << (2 * moves);
        }
        if (known == 1)
            return true;
        Key key = Encode(s);
        if (step.Mirror)
            key = std::min(key, Mirrored(key));
        return out.Put(FCodec.Pack(key), ShapeHash(key), tally);
    }

    // A knight's move changes the colour of its square, so a path over the
    // whole board ends on both colours when they are equal in number, and on
    // the commoner colour (the plain board's corners') twice when one has a
    // square more. A piece whose moves may keep their colour ends anywhere.
    static int EndsCount(int ends) { return ends == 0 ? 0 : ends == 2 ? 2 : 1; }
    int WithEnd(int ends, int square) const { return ends != 0 ? 2 : FColour[size_t(square)] ? 3 : 1; }
    bool EndFits(int ends, int square) const
    {
        if (!FColoured)
            return true;
        const int colour = FColour[size_t(square)];
        if (FColourCount[0] != FColourCount[1])
            return colour == (FColourCount[0] > FColourCount[1] ? 0 : 1);
        if (ends == 1 || ends == 3)
            return colour != (ends == 3);
        if (FStart >= 0 && square != FStart)
            return colour != FColour[size_t(FStart)];
        return true;
    }
    // A square that can only be an end of the path takes one of those left.
    bool TakeEnd(int& ends, int& endsLeft, int square) const
    {
        if (--endsLeft < 0 || !EndFits(ends, square))
            return false;
        ends = WithEnd(ends, square);
        return true;
    }

    // The bits set in a mask, inline: the package's baseline processor has
    // no popcount instruction, and the library's is a call.
    static int Few(uint32_t mask)
    {
        mask -= (mask >> 1) & 0x55555555u;
        mask = (mask & 0x33333333u) + ((mask >> 2) & 0x33333333u);
        return int((((mask + (mask >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
    }

    // The room of squares past the window before any open square is counted.
    static Room StartingRoom(const Step& step)
    {
        return {step.BeyondAtLeast[0],        step.BeyondAtLeast[1],        step.BeyondAtLeast[2],
                step.OutsideBeyondAtLeast[0], step.OutsideBeyondAtLeast[1], step.OutsideBeyondAtLeast[2]};
    }
    // Each open square gives one move's room to each of its neighbours; a
    // square wants two at most, so "at least three" is as far as it counts.
    // The room is counted a knight's distance at a time: the open squares
    // shifted by it, kept where that neighbour is a move away.
    static Room WithRoom(Room room, const Step& step, uint32_t open)
    {
        auto give = [](uint32_t& one, uint32_t& two, uint32_t& three, uint32_t given) {
            three |= two & given;
            two |= one & given;
            one |= given;
        };
        for (int a = 0; a < step.LaterCount; ++a)
            give(room.One, room.Two, room.Three, open >> step.Later[a].Distance & step.Later[a].Squares);
        for (int a = 0; a < step.EarlierCount; ++a)
            give(room.One, room.Two, room.Three, open << step.Earlier[a].Distance & step.Earlier[a].Squares);
        for (int a = 0; a < step.OutsideAlongCount; ++a)
            give(room.OutOne, room.OutTwo, room.OutThree,
                 open >> step.OutsideAlong[a].Distance & step.OutsideAlong[a].Squares);
        return room;
    }

    // Whether every square of the window can still get the moves it needs:
    // from window squares that have room, and from squares beyond. A square
    // that cannot get two (or, with one already, one more) must end the path.
    // Every end still to place buys one move less somewhere, and the state is
    // dropped when it wants more ends than are left.
    bool Feasible(const Work<Key>& s, const Step& step, const Room& room) const
    {
        const uint32_t one = room.One, two = room.Two, three = room.Three;
        const uint32_t outTwo = room.OutTwo, outThree = room.OutThree, outOne = room.OutOne;
        const uint32_t outside = step.OutsideOpen;
        const uint32_t wantsOne = s.Open & ~s.Free, wantsTwo = s.Free;
        if ((wantsTwo & ~one) || (outside & ~outOne))
            return false;  // no room for even one end's move
        const int base = FSquare + 1;
        const uint32_t start = step.Fixed, outStart = step.OutsideFixed;  // the fixed ends still to come
        // Short by one: these squares can only be ends of the path.
        const uint32_t short1 = (wantsOne & ~one) | (wantsTwo & ~two), outShort1 = outside & ~outTwo;
        const uint32_t ends = short1 & ~start, outEnds = outShort1 & ~outStart;
        int endsLeft = FPaths ? 2 - EndsCount(s.Ends) : 0;
        endsLeft -= step.FixedAhead;  // ends the fixed squares still to come take
        if (ends | outEnds) {
            int decided = s.Ends;
            for (uint32_t left = ends; left; left &= left - 1)
                if (!TakeEnd(decided, endsLeft, base + std::countr_zero(left)))
                    return false;
            for (uint32_t left = outEnds; left; left &= left - 1)
                if (!TakeEnd(decided, endsLeft, base + FWindow + std::countr_zero(left)))
                    return false;
        }
        // A square with just the room it wants (or one less, as an end) uses
        // all of it unless it ends the path: a neighbour asked for more moves
        // than it can make costs an end for each move too many.
        const uint32_t tight = (wantsOne & one & ~two) | (wantsTwo & two & ~three);
        const uint32_t outTight = outside & outTwo & ~outThree;
        uint32_t askedOnce = 0, askedTwice = 0, askedThrice = 0;
        auto ask = [&](uint32_t givers) {
            askedThrice |= askedTwice & givers;
            askedTwice |= askedOnce & givers;
            askedOnce |= givers;
        };
        for (uint32_t left = (tight & ~start) | short1; left; left &= left - 1)
            ask(step.Neighbours[std::countr_zero(left)] & s.Open);
        for (uint32_t left = (outTight & ~outStart) | outShort1; left; left &= left - 1)
            ask(step.OutsideNeighbours[std::countr_zero(left)] & s.Open);
        const uint32_t endsHere = ends | start;
        const uint32_t roomForOne = (wantsOne & ~endsHere) | (wantsTwo & endsHere), roomForNone = wantsOne & endsHere;
        const int excess =
            Few(askedOnce & roomForNone) + Few(askedTwice & (roomForNone | roomForOne)) + Few(askedThrice);
        if (excess > endsLeft)
            return false;
        // A neighbour whose moves all go to the squares that asked for them
        // has none for the others: each move one of those is then short of
        // costs an end too (its own, or one of the askers' letting go).
        const uint32_t sat = roomForNone | (askedOnce & roomForOne) | (askedTwice & wantsTwo & ~endsHere);
        if (!(sat & s.Open))
            return true;
        const Room rest = WithRoom(StartingRoom(step), step, s.Open & ~sat);
        const uint32_t one2 = rest.One, two2 = rest.Two, outOne2 = rest.OutOne, outTwo2 = rest.OutTwo;
        const uint32_t askers = (tight & ~start) | short1, outAskers = (outTight & ~outStart) | outShort1;
        const uint32_t others = s.Open & ~askers & ~start, outOthers = outside & ~outAskers & ~outStart;
        const int units = excess + Few(others & ((wantsOne & ~one2) | (wantsTwo & ~two2)))
            + Few(others & wantsTwo & ~one2) + Few(outOthers & ~outTwo2) + Few(outOthers & ~outOne2);
        return units <= endsLeft;
    }

    // The state of the mirror image: each of the window's two rows reversed
    // (the two squares after them are always free), labels renumbered; where
    // the rows are even the colours swap, and with them the first end's.
    Key Mirrored(Key key) const
    {
        const int n = FColumns;
        const Key row = (Key(1) << (4 * n)) - 1;
        const Key first = Reversed(uint64_t(key & row), n), second = Reversed(uint64_t(key >> (4 * n) & row), n);
        const Key rows = first | second << (4 * n);
        Key codes = Relabelled(rows, Labelled(rows)) | (key & ~(row | row << (4 * n)));
        const int ends = int(key >> FEndsShift) & 3;
        if (n % 2 == 0 && (ends == 1 || ends == 3))
            codes ^= Key(ends ^ (4 - ends)) << FEndsShift;
        return codes;
    }
    // The low `count` nibbles in the opposite order.
    static uint64_t Reversed(uint64_t nibbles, int count)
    {
        nibbles = __builtin_bswap64(nibbles);
        nibbles = (nibbles & 0x0F0F0F0F0F0F0F0Full) << 4 | (nibbles >> 4 & 0x0F0F0F0F0F0F0F0Full);
        return nibbles >> (64 - 4 * count);
    }
    // The window squares that hold a label (a code of three or more), as the
    // top bit of each one's four.
    Key Labelled(Key codes) const { return ((codes >> 2) | (codes >> 3) | (codes & codes >> 1)) << 3 & FHighBits; }

    // The window without its last square (always free), labels renumbered in
    // order of first appearance so that equal states have equal keys; then
    // the flags.
    Key Encode(const Work<Key>& s) const
    {
        const Key codes = s.Codes & FStoredMask;
        return Relabelled(codes, Labelled(codes)) | (Key(s.Ends) << FEndsShift) | (Key(s.Done) << (FEndsShift + 2));
    }
    // Labels renumbered in order of first appearance, a piece at a time: the
    // first labelled square not yet renamed gives the label, and every square
    // that holds it (both ends) is renamed at once. Squares are matched in
    // the codes as they came, so a new name never meets an old label.
    Key Relabelled(Key codes, Key labelled) const
    {
        Key renamed = codes;
        Key name = FOnes * Key(FirstLabel);
        while (labelled) {
            const Key label = FOnes * ((codes >> (LowestBit(labelled) & ~3)) & 0xF);
            const Key x = codes ^ label;
            const Key same = ~(((x & FLowThree) + FLowThree) | x) & FHighBits;
            renamed ^= ((same >> 3) * 0xF) & (label ^ name);
            name += FOnes;
            labelled &= ~same;
        }
        return renamed;
    }

    const Codec FCodec;
    const Layout& FLayout;
    int FRows = 0, FColumns = 0, FSquares = 0, FWindow = 0, FEndsShift = 0, FStart = -1, FEnd = -1, FSquare = 0;
    bool FColoured = true;
    int64_t FColourCount[2] = {0, 0};  // the free squares of each colour
    uint64_t FBoardKey = 0;
    Key FStoredMask = 0, FLowThree = 0, FHighBits = 0, FOnes = 0;  // nibble masks over the window
    bool FPaths = true;
    bool FHalved = false;  // a tour from the start and its mirror image in the diagonal: one counted
    std::vector<Step> FSteps;
    std::vector<uint8_t> FColour;  // 0 for the corners' colour
};

}  // namespace Counting
