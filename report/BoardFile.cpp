// Reading and writing board files. The reader goes line by line and stops at
// the first fault, named by its line and column (one-based, in characters
// of the line as an editor counts them), so that a user can go straight to it.
#include "BoardFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>
#include "ReadFile.h"
#include "ShownText.h"

namespace BoardFile {

// A zero stands for both a free and a blocked square here, so one positive entry is enough to say
// that the board carries moves.
bool Contents::HasNumbers() const
{
    return std::any_of(Numbers.begin(), Numbers.end(), [](int32_t n) { return n > 0; });
}

// Looks for a free square still without a number. The order and uniqueness of the moves are not
// judged here: CheckTour follows the moves themselves. Numbers must hold one entry per cell, since
// the loop indexes it without a test.
bool Contents::IsFilled() const
{
    for (int32_t cell = 0; cell < Shape.Cells(); ++cell)
        if (!Shape.IsBlocked(cell) && Numbers[size_t(cell)] == 0)
            return false;
    // With no free square the loop finds nothing missing, so this test keeps a fully blocked board
    // from counting as filled.
    return Shape.FreeSquares() > 0;
}

namespace {

std::string Where(int64_t line, int64_t column)
{
    return "line " + std::to_string(line) + (column > 0 ? ", column " + std::to_string(column) : "") + ": ";
}

// Returns a view into the caller's text, so that text must outlive it. The carriage return of a
// CRLF line end is dropped at the back, which lets such a blank line count as empty.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Accepts digits alone, and the whole text must be used up: "12x", an empty text and a number too
// large for 64 bits all fail. The sign test is needed because from_chars would read "-5", and "-0"
// would even pass a later range check as zero.
bool WholeNumber(std::string_view text, int64_t& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() && text.front() != '-'
        && text.front() != '+';
}

// "ROW,COLUMN", one-based, as the command line writes a square.
bool SquareText(std::string_view text, int64_t& row, int64_t& column)
{
    // The split is at the first comma, so "1,2,3" leaves "2,3" for the column and fails there.
    // Ranges are not checked yet, as the board's size is unknown until its rows are read; Read
    // does that at its end.
    const size_t comma = text.find(',');
    return comma != std::string_view::npos && WholeNumber(Trimmed(text.substr(0, comma)), row)
        && WholeNumber(Trimmed(text.substr(comma + 1)), column);
}

// A key line: "name: value". Keys come before the first row.
bool ReadKey(std::string_view line, int64_t lineNumber, Contents& c, int64_t& endRow, int64_t& endColumn,
             int64_t& endLine, std::vector<std::pair<int64_t, int64_t>>& moves, int64_t& movesLine,
             std::vector<std::string>& seen, std::string& error)
{
    const size_t colon = line.find(':');
    const std::string key(Trimmed(line.substr(0, colon)));
    const std::string_view value = Trimmed(line.substr(colon + 1));
    const size_t valueAt = line.find_first_not_of(" \t", colon + 1);
    const int64_t valueColumn = int64_t(valueAt == std::string_view::npos ? colon + 1 : valueAt) + 1;
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
        error = Where(lineNumber, 1) + Quoted(key) + " is given twice";
        return false;
    }
    seen.push_back(key);
    if (key == "piece") {
        std::string why;
        if (!BoardRules::PieceNamed(value, c.Shape.Mover, &why)) {
            error = Where(lineNumber, valueColumn)
                + (why.empty() ? "the piece must be knight, camel, zebra, giraffe, wazir, fers, king or A,B (two whole "
                                 "numbers from 0 to "
                           + std::to_string(BoardRules::MaxLeap) + ", or such leaps joined by +), not " + Quoted(value)
                               : why);
            return false;
        }
    } else if (key == "wrap") {
        if (!BoardRules::WrapNamed(value, c.Shape.Edges)) {
            error = Where(lineNumber, valueColumn) + "the wrap must be none, cylinder or torus, not " + Quoted(value);
            return false;
        }
    } else if (key == "end") {
        if (!SquareText(value, endRow, endColumn)) {
            error = Where(lineNumber, valueColumn) + "the end square must be ROW,COLUMN, not " + Quoted(value);
            return false;
        }
        endLine = lineNumber;
    } else if (key == "title") {
        c.Title = std::string(value);
    } else if (key == "tour") {
        if (value != "open" && value != "closed") {
            error = Where(lineNumber, valueColumn) + "the tour must be open or closed, not " + Quoted(value);
            return false;
        }
        c.Closed = value == "closed";
    } else if (key == "moves") {
        // Squares as ROW,COLUMN, a space between; checked against the board once its rows are read.
        for (size_t at = 0; at < value.size();) {
            const size_t space = std::min(value.find(' ', at), value.size());
            int64_t row = 0, column = 0;
            if (!SquareText(value.substr(at, space - at), row, column)) {
                error = Where(lineNumber, valueColumn)
                    + "the moves must be squares ROW,COLUMN with spaces between, not "
                    + Quoted(value.substr(at, space - at));
                return false;
            }
            moves.emplace_back(row, column);
            at = value.find_first_not_of(' ', space);
            if (at == std::string_view::npos)
                break;
        }
        movesLine = lineNumber;
    } else {
        error = Where(lineNumber, 1) + "unknown key " + Quoted(key)
            + " (piece, wrap, end, title, moves and tour are known)";
        return false;
    }
    return true;
}

}  // namespace

Reading Read(std::string_view text)
{
    Reading reading;
    Contents& c = reading.File;
    std::string& error = reading.Error;
    std::vector<int32_t> numbers;  // row by row, 0 free, -1 blocked
    std::vector<std::string> seen;
    int64_t endRow = 0, endColumn = 0;
    int64_t endLine = 0;
    std::vector<std::pair<int64_t, int64_t>> moves;
    int64_t movesLine = 0;
    int32_t columns = 0, rows = 0;
    std::vector<int64_t> rowLines;  // each row's line in the file
    int64_t lineNumber = 0;
    for (size_t begin = 0; begin < text.size();) {
        // A line ends at LF, CR LF or a lone CR (an old Mac editor's).
        const size_t newline = std::min(text.find_first_of("\r\n", begin), text.size());
        const std::string_view line = text.substr(begin, newline - begin);
        begin = newline + (text.substr(newline, 2) == "\r\n" ? 2 : 1);
        ++lineNumber;
        if (Trimmed(line).empty())
            continue;
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos && rows == 0) {
            if (!ReadKey(line, lineNumber, c, endRow, endColumn, endLine, moves, movesLine, seen, error))
                return reading;
            continue;
        }
        if (colon != std::string_view::npos) {
            error = Where(lineNumber, int64_t(colon) + 1) + "keys come before the board's rows";
            return reading;
        }
        // A row: its squares, each a word.
        int64_t squares = 0;
        for (size_t at = 0; at < line.size();) {
            if (line[at] == ' ' || line[at] == '\t' || line[at] == '\r') {
                ++at;
                continue;
            }
            const size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
            const std::string_view word = line.substr(at, end - at);
            const int64_t column = int64_t(at) + 1;
            int64_t number = 0;
            if (word == ".")
                numbers.push_back(0);
            else if (word == "#")
                numbers.push_back(-1);
            else if (WholeNumber(word, number) && number >= 1 && number <= int64_t(MaxSide) * MaxSide)
                numbers.push_back(int32_t(number));
            else {
                error = Where(lineNumber, column)
                    + "a square is '.' (free), '#' (blocked) or a move number from 1, not " + Quoted(word);
                return reading;
            }
            if (++squares > MaxSide) {
                error = Where(lineNumber, column) + "a board has at most " + std::to_string(MaxSide) + " columns";
                return reading;
            }
            at = end;
        }
        rowLines.push_back(lineNumber);
        if (rows == 0) {
            columns = int32_t(squares);
        } else if (squares != columns) {
            error = Where(lineNumber, 0) + "this row has " + std::to_string(squares) + " squares, the first (line "
                + std::to_string(rowLines.front()) + ") has " + std::to_string(columns);
            return reading;
        }
        if (++rows > MaxSide) {
            error = Where(lineNumber, 0) + "a board has at most " + std::to_string(MaxSide) + " rows";
            return reading;
        }
    }
    if (rows == 0) {
        error = Where(lineNumber + 1, 0) + "the file has no rows of squares ('.' free, '#' blocked)";
        return reading;
    }
    c.Shape.Rows = rows;
    c.Shape.Columns = columns;
    c.Numbers.assign(numbers.size(), 0);
    for (size_t cell = 0; cell < numbers.size(); ++cell) {
        if (numbers[cell] < 0)
            c.Shape.Block(int32_t(cell));
        else
            c.Numbers[cell] = numbers[cell];
    }
    if (c.Shape.FreeSquares() == 0) {
        error = Where(rowLines.front(), 0) + "every square is blocked: a tour needs a free square";
        return reading;
    }
    // A move number stands once, and no higher than the free squares.
    std::vector<int32_t> cellOf(size_t(c.Shape.FreeSquares()) + 1, -1);
    for (int32_t cell = 0; cell < c.Shape.Cells(); ++cell) {
        const int32_t n = c.Numbers[size_t(cell)];
        if (n == 0)
            continue;
        const int64_t line = rowLines[size_t(cell / columns)];
        const auto square = [columns](int32_t at) {
            return "row " + std::to_string(at / columns + 1) + ", column " + std::to_string(at % columns + 1);
        };
        if (n > c.Shape.FreeSquares()) {
            reading.NumbersFault = true;
            error = Where(line, 0) + "move " + std::to_string(n) + " (" + square(cell) + ") is past the last move, "
                + std::to_string(c.Shape.FreeSquares()) + " (the free squares)";
            return reading;
        }
        if (cellOf[size_t(n)] >= 0) {
            reading.NumbersFault = true;
            error = Where(line, 0) + "move " + std::to_string(n) + " stands twice (" + square(cellOf[size_t(n)])
                + " and " + square(cell) + ")";
            return reading;
        }
        cellOf[size_t(n)] = cell;
    }
    if (endLine > 0) {
        if (endRow < 1 || endRow > rows || endColumn < 1 || endColumn > columns
            || c.Shape.IsBlocked(int32_t((endRow - 1) * columns + endColumn - 1))) {
            error = Where(endLine, 0) + "the end square " + std::to_string(endRow) + "," + std::to_string(endColumn)
                + " is not a free square of the board";
            return reading;
        }
        if (c.Closed) {
            error =
                Where(endLine, 0) + "a closed tour ends next to its start: leave out the end line or 'tour: closed'";
            return reading;
        }
        c.EndRow = int32_t(endRow - 1);
        c.EndColumn = int32_t(endColumn - 1);
    }
    std::vector<uint8_t> moved(size_t(c.Shape.Cells()), 0);
    for (const auto& [row, column] : moves) {
        const bool onBoard = row >= 1 && row <= rows && column >= 1 && column <= columns;
        const int32_t cell = onBoard ? int32_t((row - 1) * columns + column - 1) : 0;
        if (!onBoard || c.Shape.IsBlocked(cell) || moved[size_t(cell)]) {
            error = Where(movesLine, 0) + "the move to " + std::to_string(row) + "," + std::to_string(column)
                + (!onBoard || c.Shape.IsBlocked(cell) ? " is not to a free square of the board" : " comes twice");
            return reading;
        }
        moved[size_t(cell)] = 1;
        c.Moves.push_back(cell);
    }
    return reading;
}

Reading ReadFile(const std::string& path, uint64_t limit)
{
    Reading reading;
    ReadFile::Result file = ReadFile::Whole(path, limit, "a board file");
    if (!file.Error.empty()) {
        reading.Error = file.Error;
        return reading;
    }
    reading = Read(file.Bytes);
    reading.LineError = reading.Error;
    if (!reading.Error.empty())
        reading.Error = ShownText(path) + ", " + reading.Error;
    return reading;
}

std::string Write(const Contents& c)
{
    std::string text;
    if (!c.Title.empty())
        text += "title: " + c.Title + "\n";
    text += "piece: " + c.Shape.Mover.Name() + "\n";
    text += "wrap: " + std::string(BoardRules::WrapName(c.Shape.Edges)) + "\n";
    if (c.Closed)
        text += "tour: closed\n";
    if (c.EndRow >= 0)
        text += "end: " + std::to_string(c.EndRow + 1) + "," + std::to_string(c.EndColumn + 1) + "\n";
    if (!c.Moves.empty()) {
        text += "moves:";
        for (const int32_t cell : c.Moves)
            text += " " + std::to_string(cell / c.Shape.Columns + 1) + "," + std::to_string(cell % c.Shape.Columns + 1);
        text += "\n";
    }
    // Columns as wide as the largest number, so that the rows line up.
    int32_t width = 1;
    for (const int32_t n : c.Numbers)
        width = std::max(width, int32_t(std::to_string(n).size()));
    for (int32_t row = 0; row < c.Shape.Rows; ++row) {
        for (int32_t column = 0; column < c.Shape.Columns; ++column) {
            const int32_t cell = row * c.Shape.Columns + column;
            const int32_t n = c.Numbers.empty() ? 0 : c.Numbers[size_t(cell)];
            const std::string word = c.Shape.IsBlocked(cell) ? "#" : n > 0 ? std::to_string(n) : ".";
            if (column > 0)
                text += ' ';
            text += std::string(size_t(width) - word.size(), ' ') + word;
        }
        text += '\n';
    }
    return text;
}

// Turns the board around, from cell to move into move to cell, then walks the moves in order and
// stops at the first fault. An empty Fault means the tour holds. Numbers must be one per cell and
// no higher than the free squares, as Read leaves them, because they index cellOf directly.
Verdict CheckTour(const Contents& c)
{
    Verdict verdict;
    const int32_t squares = c.Shape.FreeSquares();
    std::vector<int32_t> cellOf(size_t(squares) + 1, -1);
    for (int32_t cell = 0; cell < c.Shape.Cells(); ++cell)
        if (const int32_t n = c.Numbers[size_t(cell)]; n > 0 && !c.Shape.IsBlocked(cell))
            cellOf[size_t(n)] = cell;
    const std::string piece = c.Shape.Mover.Name();
    // The position is 0 only when the name begins with a vowel; in "knight" the first vowel is at
    // 2, which gives "a ".
    const std::string article = piece.find_first_of("aeiou") == 0 ? "an " : "a ";
    for (int32_t move = 1; move <= squares; ++move) {
        if (cellOf[size_t(move)] < 0) {
            verdict.Fault = "move " + std::to_string(move) + " is missing";
            return verdict;
        }
        // The previous round has proved that move - 1 has a cell, so both lookups are real
        // squares. Move 1 has nothing before it to compare with.
        if (move > 1 && !c.Shape.IsMove(cellOf[size_t(move) - 1], cellOf[size_t(move)])) {
            verdict.Fault = "moves " + std::to_string(move - 1) + " and " + std::to_string(move) + " are not " + article
                + piece + "'s move apart";
            return verdict;
        }
    }
    if (c.EndRow >= 0 && cellOf[size_t(squares)] != c.EndRow * c.Shape.Columns + c.EndColumn) {
        verdict.Fault = "move " + std::to_string(squares) + " is not on the end square " + std::to_string(c.EndRow + 1)
            + "," + std::to_string(c.EndColumn + 1);
        return verdict;
    }
    // Two squares a move apart would pass the leap test by going back the way they came, so a
    // closed tour needs at least three. The size test also comes first to keep cellOf[1] from
    // being read when there is no such slot.
    verdict.Closed = squares > 2 && c.Shape.IsMove(cellOf[size_t(squares)], cellOf[1]);
    return verdict;
}

}  // namespace BoardFile
