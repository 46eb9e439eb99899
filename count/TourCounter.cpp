// The door to counting: the method chooser, the limits, and the question
// turned into a counter's job and its answer into directed tours.
#include "TourCounter.h"

#include "BoardRules.h"
#include "TablePool.h"
#include "WalkCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <new>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Whether Method::Fastest walks this count rather than building layers.
bool WalkIsFaster(int32_t rows, int32_t columns, bool closed)
{
    // Measured: for open tours the walk is 2 to 15 times quicker up to 25
    // squares, and on 5x6; from 4x7 and 5x7 on the frontier is, more so the
    // larger the board. Closed tours, bound at both ends, leave the walk
    // fewer lines: it is the quicker up to 6x6.
    const int squares = rows * columns;
    if (!PathCounter::Takes(rows, columns))
        return false;
    if (closed)
        return squares <= 36;
    return squares <= 25 || (squares <= 30 && std::min(rows, columns) >= 5);
}

}  // namespace

bool TourCounter::Takes(Method method, int32_t rows, int32_t columns)
{
    switch (method) {
    case Method::Frontier: return FrontierCounter::Takes(rows, columns);
    case Method::Pruned: return PathCounter::Takes(rows, columns);
    case Method::Walk: return rows >= 1 && columns >= 1;
    case Method::Fastest: break;
    }
    return FrontierCounter::Takes(rows, columns) || PathCounter::Takes(rows, columns);
}

namespace {

bool Variant(const TourCounter::Question& q) { return (q.Shape && !q.Shape->IsPlain()) || q.EndRow >= 0; }

BoardRules::Board BoardOf(const TourCounter::Question& q)
{
    return q.Shape ? *q.Shape : BoardRules::Board(q.Rows, q.Columns);
}

// Whether the frontier takes this question's board.
bool FrontierTakes(const TourCounter::Question& q)
{
    return Variant(q) ? FrontierCounter::Takes(BoardOf(q)) : FrontierCounter::Takes(q.Rows, q.Columns);
}

}  // namespace

TourCounter::Method TourCounter::Choose(const Question& q)
{
    if (q.Using != Method::Fastest)
        return q.Using;
    const bool shared = q.Shared || q.ProcessesShare;
    if (q.MaxPlacements > 0 && !shared)
        return Method::Walk;
    if (!q.Saving.Directory.empty() || shared)
        return Method::Frontier;
    if (!Variant(q))
        return WalkIsFaster(q.Rows, q.Columns, q.Closed) ? Method::Pruned : Method::Frontier;
    // Another board: the pruned walk where it is the quicker and takes the
    // board, the frontier where it takes it, the pruned walk again where
    // only it does. Where the walk is the quicker was measured for the
    // knight; other pieces (the king's eight moves on neighbours, the
    // wazir's lines) leave far more lines open, and the frontier is the
    // quicker wherever it takes them. A torus's squares are all alike, so
    // the walk takes one start and a share of its first moves, while the
    // frontier has to carry the first rows round to the last: the walk was
    // the quicker on every torus measured (4x5 closed 0.2 s against 4 s).
    // A cylinder's moves all stay on the board, which leaves the walk more
    // lines than on the rectangle: from 25 squares on the frontier is the
    // quicker (5x6 closed 0.7 s against 12 s, 6x6 1.2 s against hours).
    if (!PathCounter::Takes(q.Rows, q.Columns))
        return Method::Frontier;
    if (!FrontierTakes(q))
        return Method::Pruned;
    const BoardRules::Board board = BoardOf(q);
    if (!board.Mover.IsKnight())
        return Method::Frontier;
    switch (board.Edges) {
    case BoardRules::Wrap::Torus: return Method::Pruned;
    case BoardRules::Wrap::Cylinder: return board.FreeSquares() <= 24 ? Method::Pruned : Method::Frontier;
    case BoardRules::Wrap::None: break;
    }
    return WalkIsFaster(q.Rows, q.Columns, q.Closed) ? Method::Pruned : Method::Frontier;
}

TourCounter::Refusal TourCounter::Refuse(const Question& q)
{
    const Method method = Choose(q);
    const bool shared = q.Shared || q.ProcessesShare;
    if (shared && q.MaxPlacements > 0)
        return Refusal::SharedUnbounded;
    if (shared && method != Method::Frontier)
        return Refusal::SharedIsFrontiers;
    if (q.MaxPlacements > 0 && method != Method::Walk)
        return Refusal::BoundIsTheWalks;
    if (!q.Saving.Directory.empty() && method != Method::Frontier)
        return Refusal::CheckpointsAreFrontiers;
    if (method == Method::Pruned && !Takes(Method::Pruned, q.Rows, q.Columns))
        return Refusal::PrunedTooLarge;
    if (method == Method::Frontier && !FrontierTakes(q))
        return Variant(q) ? Refusal::FrontierWindow : Refusal::FrontierTooWide;
    if (q.Closed && q.EndRow >= 0)
        return Refusal::ClosedHasNoEnd;
    return Refusal::None;
}

TourCounter::Result TourCounter::Count(const Settings& settings)
{
    const int32_t squares = settings.Shape ? settings.Shape->FreeSquares() : settings.Rows * settings.Columns;
    if (squares == 1) {
        // The knight set down is a tour from its square, and no cycle: no counter needed.
        Result result;
        result.Used =
            settings.Using == Method::Fastest || settings.Using == Method::Walk ? Method::Pruned : settings.Using;
        result.Complete = true;
        result.Tours = settings.Count == Kind::ClosedUndirected ? 0 : 1;
        return result;
    }
    // The counters here count layers or pruned lines; the walk is CountTours's.
    Question asked;
    asked.Rows = settings.Rows;
    asked.Columns = settings.Columns;
    asked.Closed = settings.Count == Kind::ClosedUndirected;
    asked.Using = settings.Using == Method::Walk ? Method::Fastest : settings.Using;
    asked.Saving = settings.Saving;
    asked.Shared = settings.Shared;
    asked.Shape = settings.Shape;
    asked.EndRow = settings.EndRow;
    asked.EndColumn = settings.EndColumn;
    return Choose(asked) == Method::Pruned ? PathCounter::Count(settings) : FrontierCounter::Count(settings);
}

namespace {

// Open tours from every start that end on one square: from that square, gone backwards.
TourCounter::Question Reversed(const TourCounter::Question& asked)
{
    TourCounter::Question q = asked;
    if (q.AllStarts && q.EndRow >= 0 && !q.Closed) {
        q.AllStarts = false;
        q.StartRow = q.EndRow;
        q.StartColumn = q.EndColumn;
        q.EndRow = q.EndColumn = -1;
    }
    return q;
}

// What an address-space limit (ulimit -v) leaves the frontier's tables:
// the limit less what the process has mapped now, and for each thread its
// stack and the arena the C library reserves for it.
struct AddressSpace {
    uint64_t Limit = 0;  // 0: none
    uint64_t Left = 0;
    int32_t Threads = 0;  // as asked, or fewer where their stacks and arenas would take half the room
};

AddressSpace AddressSpaceRoom(int32_t threads)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return {};
    uint64_t mapped = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "re")) {
        unsigned long long pages = 0;
        if (std::fscanf(statm, "%llu", &pages) == 1)
            mapped = pages * uint64_t(sysconf(_SC_PAGESIZE));
        std::fclose(statm);
    }
    const uint64_t perThread = (uint64_t(8) + 64) << 20;
    AddressSpace room;
    room.Limit = uint64_t(limit.rlim_cur);
    uint64_t workers = uint64_t(threads > 0 ? threads : std::max(1u, std::thread::hardware_concurrency()));
    const uint64_t free = room.Limit > mapped ? room.Limit - mapped : 0;
    workers = std::max<uint64_t>(1, std::min(workers, free / 2 / perThread));
    room.Threads = threads > 0 && uint64_t(threads) == workers ? threads : int32_t(workers);
    const uint64_t taken = mapped + workers * perThread + (uint64_t(32) << 20);
    room.Left = room.Limit > taken ? room.Limit - taken : uint64_t(1) << 20;
    return room;
}

// The counters count undirected paths and cycles; a tour from a square is
// a path with an end there, or a cycle gone round either way.
TourCounter::Settings SettingsOf(const TourCounter::Question& q, TourCounter::Method method)
{
    using Kind = TourCounter::Kind;
    TourCounter::Settings s;
    s.Rows = q.Rows;
    s.Columns = q.Columns;
    s.StartRow = q.StartRow;
    s.StartColumn = q.StartColumn;
    s.Count = q.Closed ? Kind::ClosedUndirected : q.AllStarts ? Kind::OpenUndirected : Kind::OpenFromSquare;
    s.Using = method;
    s.MaxBytes = q.MaxBytes;
    s.Threads = q.Threads;
    s.Interrupt = q.Interrupt;
    s.Progress = q.Progress;
    s.WalkProgress = q.WalkProgress;
    s.Saving = q.Saving;
    s.Shared = q.Shared;
    s.Shape = q.Shape;
    s.EndRow = q.EndRow;
    s.EndColumn = q.EndColumn;
    return s;
}

}  // namespace

TourCounter::Answer TourCounter::CountTours(const Question& asked)
{
    const Question q = Reversed(asked);
    const Method method = Choose(q);
    // A board that has no tour at all (its piece keeps its colour, its
    // squares fall apart, ...) is answered without a count.
    const BoardRules::Board board = BoardOf(q);
    const bool startBlocked = !q.AllStarts && board.IsBlocked(q.StartRow * q.Columns + q.StartColumn);
    if (startBlocked || (Variant(q) && BoardRules::WhyNoTour(board, q.Closed).What != BoardRules::NoTour::Kind::None)) {
        Answer none;
        none.Used = method == Method::Fastest ? Method::Pruned : method;
        none.Complete = true;
        return none;
    }
    if (method == Method::Walk)
        return WalkCounter::Count(q);

    Settings s = SettingsOf(q, method);
    // Under an address-space limit the bound is the lower of the two: the
    // tables stop cleanly at what the limit leaves, rather than the system
    // refusing memory at once.
    const AddressSpace room = AddressSpaceRoom(q.Threads);
    const bool byLimit = room.Limit > 0 && (s.MaxBytes == 0 || room.Left < s.MaxBytes);
    if (room.Limit > 0)
        s.Threads = room.Threads;
    if (byLimit)
        s.MaxBytes = room.Left;
    Answer answer;
    try {
        static_cast<Result&>(answer) = Count(s);
    } catch (const std::bad_alloc&) {
        // Processes counting together wait for each other: one cannot leave
        // alone, and its program ends them all.
        if (q.Shared)
            throw;
        answer = Answer();
        answer.Used = method;
        answer.OutOfMemory = true;
    }
    answer.Interrupted = !answer.Complete && !answer.OutOfMemory && q.Interrupt && *q.Interrupt;
    answer.MemoryBound = !answer.Complete && !answer.Interrupted && !answer.Overflow && !answer.OutOfMemory
        && answer.Error.empty() && method == Method::Frontier;
    answer.BoundBytes = s.MaxBytes;
    answer.AddressSpaceLimit = byLimit ? room.Limit : 0;
    // Either way round, and for closed tours from every square: a product
    // past 2^128 - 1 is refused like a count that passes it.
    const int64_t squares = board.FreeSquares();
    auto times = [&answer](TourCount factor) {
        if (answer.Tours > ~TourCount(0) / factor) {
            answer.Overflow = true;
            answer.Complete = false;
            answer.Tours = 0;
        } else {
            answer.Tours *= factor;
        }
    };
    if (squares > 1 && s.Count != Kind::OpenFromSquare)
        times(2);
    if (q.Closed && q.AllStarts)
        times(TourCount(squares));
    if (answer.Overflow)
        answer.Tours = 0;
    return answer;
}

namespace {

// The frontier's largest layer, in states, for open tours over all starts,
// measured here by the board's shorter and longer side (8 by 8 worked out
// from its layers up to square 22).
struct MeasuredLayer {
    int32_t Narrow, Wide;
    double States;
};
constexpr MeasuredLayer Measured[] = {
    {5, 5, 530},     {5, 6, 5075},    {5, 7, 22245},    {5, 8, 107269},   {5, 10, 292247},   {6, 6, 187011},
    {6, 7, 1321702}, {6, 8, 4316042}, {6, 10, 9075816}, {7, 7, 37766551}, {7, 8, 114328184}, {8, 8, 3.7e9},
};
constexpr double GrowthByWidth = 30;  // a column more of frontier: about 30 times the states
constexpr double PositionsPerCoreSecond = 80e6;  // the pruned walk, measured on 6x6 and the 5x5 torus
constexpr double GrowthByRow = 1.5;   // a row more, past the measured boards

double LargestLayer(int32_t narrow, int32_t wide)
{
    // The nearest measured board of this width (the widest measured, for a
    // wider one), then grown by its width and length.
    const int32_t width = std::clamp(narrow, 5, 8);
    const MeasuredLayer* nearest = nullptr;
    for (const MeasuredLayer& m : Measured)
        if (m.Narrow == width && (!nearest || std::abs(m.Wide - wide) < std::abs(nearest->Wide - wide)))
            nearest = &m;
    double states = nearest->States * std::pow(GrowthByWidth, narrow - width);
    const int32_t beyond = wide - nearest->Wide - (narrow - width);
    return states * std::pow(beyond >= 0 ? GrowthByRow : 1.0 / 3, std::abs(beyond));
}

}  // namespace

TourCounter::Estimate TourCounter::EstimateCount(const Question& asked)
{
    Estimate estimate;
    const Question q = Reversed(asked);
    const Method method = Choose(q);
    const int32_t narrow = std::min(q.Rows, q.Columns), wide = std::max(q.Rows, q.Columns);
    const double squares = double(q.Rows) * q.Columns;
    constexpr uint64_t Program = uint64_t(20) << 20;
    if (method == Method::Pruned) {
        // The pruned walk's positions, from a sample of its lines: a small
        // board's thousands, a torus's hundreds of thousands of millions.
        const unsigned cores = q.Threads > 0 ? unsigned(q.Threads) : std::max(1u, std::thread::hardware_concurrency());
        estimate.Seconds = PathCounter::EstimatePositions(SettingsOf(q, method)) / (PositionsPerCoreSecond * cores);
        estimate.Bytes = Program;
        return estimate;
    }
    // Another board's layers were not measured: the plain board's say
    // little of a cylinder's (6x6 closed: 1.6 million states against some
    // eleven thousand), beyond the small boards that count at once.
    if (method == Method::Frontier && Variant(q) && squares > 30) {
        estimate.Known = false;
        estimate.Bytes = Program;
        return estimate;
    }
    if (method == Method::Walk || narrow < 5) {
        // Small boards: milliseconds (the walk's own pace is no layer's).
        estimate.Seconds = method == Method::Walk ? 0 : 0.01;
        estimate.Bytes = Program;
        if (method != Method::Walk)
            return estimate;
    }
    double states = LargestLayer(narrow, wide);
    // Open tours from a square keep about half the states; closed tours a
    // seventeenth (no loose ends).
    if (q.Closed)
        states /= 17;
    else if (!q.AllStarts)
        states /= 2;
    // A state is 20 to 30 bytes in its table, and the next layer is built
    // beside the largest; each takes about 15 ns a square on two cores (more
    // with the wider states of 8-wide boards).
    estimate.Bytes = Program + uint64_t(std::min(states * 40, 1e19));
    estimate.Seconds = std::max(estimate.Seconds, states * squares * (narrow >= 8 ? 5.4e-8 : 1.5e-8));
    return estimate;
}

void TourCounter::KeepFreedMemory()
{
#if !defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer tables stay on the heap, where it sees each one's bounds.
    Counting::KeepFreedTables();
#endif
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
