// The magic tours' search: one walker a thread, its tables made once and
// changed in place as the path grows and shrinks.
#include "MagicTours.h"

#include "MagicHalves.h"
#include "MagicLines.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <random>
#include <thread>

namespace MagicTours {

using BoardRules::Board;

Search::Search(const Board& board, Lines lines) : FBoard(board), FLines(lines)
{
    FFree = board.FreeSquares();
    FTable = board.Table();
    FColour = BoardRules::Colouring(board, FTable);
    const int32_t cells = board.Cells();
    FDistance.assign(size_t(cells) * size_t(cells), -1);
    for (int32_t from = 0; from < cells; ++from)
        if (!board.IsBlocked(from)) {
            const std::vector<int32_t> distances = BoardRules::DistancesFrom(FTable, cells, from);
            for (int32_t to = 0; to < cells; ++to)
                FDistance[size_t(from) * size_t(cells) + size_t(to)] =
                    int16_t(std::min<int32_t>(distances[size_t(to)], 32767));
        }
    FLineCells = LineCellsOf(board, lines);
    FLinesOf.assign(size_t(cells), {-1, -1, -1, -1});
    FTarget = TargetsOf(board, lines, FLineCells.size());
    for (size_t line = 0; line < FLineCells.size(); ++line)
        for (const int32_t cell : FLineCells[line]) {
            auto& of = FLinesOf[size_t(cell)];
            *std::find(of.begin(), of.end(), -1) = int32_t(line);
        }
    // The mirror images and turns that keep the board's moves and its lines.
    const int32_t rows = board.Rows, columns = board.Columns;
    for (const bool transpose : {false, true})
        for (const int32_t flipRows : {0, 1})
            for (const int32_t flipColumns : {0, 1}) {
                if (transpose && rows != columns)
                    continue;
                std::vector<int32_t> image(static_cast<size_t>(cells));
                for (int32_t cell = 0; cell < cells; ++cell) {
                    int32_t r = cell / columns, c = cell % columns;
                    if (transpose)
                        std::swap(r, c);
                    if (flipRows)
                        r = rows - 1 - r;
                    if (flipColumns)
                        c = columns - 1 - c;
                    image[size_t(cell)] = r * columns + c;
                }
                bool keeps = true;
                for (int32_t cell = 0; cell < cells && keeps; ++cell)
                    keeps = board.IsBlocked(cell) == board.IsBlocked(image[size_t(cell)]);
                for (int32_t cell = 0; cell < cells && keeps; ++cell)
                    if (!board.IsBlocked(cell))
                        for (const int32_t* to = FTable.begin(cell); to != FTable.end(cell) && keeps; ++to)
                            keeps = board.IsMove(image[size_t(cell)], image[size_t(*to)]);
                // Each line onto a line with the same sum.
                for (size_t line = 0; line < FLineCells.size() && keeps; ++line) {
                    std::vector<int32_t> mapped;
                    for (const int32_t cell : FLineCells[line])
                        mapped.push_back(image[size_t(cell)]);
                    std::sort(mapped.begin(), mapped.end());
                    bool found = false;
                    for (size_t other = 0; other < FLineCells.size() && !found; ++other) {
                        std::vector<int32_t> cellsOfOther = FLineCells[other];
                        std::sort(cellsOfOther.begin(), cellsOfOther.end());
                        found = cellsOfOther == mapped && FTarget[other] == FTarget[line];
                    }
                    keeps = found;
                }
                if (keeps)
                    FSymmetries.push_back(std::move(image));
            }
    // A knight's tour of a 4 by n board (n >= 5) starts and ends on an outer
    // square and alternates outer and inner rows in each half, the one move
    // between inner rows taking it from the first half to the second: the
    // start's colour's outer squares take the odd numbers of the first half,
    // the other's the even ones of the second, and the inner squares the rest.
    FLowest.assign(2 * size_t(cells), 1);
    FHighest.assign(2 * size_t(cells), FFree);
    if (board.IsPlain() && (rows == 4) != (columns == 4) && FFree >= 20 && !FColour.empty()) {
        const int32_t half = FFree / 2;
        for (int32_t start = 0; start < 2; ++start)
            for (int32_t cell = 0; cell < cells; ++cell) {
                const bool outer =
                    rows == 4 ? cell / columns == 0 || cell / columns == 3 : cell % columns == 0 || cell % columns == 3;
                const bool startColour = FColour[size_t(cell)] == start;
                const size_t at = size_t(start) * size_t(cells) + size_t(cell);
                FLowest[at] = outer ? (startColour ? 1 : half + 2) : (startColour ? half + 1 : 2);
                FHighest[at] = outer ? (startColour ? half - 1 : FFree) : (startColour ? FFree - 1 : half);
            }
    }
    // Reversed, number n becomes free + 1 - n: each line's sum becomes its
    // length times (free + 1) less the sum, its own only where that is the sum.
    FReversible = true;
    for (size_t line = 0; line < FLineCells.size(); ++line)
        FReversible = FReversible && int64_t(FLineCells[line].size()) * (FFree + 1) - FTarget[line] == FTarget[line];
    PrepareTurn();
}

// One thread's search: the path, each line's sum and empty squares, the
// squares appointed a number (a line's last empty square), each square's
// free neighbours.
class Walker {
public:
    explicit Walker(const Search& search)
        : S(search), FNumber(size_t(search.FBoard.Cells()), 0), FDegree(size_t(search.FBoard.Cells()), 0),
          FSum(search.FLineCells.size(), 0), FEmpty(search.FLineCells.size(), 0),
          FAppointedTime(size_t(search.FBoard.Cells()), 0), FAppointedCell(size_t(search.FFree) + 2, -1),
          FAppointedBy(size_t(search.FBoard.Cells()), 0), FPath(size_t(search.FFree) + 1, -1)
    {
        for (int32_t cell = 0; cell < S.FBoard.Cells(); ++cell)
            if (!S.FBoard.IsBlocked(cell))
                FDegree[size_t(cell)] = S.FTable.Count(cell);
        for (size_t line = 0; line < S.FLineCells.size(); ++line)
            FEmpty[line] = int32_t(S.FLineCells[line].size());
        FAppointments.reserve(S.FLineCells.size() * 2);
    }

    // Walks every tour through `prefix` (or, finding, stops at the first).
    void Walk(const std::vector<int32_t>& prefix, bool finding, const volatile std::sig_atomic_t* interrupt,
              const std::atomic<bool>* foundElsewhere = nullptr)
    {
        FFinding = finding;
        FInterrupt = interrupt;
        FFoundElsewhere = foundElsewhere;
        int32_t placed = 0;
        if (EnterPrefix(prefix, placed))
            Extend(placed);
        while (placed > 0)
            Leave(FPath[size_t(placed--)]);
    }

    // One random path down the tree Walk would search through `prefix`,
    // each step to one of the moves Walk would take from there, chosen
    // alike: each node it passes adds the product of the branchings above
    // it to `placements` (a tour at its end, to `tours`).
    void Probe(const std::vector<int32_t>& prefix, std::mt19937_64& random, double& placements, double& tours)
    {
        int32_t time = 0;
        bool feasible = EnterPrefix(prefix, time);
        double weight = 1;
        while (feasible) {
            if (time == S.FFree) {
                tours += weight;
                break;
            }
            placements += weight;
            std::array<int32_t, BoardRules::MaxMoves> next{};
            int32_t count = 0;
            const int32_t open = NextSquares(time, next);
            for (int32_t i = 0; i < open; ++i) {
                const int32_t to = next[size_t(i)];
                if (Enter(to, time + 1) && Reachable(time + 1))
                    next[size_t(count++)] = to;
                Leave(to);
            }
            if (count == 0)
                break;
            weight *= count;
            Enter(next[size_t(random() % uint64_t(count))], ++time);
        }
        while (time > 0)
            Leave(FPath[size_t(time--)]);
    }

    uint64_t Tours = 0, Classes = 0, Placements = 0;
    uint64_t Budget = 0;  // placements before a find gives up (0: none)
    bool Stopped = false;
    std::vector<int32_t> First;  // the first tour's numbers

private:
    // The path of `time` moves goes on, every way it can.
    void Extend(int32_t time)
    {
        if (Stopped)
            return;
        if (time == S.FFree) {
            Complete();
            return;
        }
        if ((++Placements & 0xffff) == 0  // a tenth of a second at most
            && ((FInterrupt && *FInterrupt) || (FFoundElsewhere && FFoundElsewhere->load())
                || (Budget != 0 && Placements >= Budget))) {
            Stopped = true;
            return;
        }
        std::array<int32_t, BoardRules::MaxMoves> next{};
        const int32_t count = NextSquares(time, next);
        if (FFinding)  // the fewest onward moves first: a tour comes sooner
            for (int32_t i = 1; i < count; ++i)
                for (int32_t j = i; j > 0 && FDegree[size_t(next[size_t(j)])] < FDegree[size_t(next[size_t(j) - 1])];
                     --j)
                    std::swap(next[size_t(j)], next[size_t(j) - 1]);
        for (int32_t i = 0; i < count && !Stopped; ++i) {
            const int32_t to = next[size_t(i)];
            if (Enter(to, time + 1) && Reachable(time + 1))
                Extend(time + 1);
            Leave(to);
        }
    }

    // The prefix's squares numbered 1, 2, ...; false where they are not a
    // path or a line can no longer add up. `placed`: the squares entered,
    // each to be left.
    bool EnterPrefix(const std::vector<int32_t>& prefix, int32_t& placed)
    {
        for (const int32_t cell : prefix) {
            if ((placed > 0 && !S.FBoard.IsMove(FPath[size_t(placed)], cell)) || FNumber[size_t(cell)] != 0)
                return false;
            if (!Enter(cell, ++placed))
                return false;
        }
        return true;
    }

    // The squares move `time` + 1 may take from move `time`'s: free, and
    // the one a line appointed that number to, where one did; no other
    // appointed square.
    int32_t NextSquares(int32_t time, std::array<int32_t, BoardRules::MaxMoves>& next) const
    {
        const int32_t from = FPath[size_t(time)];
        const int32_t appointed = FAppointedCell[size_t(time) + 1];
        int32_t count = 0;
        for (const int32_t* to = S.FTable.begin(from); to != S.FTable.end(from); ++to)
            if (FNumber[size_t(*to)] == 0 && (appointed < 0 ? FAppointedTime[size_t(*to)] == 0 : *to == appointed))
                next[size_t(count++)] = *to;
        return count;
    }

    // Number `time` on `cell`; false where a line can no longer add up or
    // two lines appoint one square two numbers (the cell is entered all the same: Leave takes it back).
    bool Enter(int32_t cell, int32_t time)
    {
        FNumber[size_t(cell)] = time;
        FPath[size_t(time)] = cell;
        for (const int32_t* to = S.FTable.begin(cell); to != S.FTable.end(cell); ++to)
            --FDegree[size_t(*to)];
        bool feasible = true;
        FMarks.push_back(FAppointments.size());
        for (const int32_t line : S.FLinesOf[size_t(cell)]) {
            if (line < 0)
                break;
            FSum[size_t(line)] += time;
            if (--FEmpty[size_t(line)] == 1 && feasible)
                feasible = Appoint(int32_t(line));
        }
        return feasible && Fits(cell, time) && LinesCanAddUp(time);
    }

    // The number fits the square's range (by the start's colour).
    bool Fits(int32_t cell, int32_t time) const
    {
        const size_t at = Ranged(cell);
        return time >= S.FLowest[at] && time <= S.FHighest[at];
    }
    size_t Ranged(int32_t cell) const
    {
        const int32_t colour = S.FColour.empty() ? 0 : S.FColour[size_t(FPath[1])];
        return size_t(colour) * size_t(S.FBoard.Cells()) + size_t(cell);
    }

    void Leave(int32_t cell)
    {
        const int32_t time = FNumber[size_t(cell)];
        for (const int32_t line : S.FLinesOf[size_t(cell)]) {
            if (line < 0)
                break;
            FSum[size_t(line)] -= time;
            ++FEmpty[size_t(line)];
        }
        const size_t mark = FMarks.back();
        FMarks.pop_back();
        while (FAppointments.size() > mark) {
            const int32_t appointed = FAppointments.back();
            FAppointments.pop_back();
            if (--FAppointedBy[size_t(appointed)] == 0) {
                FAppointedCell[size_t(FAppointedTime[size_t(appointed)])] = -1;
                FAppointedTime[size_t(appointed)] = 0;
            }
        }
        for (const int32_t* to = S.FTable.begin(cell); to != S.FTable.end(cell); ++to)
            ++FDegree[size_t(*to)];
        FNumber[size_t(cell)] = 0;
        FPath[size_t(time)] = -1;
    }

    // A line with one empty square left: that square must take the number
    // that completes the line.
    bool Appoint(int32_t line)
    {
        int32_t last = -1;
        for (const int32_t cell : S.FLineCells[size_t(line)])
            if (FNumber[size_t(cell)] == 0) {
                last = cell;
                break;
            }
        const int64_t wanted = S.FTarget[size_t(line)] - FSum[size_t(line)];
        if (wanted < 1 || wanted > S.FFree)
            return false;
        const int32_t time = int32_t(wanted);
        const int32_t already = FAppointedTime[size_t(last)];
        if (already != 0 && already != time)
            return false;
        if (already == 0 && FAppointedCell[size_t(time)] >= 0)
            return false;
        FAppointedTime[size_t(last)] = time;
        FAppointedCell[size_t(time)] = last;
        ++FAppointedBy[size_t(last)];
        FAppointments.push_back(last);
        return true;
    }

    // Every line's sum so far can still be made up by its empty squares
    // from the numbers after `time`: at least the least distinct numbers
    // the knight can reach them by, at most the largest still to come; where
    // every move changes colour, a square's colour fixes whether its number
    // is odd or even, and each kind is counted apart.
    bool LinesCanAddUp(int64_t time) const
    {
        const int64_t free = S.FFree;
        const int32_t at = FPath[size_t(time)];
        const size_t cells = size_t(S.FBoard.Cells());
        const bool parity = !S.FColour.empty();
        const int8_t startColour = parity ? S.FColour[size_t(FPath[1])] : 0;
        for (size_t line = 0; line < FSum.size(); ++line) {
            const int64_t k = FEmpty[line], wanted = S.FTarget[line] - FSum[line];
            if (k == 0) {
                if (wanted != 0)
                    return false;
                continue;
            }
            if (wanted < k * time + k * (k + 1) / 2 || wanted > k * free - k * (k - 1) / 2)
                return false;
            // Each empty square's earliest and latest number, by kind (odd 0, even 1, or one kind).
            std::array<std::array<int32_t, 40>, 2> earliest, latest;
            std::array<int32_t, 2> count{0, 0};
            for (const int32_t cell : S.FLineCells[line]) {
                if (FNumber[size_t(cell)] != 0)
                    continue;
                const int32_t kind = parity && S.FColour[size_t(cell)] != startColour ? 1 : 0;
                const size_t ranged = Ranged(cell);
                const int32_t soonest =
                    std::max(S.FLowest[ranged],
                             int32_t(time) + std::max<int32_t>(1, S.FDistance[size_t(at) * cells + size_t(cell)]));
                const int32_t n = count[size_t(kind)]++;
                InsertSorted(earliest[size_t(kind)], n, soonest, [](int32_t a, int32_t b) { return a > b; });
                InsertSorted(latest[size_t(kind)], n, S.FHighest[ranged], [](int32_t a, int32_t b) { return a < b; });
            }
            int64_t least = 0, most = 0;
            const int32_t step = parity ? 2 : 1;
            for (int32_t kind = 0; kind < 2; ++kind) {
                const auto ofKind = [&](int64_t value, int32_t towards) {
                    return parity && (value % 2 == 0) != (kind == 1) ? value + towards : value;
                };
                // The least distinct numbers from the earliest up, the largest from the latest down.
                int64_t previous = 0, next = free + 2;
                for (int32_t i = 0; i < count[size_t(kind)]; ++i) {
                    previous =
                        ofKind(std::max<int64_t>(earliest[size_t(kind)][size_t(i)], previous + (i ? step : 0)), 1);
                    next = ofKind(std::min<int64_t>(latest[size_t(kind)][size_t(i)], next - step), -1);
                    if (previous > free || next < 1)
                        return false;
                    least += previous;
                    most += next;
                }
            }
            if (wanted < least || wanted > most)
                return false;
        }
        return true;
    }

    // `value` put into the first `n` of `list`, kept in order (`after`: whether a comes after b).
    template <class After>
    static void InsertSorted(std::array<int32_t, 40>& list, int32_t n, int32_t value, After after)
    {
        for (; n > 0 && after(list[size_t(n) - 1], value); --n)
            list[size_t(n)] = list[size_t(n) - 1];
        list[size_t(n)] = value;
    }

    // From the square of move `time`: every appointed square within reach
    // by its time (and on its colour), and no free square cut off.
    bool Reachable(int32_t time) const
    {
        const int32_t at = FPath[size_t(time)];
        const size_t cells = size_t(S.FBoard.Cells());
        for (const int32_t cell : FAppointments) {
            const int32_t due = FAppointedTime[size_t(cell)];
            if (FNumber[size_t(cell)] != 0)
                continue;
            const int32_t distance = S.FDistance[size_t(at) * cells + size_t(cell)];
            if (distance < 0 || distance > due - time)
                return false;
            if (!S.FColour.empty() && ((due - time) & 1) != (S.FColour[size_t(at)] != S.FColour[size_t(cell)]))
                return false;
        }
        if (time < 2)
            return true;
        // The squares the last move left: one no move can enter now is lost;
        // one with a single way in must be the path's end.
        const int32_t before = FPath[size_t(time) - 1];
        int32_t ends = 0;
        for (const int32_t* w = S.FTable.begin(before); w != S.FTable.end(before); ++w) {
            if (FNumber[size_t(*w)] != 0 || S.FBoard.IsMove(at, *w))
                continue;
            if (FDegree[size_t(*w)] == 0)
                return false;
            if (FDegree[size_t(*w)] == 1 && ++ends > 1)
                return false;
        }
        return true;
    }

    void Complete()
    {
        ++Tours;
        if (S.Canonical(FPath))
            ++Classes;
        if (FFinding) {
            First = S.WithHoles(FNumber);
            Stopped = true;
        }
    }

    const Search& S;
    std::vector<int32_t> FNumber;  // 0: not on the path yet
    std::vector<int32_t> FDegree;  // free neighbours not on the path
    std::vector<int64_t> FSum;
    std::vector<int32_t> FEmpty;
    std::vector<int32_t> FAppointedTime;  // a square's number, where a line appointed one (0: none)
    std::vector<int32_t> FAppointedCell;  // a number's square (-1: none)
    std::vector<int32_t> FAppointedBy;    // how many lines appointed the square
    std::vector<int32_t> FAppointments;   // appointed squares, in order
    std::vector<size_t> FMarks;           // FAppointments' size before each move
    std::vector<int32_t> FPath;           // the cell of each move
    bool FFinding = false;
    const volatile std::sig_atomic_t* FInterrupt = nullptr;
    const std::atomic<bool>* FFoundElsewhere = nullptr;  // finding on threads: another found one
};

std::vector<int32_t> Search::WithHoles(std::vector<int32_t> numbers) const
{
    for (int32_t cell = 0; cell < FBoard.Cells(); ++cell)
        if (FBoard.IsBlocked(cell))
            numbers[size_t(cell)] = BoardRules::BlockedSquare;
    return numbers;
}

bool Search::Canonical(const std::vector<int32_t>& path) const
{
    const int32_t n = FFree;
    for (const std::vector<int32_t>& image : FSymmetries)
        for (const bool reversed : {false, true}) {
            if (reversed && !FReversible)
                continue;
            for (int32_t i = 1; i <= n; ++i) {
                const int32_t mine = path[size_t(i)];
                const int32_t theirs = image[size_t(path[size_t(reversed ? n + 1 - i : i)])];
                if (theirs != mine) {
                    if (theirs < mine)
                        return false;
                    break;
                }
            }
        }
    return true;
}

int32_t Search::PieceMoves() const
{
    // Enough pieces that threads and jobs share them evenly: a few hundred.
    return FFree >= 36 ? 4 : FFree >= 16 ? 3 : 1;
}

std::vector<Piece> Search::Pieces(int32_t moves) const
{
    std::vector<Piece> pieces;
    const int32_t cells = FBoard.Cells();
    std::vector<uint8_t> seen(size_t(cells), 0);
    for (int32_t start = 0; start < cells; ++start) {
        if (FBoard.IsBlocked(start) || seen[size_t(start)])
            continue;
        int32_t weight = 0;
        for (const std::vector<int32_t>& image : FSymmetries)
            if (!seen[size_t(image[size_t(start)])]) {
                seen[size_t(image[size_t(start)])] = 1;
                ++weight;
            }
        // Its paths of `moves` squares, in the move table's order.
        std::vector<int32_t> path{start};
        const auto grow = [&](auto&& self) -> void {
            if (int32_t(path.size()) == moves || int32_t(path.size()) == FFree) {
                pieces.push_back(Piece{path, weight});
                return;
            }
            for (const int32_t* to = FTable.begin(path.back()); to != FTable.end(path.back()); ++to)
                if (std::find(path.begin(), path.end(), *to) == path.end()) {
                    path.push_back(*to);
                    self(self);
                    path.pop_back();
                }
        };
        grow(grow);
    }
    return pieces;
}

namespace {

int32_t Threads(int32_t asked)
{
    return asked > 0 ? asked : int32_t(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

// The first tour found through the pieces: on threads, they share the
// pieces, and the first tour any of them finds ends them all.
template <class Walking>
Answer Search::FindBy(const std::vector<Piece>& pieces, const volatile std::sig_atomic_t* interrupt, int32_t threads,
                      std::atomic<bool>& found, uint64_t budget) const
{
    Answer answer;
    std::atomic<size_t> nextPiece{0};
    std::mutex first;
    std::atomic<uint64_t> placements{0};
    std::atomic<bool> stopped{false};
    const auto work = [&] {
        Walking walker(*this);
        walker.Budget = budget;
        for (size_t i = nextPiece++; i < pieces.size() && !found; i = nextPiece++) {
            walker.Walk(pieces[i].Prefix, true, interrupt, &found);
            if (!walker.First.empty()) {
                const std::lock_guard<std::mutex> hold(first);
                if (!found.exchange(true))
                    answer.Numbers = walker.First;
                break;
            }
            if (walker.Stopped)
                break;
        }
        placements += walker.Placements;
        if (walker.Stopped && walker.First.empty() && !found)
            stopped = true;
    };
    std::vector<std::thread> pool;
    for (int32_t t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& each : pool)
        each.join();
    answer.Tours = answer.Numbers.empty() ? 0 : 1;
    answer.Placements = placements;
    answer.Interrupted = answer.Numbers.empty() && stopped;
    return answer;
}

template <class Walking>
Answer Search::CountBy(const std::vector<Piece>& pieces, int32_t threads,
                       const volatile std::sig_atomic_t* interrupt) const
{
    Answer answer;
    std::atomic<size_t> nextPiece{0};
    std::vector<Answer> shares(size_t(Threads(threads)));
    const auto work = [&](Answer& share) {
        Walking walker(*this);
        for (size_t i = nextPiece++; i < pieces.size(); i = nextPiece++) {
            const uint64_t tours = walker.Tours, classes = walker.Classes;
            walker.Walk(pieces[i].Prefix, false, interrupt);
            share.Tours += (walker.Tours - tours) * uint64_t(pieces[i].Weight);
            share.Classes += walker.Classes - classes;
            if (walker.Stopped) {
                share.Interrupted = true;
                break;
            }
        }
        share.Placements = walker.Placements;
    };
    std::vector<std::thread> pool;
    for (size_t t = 1; t < shares.size(); ++t)
        pool.emplace_back(work, std::ref(shares[t]));
    work(shares[0]);
    for (std::thread& each : pool)
        each.join();
    for (const Answer& share : shares) {
        answer.Tours += share.Tours;
        answer.Classes += share.Classes;
        answer.Placements += share.Placements;
        answer.Interrupted = answer.Interrupted || share.Interrupted;
    }
    return answer;
}

Answer Search::Find(const volatile std::sig_atomic_t* interrupt, int32_t threads) const
{
    if (!WhyNone(FBoard, FLines).empty())
        return {};
    // One thread walks the starts in order; several share the count's pieces.
    threads = Threads(threads);
    const std::vector<Piece> pieces = threads > 1 ? CountPieces() : Pieces(1);
    std::atomic<bool> found{false};
    if (!HasTurnedHalves())
        return FindBy<Walker>(pieces, interrupt, threads, found);
    // The tours of turned halves are few, and their search shallow: on 8 by
    // 8 the first comes after 330 million placements, where the search of
    // every tour finds none in billions. But where there are none their
    // search goes on to its end first (on 4 by n, none, and 2.8 times
    // longer a column: 4 by 16 found in 8.3 s on one thread, 6.3 s
    // without): so on one thread it is given a budget before the other,
    // and on several the two race.
    constexpr uint64_t TurnedBudget = 500'000'000;  // under a minute
    if (threads == 1) {
        const Answer turned = FindBy<TurnedWalker>(pieces, interrupt, 1, found, TurnedBudget);
        if (!turned.Numbers.empty() || (interrupt && *interrupt))
            return turned;
        Answer answer = FindBy<Walker>(pieces, interrupt, 1, found);
        answer.Placements += turned.Placements;
        return answer;
    }
    Answer turned;
    std::thread halves([&] { turned = FindBy<TurnedWalker>(pieces, interrupt, (threads + 1) / 2, found); });
    Answer answer = FindBy<Walker>(pieces, interrupt, threads / 2, found);
    found = true;  // every tour searched, none found: none of turned halves either
    halves.join();
    const uint64_t placements = answer.Placements + turned.Placements;
    if (!turned.Numbers.empty())
        answer = turned;
    answer.Placements = placements;
    answer.Interrupted = answer.Numbers.empty() && interrupt && *interrupt;
    return answer;
}

Answer Search::Count(const std::vector<Piece>& pieces, int32_t threads,
                     const volatile std::sig_atomic_t* interrupt) const
{
    if (!WhyNone(FBoard, FLines).empty())
        return {};
    return CountBy<Walker>(pieces, threads, interrupt);
}

Answer Search::FindTurned(const volatile std::sig_atomic_t* interrupt, int32_t threads) const
{
    if (!HasTurnedHalves() || !WhyNone(FBoard, FLines).empty())
        return {};
    threads = Threads(threads);
    std::atomic<bool> found{false};
    return FindBy<TurnedWalker>(threads > 1 ? CountPieces() : Pieces(1), interrupt, threads, found);
}

Answer Search::CountTurned(int32_t threads, const volatile std::sig_atomic_t* interrupt) const
{
    if (!HasTurnedHalves() || !WhyNone(FBoard, FLines).empty())
        return {};
    return CountBy<TurnedWalker>(CountPieces(), threads, interrupt);
}

Search::Estimate Search::Estimated(const std::vector<Piece>& pieces, int32_t probes, uint64_t seed, int32_t threads,
                                   const volatile std::sig_atomic_t* interrupt) const
{
    Estimate estimate;
    if (!WhyNone(FBoard, FLines).empty() || probes < 1)
        return estimate;
    // Each piece its own probes, its own random numbers (seeded by the
    // piece): the same estimate on any number of threads.
    std::vector<Estimate> ofPiece(pieces.size());
    std::atomic<size_t> nextPiece{0};
    const auto work = [&] {
        Walker walker(*this);
        for (size_t i = nextPiece++; i < pieces.size() && !(interrupt && *interrupt); i = nextPiece++) {
            std::mt19937_64 random(seed * 1000003 + i);
            double placements = 0, tours = 0;
            for (int32_t p = 0; p < probes; ++p)
                walker.Probe(pieces[i].Prefix, random, placements, tours);
            ofPiece[i] = {placements / probes, tours / probes * pieces[i].Weight, uint64_t(probes), {}};
        }
    };
    std::vector<std::thread> pool;
    for (int32_t t = 1; t < Threads(threads); ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& each : pool)
        each.join();
    for (const Estimate& piece : ofPiece) {
        estimate.PiecePlacements.push_back(piece.Placements);
        estimate.Placements += piece.Placements;
        estimate.Tours += piece.Tours;
        estimate.Probes += piece.Probes;
    }
    return estimate;
}

}  // namespace MagicTours
