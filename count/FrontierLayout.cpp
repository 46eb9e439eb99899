// The frontier's layout of a board (see FrontierLayout.h).
#include "FrontierLayout.h"

#include "BoardRules.h"

#include <algorithm>
#include <cstdlib>

namespace Counting {

Layout PlanLayout(const TourCounter::Settings& s)
{
    Layout layout;
    const BoardRules::Board board = s.Shape ? *s.Shape : BoardRules::Board(s.Rows, s.Columns);
    const bool fromSquare = s.Count == TourCounter::Kind::OpenFromSquare;
    layout.Plain = board.IsPlain();
    const BoardRules::MoveTable table = board.Table();
    const std::vector<int8_t> colour = BoardRules::Colouring(board, table);
    // Every way of laying the board out (turned or not, turned over either
    // way, and where its edges meet, folded): the one with the smallest
    // window; among those, the one whose ends come latest (the start, and
    // a fixed end: the two together), since a path's end is carried in
    // every state from where it lies to the board's end. The plain board
    // keeps its own rule: along its shorter side.
    const bool rowsMeet = board.Edges == BoardRules::Wrap::Torus, columnsMeet = board.Edges != BoardRules::Wrap::None;
    int bestWindow = 1 << 30, bestStart = -1;
    for (int order = 0; order < 32; ++order) {
        const int turned = order & 1, flips = order >> 1 & 3, folds = order >> 3;
        const int rows = turned ? board.Columns : board.Rows, columns = turned ? board.Rows : board.Columns;
        if (layout.Plain && turned != (board.Columns > board.Rows))
            continue;
        // A line whose ends meet is taken from both ends inwards (0, n-1,
        // 1, n-2, ...), so that a move across the seam stays near: a
        // torus's last rows come beside its first, not a board away.
        const bool foldRows = folds & 1, foldColumns = folds & 2;
        if ((foldRows && !(turned ? columnsMeet : rowsMeet)) || (foldColumns && !(turned ? rowsMeet : columnsMeet)))
            continue;
        auto fold = [](int x, int n) { return x < (n + 1) / 2 ? 2 * x : 2 * (n - 1 - x) + 1; };
        auto placeOf = [&](int cell) {
            int r = cell / board.Columns, c = cell % board.Columns;
            if (turned)
                std::swap(r, c);
            if (flips & 1)
                r = rows - 1 - r;
            if (flips & 2)
                c = columns - 1 - c;
            if (foldRows)
                r = fold(r, rows);
            if (foldColumns)
                c = fold(c, columns);
            return r * columns + c;
        };
        int window = 1;
        for (int cell = 0; cell < board.Cells(); ++cell)
            for (const int32_t* next = table.begin(cell); next != table.end(cell); ++next)
                window = std::max(window, placeOf(*next) - placeOf(cell) + 1);
        const int start = fromSquare ? placeOf(s.StartRow * board.Columns + s.StartColumn) : 0;
        const int ends = fromSquare && s.EndRow >= 0 ? start + placeOf(s.EndRow * board.Columns + s.EndColumn) : start;
        if (window > bestWindow || (window == bestWindow && ends <= bestStart))
            continue;
        bestWindow = window;
        layout.Order = order;
        bestStart = ends;
        layout.Rows = rows;
        layout.Columns = columns;
        layout.Window = layout.Plain ? 2 * columns + 2 : window;
        layout.Start = fromSquare ? start : -1;
        layout.End = fromSquare && s.EndRow >= 0 ? placeOf(s.EndRow * board.Columns + s.EndColumn) : -1;
        layout.Neighbours.assign(size_t(board.Cells()), {});
        layout.Blocked.assign(size_t(board.Cells()), 0);
        layout.Colour.assign(colour.empty() ? 0 : size_t(board.Cells()), 0);
        for (int cell = 0; cell < board.Cells(); ++cell) {
            const int place = placeOf(cell);
            layout.Blocked[size_t(place)] = board.IsBlocked(cell);
            if (!colour.empty())
                layout.Colour[size_t(place)] = board.IsBlocked(cell) ? 0 : colour[size_t(cell)];
            for (const int32_t* next = table.begin(cell); next != table.end(cell); ++next)
                layout.Neighbours[size_t(place)].push_back(placeOf(*next));
            std::sort(layout.Neighbours[size_t(place)].begin(), layout.Neighbours[size_t(place)].end());
        }
    }
    // From a square on the diagonal of a square board, a tour and its
    // reflection in the diagonal leave the start to opposite sides of it.
    if (layout.Plain && fromSquare && layout.End < 0)
        layout.Halved = layout.Rows == layout.Columns && layout.Start / layout.Columns == layout.Start % layout.Columns;
    // The corners' colour is 0 on the plain board, as the ends' flags say.
    if (layout.Plain)
        for (int place = 0; place < int(layout.Colour.size()); ++place)
            layout.Colour[size_t(place)] = int8_t((place / layout.Columns + place % layout.Columns) & 1);
    // A window the state holds.
    layout.Fits = layout.Window <= MaxWindow && board.FreeSquares() >= 2;
    // The room a square gives its neighbours is counted a distance along the
    // window at a time: as many distances as the steps hold.
    const int squares = layout.Rows * layout.Columns;
    for (int base = 1; base <= squares && layout.Fits && !layout.Plain; ++base) {
        std::vector<int> later, earlier, outside;
        auto add = [](std::vector<int>& list, int distance) {
            if (std::find(list.begin(), list.end(), distance) == list.end())
                list.push_back(distance);
        };
        for (int i = 0; i < std::min(squares - base, layout.Window); ++i)
            for (const int other : layout.Neighbours[size_t(base + i)])
                if (other >= base && other - base < layout.Window)
                    add(other - base > i ? later : earlier, std::abs(other - base - i));
        for (int at = base + layout.Window, k = 0; at < squares && k < MaxWindow; ++at, ++k)
            for (const int other : layout.Neighbours[size_t(at)])
                if (other >= base && other - base < layout.Window)
                    add(outside, other - base - k);
        layout.Fits =
            int(later.size()) <= MaxAlong && int(earlier.size()) <= MaxAlong && int(outside.size()) <= MaxAlong;
    }
    return layout;
}

}  // namespace Counting
