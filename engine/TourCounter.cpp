// The frontier counter (see TourCounter.h).
#include "TourCounter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <climits>
#include <cstdint>
#include <thread>
#include <array>
#include <utility>
#include <vector>

namespace {

__extension__ typedef unsigned __int128 Key;
using Tally = TourCount;

// A window square's code: no move yet, two moves, one move with the other end
// of its piece already a tour's end ("loose"), or one move with a label that
// the other end of its piece, also in the window, shares.
constexpr uint8_t Empty = 0, Full = 1, Loose = 2, FirstLabel = 3, LabelLimit = 16;
constexpr int MaxWindow = 26;  // 4 bits a square below the flags
constexpr int EndsShift = 120, DoneShift = 122;

struct State {
    uint8_t Code[MaxWindow];
    int Ends;   // squares already decided as ends of the path
    bool Done;  // the path or cycle is complete: nothing more may join it
};

// Open addressing over 128-bit keys, key and tally side by side (one cache
// line a probe); only the current and the next layer live. A slot holds its
// key plus one, so that an empty slot is all zero bits: a table is cleared
// with one memset, and large tables ask the kernel for huge pages (a layer of
// millions of states is a walk of random addresses).
class Layer {
public:
    explicit Layer(size_t capacity = 1024) { Reset(capacity); }
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    Layer(Layer&& other) noexcept { *this = std::move(other); }
    Layer& operator=(Layer&& other) noexcept
    {
        std::swap(FSlots, other.FSlots);
        std::swap(FSize, other.FSize);
        std::swap(FCount, other.FCount);
        return *this;
    }
    ~Layer() { std::free(FSlots); }

    void Reset(size_t capacity)
    {
        size_t size = 1024;
        while (size < capacity * 2)
            size *= 2;
        if (size != FSize)
            Allocate(size);
        std::memset(static_cast<void*>(FSlots), 0, FSize * sizeof(Slot));
        FCount = 0;
    }
    // Adds a little later, a batch at a time: the batch's slots are fetched
    // from memory together instead of one after another. Flush before reading.
    bool Put(Key key, Tally tally)
    {
        FPending[FPendingCount++] = {key, tally};
        if ((FCount + FPendingCount + 1) * 2 > FSize)
            return Flush();
        if (FPendingCount < Batch)
            return true;
        return Flush();
    }
    bool Flush()
    {
        bool ok = true;
        const size_t mask = FSize - 1;
        for (size_t i = 0; i < FPendingCount; ++i)
            __builtin_prefetch(&FSlots[Hash(FPending[i].Packed) & mask], 1);
        for (size_t i = 0; i < FPendingCount; ++i)
            ok = Add(FPending[i].Packed, FPending[i].Count) && ok;
        FPendingCount = 0;
        return ok;
    }
    // Adds; false when a tally would pass 2^128 - 1.
    bool Add(Key key, Tally tally)
    {
        if ((FCount + 1) * 2 > FSize)
            Grow();
        const Key stored = key + 1;
        const size_t mask = FSize - 1;
        size_t at = Hash(key) & mask;
        while (FSlots[at].Packed != 0 && FSlots[at].Packed != stored)
            at = (at + 1) & mask;
        Slot& slot = FSlots[at];
        if (slot.Packed == 0) {
            slot.Packed = stored;
            slot.Count = tally;
            ++FCount;
            return true;
        }
        const Tally sum = slot.Count + tally;
        if (sum < tally)
            return false;
        slot.Count = sum;
        return true;
    }
    size_t Count() const { return FCount; }
    size_t Slots() const { return FSize; }
    template <class Visit> void ForEach(Visit&& visit, size_t first = 0, size_t last = SIZE_MAX) const
    {
        for (size_t i = first; i < std::min(last, FSize); ++i)
            if (FSlots[i].Packed != 0)
                visit(FSlots[i].Packed - 1, FSlots[i].Count);
    }
    bool Merge(const Layer& other)
    {
        bool ok = true;
        other.ForEach([&](Key key, Tally tally) { ok = Add(key, tally) && ok; });
        return ok;
    }

private:
    struct Slot {
        Key Packed;
        Tally Count;
    };
    static size_t Hash(Key key)
    {
        // Both halves through a full 64-bit mix: the low bits of the key alone
        // (the first squares of the window) would crowd a few slots.
        uint64_t h = uint64_t(key) ^ (uint64_t(key >> 64) * 0x9E3779B97F4A7C15ull);
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 33;
        return size_t(h);
    }
    void Allocate(size_t size)
    {
        std::free(FSlots);
        constexpr size_t HugePage = size_t(2) << 20;
        const size_t bytes = size * sizeof(Slot);
        const size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
        FSlots = static_cast<Slot*>(std::aligned_alloc(HugePage, rounded));
        if (!FSlots)
            throw std::bad_alloc();
        madvise(FSlots, rounded, MADV_HUGEPAGE);  // a hint; without huge pages it still works
        FSize = size;
    }
    void Grow()
    {
        Slot* old = FSlots;
        const size_t oldSize = FSize;
        FSlots = nullptr;
        Allocate(oldSize * 2);
        std::memset(static_cast<void*>(FSlots), 0, FSize * sizeof(Slot));
        const size_t mask = FSize - 1;
        for (size_t i = 0; i < oldSize; ++i)
            if (old[i].Packed != 0) {
                size_t at = Hash(old[i].Packed - 1) & mask;
                while (FSlots[at].Packed != 0)
                    at = (at + 1) & mask;
                FSlots[at] = old[i];
            }
        std::free(old);
    }
    static constexpr size_t Batch = 32;
    Slot* FSlots = nullptr;
    size_t FSize = 0;
    size_t FCount = 0;
    Slot FPending[Batch];
    size_t FPendingCount = 0;
};

class Counter {
public:
    Counter(const TourCounter::Settings& s) : FSettings(s)
    {
        // Along the shorter side: the window is 2 x width + 2 squares.
        FTurned = s.Columns > s.Rows;
        FRows = FTurned ? s.Columns : s.Rows;
        FColumns = FTurned ? s.Rows : s.Columns;
        FSquares = FRows * FColumns;
        FWindow = 2 * FColumns + 2;
        FPaths = s.Count != TourCounter::Kind::ClosedUndirected;
        FNeighbours.resize(size_t(FSquares));
        for (int r = 0; r < FRows; ++r)
            for (int c = 0; c < FColumns; ++c) {
                std::array<int, 9>& list = FNeighbours[size_t(r * FColumns + c)];
                int count = 0;
                for (const auto& [dr, dc] : {std::pair(-2, -1), std::pair(-2, 1), std::pair(-1, -2), std::pair(-1, 2),
                                             std::pair(1, -2), std::pair(1, 2), std::pair(2, -1), std::pair(2, 1)})
                    if (r + dr >= 0 && r + dr < FRows && c + dc >= 0 && c + dc < FColumns)
                        list[size_t(count++)] = (r + dr) * FColumns + c + dc;
                list[size_t(count)] = -1;
            }
        FThreads = s.Threads > 0 ? size_t(s.Threads) : std::max<size_t>(1, std::thread::hardware_concurrency());
        FParts.resize(FThreads - 1);
        FStart = s.Count == TourCounter::Kind::OpenFromSquare
            ? (FTurned ? s.StartColumn * FColumns + s.StartRow : s.StartRow * FColumns + s.StartColumn)
            : -1;
    }

    TourCounter::Result Run()
    {
        TourCounter::Result result;
        if (FWindow > MaxWindow)
            return result;
        if (FSquares == 1) {  // the lone square is a tour from itself, and no cycle
            result.Complete = true;
            result.Tours = FPaths ? 1 : 0;
            return result;
        }
        State first{};
        for (int i = 0; i < FWindow; ++i)
            first.Code[i] = i < FSquares ? Empty : Full;
        FCurrent.Add(Encode(first), 1);
        for (FSquare = 0; FSquare < FSquares; ++FSquare) {
            if (FSettings.Interrupt && *FSettings.Interrupt)
                return Stopped(result);
            FNext.Reset(FCurrent.Count());
            // Large layers are shared out: each thread takes a stretch of the
            // table into a layer of its own, and the layers are added up.
            const size_t threads = FCurrent.Count() < ParallelLayer ? 1 : FThreads;
            std::vector<Layer*> outputs = {&FNext};
            for (size_t t = 1; t < threads; ++t) {
                FParts[t - 1].Reset(FCurrent.Count() / threads);
                outputs.push_back(&FParts[t - 1]);
            }
            std::vector<char> ok(threads, 1);
            std::atomic<bool> tooLarge = false;
            auto work = [&](size_t t) {
                const size_t slots = FCurrent.Slots();
                FCurrent.ForEach(
                    [&](Key key, Tally tally) {
                        if (!ok[t] || tooLarge.load(std::memory_order_relaxed))
                            return;
                        State state = Decode(key);
                        ok[t] = Branch(state, tally, 0, *outputs[t]);
                        // The bound holds while the layer grows, not only once it is done.
                        if (FSettings.MaxStates && outputs[t]->Count() * threads > FSettings.MaxStates)
                            tooLarge = true;
                    },
                    slots * t / threads, slots * (t + 1) / threads);
            };
            std::vector<std::thread> helpers;
            for (size_t t = 1; t < threads; ++t)
                helpers.emplace_back(work, t);
            work(0);
            for (std::thread& helper : helpers)
                helper.join();
            if (tooLarge) {
                result.LargestLayer = std::max<uint64_t>(result.LargestLayer, FSettings.MaxStates);
                return Stopped(result);
            }
            bool fits = std::all_of(ok.begin(), ok.end(), [](char good) { return good != 0; });
            for (Layer* output : outputs)
                fits = output->Flush() && fits;
            for (size_t t = 1; t < threads; ++t)
                fits = FNext.Merge(FParts[t - 1]) && fits;
            if (!fits) {
                result.Overflow = true;
                return Stopped(result);
            }
            std::swap(FCurrent, FNext);
            result.LargestLayer = std::max<uint64_t>(result.LargestLayer, FCurrent.Count());
            if (FSettings.MaxStates && FCurrent.Count() > FSettings.MaxStates)
                return Stopped(result);
            if (FSettings.Progress)
                FSettings.Progress(FSquare + 1, FSquares, FCurrent.Count());
        }
        FCurrent.ForEach([&](Key key, Tally tally) {
            if (Decode(key).Done)
                result.Tours += tally;
        });
        result.Complete = true;
        result.SquaresDone = FSquares;
        return result;
    }

private:
    TourCounter::Result Stopped(TourCounter::Result result) const
    {
        result.Complete = false;
        result.SquaresDone = FSquare;
        return result;
    }

    Key Encode(const State& s) const
    {
        // Labels renumbered in order of first appearance: equal states, equal keys.
        uint8_t renamed[LabelLimit] = {};
        uint8_t nextLabel = FirstLabel;
        Key key = 0;
        for (int i = 0; i < FWindow; ++i) {
            uint8_t code = s.Code[i];
            if (code >= FirstLabel) {
                if (!renamed[code])
                    renamed[code] = nextLabel++;
                code = renamed[code];
            }
            key |= Key(code) << (4 * i);
        }
        return key | (Key(s.Ends) << EndsShift) | (Key(s.Done) << DoneShift);
    }

    State Decode(Key key) const
    {
        State s{};
        for (int i = 0; i < FWindow; ++i)
            s.Code[i] = uint8_t((key >> (4 * i)) & 0xF);
        s.Ends = int((key >> EndsShift) & 3);
        s.Done = ((key >> DoneShift) & 1) != 0;
        return s;
    }

    // The other end of a labelled square's piece; each label stands twice.
    int PartnerOf(const State& s, int at) const
    {
        for (int i = 0; i < FWindow; ++i)
            if (i != at && s.Code[i] == s.Code[at])
                return i;
        return at;
    }

    // Every square still open is in the window and every other one is full:
    // the piece being closed is all of the board.
    bool CoversAll(const State& s, int a, int b) const
    {
        if (FSquare + FWindow < FSquares)
            return false;
        for (int i = 0; i < FWindow; ++i)
            if (i != a && i != b && s.Code[i] != Full)
                return false;
        return true;
    }

    uint8_t FreeLabel(const State& s) const
    {
        bool used[LabelLimit] = {};
        for (int i = 0; i < FWindow; ++i)
            used[s.Code[i]] = true;
        for (uint8_t label = FirstLabel; label < LabelLimit; ++label)
            if (!used[label])
                return label;
        return 0;
    }

    // The moves from this square to later ones, as window offsets, in order.
    int Forward(int* offsets) const
    {
        const int r = FSquare / FColumns, c = FSquare % FColumns, n = FColumns;
        int count = 0;
        if (r + 1 < FRows && c >= 2)
            offsets[count++] = n - 2;
        if (r + 1 < FRows && c + 2 < n)
            offsets[count++] = n + 2;
        if (r + 2 < FRows && c >= 1)
            offsets[count++] = 2 * n - 1;
        if (r + 2 < FRows && c + 1 < n)
            offsets[count++] = 2 * n + 1;
        return count;
    }

    // Tries the square's moves one by one, each used or not; then settles it.
    bool Branch(State& s, Tally tally, int move, Layer& out) const
    {
        int offsets[4];
        const int moves = Forward(offsets);
        if (move == moves)
            return Settle(s, tally, out);
        if (!Branch(s, tally, move + 1, out))  // this move not used
            return false;
        State used = s;
        if (Use(used, offsets[move]))
            return Branch(used, tally, move + 1, out);
        return true;
    }

    // Uses the move from the window's first square to square j; false when it may not be used.
    bool Use(State& s, int j) const
    {
        uint8_t& a = s.Code[0];
        uint8_t& b = s.Code[j];
        if (s.Done || a == Full || b == Full)
            return false;
        if (a == Empty && b == Empty) {
            const uint8_t label = FreeLabel(s);
            if (!label)
                return false;
            a = b = label;
        } else if (a == Empty || b == Empty) {
            // The square with no move yet takes over the other's end.
            uint8_t& fresh = a == Empty ? a : b;
            uint8_t& end = a == Empty ? b : a;
            fresh = end;
            end = Full;
        } else if (a == Loose && b == Loose) {
            if (!FPaths || !CoversAll(s, 0, j))
                return false;
            a = b = Full;
            s.Done = true;
        } else if (a == Loose || b == Loose) {
            // The labelled piece now ends at a tour's end.
            const int labelled = a == Loose ? j : 0;
            s.Code[PartnerOf(s, labelled)] = Loose;
            a = b = Full;
        } else if (a == b) {
            // Closing a piece on itself: only the whole cycle may.
            if (FPaths || !CoversAll(s, 0, j))
                return false;
            a = b = Full;
            s.Done = true;
        } else {
            const int partner = PartnerOf(s, j);
            s.Code[partner] = a;
            a = b = Full;
        }
        return true;
    }

    // The first square of the window has all its moves: it must have two, or
    // one where it is an end of the path; then the window moves on.
    bool Settle(State s, Tally tally, Layer& out) const
    {
        const uint8_t code = s.Code[0];
        if (code == Empty)
            return true;  // no tour leaves a square unvisited
        if (FSquare == FStart && code == Full)
            return true;  // the start square must be an end
        if (code != Full) {
            if (!FPaths)
                return true;
            // An end of the path: at most two, one of them the start where there is one.
            const int ends = s.Ends + 1;
            if (ends > 2 || (FStart >= 0 && FSquare < FStart && ends > 1))
                return true;
            s.Ends = ends;
            if (code == Loose) {
                if (!CoversAll(s, 0, 0))
                    return true;
                s.Done = true;
            } else {
                s.Code[PartnerOf(s, 0)] = Loose;
            }
        }
        State moved{};
        for (int i = 0; i + 1 < FWindow; ++i)
            moved.Code[i] = s.Code[i + 1];
        moved.Code[std::clamp(FWindow - 1, 0, MaxWindow - 1)] = FSquare + FWindow < FSquares ? Empty : Full;
        moved.Ends = s.Ends;
        moved.Done = s.Done;
        if (!Feasible(moved))
            return true;
        return out.Put(Encode(moved), tally);
    }

    // Whether every square of the window can still get the moves it needs:
    // from window squares before it that have room, and from its own moves to
    // later squares. A square that cannot get two (or, with one already, one
    // more) must end the path; more of those than ends are left, and the
    // state can never become a tour.
    bool Feasible(const State& s) const
    {
        const int base = FSquare + 1;
        int endsLeft = FPaths ? 2 - s.Ends : 0;
        if (FStart >= base)
            --endsLeft;  // one end is the start's, still to come
        for (int i = 0; i < FWindow && base + i < FSquares; ++i) {
            const uint8_t code = s.Code[i];
            if (code == Full)
                continue;
            const int square = base + i;
            const int want = code == Empty ? 2 : 1;
            int room = 0;
            for (const int* other = FNeighbours[size_t(square)].data(); *other >= 0; ++other) {
                const int at = *other - base;
                if (*other < base || (at < FWindow && s.Code[at] == Full))
                    continue;
                if (++room >= want)
                    break;
            }
            if (room >= want)
                continue;
            // Short by one: this square can only be an end of the path.
            if (room + 1 < want)
                return false;
            if (square == FStart)
                continue;  // its end is the one kept for it
            if (--endsLeft < 0)
                return false;
        }
        return true;
    }

    TourCounter::Settings FSettings;
    bool FTurned = false;
    int FRows = 0, FColumns = 0, FSquares = 0, FWindow = 0, FStart = -1, FSquare = 0;
    bool FPaths = true;
    std::vector<std::array<int, 9>> FNeighbours;  // up to eight, then -1
    Layer FCurrent, FNext;
    std::vector<Layer> FParts;  // the other threads' layers
    size_t FThreads = 1;
    static constexpr size_t ParallelLayer = 20000;  // smaller layers are not worth a thread
};

} // namespace

TourCounter::Result TourCounter::Count(const Settings& settings)
{
    return Counter(settings).Run();
}

std::string TourCounter::ToString(TourCount value)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}
