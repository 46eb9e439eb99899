// knights-solve's options: the reading of the words against the table
// (SolveOptionTable), the checks between options, and the usage text made
// from the table.
#include "SolveArguments.h"

#include "SolveOptionTable.h"
#include "ArgumentWords.h"
#include "BoardFile.h"
#include "BoardRules.h"
#include "PuzzleCode.h"
#include "TourCounter.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <type_traits>

namespace {

using namespace ArgumentWords;
using namespace SolveOptionTable;

// The count's own refusals, where the counting door says no. A puzzle's
// solutions are counted by the solver and the walk, on any board up to 40
// by 40, never by the door's counters.
std::string CountRefused(const Reading& r)
{
    if (!r.O.Count || std::any_of(r.O.Givens.begin(), r.O.Givens.end(), [](int32_t n) { return n > 0; }))
        return {};
    const BoardRules::Board board = r.O.Shape();
    return CountRefusal(TourCounter::Refuse(CountQuestion(r.O, &board)));
}

const Option* Find(std::string_view name)
{
    if (name == "-h")
        name = "--help";
    for (const Option& option : Options())
        if (option.Name == name)
            return &option;
    return nullptr;
}

// --resume reads its value as --checkpoint does.
ReadValue ReaderOf(const Option& option) { return option.Read ? option.Read : Find("--checkpoint")->Read; }

// A square as the messages name it: "--end 3,4".
std::string OffBoard(std::string_view name, std::string_view text, const SolveOptions& o)
{
    return std::string(name) + " " + ShownText(text) + " is off the board: rows 1 to " + std::to_string(o.Rows)
        + ", columns 1 to " + std::to_string(o.Columns);
}

// The board beyond its size: from the file, or the blocked squares given.
std::string SettleBoard(Reading& r)
{
    SolveOptions& o = r.O;
    if (r.Has("--board") || r.Has("--code")) {
        BoardFile::Contents file;
        const std::string given = r.Has("--code") ? std::string("--code") : "--board " + ShownText(o.BoardPath);
        if (r.Has("--code")) {
            std::string error;
            if (!PuzzleCode::Decode(o.CodeText, file, error))
                return "--code " + Quoted(o.CodeText) + ": " + error;
        } else {
            const BoardFile::Reading read = BoardFile::ReadFile(o.BoardPath);
            if (!read.Error.empty())
                return "--board: " + read.Error;
            file = read.File;
        }
        if (file.HasNumbers()) {
            // A puzzle: its numbers are givens that a search keeps.
            if (r.Has("--start") || !r.BeginningTexts.empty())
                return given
                    + " is a puzzle: it starts where its move 1 is (or anywhere); leave "
                      "out --start and --beginning";
            if (r.Has("--events") || r.Has("--make-puzzle"))
                return given + " is a puzzle already: leave out --events and --make-puzzle";
            o.Givens = file.Numbers;
            o.Closed = o.Closed || file.Closed;  // a closed puzzle's solutions are closed tours
        }
        o.Rows = file.Shape.Rows;
        o.Columns = file.Shape.Columns;
        o.Mover = file.Shape.Mover;
        o.Edges = file.Shape.Edges;
        for (int32_t cell = 0; cell < file.Shape.Cells(); ++cell)
            if (file.Shape.IsBlocked(cell))
                o.BlockedCells.push_back(cell);
        if (file.EndRow >= 0) {
            o.EndRow = file.EndRow + 1;
            o.EndColumn = file.EndColumn + 1;
        }
    }
    for (const std::string_view text : r.BlockedTexts) {
        int64_t row = 0, column = 0;
        if (!ParseSquare(text, row, column))
            return "--blocked needs squares as ROW,COLUMN, two whole numbers each, not " + Quoted(text);
        if (row < 1 || row > o.Rows || column < 1 || column > o.Columns)
            return OffBoard("--blocked:", text, o);
        o.BlockedCells.push_back(int32_t((row - 1) * o.Columns + column - 1));
    }
    std::sort(o.BlockedCells.begin(), o.BlockedCells.end());
    o.BlockedCells.erase(std::unique(o.BlockedCells.begin(), o.BlockedCells.end()), o.BlockedCells.end());
    if (int64_t(o.BlockedCells.size()) == int64_t(o.Rows) * o.Columns)
        return "every square is blocked: a tour needs a free square";
    return {};
}

// The squares of --start, --end and --beginning, once the board is final.
std::string SettleSquares(Reading& r)
{
    SolveOptions& o = r.O;
    if (std::string error = SettleBoard(r); !error.empty())
        return error;
    const BoardRules::Board board = o.Shape();
    const auto blocked = [&](int64_t row, int64_t column) {
        return board.IsBlocked(int32_t((row - 1) * o.Columns + column - 1));
    };
    if (!r.Has("--start") && r.BeginningTexts.empty() && board.IsBlocked(0)) {
        // A board whose corner is cut starts on its first free square.
        int32_t first = 0;
        while (board.IsBlocked(first))
            ++first;
        o.StartRow = first / o.Columns + 1;
        o.StartColumn = first % o.Columns + 1;
    }
    if (r.Has("--end")) {
        int64_t row = 0, column = 0;
        if (!ParseSquare(r.EndText, row, column))
            return "--end needs ROW,COLUMN as two whole numbers, not " + Quoted(r.EndText);
        if (row < 1 || row > o.Rows || column < 1 || column > o.Columns)
            return OffBoard("--end", r.EndText, o);
        o.EndRow = int32_t(row);
        o.EndColumn = int32_t(column);
    }
    if (o.EndRow > 0 && blocked(o.EndRow, o.EndColumn))
        return "--end " + std::to_string(o.EndRow) + "," + std::to_string(o.EndColumn) + " is a blocked square";
    // A board file's end square meets the checks that --end meets.
    if (o.EndRow > 0 && !r.Has("--end")) {
        const std::string given = "--board " + ShownText(o.BoardPath) + " ends its tours at " + std::to_string(o.EndRow)
            + "," + std::to_string(o.EndColumn) + " (its 'end:' line)";
        if (o.Closed)
            return given + ", and a closed tour ends next to its start: leave out --closed or the file's end line";
        if (o.MakePuzzle)
            return given + ", and --make-puzzle makes puzzles that may end anywhere: take the end line out of the file";
    }
    if (r.Has("--start")) {
        int64_t row = 0, column = 0;
        if (!ParseSquare(r.StartText, row, column))
            return "--start needs ROW,COLUMN as two whole numbers, not " + Quoted(r.StartText);
        if (row < 1 || row > o.Rows || column < 1 || column > o.Columns)
            return "--start " + ShownText(r.StartText) + " is off the board: rows 1 to " + std::to_string(o.Rows)
                + ", columns 1 to " + std::to_string(o.Columns);
        if (blocked(row, column))
            return "--start " + ShownText(r.StartText) + " is a blocked square";
        o.StartRow = int32_t(row);
        o.StartColumn = int32_t(column);
    }
    // The beginning: squares on the final board, each a knight's move from
    // the one before, none twice.
    for (const std::string_view text : r.BeginningTexts) {
        int64_t row = 0, column = 0;
        if (!ParseSquare(text, row, column))
            return "--beginning needs squares as ROW,COLUMN, two whole numbers each, not " + Quoted(text);
        if (row < 1 || row > o.Rows || column < 1 || column > o.Columns)
            return "--beginning: " + ShownText(text) + " is off the board: rows 1 to " + std::to_string(o.Rows)
                + ", columns 1 to " + std::to_string(o.Columns);
        const std::pair<int32_t, int32_t> square{int32_t(row), int32_t(column)};
        if (std::find(o.Beginning.begin(), o.Beginning.end(), square) != o.Beginning.end())
            return "--beginning: " + ShownText(text) + " comes twice";
        if (blocked(row, column))
            return "--beginning: " + ShownText(text) + " is a blocked square";
        const auto cell = [&o](const std::pair<int32_t, int32_t>& p) {
            return (p.first - 1) * o.Columns + p.second - 1;
        };
        if (!o.Beginning.empty() && !board.IsMove(cell(o.Beginning.back()), cell(square)))
            return "--beginning: " + ShownText(text) + " is not a "
                + (board.Mover.IsKnight() ? std::string("knight") : board.Mover.Name()) + "'s move from "
                + std::to_string(o.Beginning.back().first) + "," + std::to_string(o.Beginning.back().second);
        o.Beginning.push_back(square);
    }
    if (!o.Beginning.empty()) {
        o.StartRow = o.Beginning.front().first;
        o.StartColumn = o.Beginning.front().second;
    }
    return {};
}

// The usage line's options, the ones shown under `under`, each in brackets.
void AddSynopsis(std::vector<std::string>& words, std::string_view under)
{
    for (const Option& option : Options()) {
        if (option.Under != under)
            continue;
        std::string word = "[" + std::string(option.Name);
        if (!option.Value.empty())
            word += " " + std::string(option.Synopsis.empty() ? option.Value : option.Synopsis);
        std::vector<std::string> inside;
        AddSynopsis(inside, option.Name);
        if (inside.empty()) {
            words.push_back(word + "]");
            continue;
        }
        // An option with others under it opens a bracket that the last of them closes.
        words.push_back(word);
        for (size_t i = 0; i < inside.size(); ++i)
            words.push_back(i + 1 == inside.size() ? inside[i] + "]" : inside[i]);
    }
}

}  // namespace

ParsedArguments ParseSolveArguments(const std::vector<std::string_view>& arguments)
{
    ParsedArguments parsed;
    std::string& error = parsed.Error;
    Reading r{parsed.Options, {}, {}, {}, {}, {}, {}};

    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        std::string_view value;
        bool hasInlineValue = false;
        if (const size_t eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasInlineValue = true;
        }
        const Option* option = Find(name);
        if (!option) {
            error = "unknown argument " + Quoted(arguments[i]) + " (see --help)";
            return parsed;
        }
        if (option->Value.empty()) {
            if (hasInlineValue) {
                error = std::string(name) + " takes no value";
                return parsed;
            }
            r.Given.push_back(option->Name);
            ReaderOf (*option)(r, option->Name, value, error);
            continue;
        }
        // A value given twice is a mistake either way round: which one was meant?
        if (r.Has(option->Name)) {
            error = std::string(name) + " is given twice";
            return parsed;
        }
        r.Given.push_back(option->Name);
        if (!hasInlineValue) {
            if (i + 1 >= arguments.size()) {
                error = std::string(name) + " needs a value";
                return parsed;
            }
            value = arguments[++i];
        }
        if (!ReaderOf(*option)(r, option->Name, value, error))
            return parsed;
        // --beginning's and --blocked's squares, --sum-jobs's files: this value and the next words that are not options.
        if (option->Name == "--beginning" || option->Name == "--blocked" || option->Name == "--sum-jobs") {
            auto& texts = option->Name == "--beginning" ? r.BeginningTexts
                : option->Name == "--blocked"           ? r.BlockedTexts
                                                        : r.SumJobTexts;
            while (i + 1 < arguments.size() && !arguments[i + 1].starts_with("-"))
                texts.push_back(arguments[++i]);
        }
    }

    for (const std::string_view path : r.SumJobTexts)
        r.O.SumJobFiles.emplace_back(path);
    if ((error = SettleSquares(r)).empty())
        for (const Option& option : Options()) {
            if (!r.Has(option.Name))
                continue;
            if (option.GoesWithMet && !option.GoesWithMet(r.O))
                error = std::string(option.Name) + " goes with " + std::string(option.GoesWith);
            else if (option.Check)
                error = option.Check(r);
            if (!error.empty())
                break;
        }
    if (error.empty())
        error = CountRefused(r);
    return parsed;
}

std::string SolveUsage()
{
    constexpr size_t Width = 100;
    const std::string lead = "Usage: knights-solve ", indent(lead.size(), ' ');
    std::vector<std::string> words;
    AddSynopsis(words, "");
    std::string usage = lead, line;
    for (const std::string& word : words) {
        if (!line.empty() && lead.size() + line.size() + 1 + word.size() > Width) {
            usage += line + "\n" + indent;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    usage += line
        + "\n\nSearches by backtracking for a knight's tour and prints the outcome and the\n"
          "final board (move numbers by rows, -1 for a free square).\n\n";
    // Each option and its help; the help starts in the 24th column, or on the next line.
    constexpr size_t HelpColumn = 23;
    for (const Option& option : Options()) {
        std::string head =
            "  " + std::string(option.Name) + (option.Value.empty() ? "" : " " + std::string(option.Value));
        std::string_view help = option.Help;
        bool first = true;
        if (head.size() + 1 > HelpColumn) {
            usage += head + "\n";
            head.clear();
        }
        std::string text(option.Help);
        if (const size_t at = text.find("{memory}"); at != std::string::npos)
            text.replace(at, 8, std::to_string(TourCounter::DefaultMaxMegabytes));
        help = text;
        while (!help.empty() || first) {
            const size_t end = std::min(help.find('\n'), help.size());
            const std::string margin = first && !head.empty() ? head + std::string(HelpColumn - head.size(), ' ')
                                                              : std::string(HelpColumn, ' ');
            usage += margin + std::string(help.substr(0, end)) + "\n";
            help.remove_prefix(std::min(help.size(), end + 1));
            first = false;
        }
    }
    return usage
        + "\nA count shows its progress on a terminal; Ctrl-C ends it with the partial figures\n"
          "(on stderr with --output, whose file is then left as it was).\n"
          "Exit status: 0 tour found, 1 no tour found, 2 bad arguments or failed output,\n"
          "3 a count stopped at --max-memory, 4 out of memory, 130 interrupted.\n";
}
