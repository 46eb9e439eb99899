// The kept pages of a search's events, their paths and depth blocks (see RunHistory.h).
#include "RunHistory.h"

#include "Checks.h"

#include <climits>

namespace {

// The depth comes from the event alone, with no replay: taking back move 12 leaves the knight on
// move 11, while a placement or a stop leaves it on its own move.
int32_t DepthOf(uint32_t event)
{
    const int32_t move = int32_t((event >> 12) & 0xFFF);
    return RunHistory::Kind(event >> 24) == RunHistory::Kind::Removed ? move - 1 : move;
}

}  // namespace

void RunHistory::Empty(Moment& moment) const
{
    const size_t cells = size_t(FRows) * size_t(FColumns);
    moment.Events = 0;
    moment.Placements = 0;
    moment.Depth = 0;
    moment.Grid.assign(cells, -1);
    moment.Path.assign(cells + 1, -1);
    // Two entries past the cell count: moves start at 1, and Apply clears the entry after the move
    // it places. On 64 cells, placing move 64 writes index 65.
    moment.Tried.assign(cells + 2, -1);
}

void RunHistory::Start(int32_t rows, int32_t columns, const std::vector<int32_t>& beginning)
{
    KNIGHTS_CHECK(rows >= 1 && columns >= 1 && int64_t(rows) * columns <= MaxCells,
                  "a history's board fits its events");
    FRows = rows;
    FColumns = columns;
    std::deque<std::unique_ptr<Page>>().swap(FPages);
    FFirst = 0;
    Empty(FPresent);
    // These squares go straight into the present moment, so they raise the depth but count as
    // neither events nor placements.
    for (const int32_t cell : beginning) {
        const int32_t move = ++FPresent.Depth;
        FPresent.Grid[size_t(cell)] = move;
        FPresent.Path[size_t(move)] = cell;
        FPresent.Tried[size_t(move)] = cell;
    }
    FDeepest = FPresent.Depth;
    FDeadEnds = 0;
    FLastPlaced = 0;
    // With no current page, NewPage skips its eviction test, which could otherwise pop from the
    // empty deque when the maximum is below one page.
    FPage = nullptr;
    FFill = PageEvents;
    NewPage();
}

void RunHistory::NewPage()
{
    // The bound is tested before the page is added. At 10,000,000 events, 2,441 pages fit
    // (9,998,336 events) and a 2,442nd pushes out the oldest.
    if (FPage && int64_t(FPages.size() + 1) * PageEvents > FMaximum) {
        // Full: the oldest page goes, and with it the oldest 4,096 events.
        FPages.pop_front();
        FFirst += PageEvents;
    }
    // The page starts from the present, just before its first event.
    std::unique_ptr<Page> page(new Page);  // its events are written before they are read
    page->Placements = FPresent.Placements;
    const size_t depth = size_t(FPresent.Depth);
    page->Path.reserve(depth);
    for (size_t move = 1; move <= depth; ++move)
        page->Path.push_back(int16_t(FPresent.Path[move]));
    page->Tried.reserve(depth + 1);
    // One entry more than the path, so that TriedNext also answers for a moment rebuilt at the
    // page's start.
    for (size_t move = 1; move <= depth + 1; ++move)
        page->Tried.push_back(int16_t(FPresent.Tried[move]));
    FPage = page.get();
    FPages.push_back(std::move(page));
    FFill = 0;
}

bool RunHistory::MomentAfter(int64_t events, Moment& moment) const
{
    if (events < FFirst || events > EventCount())
        return false;
    // Besides saving a replay, this keeps the page index in range: when the last page is full, the
    // division below would give one past it.
    if (events == EventCount()) {
        moment = FPresent;
        return true;
    }
    const int64_t pageIndex = (events - FFirst) / PageEvents;
    const Page& from = *FPages[size_t(pageIndex)];
    Empty(moment);
    moment.Events = FFirst + pageIndex * PageEvents;
    moment.Placements = from.Placements;
    moment.Depth = int32_t(from.Path.size());
    for (size_t move = 1; move <= from.Path.size(); ++move) {
        moment.Path[move] = from.Path[move - 1];
        moment.Grid[size_t(from.Path[move - 1])] = int32_t(move);
    }
    for (size_t move = 1; move <= from.Tried.size(); ++move)
        moment.Tried[move] = from.Tried[move - 1];
    // FFirst moves by whole pages, so the remainder is the slot within the page. With FFirst 4,096
    // and 10,000 events asked for, replay starts at 8,192 and applies 1,808.
    for (int64_t i = moment.Events; i < events; ++i)
        Apply(from.Events[i % PageEvents], moment);
    return true;
}

int32_t RunHistory::DepthAfter(int64_t index) const { return DepthOf(EventAt(index)); }

void RunHistory::DepthRange(int64_t from, int64_t to, int32_t& low, int32_t& high) const
{
    from = std::max(from, FFirst);
    to = std::min(to, EventCount());
    // An empty range leaves these as they are, with low above high.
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
    // For 300 to 1,000 these are 2 and 3: events 300 to 511 singly, block 2 whole, then 768 to 999
    // singly.
    const int64_t firstWhole = (from + BlockEvents - 1) / BlockEvents, lastWhole = to / BlockEvents;
    if (firstWhole >= lastWhole) {
        single(to);
        return;
    }
    single(firstWhole * BlockEvents);
    for (int64_t b = firstWhole; b < lastWhole; ++b) {
        const int64_t at = b * BlockEvents - FFirst;
        const Block& block = FPages[size_t(at / PageEvents)]->Blocks[at % PageEvents / BlockEvents];
        low = std::min<int32_t>(low, block.Low);
        high = std::max<int32_t>(high, block.High);
    }
    i = lastWhole * BlockEvents;
    single(to);
}

void RunHistory::DepthEnvelope(int64_t from, int64_t to, int32_t& low, int32_t& high) const
{
    from = std::max(from, FFirst);
    to = std::min(to, EventCount());
    if (to - from < 4 * BlockEvents)
        return DepthRange(from, to, low, high);
    low = INT32_MAX;
    high = INT32_MIN;
    // The block holding the last event counts even when part filled, since Record keeps its bounds
    // current from its first event.
    for (int64_t b = from / BlockEvents; b <= (to - 1) / BlockEvents; ++b) {
        const int64_t at = b * BlockEvents - FFirst;
        const Block& block = FPages[size_t(at / PageEvents)]->Blocks[at % PageEvents / BlockEvents];
        low = std::min<int32_t>(low, block.Low);
        high = std::max<int32_t>(high, block.High);
    }
}

size_t RunHistory::MemoryBytes() const
{
    size_t bytes = 0;
    // The page's size already includes its event and block arrays; only the two vectors' storage
    // lies outside it.
    for (const auto& page : FPages)
        bytes += sizeof(Page) + (page->Path.capacity() + page->Tried.capacity()) * sizeof(int16_t);
    return bytes;
}
