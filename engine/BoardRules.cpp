// The board's moves and why a board has no tour (see BoardRules.h).
#include "BoardRules.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace BoardRules {

namespace {

// Which half of the turn a direction lies in, counterclockwise from straight
// right: north of the row (or straight right) first.
int HalfTurn(const Move& m)
{
    // Rows grow downward, so the sign is turned to make north positive: {-1, +2} has up 1 and
    // falls in half 0, {0, -1} falls in half 1.
    const int32_t up = -m.Row;
    return (up > 0 || (up == 0 && m.Column > 0)) ? 0 : 1;
}

// a before b: by angle from straight right, counterclockwise; on one line, the shorter first.
bool ComesBefore(const Move& a, const Move& b)
{
    // The halves are compared first because the cross product below orders two directions rightly
    // only when they lie within half a turn of each other.
    const int ha = HalfTurn(a), hb = HalfTurn(b);
    if (ha != hb)
        return ha < hb;
    // Positive when b lies counterclockwise of a. For {-1, +2} and {-2, +1} it is 2 * 2 - 1 * 1 =
    // 3, so the first comes first.
    const int64_t cross = int64_t(a.Column) * -b.Row - int64_t(-a.Row) * b.Column;
    if (cross != 0)
        return cross > 0;
    return std::abs(a.Row) + std::abs(a.Column) < std::abs(b.Row) + std::abs(b.Column);
}

// The remainder of a negative number is negative or zero in C++, hence the second step: -1 on a
// side of 8 gives -1, then 7. Moves longer than the board wrap too: -10 gives -2, then 6.
int32_t Wrapped(int32_t value, int32_t size) { return ((value % size) + size) % size; }

}  // namespace

Piece Piece::Named(std::string_view name)
{
    Piece piece;
    if (name == "knight")
        return piece;
    if (name == "camel")
        piece.Leaps = {{1, 3}};
    else if (name == "zebra")
        piece.Leaps = {{2, 3}};
    else if (name == "giraffe")
        piece.Leaps = {{1, 4}};
    else if (name == "wazir")
        piece.Leaps = {{0, 1}};
    else if (name == "fers")
        piece.Leaps = {{1, 1}};
    else if (name == "king")
        piece.Leaps = {{0, 1}, {1, 1}};  // in the one order
    else
        piece.Leaps.clear();
    return piece;
}

// The smaller side goes first, so Leaper(2, 1) equals Leaper(1, 2), which is the knight;
// comparison and Reach both count on that order.
Piece Piece::Leaper(int32_t a, int32_t b)
{
    Piece piece;
    piece.Leaps = {{std::min(a, b), std::max(a, b)}};
    return piece;
}

Piece Piece::OfLeaps(std::vector<Leap> leaps)
{
    for (Leap& leap : leaps)
        if (leap.A > leap.B)
            std::swap(leap.A, leap.B);
    std::sort(leaps.begin(), leaps.end(),
              [](const Leap& x, const Leap& y) { return x.A != y.A ? x.A < y.A : x.B < y.B; });
    leaps.erase(std::unique(leaps.begin(), leaps.end()), leaps.end());
    Piece piece;
    piece.Leaps = std::move(leaps);
    return piece;
}

// Looks for a listed name by comparing leaps, so Leaper(1, 3) is called "camel". Other pieces are
// spelled out, several leaps joined by "+".
std::string Piece::Name() const
{
    for (const std::string_view name : PieceNames)
        if (Named(name) == *this)
            return std::string(name);
    std::string name;
    for (const Leap& leap : Leaps)
        name += (name.empty() ? "" : "+") + std::to_string(leap.A) + "," + std::to_string(leap.B);
    return name + " leaper";
}

int32_t Piece::MoveCount() const
{
    int32_t moves = 0;
    for (const Leap& leap : OfLeaps(Leaps).Leaps)
        moves += leap.A == 0 || leap.A == leap.B ? 4 : 8;
    return moves;
}

std::string TooManyMoves(const Piece& piece)
{
    return "the piece " + piece.Name() + " makes " + std::to_string(piece.MoveCount())
        + " moves from a square, and a piece may make at most " + std::to_string(MaxMoves);
}

bool PieceNamed(std::string_view text, Piece& piece, std::string* why)
{
    for (const std::string_view name : PieceNames)
        if (text == name) {
            piece = Piece::Named(name);
            return true;
        }
    if (text.ends_with(" leaper"))
        text.remove_suffix(7);
    std::vector<Leap> leaps;
    for (;;) {
        const size_t plus = text.find('+');
        const std::string_view one = text.substr(0, plus);
        const size_t comma = one.find(',');
        if (comma == std::string_view::npos || leaps.size() == 8)
            return false;
        int32_t a = -1, b = -1;
        const std::string_view first = one.substr(0, comma), second = one.substr(comma + 1);
        const auto [endA, errorA] = std::from_chars(first.data(), first.data() + first.size(), a);
        const auto [endB, errorB] = std::from_chars(second.data(), second.data() + second.size(), b);
        if (errorA != std::errc() || errorB != std::errc() || endA != first.data() + first.size()
            || endB != second.data() + second.size() || a < 0 || b < 0 || a > MaxLeap || b > MaxLeap || a + b == 0)
            return false;
        leaps.push_back({a, b});
        if (plus == std::string_view::npos)
            break;
        text.remove_prefix(plus + 1);
    }
    const Piece named = Piece::OfLeaps(std::move(leaps));
    if (named.MoveCount() > MaxMoves) {
        if (why)
            *why = TooManyMoves(named);
        return false;
    }
    piece = named;
    return true;
}

// B is the longer side of each leap, so A need not be looked at; a piece without leaps reaches 0.
int32_t Piece::Reach() const
{
    int32_t reach = 0;
    for (const Leap& leap : Leaps)
        reach = std::max(reach, leap.B);
    return reach;
}

// A square's colour is the parity of row plus column, so a leap's sum decides: zebra 2 + 3 changes
// it, camel 1 + 3 keeps it. The king, with sums 1 and 2, does neither. This speaks of the offsets
// alone: crossing a wrapped edge of odd length can shift the parity.
bool Piece::ChangesColour() const
{
    return std::all_of(Leaps.begin(), Leaps.end(), [](const Leap& l) { return (l.A + l.B) % 2 == 1; });
}

bool Piece::KeepsColour() const
{
    return std::all_of(Leaps.begin(), Leaps.end(), [](const Leap& l) { return (l.A + l.B) % 2 == 0; });
}

std::string_view WrapName(Wrap wrap)
{
    switch (wrap) {
    case Wrap::None: break;
    case Wrap::Cylinder: return "cylinder";
    case Wrap::Torus: return "torus";
    }
    return "none";
}

// Compares with what WrapName writes, so the two stay in step; `wrap` is untouched when the name
// is unknown.
bool WrapNamed(std::string_view name, Wrap& wrap)
{
    for (const Wrap each : {Wrap::None, Wrap::Cylinder, Wrap::Torus})
        if (name == WrapName(each)) {
            wrap = each;
            return true;
        }
    return false;
}

// The grid is made at the first blocked square, and freeing a square on a board without one does
// nothing. `cell` must lie on the board, as it is not checked.
void Board::Block(int32_t cell, bool blocked)
{
    if (Blocked.empty()) {
        if (!blocked)
            return;
        Blocked.assign(size_t(Cells()), 0);
    }
    Blocked[size_t(cell)] = blocked ? 1 : 0;
    // Boards are compared member by member, so a grid of zeros would make a board differ from the
    // same board with an empty one.
    if (BlockedCount() == 0)
        Blocked.clear();  // one form for a board with no hole
}

int32_t Board::BlockedCount() const { return int32_t(std::count(Blocked.begin(), Blocked.end(), uint8_t(1))); }

// Tries eight offsets per leap: two signs each way, as given and turned. Leaps with equal sides or
// a zero repeat themselves, so {1,1} and {0,1} leave four each and the king has eight.
std::vector<Move> Board::Moves() const
{
    std::vector<Move> moves;
    for (const Leap& leap : Mover.Leaps)
        for (const int32_t rowSign : {-1, 1})
            for (const int32_t columnSign : {-1, 1})
                for (const bool turned : {false, true}) {
                    const Move move = turned ? Move{rowSign * leap.B, columnSign * leap.A}
                                             : Move{rowSign * leap.A, columnSign * leap.B};
                    if ((move.Row != 0 || move.Column != 0)
                        && std::none_of(moves.begin(), moves.end(), [&move](const Move& m) {
                               return m.Row == move.Row && m.Column == move.Column;
                           }))
                        moves.push_back(move);
                }
    std::sort(moves.begin(), moves.end(), ComesBefore);
    return moves;
}

// Columns wrap on a cylinder and a torus, rows on a torus only. On an 8 by 8 cylinder, {+1, +2}
// from cell 7 goes to column 9, wrapped to 1, in row 1: cell 9. Whether the starting cell is
// blocked is left to the caller.
int32_t Board::Target(int32_t cell, const Move& move) const
{
    int32_t row = cell / Columns + move.Row, column = cell % Columns + move.Column;
    if (Edges != Wrap::None)
        column = Wrapped(column, Columns);
    else if (column < 0 || column >= Columns)
        return -1;
    if (Edges == Wrap::Torus)
        row = Wrapped(row, Rows);
    else if (row < 0 || row >= Rows)
        return -1;
    const int32_t target = row * Columns + column;
    return IsBlocked(target) ? -1 : target;
}

MoveTable Board::Table() const
{
    const std::vector<Move> moves = Moves();
    MoveTable table;
    table.First.reserve(size_t(Cells()) + 1);
    for (int32_t cell = 0; cell < Cells(); ++cell) {
        // Pushed before the blocked test, so a blocked square keeps its place in First and simply
        // has an empty range.
        table.First.push_back(int32_t(table.Targets.size()));
        if (IsBlocked(cell))
            continue;
        for (const Move& move : moves) {
            // On a 4 by 4 torus, for example, {+1, +2} and {+1, -2} land on the same square. The
            // search for a repeat starts at First.back(), so it covers this square's targets
            // alone.
            const int32_t target = Target(cell, move);
            // On a small wrapped board two moves may land alike, or back on the square.
            if (target >= 0 && target != cell
                && std::find(table.Targets.begin() + table.First.back(), table.Targets.end(), target)
                    == table.Targets.end())
                table.Targets.push_back(target);
        }
    }
    // One entry past the last cell, which gives that cell's range its end.
    table.First.push_back(int32_t(table.Targets.size()));
    return table;
}

// Makes and sorts the moves anew at each call; Table suits repeated questions better.
bool Board::IsMove(int32_t from, int32_t to) const
{
    if (IsBlocked(from) || from == to)
        return false;
    for (const Move& move : Moves())
        if (Target(from, move) == to)
            return true;
    return false;
}

std::string Board::Describe() const
{
    std::string text = std::to_string(Rows) + " by " + std::to_string(Columns);
    if (const int32_t blocked = BlockedCount(); blocked > 0)
        text += ", " + std::to_string(blocked) + (blocked == 1 ? " square blocked" : " squares blocked");
    if (!Mover.IsKnight())
        text += ", " + Mover.Name();
    if (Edges != Wrap::None)
        text += ", " + std::string(WrapName(Edges));
    return text;
}

std::vector<int32_t> DistancesFrom(const MoveTable& table, int32_t cells, int32_t from)
{
    std::vector<int32_t> distance(size_t(cells), -1), queue{from};
    distance[size_t(from)] = 0;
    for (size_t at = 0; at < queue.size(); ++at)
        for (const int32_t* next = table.begin(queue[at]); next != table.end(queue[at]); ++next)
            if (distance[size_t(*next)] < 0) {
                distance[size_t(*next)] = distance[size_t(queue[at])] + 1;
                queue.push_back(*next);
            }
    return distance;
}

// Spreads from each part's first square, giving every neighbour the opposite colour. The queue is
// walked by index because it grows meanwhile.
std::vector<int8_t> Colouring(const Board& board, const MoveTable& table)
{
    std::vector<int8_t> colour(size_t(board.Cells()), -1);
    std::vector<int32_t> queue;
    for (int32_t first = 0; first < board.Cells(); ++first) {
        if (board.IsBlocked(first) || colour[size_t(first)] >= 0)
            continue;
        // A part of the board coloured from its first square as a chess board would be.
        colour[size_t(first)] = int8_t((first / board.Columns + first % board.Columns) % 2);
        queue.assign(1, first);
        for (size_t at = 0; at < queue.size(); ++at)
            for (const int32_t* next = table.begin(queue[at]); next != table.end(queue[at]); ++next) {
                const int8_t wanted = int8_t(1 - colour[size_t(queue[at])]);
                if (colour[size_t(*next)] < 0) {
                    colour[size_t(*next)] = wanted;
                    queue.push_back(*next);
                } else if (colour[size_t(*next)] != wanted) {
                    // A move joins two squares of one colour, so no colouring exists, and the
                    // whole answer is empty rather than partial.
                    return {};
                }
            }
    }
    return colour;
}

// Tests run from the cheapest to those needing the move table, and the first reason found is
// returned. Each is a necessary condition, so None means no reason was found, not that a tour
// exists.
NoTour WhyNoTour(const Board& board, bool closed)
{
    NoTour why;
    const int32_t free = board.FreeSquares();
    if (free == 0)
        return {NoTour::Kind::NoSquare};
    // Settled before the move tests, where a lone square would count as a dead end.
    if (free == 1)
        return closed ? NoTour{NoTour::Kind::SingleSquare} : why;
    // The plain board is decided by its sides alone, without a move table.
    if (board.IsPlain())
        return closed && WhyNoClosedTour(board.Rows, board.Columns) != NoClosedTour::None
            ? NoTour{NoTour::Kind::Schwenk, -1, -1, 0, 0, WhyNoClosedTour(board.Rows, board.Columns)}
            : why;
    // A piece that keeps its colour, on free squares of both colours: the first reason, whatever else holds.
    if (board.Mover.KeepsColour() && board.Edges == Wrap::None) {
        bool colours[2] = {false, false};
        for (int32_t cell = 0; cell < board.Cells(); ++cell)
            if (!board.IsBlocked(cell))
                colours[(cell / board.Columns + cell % board.Columns) % 2] = true;
        if (colours[0] && colours[1])
            return {NoTour::Kind::KeepsColour};
    }
    const MoveTable table = board.Table();
    // A square without a move, or too many with one.
    std::vector<int32_t> single;
    for (int32_t cell = 0; cell < board.Cells(); ++cell) {
        if (board.IsBlocked(cell))
            continue;
        // More than one square is free here, so a square without moves can be neither reached nor
        // left.
        if (table.Count(cell) == 0)
            return {NoTour::Kind::DeadEnd, cell};
        if (table.Count(cell) == 1)
            single.push_back(cell);
    }
    // A cycle enters and leaves each square by different moves, so one move is too few.
    if (closed && !single.empty())
        return {NoTour::Kind::NarrowForClosed, single[0]};
    // An open tour may begin and end on squares with one move, which allows two of them.
    if (single.size() > 2)
        return {NoTour::Kind::ThreeDeadEnds, single[0], single[1]};
    // One part: every free square reached from the first.
    std::vector<uint8_t> reached(size_t(board.Cells()), 0);
    int64_t parts = 0;
    std::vector<int32_t> queue;
    for (int32_t first = 0; first < board.Cells(); ++first) {
        if (board.IsBlocked(first) || reached[size_t(first)])
            continue;
        // Each square not yet reached opens a new part, and the spread below marks all of that
        // part.
        ++parts;
        reached[size_t(first)] = 1;
        queue.assign(1, first);
        for (size_t at = 0; at < queue.size(); ++at)
            for (const int32_t* next = table.begin(queue[at]); next != table.end(queue[at]); ++next)
                if (!reached[size_t(*next)]) {
                    reached[size_t(*next)] = 1;
                    queue.push_back(*next);
                }
    }
    if (parts > 1)
        return board.Mover.KeepsColour() && board.Edges == Wrap::None ? NoTour{NoTour::Kind::KeepsColour}
                                                                      : NoTour{NoTour::Kind::Parts, -1, -1, parts};
    // Colours that must alternate along the tour.
    const std::vector<int8_t> colour = Colouring(board, table);
    // An empty colouring puts no demand on the tour. The counts mean something only because the
    // board is one part by now: separate parts could each swap colours.
    if (!colour.empty()) {
        int64_t counts[2] = {0, 0};
        for (int32_t cell = 0; cell < board.Cells(); ++cell)
            if (!board.IsBlocked(cell))
                ++counts[colour[size_t(cell)]];
        // Alternating colours differ by at most one on a path and not at all on a cycle. Counts of
        // 32 and 31 rule out only a closed tour; 32 and 30 rule out both.
        const int64_t difference = std::abs(counts[0] - counts[1]);
        if (difference > 1 || (closed && difference != 0))
            return {NoTour::Kind::Colours, -1, -1, std::max(counts[0], counts[1]), std::min(counts[0], counts[1])};
    }
    return why;
}

}  // namespace BoardRules
