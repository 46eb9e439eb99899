// RunHistory: every placement and take-back of one search, kept compactly so
// that any moment of it can be shown again. An event is four bytes (its kind,
// move number and square); a full path is kept every 4,096 events, and a
// moment is rebuilt from the nearest one before it. Up to a bound it keeps
// every event; beyond it the oldest go, 4,096 at a time. The depth of the
// search after each event is read straight from the event, and kept a block
// at a time as its lowest and highest, so that millions of events plot in
// one pass over the blocks. Plain C++, no Qt.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class RunHistory {
public:
    enum class Kind : uint8_t {
        Placed = 0,   // the knight set on a square
        Removed = 1,  // taken back from it
        Stopped = 2,  // set on a square whose placement a stop met: it stays, no Placed came
    };
    static constexpr int64_t DefaultMaximumEvents = 10'000'000;
    static constexpr int64_t CheckpointEvents = 4096;
    static constexpr int64_t BlockEvents = 256;
    static constexpr int32_t MaxCells = 4095;  // a square and a move number take twelve bits each

    // A moment of the search: the path as it stood after some number of events.
    struct Moment {
        int64_t Events = 0;         // events before it, the dropped ones included
        int64_t Placements = 0;     // placements among them, take-backs not counted
        int32_t Depth = 0;          // the knight's move number; 0 before the first placement
        std::vector<int32_t> Grid;  // rows x columns, -1 free, else the move number
        std::vector<int32_t> Path;  // the square of each move, 1 to Depth (index 0 unused)
        // Per move number m, the square last tried as move m since move m - 1
        // was placed, -1 when none yet.
        std::vector<int32_t> Tried;

        // The square last tried as the knight's next move: the search goes on
        // with the candidates after it.
        int32_t TriedNext() const { return Tried[size_t(Depth) + 1]; }
        int32_t KnightCell() const { return Depth > 0 ? Path[size_t(Depth)] : -1; }
    };

    RunHistory() = default;
    explicit RunHistory(int64_t maximumEvents) : FMaximum(maximumEvents) {}

    // A new search on a board of this size (rows x columns <= MaxCells), that
    // goes on from these squares, set down before its first event (none:
    // from an empty board).
    void Start(int32_t rows, int32_t columns, const std::vector<int32_t>& beginning = {});
    // At every step of a search: a few stores, a new page every 4,096 events.
    void Record(Kind kind, int32_t move, int32_t cell)
    {
        if (FFill == PageEvents)
            NewPage();
        const uint32_t event = uint32_t(kind) << 24 | uint32_t(move) << 12 | uint32_t(cell);
        FPage->Events[FFill] = event;
        // A square taken back right after it was set down had nowhere to go.
        FDeadEnds += kind == Kind::Removed && FLastPlaced == move;
        FLastPlaced = kind == Kind::Removed ? 0 : move;
        Apply(event, FPresent);
        FDeepest = std::max(FDeepest, FPresent.Depth);
        const int16_t depth = int16_t(FPresent.Depth);
        Block& block = FPage->Blocks[FFill / BlockEvents];
        if (FFill % BlockEvents == 0)
            block = {depth, depth};
        else {
            block.Low = std::min(block.Low, depth);
            block.High = std::max(block.High, depth);
        }
        ++FFill;
    }

    int32_t Rows() const { return FRows; }
    int32_t Columns() const { return FColumns; }
    // Events are numbered from the search's first; the oldest may be gone.
    int64_t FirstKept() const { return FFirst; }
    int64_t EventCount() const { return FFirst + int64_t(FPages.size() - 1) * PageEvents + FFill; }
    int64_t DroppedEvents() const { return FFirst; }
    // The moment after `events` events, for FirstKept() <= events <= EventCount().
    bool MomentAfter(int64_t events, Moment& moment) const;
    // One event as it was recorded, for FirstKept() <= index < EventCount().
    struct Event {
        Kind What;
        int32_t Move, Cell;
    };
    Event EventOf(int64_t index) const
    {
        const uint32_t event = EventAt(index);
        return {Kind(event >> 24), int32_t((event >> 12) & 0xFFF), int32_t(event & 0xFFF)};
    }
    const Moment& Present() const { return FPresent; }
    // The depth after event `index` (its number from the first), and the
    // lowest and highest depth after the events in [from, to).
    int32_t DepthAfter(int64_t index) const;
    void DepthRange(int64_t from, int64_t to, int32_t& low, int32_t& high) const;
    // The same over the whole blocks that [from, to) reaches into, where it
    // reaches into several: a plot's column of many events at the cost of a
    // few block reads, its edges widened to the blocks' edges.
    void DepthEnvelope(int64_t from, int64_t to, int32_t& low, int32_t& high) const;
    // Bytes of memory the kept events, checkpoints and blocks use.
    size_t MemoryBytes() const;

    // The whole search's figures, the dropped events' too.
    int64_t Placements() const { return FPresent.Placements; }
    int64_t TakeBacks() const { return EventCount() - FPresent.Placements; }
    int32_t Deepest() const { return FDeepest; }
    int64_t DeadEnds() const { return FDeadEnds; }

private:
    static constexpr int64_t PageEvents = CheckpointEvents;
    struct Block {
        int16_t Low, High;
    };
    // 4,096 events, the path they start from, and their depth blocks: the
    // oldest events go a page at a time.
    struct Page {
        int64_t Placements = 0;      // before the page's first event
        std::vector<int16_t> Path;   // squares of moves 1 to the depth then
        std::vector<int16_t> Tried;  // per move 1 to that depth + 1, -1 none
        uint32_t Events[PageEvents];
        Block Blocks[PageEvents / BlockEvents];
    };

    static void Apply(uint32_t event, Moment& moment)
    {
        const int32_t move = int32_t((event >> 12) & 0xFFF), cell = int32_t(event & 0xFFF);
        ++moment.Events;
        if (Kind(event >> 24) == Kind::Removed) {
            moment.Grid[size_t(cell)] = -1;
            moment.Depth = move - 1;
            return;
        }
        moment.Grid[size_t(cell)] = move;
        moment.Path[size_t(move)] = cell;
        moment.Tried[size_t(move)] = cell;
        moment.Tried[size_t(move) + 1] = -1;
        moment.Depth = move;
        ++moment.Placements;
    }
    uint32_t EventAt(int64_t index) const
    {
        const int64_t at = index - FFirst;
        return FPages[size_t(at / PageEvents)]->Events[at % PageEvents];
    }
    void Empty(Moment& moment) const;
    void NewPage();

    int64_t FMaximum = DefaultMaximumEvents;
    int32_t FRows = 0, FColumns = 0;
    std::deque<std::unique_ptr<Page>> FPages;  // never empty once started
    Page* FPage = nullptr;                     // the last, being filled
    int64_t FFill = 0;                         // its events so far
    int64_t FFirst = 0;                        // the first kept event: the first page's first
    Moment FPresent;
    int32_t FDeepest = 0;
    int64_t FDeadEnds = 0;
    int32_t FLastPlaced = 0;  // the move number of the last event when it placed, else 0
};
