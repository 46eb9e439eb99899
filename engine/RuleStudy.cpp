// The greedy walks of the rule study, and their sharing among threads.
#include "RuleStudy.h"

#include "BoardRules.h"
#include "GameBoard.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace RuleStudy {

namespace {

uint64_t NextRandom(uint64_t& state)
{
    // splitmix64: small, fast and the same everywhere, so a seed repeats.
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace

std::string_view RuleName(Rule rule)
{
    switch (rule) {
    case Rule::Heuristic: return "heuristic";
    case Rule::Warnsdorff: return "warnsdorff";
    case Rule::Random: return "random";
    case Rule::Pohl: return "pohl";
    case Rule::SquirrelCull: return "squirrel-cull";
    }
    return {};
}

bool RuleNamed(std::string_view name, Rule& rule)
{
    for (const Rule candidate : Rules)
        if (RuleName(candidate) == name) {
            rule = candidate;
            return true;
        }
    return false;
}

Walker::Walker(int32_t rows, int32_t columns)
    : FRows(rows), FColumns(columns), FNeighbours(size_t(rows) * size_t(columns) * 8, -1),
      FStartDegree(size_t(rows) * size_t(columns), 0), FDegree(FStartDegree.size()), FVisited(FStartDegree.size()),
      FCentreDistance(FStartDegree.size())
{
    for (int32_t cell = 0; cell < rows * columns; ++cell)
        for (int32_t k = 0; k < BoardRules::KnightMoveCount; ++k) {
            const int32_t r = cell / columns + BoardRules::KnightMoves[k].Row;
            const int32_t c = cell % columns + BoardRules::KnightMoves[k].Column;
            if (r >= 0 && r < rows && c >= 0 && c < columns) {
                FNeighbours[size_t(cell) * 8 + size_t(k)] = r * columns + c;
                ++FStartDegree[size_t(cell)];
            }
        }
    // The heuristic's tie-break is the search's: its distances, bit for bit.
    const GameBoard board(BoardRules::Board(rows, columns), nullptr);
    std::copy(board.GetCentreDistance(), board.GetCentreDistance() + FCentreDistance.size(), FCentreDistance.begin());
    if (rows == columns && rows >= 5)
        PlanSquirrelCull();
}

// Squirrel and Cull's rule (1996) for an n by n board from its corner: the
// moves numbered 1 to 8 clockwise from two up and one right; ties go to the
// first in the order of the moment, and the order changes each time the
// knight reaches the square given for it, by n modulo 8 (one case by n
// modulo 16). Squares are row, column, one-based.
void Walker::PlanSquirrelCull()
{
    const int32_t s = FRows;
    struct Entry {
        int32_t Modulo, Value, Row, Column;  // Row 0: the last order, to the end
        const char* Order;
    };
    const Entry entries[] = {
        {8, 0, s - 1, s - 2, "34261578"},      {8, 0, 2, 2, "87642135"},           {8, 0, s - 8, 1, "51867342"},
        {8, 0, 7, s - 3, "51342678"},          {8, 0, 0, 0, "21435678"},           {8, 1, s - 1, s - 2, "34261578"},
        {8, 1, 2, 2, "87642135"},              {8, 1, s - 6, (s - 1) / 2 + 5, "51324678"},
        {8, 1, 0, 0, "32481765"},              {8, 2, 6, 1, "34261578"},           {8, 2, 3, 1, "87642135"},
        {8, 2, s - 15, 4, "54132678"},         {8, 2, 10, s - 2, "52431678"},      {8, 2, 5, s / 2 - 3, "85647123"},
        {8, 2, 0, 0, "15746823"},              {8, 3, s - 1, s - 2, "34625718"},   {8, 3, s - 6, s, "42681357"},
        {8, 3, 2, 5, "86512347"},              {8, 3, s - 10, 3, "51867342"},      {8, 3, (s - 1) / 2, s - 2, "61825437"},
        {8, 3, 0, 0, "71642538"},              {8, 4, s - 1, s - 2, "34261578"},   {8, 4, 2, 2, "87642135"},
        {8, 4, s - 8, 1, "51867342"},          {8, 4, 10, s - 5, "51342678"},      {8, 4, 13, s / 2 + 1, "86753421"},
        {8, 4, 0, 0, "78563421"},              {8, 5, s - 1, s - 2, "34261578"},   {8, 5, 2, 2, "87642135"},
        {16, 5, s - 2, (s - 1) / 2 - 2, "51324678"},
        {16, 13, s - 2, (s - 1) / 2 - 6, "51324678"},
        {8, 5, 0, 0, "15234678"},              {8, 6, 6, 1, "34261578"},           {8, 6, 3, 1, "87642135"},
        {8, 6, s - 10, 1, "54132678"},         {8, 6, 10, s - 2, "52431678"},      {8, 6, 3, s / 2 + 4, "85647123"},
        {8, 6, 0, 0, "12453678"},              {8, 7, s - 1, s - 2, "34625718"},   {8, 7, s - 6, s, "42681357"},
        {8, 7, 2, 5, "86512347"},              {8, 7, s - 6, 3, "51867342"},       {8, 7, (s - 1) / 2 + 1, s - 2, "61825437"},
        {8, 7, 0, 0, "61357284"},
    };
    // The paper's moves 1 to 8 as rows and columns, and where each stands in the knight's fixed order.
    constexpr int32_t PaperRow[8] = {-2, -1, 1, 2, 2, 1, -1, -2}, PaperColumn[8] = {1, 2, 2, 1, -1, -2, -2, -1};
    std::array<int8_t, 8> fixedIndex{};
    for (int32_t p = 0; p < 8; ++p)
        for (int32_t k = 0; k < BoardRules::KnightMoveCount; ++k)
            if (BoardRules::KnightMoves[k].Row == PaperRow[p] && BoardRules::KnightMoves[k].Column == PaperColumn[p])
                fixedIndex[size_t(p)] = int8_t(k);
    for (const Entry& e : entries) {
        if (s % e.Modulo != e.Value)
            continue;
        Switch change{-1, {}};
        for (size_t i = 0; i < 8; ++i)
            change.Order[i] = fixedIndex[size_t(e.Order[i] - '1')];
        if (e.Row > 0 && e.Row <= s && e.Column >= 1 && e.Column <= s)
            change.Cell = (e.Row - 1) * s + e.Column - 1;
        FSwitches.push_back(change);
    }
}

int32_t Walker::ChooseInOrder(int32_t from, const std::array<int8_t, 8>& order) const
{
    int32_t best = -1, bestDegree = 9;
    for (const int8_t k : order) {
        const int32_t cell = FNeighbours[size_t(from) * 8 + size_t(k)];
        if (cell >= 0 && !FVisited[size_t(cell)] && FDegree[size_t(cell)] < bestDegree) {
            bestDegree = FDegree[size_t(cell)];
            best = cell;
        }
    }
    return best;
}

int32_t Walker::Choose(int32_t from, Rule rule, uint64_t& random) const
{
    const int32_t* next = &FNeighbours[size_t(from) * 8];
    int32_t best = -1, ties = 0;
    int32_t bestDegree = 9;
    int64_t bestLevel = 0;
    for (int32_t k = 0; k < 8; ++k) {
        const int32_t cell = next[k];
        if (cell < 0 || FVisited[size_t(cell)])
            continue;
        const int32_t degree = FDegree[size_t(cell)];
        if (degree > bestDegree)
            continue;
        if (degree < bestDegree) {
            bestDegree = degree;
            best = cell;
            ties = 1;
            if (rule == Rule::Pohl) {
                bestLevel = 0;
                for (int32_t j = 0; j < 8; ++j)
                    if (const int32_t beyond = FNeighbours[size_t(cell) * 8 + size_t(j)];
                        beyond >= 0 && !FVisited[size_t(beyond)])
                        bestLevel += FDegree[size_t(beyond)];
            }
            continue;
        }
        // A tie: the rule's own way to break it; the fixed order keeps the first.
        switch (rule) {
        case Rule::Warnsdorff: break;
        case Rule::Heuristic:
            if (FCentreDistance[size_t(cell)] > FCentreDistance[size_t(best)])
                best = cell;
            break;
        case Rule::Random:
            // Each of the tied squares alike likely: the k-th replaces the choice with chance 1/k.
            if (NextRandom(random) % uint64_t(++ties) == 0)
                best = cell;
            break;
        case Rule::SquirrelCull: break;  // walked by its own orders
        case Rule::Pohl: {
            int64_t level = 0;
            for (int32_t j = 0; j < 8; ++j)
                if (const int32_t beyond = FNeighbours[size_t(cell) * 8 + size_t(j)];
                    beyond >= 0 && !FVisited[size_t(beyond)])
                    level += FDegree[size_t(beyond)];
            if (level < bestLevel) {
                bestLevel = level;
                best = cell;
            }
            break;
        }
        }
    }
    return best;
}

bool Walker::Walk(int32_t start, Rule rule, uint64_t& random, bool& closed, std::vector<int32_t>* path)
{
    std::copy(FStartDegree.begin(), FStartDegree.end(), FDegree.begin());
    std::fill(FVisited.begin(), FVisited.end(), 0);
    if (path)
        path->clear();
    int32_t at = start, visited = 0;
    size_t order = 0;  // Squirrel and Cull's order of the moment
    if (rule == Rule::SquirrelCull && FSwitches.empty())
        return closed = false;
    for (;;) {
        FVisited[size_t(at)] = 1;
        ++visited;
        if (path)
            path->push_back(at);
        for (int32_t k = 0; k < 8; ++k)
            if (const int32_t cell = FNeighbours[size_t(at) * 8 + size_t(k)]; cell >= 0)
                --FDegree[size_t(cell)];
        int32_t next = -1;
        if (rule == Rule::SquirrelCull) {
            while (order + 1 < FSwitches.size() && FSwitches[order].Cell == at)
                ++order;
            next = ChooseInOrder(at, FSwitches[order].Order);
        } else {
            next = Choose(at, rule, random);
        }
        if (next < 0)
            break;
        at = next;
    }
    closed = false;
    if (visited != Cells())
        return false;
    for (int32_t k = 0; k < 8; ++k)
        closed = closed || FNeighbours[size_t(at) * 8 + size_t(k)] == start;
    closed = closed && Cells() > 2;
    return true;
}

Answer Study(const Question& q)
{
    // One job a board and rule; a board's starts are walked a block at a time.
    struct Job {
        int32_t Rows, Columns;
        Rule Walked;
        int64_t Walks;
    };
    std::vector<Job> jobs;
    for (const Rule rule : q.Walk)
        for (int32_t rows = q.From; rows <= q.To; ++rows)
            for (int32_t columns = rows; columns <= (q.Rectangular && rule != Rule::SquirrelCull ? q.To : rows);
                 ++columns)
                jobs.push_back({rows, columns, rule,
                                rule == Rule::Random           ? q.Trials
                                    : rule == Rule::SquirrelCull ? 1
                                                                 : int64_t(rows) * columns});
    Answer answer;
    answer.Sizes.resize(jobs.size());
    int64_t total = 0;
    for (size_t i = 0; i < jobs.size(); ++i) {
        SizeResult& result = answer.Sizes[i];
        result.Rows = jobs[i].Rows;
        result.Columns = jobs[i].Columns;
        result.Walked = jobs[i].Walked;
        result.Starts = jobs[i].Walks;
        const int64_t squares = int64_t(jobs[i].Rows) * jobs[i].Columns;
        result.Possible = jobs[i].Walked == Rule::SquirrelCull ? 1 : squares % 2 == 0 ? squares : (squares + 1) / 2;
        if (jobs[i].Walked != Rule::Random && jobs[i].Walked != Rule::SquirrelCull)
            result.ByStart.assign(size_t(jobs[i].Walks), 0);
        total += jobs[i].Walks * int64_t(jobs[i].Rows) * jobs[i].Columns;
    }
    constexpr int64_t Block = 64;
    std::atomic<size_t> nextJob{0};
    std::atomic<int64_t> done{0};
    std::atomic<bool> interrupted{false};
    std::mutex tally;
    std::vector<uint8_t> finished(jobs.size(), 0);  // a board's walks all made
    const auto work = [&] {
        // The jobs in turn; within a job, blocks of walks claimed by whichever thread is free.
        for (;;) {
            const size_t index = nextJob.fetch_add(1);
            if (index >= jobs.size() || interrupted)
                return;
            const Job& job = jobs[index];
            Walker walker(job.Rows, job.Columns);
            SizeResult& result = answer.Sizes[index];
            int64_t completed = 0, closedTours = 0;
            uint64_t random = q.Seed * 0x100000001b3ull + uint64_t(job.Rows) * 40503u + uint64_t(job.Columns);
            for (int64_t walk = 0; walk < job.Walks; ++walk) {
                if (walk % Block == 0) {
                    if (q.Interrupt && *q.Interrupt) {
                        interrupted = true;
                        return;
                    }
                    if (q.Progress && walk > 0)
                        q.Progress(done.fetch_add(Block * walker.Cells()) + Block * walker.Cells(), total);
                }
                const int32_t start = job.Walked != Rule::Random ? int32_t(walk)
                    : q.FromCorner                               ? 0
                                                                 : int32_t(NextRandom(random) % uint64_t(walker.Cells()));
                bool closed = false;
                if (walker.Walk(start, job.Walked, random, closed)) {
                    ++completed;
                    closedTours += closed;
                    if (!result.ByStart.empty())
                        result.ByStart[size_t(start)] = 1;
                }
            }
            const std::lock_guard<std::mutex> hold(tally);
            result.Completed = completed;
            result.Closed = closedTours;
            finished[index] = 1;
        }
    };
    const int32_t threads = q.Threads > 0 ? q.Threads : int32_t(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> helpers;
    for (int32_t i = 1; i < threads; ++i)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
    answer.Interrupted = interrupted;
    if (interrupted) {
        // A board whose walks were cut short would read as walked and failed.
        std::vector<SizeResult> walked;
        for (size_t i = 0; i < jobs.size(); ++i)
            (finished[i] ? walked : answer.NotWalked).push_back(std::move(answer.Sizes[i]));
        answer.Sizes = std::move(walked);
    }
    return answer;
}

}  // namespace RuleStudy
