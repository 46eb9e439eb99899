// Magic tours of turned halves: which boards have them (Search::PrepareTurn)
// and the search of their first halves, one walker a thread.
#include "MagicHalves.h"

#include <algorithm>

namespace MagicTours {

void Search::PrepareTurn()
{
    if (FFree < 2 || FFree % 2 != 0)
        return;
    const int32_t half = FFree / 2, rows = FBoard.Rows, columns = FBoard.Columns, cells = FBoard.Cells();
    std::vector<int32_t> turn(static_cast<size_t>(cells));
    for (int32_t cell = 0; cell < cells; ++cell)
        turn[size_t(cell)] = (rows - 1 - cell / columns) * columns + (columns - 1 - cell % columns);
    // Among the symmetries: it keeps the board, its moves and its lines (each onto one of the same sum).
    if (std::find(FSymmetries.begin(), FSymmetries.end(), turn) == FSymmetries.end())
        return;
    for (int32_t cell = 0; cell < cells; ++cell) {
        if (FBoard.IsBlocked(cell))
            continue;
        if (turn[size_t(cell)] == cell)
            return;  // the centre square of an odd board: it would be in both halves
        // Moves k and N/2 + k are of one colour when N/2 is even, of two when it is odd.
        if (!FColour.empty() && (FColour[size_t(cell)] == FColour[size_t(turn[size_t(cell)])]) != (half % 2 == 0))
            return;
    }
    // A line holds as many squares of each half: of the second half, the
    // images of the first half's squares in its image line. So its numbers
    // are its image's first-half numbers plus N/2 each, and the line's sum
    // is the first half's numbers in it and its image, plus N/2 times half
    // its squares.
    std::vector<int32_t> groupOf(FLineCells.size(), -1), squares;
    std::vector<int64_t> target;
    for (size_t line = 0; line < FLineCells.size(); ++line) {
        const int64_t length = int64_t(FLineCells[line].size());
        if (length % 2 != 0)
            return;
        std::vector<int32_t> image;
        for (const int32_t cell : FLineCells[line])
            image.push_back(turn[size_t(cell)]);
        std::sort(image.begin(), image.end());
        size_t other = 0;
        for (; other < FLineCells.size(); ++other) {
            std::vector<int32_t> cellsOfOther = FLineCells[other];
            std::sort(cellsOfOther.begin(), cellsOfOther.end());
            if (cellsOfOther == image)
                break;
        }
        if (other < line) {
            groupOf[line] = groupOf[other];
            continue;
        }
        const int64_t firstHalf = FTarget[line] - int64_t(half) * (length / 2);
        if (other == line && firstHalf % 2 != 0)
            return;  // a line onto itself: its first-half numbers are half of that
        if (firstHalf < 0)
            return;
        groupOf[line] = int32_t(squares.size());
        squares.push_back(int32_t(other == line ? length / 2 : length));
        target.push_back(other == line ? firstHalf / 2 : firstHalf);
    }
    FTurn = std::move(turn);
    FGroupOf = std::move(groupOf);
    FGroupSquares = std::move(squares);
    FGroupTarget = std::move(target);
}

TurnedWalker::TurnedWalker(const Search& search)
    : S(search), FHalf(search.FFree / 2), FNumber(size_t(search.FBoard.Cells()), 0),
      FInLine(search.FLineCells.size(), 0), FGroupSum(search.FGroupTarget.size(), 0), FGroupLeft(search.FGroupSquares),
      FPath(size_t(search.FFree) + 1, -1)
{
}

void TurnedWalker::Walk(const std::vector<int32_t>& prefix, bool finding, const volatile std::sig_atomic_t* interrupt,
                        const std::atomic<bool>* foundElsewhere)
{
    FFinding = finding;
    FInterrupt = interrupt;
    FFoundElsewhere = foundElsewhere;
    int32_t placed = 0;
    bool feasible = true;
    for (const int32_t cell : prefix) {
        if (placed == FHalf || FNumber[size_t(cell)] != 0
            || (placed > 0 && !S.FBoard.IsMove(FPath[size_t(placed)], cell))) {
            feasible = false;
            break;
        }
        if (!Enter(cell, ++placed)) {
            feasible = false;
            break;
        }
    }
    if (feasible)
        Extend(placed);
    while (placed > 0)
        Leave(FPath[size_t(placed--)]);
}

void TurnedWalker::Extend(int32_t time)
{
    if (Stopped)
        return;
    if (time == FHalf) {
        // The halves join: move N/2 + 1 is move 1's square turned.
        if (S.FBoard.IsMove(FPath[size_t(FHalf)], S.FTurn[size_t(FPath[1])]))
            Complete();
        return;
    }
    if ((++Placements & 0xffff) == 0  // a tenth of a second at most
        && ((FInterrupt && *FInterrupt) || (FFoundElsewhere && FFoundElsewhere->load())
            || (Budget != 0 && Placements >= Budget))) {
        Stopped = true;
        return;
    }
    const int32_t from = FPath[size_t(time)];
    for (const int32_t* to = S.FTable.begin(from); to != S.FTable.end(from) && !Stopped; ++to) {
        if (FNumber[size_t(*to)] != 0)
            continue;
        if (Enter(*to, time + 1))
            Extend(time + 1);
        Leave(*to);
    }
}

bool TurnedWalker::Enter(int32_t cell, int32_t time)
{
    FNumber[size_t(cell)] = time;
    FNumber[size_t(S.FTurn[size_t(cell)])] = time + FHalf;
    FPath[size_t(time)] = cell;
    bool fits = true;
    for (const int32_t line : S.FLinesOf[size_t(cell)]) {
        if (line < 0)
            break;
        if (2 * ++FInLine[size_t(line)] > int32_t(S.FLineCells[size_t(line)].size()))
            fits = false;  // more than half the line's squares
        const size_t group = size_t(S.FGroupOf[size_t(line)]);
        FGroupSum[group] += time;
        --FGroupLeft[group];
    }
    return fits && GroupsCanAddUp(time);
}

void TurnedWalker::Leave(int32_t cell)
{
    const int32_t time = FNumber[size_t(cell)];
    for (const int32_t line : S.FLinesOf[size_t(cell)]) {
        if (line < 0)
            break;
        --FInLine[size_t(line)];
        const size_t group = size_t(S.FGroupOf[size_t(line)]);
        FGroupSum[group] -= time;
        ++FGroupLeft[group];
    }
    FNumber[size_t(cell)] = 0;
    FNumber[size_t(S.FTurn[size_t(cell)])] = 0;
    FPath[size_t(time)] = -1;
}

// Every group's sum so far can still be made up by its squares to come
// from the first half's numbers after `time`. (Each square's colour, which
// fixes its number's parity, and its distance from the knight as well cut
// the placements by a seventh and a third, and took one and a half and
// five times as long.)
bool TurnedWalker::GroupsCanAddUp(int32_t time) const
{
    for (size_t group = 0; group < FGroupSum.size(); ++group) {
        const int64_t k = FGroupLeft[group], wanted = S.FGroupTarget[group] - FGroupSum[group];
        if (wanted < k * time + k * (k + 1) / 2 || wanted > k * FHalf - k * (k - 1) / 2)
            return false;
    }
    return true;
}

void TurnedWalker::Complete()
{
    for (int32_t k = 1; k <= FHalf; ++k)
        FPath[size_t(FHalf + k)] = S.FTurn[size_t(FPath[size_t(k)])];
    ++Tours;
    if (S.Canonical(FPath))
        ++Classes;
    if (FFinding) {
        First = S.WithHoles(FNumber);
        Stopped = true;
    }
}

}  // namespace MagicTours
