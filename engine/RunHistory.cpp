// The kept events of a search, their checkpoints and depth blocks (see RunHistory.h).
#include "RunHistory.h"

#include "Checks.h"

#include <algorithm>
#include <climits>

namespace {

constexpr uint32_t CellMask = 0xFFF;

RunHistory::Kind KindOf(uint32_t event) { return RunHistory::Kind(event >> 24); }
int32_t MoveOf(uint32_t event) { return int32_t((event >> 12) & CellMask); }
int32_t CellOf(uint32_t event) { return int32_t(event & CellMask); }

int32_t DepthOf(uint32_t event) { return KindOf(event) == RunHistory::Kind::Removed ? MoveOf(event) - 1 : MoveOf(event); }

} // namespace

void RunHistory::Empty(Moment& moment) const
{
    const size_t cells = size_t(FRows) * size_t(FColumns);
    moment.Events = 0;
    moment.Placements = 0;
    moment.Depth = 0;
    moment.Grid.assign(cells, -1);
    moment.Path.assign(cells + 1, -1);
    moment.Tried.assign(cells + 2, -1);
}

void RunHistory::Start(int32_t rows, int32_t columns)
{
    KNIGHTS_CHECK(rows >= 1 && columns >= 1 && int64_t(rows) * columns <= MaxCells, "a history's board fits its events");
    FRows = rows;
    FColumns = columns;
    std::deque<uint32_t>().swap(FEvents);
    std::deque<Checkpoint>().swap(FCheckpoints);
    std::deque<Block>().swap(FBlocks);
    FFirst = FFirstCheckpoint = FFirstBlock = 0;
    Empty(FPresent);
}

void RunHistory::Apply(uint32_t event, Moment& moment)
{
    const int32_t move = MoveOf(event), cell = CellOf(event);
    ++moment.Events;
    if (KindOf(event) == Kind::Removed) {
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

void RunHistory::KeepCheckpoint()
{
    // The present, just before the event about to be recorded.
    Checkpoint point;
    point.Placements = FPresent.Placements;
    const size_t depth = size_t(FPresent.Depth);
    point.Path.reserve(depth);
    for (size_t move = 1; move <= depth; ++move)
        point.Path.push_back(int16_t(FPresent.Path[move]));
    point.Tried.reserve(depth + 1);
    for (size_t move = 1; move <= depth + 1; ++move)
        point.Tried.push_back(int16_t(FPresent.Tried[move]));
    FCheckpoints.push_back(std::move(point));
}

void RunHistory::Record(Kind kind, int32_t move, int32_t cell)
{
    KNIGHTS_CHECK(cell >= 0 && cell < FRows * FColumns && move >= 1 && move <= FRows * FColumns,
                  "a recorded event lies on the history's board");
    const int64_t index = EventCount();
    if (index % CheckpointEvents == 0)
        KeepCheckpoint();
    const uint32_t event = Encode(kind, move, cell);
    FEvents.push_back(event);
    Apply(event, FPresent);
    const int16_t depth = int16_t(FPresent.Depth);
    if (index % BlockEvents == 0)
        FBlocks.push_back({depth, depth});
    else {
        Block& block = FBlocks.back();
        block.Low = std::min(block.Low, depth);
        block.High = std::max(block.High, depth);
    }
    if (int64_t(FEvents.size()) > FMaximum)
        DropOldest();
}

void RunHistory::DropOldest()
{
    // A moment is rebuilt from the checkpoint before it and the events after
    // that: the oldest go a checkpoint's worth at a time, so that the first
    // kept event always has its checkpoint.
    const size_t drop = std::min(FEvents.size(), size_t(CheckpointEvents - FFirst % CheckpointEvents));
    FEvents.erase(FEvents.begin(), FEvents.begin() + std::ptrdiff_t(drop));
    FFirst += int64_t(drop);
    while (FFirstCheckpoint * CheckpointEvents < FFirst) {
        FCheckpoints.pop_front();
        ++FFirstCheckpoint;
    }
    while (!FBlocks.empty() && (FFirstBlock + 1) * BlockEvents <= FFirst) {
        FBlocks.pop_front();
        ++FFirstBlock;
    }
}

bool RunHistory::MomentAfter(int64_t events, Moment& moment) const
{
    if (events < FFirst || events > EventCount())
        return false;
    if (events == EventCount()) {
        moment = FPresent;
        return true;
    }
    const int64_t point = events / CheckpointEvents;
    const Checkpoint& from = FCheckpoints[size_t(point - FFirstCheckpoint)];
    Empty(moment);
    moment.Events = point * CheckpointEvents;
    moment.Placements = from.Placements;
    moment.Depth = int32_t(from.Path.size());
    for (size_t move = 1; move <= from.Path.size(); ++move) {
        moment.Path[move] = from.Path[move - 1];
        moment.Grid[size_t(from.Path[move - 1])] = int32_t(move);
    }
    for (size_t move = 1; move <= from.Tried.size(); ++move)
        moment.Tried[move] = from.Tried[move - 1];
    for (int64_t i = moment.Events; i < events; ++i)
        Apply(FEvents[size_t(i - FFirst)], moment);
    return true;
}

int32_t RunHistory::DepthAfter(int64_t index) const { return DepthOf(FEvents[size_t(index - FFirst)]); }

void RunHistory::DepthRange(int64_t from, int64_t to, int32_t& low, int32_t& high) const
{
    from = std::max(from, FFirst);
    to = std::min(to, EventCount());
    low = INT32_MAX;
    high = INT32_MIN;
    int64_t i = from;
    // Single events up to a block boundary, whole blocks, then single events.
    auto single = [&](int64_t until) {
        for (; i < until; ++i) {
            const int32_t depth = DepthAfter(i);
            low = std::min(low, depth);
            high = std::max(high, depth);
        }
    };
    const int64_t firstWhole = (from + BlockEvents - 1) / BlockEvents, lastWhole = to / BlockEvents;
    if (firstWhole >= lastWhole) {
        single(to);
        return;
    }
    single(firstWhole * BlockEvents);
    for (int64_t b = firstWhole; b < lastWhole; ++b) {
        const Block& block = FBlocks[size_t(b - FFirstBlock)];
        low = std::min<int32_t>(low, block.Low);
        high = std::max<int32_t>(high, block.High);
    }
    i = lastWhole * BlockEvents;
    single(to);
}

size_t RunHistory::MemoryBytes() const
{
    size_t bytes = FEvents.size() * sizeof(uint32_t) + FBlocks.size() * sizeof(Block);
    for (const Checkpoint& point : FCheckpoints)
        bytes += sizeof(Checkpoint) + (point.Path.capacity() + point.Tried.capacity()) * sizeof(int16_t);
    return bytes;
}
