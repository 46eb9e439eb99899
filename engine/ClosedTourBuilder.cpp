// Closed tours by joining block tours (see ClosedTourBuilder.h).
#include "ClosedTourBuilder.h"

#include "BoardRules.h"
#include "TourExplorer.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

// A square's two moves along the tour are kept as indices into the board's
// move table, four bits each.
using BoardRules::Move;
constexpr const Move (&Moves)[BoardRules::KnightMoveCount] = BoardRules::KnightMoves;

int32_t MoveBetween(int32_t dr, int32_t dc)
{
    for (int32_t k = 0; k < 8; ++k)
        if (Moves[k].Row == dr && Moves[k].Column == dc)
            return k;
    return -1;
}

// Cuts `length` into parts of `low` to `high` (high >= 2 low - 1 keeps every
// length from `low` on possible): as few parts as may be, as even as may be.
std::vector<int32_t> Cut(int32_t length, int32_t low, int32_t high)
{
    const int32_t parts = (length + high - 1) / high;
    std::vector<int32_t> sizes(size_t(parts), length / parts);
    for (int32_t i = 0; i < length % parts; ++i)
        ++sizes[size_t(i)];
    for (int32_t size : sizes)
        if (size < low)
            return {};
    return sizes;
}

struct Rect {
    int32_t Row, Column, Rows, Columns;
    bool Contains(int32_t r, int32_t c) const
    {
        return r >= Row && r < Row + Rows && c >= Column && c < Column + Columns;
    }
};

class Builder {
public:

    Builder(int32_t rows, int32_t columns) : FRows(rows), FColumns(columns), FLinks(size_t(rows) * size_t(columns), 0) {}

    // Lays a block's tour, turned over top to bottom (bit 0 of `mirror`)
    // and left to right (bit 1): four tours to try where one cannot be joined.
    bool Lay(const Rect& block, int32_t mirror)
    {
        const std::vector<uint8_t>& tour = BlockTour(block.Rows, block.Columns);
        if (tour.empty())
            return false;
        const int32_t rowSign = mirror & 1 ? -1 : 1, columnSign = mirror & 2 ? -1 : 1;
        uint8_t turned[8];
        for (int32_t k = 0; k < 8; ++k)
            turned[k] = uint8_t(MoveBetween(Moves[k].Row * rowSign, Moves[k].Column * columnSign));
        for (int32_t r = 0; r < block.Rows; ++r)
            for (int32_t c = 0; c < block.Columns; ++c) {
                const int32_t fromRow = rowSign > 0 ? r : block.Rows - 1 - r;
                const int32_t fromColumn = columnSign > 0 ? c : block.Columns - 1 - c;
                const uint8_t links = tour[size_t(fromRow) * size_t(block.Columns) + size_t(fromColumn)];
                FLinks[Cell(block.Row + r, block.Column + c)] = uint8_t(turned[links & 0xF] | (turned[links >> 4] << 4));
            }
        return true;
    }

    // Lays `block` and joins it to `neighbour`, trying the block's four mirror images.
    bool LayJoined(const Rect& neighbour, const Rect& block)
    {
        for (int32_t mirror = 0; mirror < 4; ++mirror)
            if (Lay(block, mirror) && Join(neighbour, block))
                return true;
        return false;
    }

    // Joins the tours of two neighbouring blocks, each already one cycle of
    // the board: a move a1-a2 of the first and b1-b2 of the second give way to
    // a1-b1 and a2-b2, which makes the two cycles one. Only moves near the
    // shared border are looked at.
    bool Join(const Rect& first, const Rect& second)
    {
        const bool sideBySide = second.Column == first.Column + first.Columns;
        const int32_t rowFrom = sideBySide ? std::max(first.Row, second.Row) : first.Row + first.Rows - 3;
        const int32_t rowTo = sideBySide ? std::min(first.Row + first.Rows, second.Row + second.Rows) : first.Row + first.Rows;
        const int32_t columnFrom = sideBySide ? first.Column + first.Columns - 3 : std::max(first.Column, second.Column);
        const int32_t columnTo = sideBySide ? first.Column + first.Columns : std::min(first.Column + first.Columns, second.Column + second.Columns);
        for (int32_t r1 = std::max(rowFrom, first.Row); r1 < rowTo; ++r1)
            for (int32_t c1 = std::max(columnFrom, first.Column); c1 < columnTo; ++c1)
                for (int32_t side = 0; side < 2; ++side) {
                    const int32_t toA2 = Link(r1, c1, side);
                    const int32_t r2 = r1 + Moves[toA2].Row, c2 = c1 + Moves[toA2].Column;
                    if (!first.Contains(r2, c2))
                        continue;
                    for (const Move& across : Moves) {
                        const int32_t s1 = r1 + across.Row, t1 = c1 + across.Column;
                        if (!second.Contains(s1, t1))
                            continue;
                        for (int32_t otherSide = 0; otherSide < 2; ++otherSide) {
                            const int32_t toB2 = Link(s1, t1, otherSide);
                            const int32_t s2 = s1 + Moves[toB2].Row, t2 = t1 + Moves[toB2].Column;
                            if (!second.Contains(s2, t2) || MoveBetween(s2 - r2, t2 - c2) < 0)
                                continue;
                            Relink(r1, c1, r2, c2, s1, t1);
                            Relink(r2, c2, r1, c1, s2, t2);
                            Relink(s1, t1, s2, t2, r1, c1);
                            Relink(s2, t2, s1, t1, r2, c2);
                            return true;
                        }
                    }
                }
        return false;
    }

    // Three rows have no pair of moves to exchange across a border, so a
    // three-row tour grows instead: a move a-a' near its right end gives way
    // to a path through every square of the next 3 by 4 piece, from a square
    // a knight's move from a to one a knight's move from a'.
    bool Extend(int32_t column)
    {
        for (const std::vector<int32_t>& path : PiecePaths())
            for (int32_t r = 0; r < 3; ++r)
                for (int32_t c = column - 2; c < column; ++c)
                    for (int32_t side = 0; side < 2; ++side) {
                        const int32_t toOther = Link(r, c, side);
                        const int32_t r2 = r + Moves[toOther].Row, c2 = c + Moves[toOther].Column;
                        const int32_t firstRow = path.front() / 4, firstColumn = column + path.front() % 4;
                        const int32_t lastRow = path.back() / 4, lastColumn = column + path.back() % 4;
                        if (c2 >= column || MoveBetween(firstRow - r, firstColumn - c) < 0
                            || MoveBetween(lastRow - r2, lastColumn - c2) < 0)
                            continue;
                        Relink(r, c, r2, c2, firstRow, firstColumn);
                        Relink(r2, c2, r, c, lastRow, lastColumn);
                        for (size_t i = 0; i < path.size(); ++i) {
                            const int32_t pr = path[i] / 4, pc = column + path[i] % 4;
                            const int32_t before = i == 0 ? -1 : path[i - 1], after = i + 1 == path.size() ? -1 : path[i + 1];
                            const int32_t toBefore = before < 0 ? MoveBetween(r - pr, c - pc) : MoveBetween(before / 4 - pr, column + before % 4 - pc);
                            const int32_t toAfter = after < 0 ? MoveBetween(r2 - pr, c2 - pc) : MoveBetween(after / 4 - pr, column + after % 4 - pc);
                            FLinks[Cell(pr, pc)] = uint8_t(toBefore | (toAfter << 4));
                        }
                        return true;
                    }
        return false;
    }

    // Numbers the cycle from the start; empty when it is not one cycle of every square.
    std::vector<int32_t> Number(int32_t startRow, int32_t startColumn) const
    {
        const int64_t squares = int64_t(FRows) * FColumns;
        std::vector<int32_t> grid(size_t(squares), -1);
        int32_t r = startRow, c = startColumn, fromRow = -1, fromColumn = -1;
        for (int64_t move = 1; move <= squares; ++move) {
            if (grid[Cell(r, c)] != -1)
                return {};
            grid[Cell(r, c)] = int32_t(move);
            int32_t k = Link(r, c, 0);
            if (r + Moves[k].Row == fromRow && c + Moves[k].Column == fromColumn)
                k = Link(r, c, 1);
            fromRow = r;
            fromColumn = c;
            r += Moves[k].Row;
            c += Moves[k].Column;
        }
        if (r != startRow || c != startColumn)
            return {};
        return grid;
    }

private:
    size_t Cell(int32_t r, int32_t c) const { return size_t(r) * size_t(FColumns) + size_t(c); }
    int32_t Link(int32_t r, int32_t c, int32_t side) const { return (FLinks[Cell(r, c)] >> (4 * side)) & 0xF; }

    // The square (r, c) leaves (oldRow, oldColumn) for (newRow, newColumn).
    void Relink(int32_t r, int32_t c, int32_t oldRow, int32_t oldColumn, int32_t newRow, int32_t newColumn)
    {
        uint8_t& links = FLinks[Cell(r, c)];
        const int32_t old = MoveBetween(oldRow - r, oldColumn - c), fresh = MoveBetween(newRow - r, newColumn - c);
        links = (links & 0xF) == old ? uint8_t((links & 0xF0) | fresh) : uint8_t((links & 0x0F) | (fresh << 4));
    }

    // Every path through all twelve squares of a 3 by 4 piece (squares as
    // row x 4 + column), both ways round.
    static const std::vector<std::vector<int32_t>>& PiecePaths()
    {
        static const std::vector<std::vector<int32_t>> paths = [] {
            std::vector<std::vector<int32_t>> found;
            std::vector<int32_t> path;
            std::vector<bool> used(12, false);
            auto extend = [&](auto&& self) -> void {
                if (path.size() == 12) {
                    found.push_back(path);
                    return;
                }
                const int32_t at = path.back();
                for (const Move& move : Moves) {
                    const int32_t r = at / 4 + move.Row, c = at % 4 + move.Column;
                    if (r < 0 || r >= 3 || c < 0 || c >= 4 || used[size_t(r * 4 + c)])
                        continue;
                    used[size_t(r * 4 + c)] = true;
                    path.push_back(r * 4 + c);
                    self(self);
                    path.pop_back();
                    used[size_t(r * 4 + c)] = false;
                }
            };
            for (int32_t start = 0; start < 12; ++start) {
                used.assign(12, false);
                used[size_t(start)] = true;
                path = {start};
                extend(extend);
            }
            return found;
        }();
        return paths;
    }

    // A closed tour of a block, as two move indices a square; searched once per size.
    static const std::vector<uint8_t>& BlockTour(int32_t rows, int32_t columns)
    {
        static std::map<std::pair<int32_t, int32_t>, std::vector<uint8_t>> found;
        auto [place, fresh] = found.try_emplace({rows, columns});
        if (!fresh)
            return place->second;
        TourExplorer::Settings settings;
        settings.Rows = rows;
        settings.Columns = columns;
        // Warnsdorff's rule closes these blocks within a few thousand
        // placements; three rows close quicker in the fixed order.
        settings.Heuristics = rows > 3 && columns > 3;
        settings.Closed = true;
        settings.MaxPlacements = 50'000'000;
        const TourExplorer::Result result = TourExplorer(settings).Run();
        if (result.Ending != TourExplorer::Outcome::TourFound)
            return place->second;
        const size_t squares = size_t(rows) * size_t(columns);
        std::vector<int32_t> cellOf(squares + 1);
        for (size_t cell = 0; cell < squares; ++cell)
            cellOf[size_t(result.Grid[cell])] = int32_t(cell);
        std::vector<uint8_t>& links = place->second;
        links.assign(squares, 0);
        for (size_t cell = 0; cell < squares; ++cell) {
            const size_t move = size_t(result.Grid[cell]);
            const int32_t next = cellOf[move == squares ? 1 : move + 1], previous = cellOf[move == 1 ? squares : move - 1];
            const int32_t r = int32_t(cell) / columns, c = int32_t(cell) % columns;
            const int32_t toNext = MoveBetween(next / columns - r, next % columns - c);
            const int32_t toPrevious = MoveBetween(previous / columns - r, previous % columns - c);
            links[cell] = uint8_t(toNext | (toPrevious << 4));
        }
        return links;
    }

    int32_t FRows, FColumns;
    std::vector<uint8_t> FLinks;
};

// The tour numbered from the start, on the board as the caller gave it.
std::vector<int32_t> Finish(const Builder& builder, bool turned, int32_t rows, int32_t columns, int32_t startRow,
                            int32_t startColumn)
{
    const std::vector<int32_t> grid = turned ? builder.Number(startColumn, startRow) : builder.Number(startRow, startColumn);
    if (!turned || grid.empty())
        return grid;
    std::vector<int32_t> back(grid.size());
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c)
            back[size_t(r) * size_t(columns) + size_t(c)] = grid[size_t(c) * size_t(rows) + size_t(r)];
    return back;
}

}  // namespace

std::vector<int32_t> ClosedTourBuilder::Build(int32_t rows, int32_t columns, int32_t startRow, int32_t startColumn)
{
    if (!BoardRules::HasClosedTour(rows, columns))
        return {};
    // Work with an even number of columns; turn the board back at the end.
    const bool turned = columns % 2 == 1;
    const int32_t R = turned ? columns : rows, C = turned ? rows : columns;
    Builder builder(R, C);
    if (R == 3) {
        // A 3 by 10 or 3 by 12 tour, grown by 3 by 4 pieces.
        const int32_t base = (C - 10) % 4 == 0 ? 10 : 12;
        if (!builder.Lay({0, 0, 3, base}, 0))
            return {};
        for (int32_t column = base; column < C; column += 4)
            if (!builder.Extend(column))
                return {};
        return Finish(builder, turned, rows, columns, startRow, startColumn);
    }
    // Bands of 5 to 9 rows, blocks of 6 to 10 columns.
    const std::vector<int32_t> heights = Cut(R, 5, 9);
    std::vector<int32_t> widths = Cut(C / 2, 3, 5);
    for (int32_t& width : widths)
        width *= 2;
    if (heights.empty() || widths.empty())
        return {};

    // Each block is joined once, as it is laid: to the band above (the first
    // block of a band) or to its left neighbour. The blocks' tours join in a
    // tree, so every join makes two cycles one.
    Rect bandAbove{};
    int32_t top = 0;
    for (size_t band = 0; band < heights.size(); ++band) {
        Rect left{};
        int32_t column = 0;
        for (size_t index = 0; index < widths.size(); ++index) {
            const Rect block{top, column, heights[band], widths[index]};
            const bool laid = index > 0 ? builder.LayJoined(left, block)
                : band > 0              ? builder.LayJoined(bandAbove, block)
                                        : builder.Lay(block, 0);
            if (!laid)
                return {};
            if (index == 0)
                bandAbove = block;
            left = block;
            column += widths[index];
        }
        top += heights[band];
    }
    return Finish(builder, turned, rows, columns, startRow, startColumn);
}
