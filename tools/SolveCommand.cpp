// Argument parsing, event printing and the report of knights-solve.
#include "SolveCommand.h"

#include "GameBoard.h"

#include <charconv>
#include <limits>

namespace {

constexpr int32_t MaxBoardSide = 40;

// Whole decimal numbers only: "8x", "1e3", " 8" and "" are refused.
bool ParseInteger(std::string_view text, int64_t& value)
{
    if (text.empty())
        return false;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Parses a value into [low, high]; on failure gives the message for the error line.
bool ParseBounded(std::string_view flag, std::string_view text, int64_t low, int64_t high,
                  int32_t& out, std::string& error)
{
    int64_t value = 0;
    if (!ParseInteger(text, value)) {
        error = std::string(flag) + " needs a whole number from " + std::to_string(low) + " to "
            + std::to_string(high) + ", not " + Quoted(text);
        return false;
    }
    if (value < low || value > high) {
        error = std::string(flag) + " must be from " + std::to_string(low) + " to "
            + std::to_string(high) + ", not " + std::string(text);
        return false;
    }
    out = int32_t(value);
    return true;
}

const char* EventName(int32_t event)
{
    switch (event) {
    case GameBoard::TourFound: return "TourFound";
    case GameBoard::NoTourFound: return "NoTourFound";
    case GameBoard::QueryAbort: return "QueryAbort";
    case GameBoard::Placed: return "Placed";
    case GameBoard::Removed: return "Removed";
    }
    return "Unknown";
}

// The engine's callback carries no context: the one run of this process lives here.
struct EventSink {
    std::FILE* Out = nullptr;
    bool Print = false;
    int32_t StopAfter = 0;
    int32_t Queries = 0;
};
EventSink Sink;

void AppendNumber(char*& at, int64_t value)
{
    *at++ = ' ';
    at = std::to_chars(at, at + 24, value).ptr;
}

bool OnSolveEvent(GameBoard*, int32_t*, int32_t event, int32_t number, int32_t, int32_t,
                  int32_t row, int32_t column)
{
    if (Sink.Print) {
        char line[96];
        char* at = line;
        for (const char* name = EventName(event); *name; ++name)
            *at++ = *name;
        AppendNumber(at, number);
        AppendNumber(at, int64_t(row) + 1);
        AppendNumber(at, int64_t(column) + 1);
        *at++ = '\n';
        std::fwrite(line, 1, size_t(at - line), Sink.Out);
    }
    if (event == GameBoard::QueryAbort && Sink.StopAfter > 0)
        return ++Sink.Queries == Sink.StopAfter;
    return false;
}

void PrintGrid(const GameBoard& board, std::FILE* out)
{
    const int32_t* cell = board.GetGrid();
    for (int32_t r = 0; r < board.GetRows(); ++r) {
        std::string line;
        for (int32_t c = 0; c < board.GetColumns(); ++c) {
            if (c > 0)
                line += ' ';
            line += std::to_string(*cell++);
        }
        line += '\n';
        std::fputs(line.c_str(), out);
    }
}

} // namespace

const char* SolveUsage()
{
    return "Usage: knights-solve [--rows N] [--columns N] [--start ROW,COLUMN]\n"
           "                     [--policy heuristics|static] [--stop-after N]\n"
           "                     [--events] [--quiet] [--help]\n"
           "\n"
           "Searches by backtracking for a knight's tour and prints the outcome and the\n"
           "final board (move numbers by rows, -1 for a free square).\n"
           "\n"
           "  --rows N             rows of the board, 1 to 40 (default 8)\n"
           "  --columns N          columns of the board, 1 to 40 (default 8)\n"
           "  --start ROW,COLUMN   one-based start square on the board (default 1,1)\n"
           "  --policy NAME        heuristics (fewest onward moves first) or static\n"
           "                       (fixed move order); default heuristics\n"
           "  --stop-after N       stop the search at its Nth placement\n"
           "  --events             print every engine event: KIND NUMBER ROW COLUMN\n"
           "  --quiet              print only the outcome line\n"
           "  --help               print this text\n"
           "\n"
           "Exit status: 0 tour found, 1 no tour found, 2 bad arguments or failed output.\n";
}

ParsedArguments ParseSolveArguments(const std::vector<std::string_view>& arguments)
{
    ParsedArguments parsed;
    SolveOptions& o = parsed.Options;
    std::string& error = parsed.Error;
    std::string_view startText;
    bool hasStart = false;

    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view flag = arguments[i];
        std::string_view value;
        bool hasInlineValue = false;
        if (const size_t eq = flag.find('='); flag.starts_with("--") && eq != std::string_view::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            hasInlineValue = true;
        }
        const bool takesValue = flag == "--rows" || flag == "--columns" || flag == "--start"
            || flag == "--policy" || flag == "--stop-after";
        const bool isSwitch = flag == "--events" || flag == "--quiet" || flag == "--help" || flag == "-h";
        if (!takesValue && !isSwitch) {
            error = "unknown argument " + Quoted(arguments[i]) + " (see --help)";
            return parsed;
        }
        if (isSwitch) {
            if (hasInlineValue) {
                error = std::string(flag) + " takes no value";
                return parsed;
            }
            if (flag == "--events")
                o.Events = true;
            else if (flag == "--quiet")
                o.Quiet = true;
            else
                o.Help = true;
            continue;
        }
        if (!hasInlineValue) {
            if (i + 1 >= arguments.size()) {
                error = std::string(flag) + " needs a value";
                return parsed;
            }
            value = arguments[++i];
        }
        bool ok = true;
        if (flag == "--rows")
            ok = ParseBounded(flag, value, 1, MaxBoardSide, o.Rows, error);
        else if (flag == "--columns")
            ok = ParseBounded(flag, value, 1, MaxBoardSide, o.Columns, error);
        else if (flag == "--stop-after")
            ok = ParseBounded(flag, value, 1, std::numeric_limits<int32_t>::max(), o.StopAfter, error);
        else if (flag == "--start") {
            startText = value;
            hasStart = true;
        }
        else if (value == "heuristics")
            o.Heuristics = true;
        else if (value == "static")
            o.Heuristics = false;
        else {
            error = "--policy must be heuristics or static, not " + Quoted(value);
            ok = false;
        }
        if (!ok)
            return parsed;
    }

    // The start square is checked against the final size, whatever the order of the flags.
    if (hasStart) {
        const size_t comma = startText.find(',');
        int64_t row = 0, column = 0;
        if (comma == std::string_view::npos || !ParseInteger(startText.substr(0, comma), row)
            || !ParseInteger(startText.substr(comma + 1), column)) {
            error = "--start needs ROW,COLUMN as two whole numbers, not " + Quoted(startText);
            return parsed;
        }
        if (row < 1 || row > o.Rows || column < 1 || column > o.Columns) {
            error = "--start " + std::string(startText) + " is off the board: rows 1 to "
                + std::to_string(o.Rows) + ", columns 1 to " + std::to_string(o.Columns);
            return parsed;
        }
        o.StartRow = int32_t(row);
        o.StartColumn = int32_t(column);
    }
    return parsed;
}

int RunSolve(const SolveOptions& options, std::FILE* out, std::FILE* err)
{
    Sink = EventSink{out, options.Events, options.StopAfter, 0};
    // Without events or a stop to count, the search runs with no callback at all.
    const GameBoard::Callback callback = (options.Events || options.StopAfter > 0) ? OnSolveEvent : nullptr;
    GameBoard board(options.Rows, options.Columns, callback);
    const bool found = board.Solve(options.StartRow - 1, options.StartColumn - 1, options.Heuristics ? 1 : 0);

    std::fprintf(out, found ? "Tour found in %i moves.\n" : "No tour found after %i moves.\n",
                 board.GetPlacementCount());
    if (!options.Quiet)
        PrintGrid(board, out);
    if (std::fflush(out) != 0 || std::ferror(out)) {
        std::fputs("knights-solve: could not write the output\n", err);
        return ExitUsage;
    }
    return found ? ExitTourFound : ExitNoTour;
}

int SolveMain(const std::vector<std::string_view>& arguments, std::FILE* out, std::FILE* err)
{
    const ParsedArguments parsed = ParseSolveArguments(arguments);
    if (!parsed.Error.empty()) {
        std::fprintf(err, "knights-solve: %s\n", parsed.Error.c_str());
        return ExitUsage;
    }
    if (parsed.Options.Help) {
        std::fputs(SolveUsage(), out);
        return std::fflush(out) == 0 ? ExitTourFound : ExitUsage;
    }
    return RunSolve(parsed.Options, out, err);
}
