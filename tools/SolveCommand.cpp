// Argument parsing, event printing and the report of knights-solve.
#include "SolveCommand.h"

#include "Checkpoint.h"
#include "ClosedTourBuilder.h"
#include "Exchange.h"
#include "GameBoard.h"
#include "SafeFile.h"
#include "SolveReport.h"
#include "TourCounter.h"
#include "TourExplorer.h"
#include "TourObstacles.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 10,000 a side: a hundred million squares keep move numbers and square
// indices in 32 bits, and a search needs about 11 bytes a square (1.1 GB)
// before its report. The SVG, a rectangle a square, stops at 1,000 a side.
constexpr int32_t MaxBoardSide = 10000;
constexpr int32_t MaxSvgSide = 1000;
constexpr int32_t WindowBoardSide = 40;  // GameBoard's own searches; larger boards use TourExplorer

// Whole decimal numbers only: "8x", "1e3", " 8" and "" are refused.
// A whole number; `tooLarge` tells a number past 64 bits from no number.
bool ParseInteger(std::string_view text, int64_t& value, bool* tooLarge = nullptr)
{
    if (text.empty())
        return false;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (tooLarge)
        *tooLarge = error == std::errc::result_out_of_range && end == last;
    return error == std::errc() && end == last;
}

// A row or column of a square: a number past 64 bits is simply off the board.
bool ParseSquareNumber(std::string_view text, int64_t& value)
{
    bool tooLarge = false;
    if (ParseInteger(text, value, &tooLarge))
        return true;
    value = text.starts_with('-') ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return tooLarge;
}

// A word of the command line as an error line shows it: control characters
// and bytes that are not UTF-8 written as escapes, and a long one cut short,
// so that a mistaken paste never floods or garbles the terminal.
std::string Shown(std::string_view text, bool cut = true)
{
    const size_t MostShown = cut ? 80 : text.size() * 4;
    std::string shown;
    size_t at = 0;
    for (; at < text.size() && shown.size() < MostShown;) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        // A whole UTF-8 sequence passes as it is.
        const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool whole = length > 0 && at + length <= text.size();
        for (size_t i = 1; whole && i < length; ++i)
            whole = (static_cast<unsigned char>(text[at + i]) >> 6) == 0x2;
        if (length == 1 && (c < 0x20 || c == 0x7F)) {
            char escape[8];
            std::snprintf(escape, sizeof escape, c == '\n' ? "\\n" : c == '\t' ? "\\t" : "\\x%02X", c);
            shown += escape;
            ++at;
        } else if (whole) {
            shown.append(text.substr(at, length));
            at += length;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            shown += escape;
            ++at;
        }
    }
    if (at < text.size())
        shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

std::string Quoted(std::string_view text) { return "'" + Shown(text) + "'"; }

// Parses a value into [low, high]; on failure gives the message for the error line.
template <class Integer>
bool ParseBounded(std::string_view flag, std::string_view text, int64_t low, int64_t high,
                  Integer& out, std::string& error)
{
    int64_t value = 0;
    bool tooLarge = false;
    if (!ParseInteger(text, value, &tooLarge) && tooLarge) {
        error = std::string(flag) + " must be from " + std::to_string(low) + " to " + std::to_string(high) + ", not "
            + Shown(text);
        return false;
    }
    if (!ParseInteger(text, value)) {
        error = std::string(flag) + " needs a whole number from " + std::to_string(low) + " to "
            + std::to_string(high) + ", not " + Quoted(text);
        return false;
    }
    if (value < low || value > high) {
        error = std::string(flag) + " must be from " + std::to_string(low) + " to " + std::to_string(high) + ", not "
            + Shown(text);
        return false;
    }
    out = Integer(value);
    return true;
}

// One of a few named values; on failure the message lists them all.
template <class Value>
bool ParseChoice(std::string_view flag, std::string_view text,
                 std::initializer_list<std::pair<std::string_view, std::type_identity_t<Value>>> choices, Value& out,
                 std::string& error)
{
    std::string names;
    size_t index = 0;
    for (const auto& [name, value] : choices) {
        if (text == name) {
            out = value;
            return true;
        }
        names += (index == 0 ? "" : index + 1 == choices.size() ? " or " : ", ") + std::string(name);
        ++index;
    }
    error = std::string(flag) + " must be " + names + ", not " + Quoted(text);
    return false;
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

}  // namespace

const char* SolveUsage()
{
    return "Usage: knights-solve [--rows N] [--columns N] [--start ROW,COLUMN]\n"
           "                     [--beginning ROW,COLUMN ...] [--policy heuristics|static] [--closed]\n"
           "                     [--count [--all-starts] [--method fastest|frontier|pruned|walk]\n"
           "                     [--max-memory MB] [--threads N]\n"
           "                     [--checkpoint DIR [--checkpoint-every SECONDS]] [--resume DIR]]\n"
           "                     [--stop-after N] [--max-placements N] [--events] [--quiet]\n"
           "                     [--format text|json|svg] [--output FILE [--force]] [--help] [--version]\n"
           "\n"
           "Searches by backtracking for a knight's tour and prints the outcome and the\n"
           "final board (move numbers by rows, -1 for a free square).\n"
           "\n"
           "  --rows N             rows of the board, 1 to 10000 (default 8)\n"
           "  --columns N          columns of the board, 1 to 10000 (default 8)\n"
           "  --start ROW,COLUMN   one-based start square on the board (default 1,1)\n"
           "  --beginning ROW,COLUMN ROW,COLUMN ...\n"
           "                       search on from these squares, a path of knight's moves\n"
           "                       from its first (boards up to 40 by 40, not with --count)\n"
           "  --policy NAME        heuristics (fewest onward moves first) or static\n"
           "                       (fixed move order); default heuristics\n"
           "  --closed             accept only a tour that ends a knight's move from the start\n"
           "  --count              count the tours (closed ones with --closed)\n"
           "  --all-starts         with --count: add up the counts from every square\n"
           "  --method NAME        with --count: fastest (default: pruned on boards up to\n"
           "                       25 squares and on 5 by 6, closed tours up to 36\n"
           "                       squares, frontier on the rest), frontier\n"
           "                       (merges equal partial tours, shorter side up to 12),\n"
           "                       pruned (walks only the lines that can still become\n"
           "                       tours, boards up to 8 by 8) or walk (tries every path\n"
           "                       and counts its placements)\n"
           "  --max-memory MB      the count's memory bound, the whole process's (default 8192)\n"
           "  --threads N          the frontier's threads (default: one a core)\n"
           "  --checkpoint DIR     save the frontier's count in DIR between squares, so that\n"
           "                       a crash loses only the time since the last save\n"
           "  --checkpoint-every SECONDS\n"
           "                       the time between saves (default 300; 0: every square)\n"
           "  --resume DIR         go on from the newest checkpoint in DIR, and keep\n"
           "                       saving there\n"
           "  --stop-after N       stop the search at its Nth placement\n"
           "  --max-placements N   the same bound, for cutting hopeless searches\n"
           "  --events             print every engine event: KIND NUMBER ROW COLUMN\n"
           "                       (plain searches on boards up to 40 by 40, text format)\n"
           "  --quiet              print only the outcome line\n"
           "  --format NAME        text (default), json, or svg (a picture of the path,\n"
           "                       boards up to 1000 by 1000)\n"
           "  --output FILE        write the report to FILE instead of stdout\n"
           "  --force              let --output replace an existing regular file\n"
           "                       (devices and pipes are written into, never replaced)\n"
           "  --help               print this text\n"
           "  --version            print the program's version\n"
           "\n"
           "A count shows its progress on a terminal; Ctrl-C ends it with the partial figures\n"
           "(on stderr with --output, whose file is then left as it was).\n"
           "Exit status: 0 tour found, 1 no tour found, 2 bad arguments or failed output,\n"
           "3 a count stopped at --max-memory, 4 out of memory, 130 interrupted.\n";
}

ParsedArguments ParseSolveArguments(const std::vector<std::string_view>& arguments)
{
    ParsedArguments parsed;
    SolveOptions& o = parsed.Options;
    std::string& error = parsed.Error;
    std::string_view startText;
    bool hasStart = false;
    std::vector<std::string_view> beginningTexts;
    bool everyGiven = false;
    std::vector<std::string_view> valuesGiven;

    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view flag = arguments[i];
        std::string_view value;
        bool hasInlineValue = false;
        if (const size_t eq = flag.find('='); flag.starts_with("--") && eq != std::string_view::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            hasInlineValue = true;
        }
        const bool takesValue = flag == "--rows" || flag == "--columns" || flag == "--start" || flag == "--policy"
            || flag == "--beginning" || flag == "--stop-after" || flag == "--max-placements" || flag == "--format"
            || flag == "--output" || flag == "--method" || flag == "--max-memory" || flag == "--threads"
            || flag == "--checkpoint" || flag == "--checkpoint-every" || flag == "--resume";
        const bool isSwitch = flag == "--events" || flag == "--quiet" || flag == "--help" || flag == "-h"
            || flag == "--closed" || flag == "--count" || flag == "--all-starts" || flag == "--force" || flag == "--version";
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
            else if (flag == "--closed")
                o.Closed = true;
            else if (flag == "--count")
                o.Count = true;
            else if (flag == "--all-starts")
                o.AllStarts = true;
            else if (flag == "--force")
                o.Force = true;
            else if (flag == "--version")
                o.Version = true;
            else
                o.Help = true;
            continue;
        }
        // A value given twice is a mistake either way round: which one was meant?
        if (std::find(valuesGiven.begin(), valuesGiven.end(), flag) != valuesGiven.end()) {
            error = std::string(flag) + " is given twice";
            return parsed;
        }
        valuesGiven.push_back(flag);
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
        else if (flag == "--max-placements")
            ok = ParseBounded(flag, value, 1, std::numeric_limits<int64_t>::max(), o.MaxPlacements, error);
        else if (flag == "--threads")
            ok = ParseBounded(flag, value, 1, 256, o.Threads, error);
        else if (flag == "--max-memory")
            ok = ParseBounded(flag, value, 1, int64_t(1) << 40, o.MaxMemoryMegabytes, error);
        else if (flag == "--checkpoint-every") {
            ok = ParseBounded(flag, value, 0, int64_t(366) * 24 * 3600, o.CheckpointEverySeconds, error);
            everyGiven = true;
        } else if (flag == "--checkpoint" || flag == "--resume") {
            if (value.empty()) {
                error = std::string(flag) + " needs a directory";
                ok = false;
            } else if (!o.CheckpointDirectory.empty() && o.CheckpointDirectory != value) {
                error = "--checkpoint and --resume name one directory, the count's own";
                ok = false;
            }
            o.CheckpointDirectory = std::string(value);
            o.Resume = o.Resume || flag == "--resume";
        } else if (flag == "--method") {
            o.MethodGiven = true;
            ok = ParseChoice(flag, value,
                             {{"fastest", TourCounter::Method::Fastest},
                              {"frontier", TourCounter::Method::Frontier},
                              {"pruned", TourCounter::Method::Pruned},
                              {"walk", TourCounter::Method::Walk}},
                             o.Method, error);
        } else if (flag == "--format") {
            ok = ParseChoice(flag, value, {{"text", SolveFormat::Text}, {"json", SolveFormat::Json}, {"svg", SolveFormat::Svg}},
                             o.Format, error);
        } else if (flag == "--output") {
            if (value.empty()) {
                error = "--output needs a file name";
                ok = false;
            }
            o.Output = std::string(value);
        } else if (flag == "--start") {
            startText = value;
            hasStart = true;
        } else if (flag == "--beginning") {
            // Its squares: this value and the next words that are not options.
            beginningTexts.push_back(value);
            while (i + 1 < arguments.size() && !arguments[i + 1].starts_with("-"))
                beginningTexts.push_back(arguments[++i]);
        } else
            ok = ParseChoice(flag, value, {{"heuristics", true}, {"static", false}}, o.Heuristics, error);
        if (!ok)
            return parsed;
    }

    // The start square is checked against the final size, whatever the order of the flags.
    if (hasStart) {
        const size_t comma = startText.find(',');
        int64_t row = 0, column = 0;
        if (comma == std::string_view::npos || !ParseSquareNumber(startText.substr(0, comma), row)
            || !ParseSquareNumber(startText.substr(comma + 1), column)) {
            error = "--start needs ROW,COLUMN as two whole numbers, not " + Quoted(startText);
            return parsed;
        }
        if (row < 1 || row > o.Rows || column < 1 || column > o.Columns) {
            error = "--start " + Shown(startText) + " is off the board: rows 1 to " + std::to_string(o.Rows)
                + ", columns 1 to " + std::to_string(o.Columns);
            return parsed;
        }
        o.StartRow = int32_t(row);
        o.StartColumn = int32_t(column);
    }
    // The beginning: squares on the final board, each a knight's move from
    // the one before, none twice.
    for (const std::string_view text : beginningTexts) {
        const size_t comma = text.find(',');
        int64_t row = 0, column = 0;
        if (comma == std::string_view::npos || !ParseSquareNumber(text.substr(0, comma), row)
            || !ParseSquareNumber(text.substr(comma + 1), column)) {
            error = "--beginning needs squares as ROW,COLUMN, two whole numbers each, not " + Quoted(text);
            return parsed;
        }
        if (row < 1 || row > o.Rows || column < 1 || column > o.Columns) {
            error = "--beginning: " + Shown(text) + " is off the board: rows 1 to " + std::to_string(o.Rows)
                + ", columns 1 to " + std::to_string(o.Columns);
            return parsed;
        }
        const std::pair<int32_t, int32_t> square{static_cast<int32_t>(row), static_cast<int32_t>(column)};
        if (std::find(o.Beginning.begin(), o.Beginning.end(), square) != o.Beginning.end()) {
            error = "--beginning: " + Shown(text) + " comes twice";
            return parsed;
        }
        if (!o.Beginning.empty()) {
            const int32_t dr = std::abs(square.first - o.Beginning.back().first);
            const int32_t dc = std::abs(square.second - o.Beginning.back().second);
            if (!((dr == 1 && dc == 2) || (dr == 2 && dc == 1))) {
                error = "--beginning: " + Shown(text) + " is not a knight's move from "
                    + std::to_string(o.Beginning.back().first) + "," + std::to_string(o.Beginning.back().second);
                return parsed;
            }
        }
        o.Beginning.push_back(square);
    }
    if (!o.Beginning.empty()) {
        o.StartRow = o.Beginning.front().first;
        o.StartColumn = o.Beginning.front().second;
    }
    const bool bounded = o.StopAfter > 0 || o.MaxPlacements > 0;
    if (o.Count && !o.MethodGiven && bounded)
        o.Method = TourCounter::Method::Walk;  // a placement bound is the walk's
    else if (o.Count && !o.CheckpointDirectory.empty() && o.Method == TourCounter::Method::Fastest)
        o.Method = TourCounter::Method::Frontier;  // only the frontier has layers to save
    if (o.AllStarts && !o.Count)
        error = "--all-starts goes with --count";
    else if (o.MethodGiven && !o.Count)
        error = "--method goes with --count";
    else if (o.Count && o.Method != TourCounter::Method::Walk && bounded)
        error = "--max-placements and --stop-after bound the walk: add --method walk";
    else if (!o.CheckpointDirectory.empty() && !o.Count)
        error = std::string(o.Resume ? "--resume" : "--checkpoint") + " goes with --count";
    else if (everyGiven && o.CheckpointDirectory.empty())
        error = "--checkpoint-every goes with --checkpoint DIR";
    else if (!o.CheckpointDirectory.empty() && o.MethodGiven && o.Method != TourCounter::Method::Frontier
             && o.Method != TourCounter::Method::Fastest)
        error = "checkpoints save the frontier's layers: leave out --method or give --method frontier";
    else if (o.Count && o.Method == TourCounter::Method::Pruned && !TourCounter::Takes(o.Method, o.Rows, o.Columns))
        error = "--method pruned takes boards up to " + std::to_string(TourCounter::PrunedMaxSide) + " by "
            + std::to_string(TourCounter::PrunedMaxSide) + " (--method walk walks any board)";
    else if (o.Count && o.Method != TourCounter::Method::Walk && o.Method != TourCounter::Method::Pruned
             && !TourCounter::Takes(TourCounter::Method::Frontier, o.Rows, o.Columns))
        error = "--count by the frontier takes boards whose shorter side is at most "
            + std::to_string(TourCounter::FrontierMaxWidth) + " (--method walk walks any board)";
    else if (o.AllStarts && hasStart)
        error = "--all-starts counts from every square; leave out --start";
    else if (!o.Beginning.empty() && hasStart)
        error = "--beginning starts at its first square; leave out --start";
    else if (!o.Beginning.empty() && (o.Count || o.Rows > WindowBoardSide || o.Columns > WindowBoardSide))
        error = "--beginning works with searches on boards up to 40 by 40";
    else if (o.Events && (o.Closed || o.Count || o.Rows > WindowBoardSide || o.Columns > WindowBoardSide))
        error = "--events works with plain searches on boards up to 40 by 40";
    else if (o.Events && o.Format != SolveFormat::Text)
        error = "--events goes with --format text";
    else if (o.Format == SolveFormat::Svg && (o.Rows > MaxSvgSide || o.Columns > MaxSvgSide))
        error = "--format svg draws boards up to " + std::to_string(MaxSvgSide) + " by " + std::to_string(MaxSvgSide);
    else if (o.Force && o.Output.empty())
        error = "--force goes with --output FILE";
    return parsed;
}

namespace {

volatile std::sig_atomic_t Interrupted = 0;

void OnInterrupt(int) { Interrupted = 1; }

// Catches Ctrl-C and SIGTERM (what mpirun and batch systems send) for as
// long as it lives, so that a long run can end with its figures.
struct InterruptScope {
    InterruptScope()
    {
        Interrupted = 0;
        struct sigaction action {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &Previous[0]);
        sigaction(SIGTERM, &action, &Previous[1]);
    }
    ~InterruptScope()
    {
        sigaction(SIGINT, &Previous[0], nullptr);
        sigaction(SIGTERM, &Previous[1], nullptr);
    }
    struct sigaction Previous[2]{};
};

// A progress line on a terminal, a few times a second at most.
struct ProgressLine {
    explicit ProgressLine(std::FILE* err) : Err(err), Shown(isatty(fileno(err)) != 0) {}
    ~ProgressLine() { Clear(); }
    // Makes room for a message of its own line.
    void Clear()
    {
        if (Printed)
            std::fputs("\r\033[K", Err);
        Printed = false;
    }
    void Update(int64_t placements)
    {
        if (!Due())
            return;
        const double seconds = Elapsed();
        const int64_t total = Base + placements;
        Show("%lld placements, %.1f million a second, %.0f s", static_cast<long long>(total),
             double(total) / 1e6 / std::max(seconds, 1e-9), seconds);
    }
    // The frontier's progress: squares decided and the size of the layer.
    void Layer(int32_t square, int32_t squares, uint64_t states)
    {
        if (Due())
            Show("square %d of %d, %llu states in the layer, %.0f s", square, squares,
                 static_cast<unsigned long long>(states), Elapsed());
    }
    // The pruned walk's: which of its walks (one for each kind of start and
    // first move) and the positions searched.
    void Walked(int32_t walk, int32_t walks, uint64_t positions)
    {
        if (Due())
            Show("walk %d of %d, %llu positions, %.0f s", walk, walks, static_cast<unsigned long long>(positions),
                 Elapsed());
    }
    // On a terminal, and a quarter of a second since the last line.
    bool Due()
    {
        const auto now = std::chrono::steady_clock::now();
        if (!Shown || now - Last < std::chrono::milliseconds(250))
            return false;
        Last = now;
        return true;
    }
    double Elapsed() const { return std::chrono::duration<double>(Last - Begin).count(); }
    [[gnu::format(printf, 2, 3)]] void Show(const char* format, ...)
    {
        std::fputs("\r\033[K", Err);
        va_list values;
        va_start(values, format);
        std::vfprintf(Err, format, values);
        va_end(values);
        std::fflush(Err);
        Printed = true;
    }
    std::FILE* Err;
    bool Shown;
    bool Printed = false;
    int64_t Base = 0;  // placements of earlier starts
    std::chrono::steady_clock::time_point Begin = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point Last = Begin;
};

int64_t CombinedLimit(const SolveOptions& o)
{
    int64_t limit = o.MaxPlacements;
    if (o.StopAfter > 0 && (limit == 0 || o.StopAfter < limit))
        limit = o.StopAfter;
    return limit;
}

// What the report needs to know of the options.
ReportOptions ReportOf(const SolveOptions& o)
{
    ReportOptions r;
    r.Rows = o.Rows;
    r.Columns = o.Columns;
    r.StartRow = o.StartRow;
    r.StartColumn = o.StartColumn;
    r.AllStarts = o.AllStarts;
    r.Heuristics = o.Heuristics;
    r.Closed = o.Closed;
    r.Count = o.Count;
    r.Quiet = o.Quiet;
    return r;
}

// A plain search on a board of the window's size: GameBoard itself.
SolveReport RunGameBoard(const SolveOptions& o, std::FILE* out)
{
    // GameBoard counts in 32 bits: a larger bound can never be reached.
    const int64_t requested = CombinedLimit(o);
    const int32_t limit = requested > std::numeric_limits<int32_t>::max() ? 0 : int32_t(requested);
    Sink = EventSink{out, o.Events, limit, 0};
    const GameBoard::Callback callback = (o.Events || limit > 0) ? OnSolveEvent : nullptr;
    GameBoard board(o.Rows, o.Columns, callback);
    SolveReport report;
    report.Options = ReportOf(o);
    std::vector<GameBoard::Position> beginning;
    for (const auto& [row, column] : o.Beginning)
        beginning.emplace_back(row - 1, column - 1);
    if (!beginning.empty()) {
        // A beginning that plainly cannot be completed is answered without a search.
        std::vector<int32_t> grid(size_t(o.Rows) * size_t(o.Columns), -1);
        for (size_t move = 0; move < beginning.size(); ++move)
            grid[size_t(beginning[move].Row) * o.Columns + beginning[move].Column] = int32_t(move) + 1;
        const auto cell = [&o](const GameBoard::Position& p) { return p.Row * o.Columns + p.Column; };
        report.Blocked = TourObstacles::Find(TourObstacles::KnightGraph(o.Rows, o.Columns), grid,
                                             cell(beginning.back()), o.Closed, cell(beginning.front()));
        if (report.Blocked.What != TourObstacles::Obstacle::Kind::None) {
            report.Grid = std::move(grid);
            return report;
        }
    }
    if (beginning.empty())
        beginning.emplace_back(o.StartRow - 1, o.StartColumn - 1);
    report.Found = board.SolveFrom(beginning.data(), int32_t(beginning.size()), o.Heuristics ? 1 : 0, o.Closed);
    report.Partial = !report.Found && limit > 0 && board.GetPlacementCount() == limit;
    report.Placements = board.GetPlacementCount();
    report.Grid.assign(board.GetGrid(), board.GetGrid() + size_t(o.Rows) * size_t(o.Columns));
    return report;
}

// Closed tours and large boards: the explicit-stack search.
SolveReport RunExplorer(const SolveOptions& o, std::FILE* err, bool& interrupted)
{
    const InterruptScope catchCtrlC;
    ProgressLine progress(err);
    TourExplorer::Settings s;
    s.Rows = o.Rows;
    s.Columns = o.Columns;
    s.StartRow = o.StartRow - 1;
    s.StartColumn = o.StartColumn - 1;
    s.Heuristics = o.Heuristics;
    s.Closed = o.Closed;
    s.MaxPlacements = CombinedLimit(o);
    s.Interrupt = &Interrupted;
    s.Progress = [&progress](int64_t placements) { progress.Update(placements); };
    TourExplorer::Result result = TourExplorer(s).Run();
    SolveReport report;
    report.Options = ReportOf(o);
    report.Placements = result.Placements;
    report.Grid = std::move(result.Grid);
    report.Found = result.Ending == TourExplorer::Outcome::TourFound;
    interrupted = result.Ending == TourExplorer::Outcome::Interrupted;
    report.Partial = interrupted || result.Ending == TourExplorer::Outcome::Stopped;
    return report;
}

// A count, by whichever method was asked for: the counting's own door.
SolveReport RunCounter(const SolveOptions& o, std::FILE* err, bool& interrupted, Counting::Exchange* shared)
{
    const InterruptScope catchCtrlC;
    ProgressLine progress(err);
    TourCounter::Question q;
    q.Rows = o.Rows;
    q.Columns = o.Columns;
    q.StartRow = o.StartRow - 1;
    q.StartColumn = o.StartColumn - 1;
    q.Closed = o.Closed;
    q.AllStarts = o.AllStarts;
    q.Using = o.Method;
    q.Heuristics = o.Heuristics;
    // The counter's tables are nearly all of its memory; it counts them.
    q.MaxBytes = uint64_t(o.MaxMemoryMegabytes) * 1024 * 1024;
    q.Threads = o.Threads;
    q.MaxPlacements = CombinedLimit(o);
    q.Interrupt = &Interrupted;
    q.Progress = [&progress](int32_t square, int32_t squares, uint64_t states) {
        progress.Layer(square, squares, states);
    };
    q.WalkProgress = [&progress](int32_t walk, int32_t walks, uint64_t positions) {
        progress.Walked(walk, walks, positions);
    };
    q.PlacementProgress = [&progress](int64_t placements) { progress.Update(placements); };
    q.Saving.Directory = o.CheckpointDirectory;
    q.Saving.EverySeconds = double(o.CheckpointEverySeconds);
    q.Saving.Resume = o.Resume;
    q.Saving.Warn = [err, &progress](const std::string& warning) {
        progress.Clear();
        PrintError(err, "warning: " + warning);
    };
    q.Saving.Note = [err, &progress](const std::string& note) {
        progress.Clear();
        PrintError(err, note);
    };
    q.Saving.Resumed = [err, &progress](int32_t square, int32_t squares) {
        progress.Clear();
        std::fprintf(err, "knights-solve: resumed from the checkpoint at square %d of %d\n", square, squares);
    };
    q.Shared = shared;
    SolveReport report;
    report.Options = ReportOf(o);
    report.Counted = TourCounter::CountTours(q);
    const TourCounter::Answer& c = report.Counted;
    interrupted = c.Interrupted;
    report.Placements = c.Placements;
    report.Partial = !c.Complete;
    // The walk found tours even when a bound stopped it; a counter's count is
    // only a count once complete.
    report.Found = c.Tours > 0 && (c.Complete || c.Used == TourCounter::Method::Walk);
    if (c.Overflow)
        std::fputs("knights-solve: the count passes 2^128 - 1; it is not printed\n", err);
    return report;
}

// A closed tour: on a small board the search, which finds one at once; where
// it would not finish, the construction. A bound the user sets means the
// search, whatever the size.
SolveReport RunClosed(const SolveOptions& o, std::FILE* err, bool& interrupted)
{
    constexpr int64_t SearchFirstSquares = 100;
    constexpr int64_t SearchBudget = 2'000'000;
    const bool bounded = CombinedLimit(o) > 0;
    if (bounded || int64_t(o.Rows) * o.Columns <= SearchFirstSquares) {
        SolveOptions search = o;
        if (!bounded)
            search.MaxPlacements = SearchBudget;
        SolveReport report = RunExplorer(search, err, interrupted);
        if (report.Found || bounded || interrupted || !report.Partial)
            return report;
    }
    SolveReport report;
    report.Options = ReportOf(o);
    report.Grid = ClosedTourBuilder::Build(o.Rows, o.Columns, o.StartRow - 1, o.StartColumn - 1);
    report.Found = report.Constructed = !report.Grid.empty();
    return report;
}

std::string Render(const SolveReport& report, SolveFormat format)
{
    switch (format) {
    case SolveFormat::Json: return JsonReport(report);
    case SolveFormat::Svg: return SvgReport(report);
    case SolveFormat::Text: break;
    }
    return TextReport(report);
}

// The report goes through SafeFile: a failed write leaves any earlier file as
// it was, and without --force an existing file is never replaced.
std::string OutputError(const SolveOptions& o, SafeFile::Status status, const std::string& error)
{
    return status == SafeFile::Status::Exists ? o.Output + " exists; add --force to replace it" : error;
}

}  // namespace

int RunSolve(const SolveOptions& options, std::FILE* out, std::FILE* err, Counting::Exchange* shared)
{
    // Of several processes counting together, the first reports.
    const bool reports = !shared || shared->Rank() == 0;
    const SafeFile::Replace replace = options.Force ? SafeFile::Replace::Allowed : SafeFile::Replace::Never;
    // Fail before a long count, not after it; processes counting together
    // fail together, or the others would wait for this one. A count holds
    // its checkpoint folder while it runs (the first process for all).
    std::string early, warning;
    struct stat folder {};
    Counting::CheckpointLock folderLock;
    if (options.Resume && stat(options.CheckpointDirectory.c_str(), &folder) != 0)
        early = "no checkpoint to resume from: " + options.CheckpointDirectory + " does not exist";
    else if (!options.CheckpointDirectory.empty()
             && Counting::PrepareCheckpointDirectory(options.CheckpointDirectory, early) && reports)
        folderLock.Take(options.CheckpointDirectory, early, warning);
    if (const SafeFile::Status status = early.empty() && reports && !options.Output.empty()
            ? SafeFile::Check(options.Output, replace, early)
            : SafeFile::Status::Ok;
        status != SafeFile::Status::Ok)
        early = OutputError(options, status, early);
    if (!early.empty())
        PrintError(err, early);
    if (!warning.empty())
        PrintError(err, "warning: " + warning);
    if (shared ? shared->Any(!early.empty()) : !early.empty())
        return ExitUsage;
    const bool explore = options.Closed || options.Count || options.Rows > WindowBoardSide
        || options.Columns > WindowBoardSide;
    bool interrupted = false;
    const SolveReport report = options.Count ? RunCounter(options, err, interrupted, shared)
        : !options.Beginning.empty()         ? RunGameBoard(options, out)
        : options.Closed                     ? RunClosed(options, err, interrupted)
        : explore                            ? RunExplorer(options, err, interrupted)
                                             : RunGameBoard(options, out);
    if (!report.Counted.Error.empty()) {
        if (reports)  // processes counting together: the first tells every reason
            PrintError(err, report.Counted.Error);
        return ExitUsage;
    }
    const TourCounter::Answer& counted = report.Counted;
    const std::string text = reports ? Render(report, options.Format) : std::string();

    // A run cut short never takes the place of an earlier result: its
    // partial figures go to the terminal instead of the file.
    const bool cutShort = interrupted || counted.MemoryBound || counted.OutOfMemory;
    if (reports && (options.Output.empty() || cutShort)) {
        std::FILE* to = options.Output.empty() ? out : err;
        if (to == err)
            PrintError(err, options.Output + " is left as it was; the partial figures:");
        std::fwrite(text.data(), 1, text.size(), to);
        if (std::fflush(to) != 0 || std::ferror(to)) {
            std::fputs("knights-solve: could not write the output\n", err);
            return ExitUsage;
        }
    } else if (reports) {
        std::string error;
        if (const SafeFile::Status status = SafeFile::WriteAll(options.Output, text, replace, error);
            status != SafeFile::Status::Ok) {
            PrintError(err, OutputError(options, status, error));
            return ExitUsage;
        }
    }
    if (interrupted) {
        if (reports)
            std::fputs("knights-solve: interrupted; the figures are partial\n", err);
        return ExitInterrupted;
    }
    if (counted.OutOfMemory) {
        if (reports)
            PrintError(err, OutOfMemoryLine());
        return ExitOutOfMemory;
    }
    if (counted.MemoryBound) {
        if (reports)
            std::fprintf(err,
                         "knights-solve: the count needs more than --max-memory %lld MB (its layer passed %llu "
                         "states); give it more or count a smaller board\n",
                         static_cast<long long>(options.MaxMemoryMegabytes),
                         static_cast<unsigned long long>(counted.LargestLayer));
        return ExitMemoryBound;
    }
    return report.Found ? ExitTourFound : ExitNoTour;
}

int SolveMain(const std::vector<std::string_view>& arguments, std::FILE* out, std::FILE* err,
              Counting::Exchange* shared)
{
    const ParsedArguments parsed = ParseSolveArguments(arguments);
    if (!parsed.Error.empty()) {
        PrintError(err, parsed.Error);
        return ExitUsage;
    }
    if (parsed.Options.Version) {
        std::fprintf(out, "knights-solve %s\n", KnightsVersion);
        return std::fflush(out) == 0 ? ExitTourFound : ExitUsage;
    }
    if (parsed.Options.Help) {
        std::fputs(SolveUsage(), out);
        return std::fflush(out) == 0 ? ExitTourFound : ExitUsage;
    }
    // Memory that runs out is told in one line, whatever asked for it (a
    // board, a picture, a count); processes counting together end together.
    try {
        return RunSolve(parsed.Options, out, err, shared);
    } catch (const std::bad_alloc&) {
        if (shared)
            throw;
        PrintError(err, OutOfMemoryLine());
        return ExitOutOfMemory;
    }
}

void PrintError(std::FILE* err, const std::string& message)
{
    std::fprintf(err, "knights-solve: %s\n", Shown(message, false).c_str());
}

std::string OutOfMemoryLine()
{
    // The peaks of the process's address space and of what it held: the
    // first is what a limit (ulimit -v) counts, the second what it used.
    long long peakVirtual = 0, peakResident = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            std::sscanf(line, "VmPeak: %lld kB", &peakVirtual);
            std::sscanf(line, "VmHWM: %lld kB", &peakResident);
        }
        std::fclose(status);
    }
    std::string line =
        "out of memory: the system gave no more, with about " + std::to_string(peakResident / 1024) + " MB in use";
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        line += " and " + std::to_string(peakVirtual / 1024) + " MB of address space (its limit is "
            + std::to_string(uint64_t(limit.rlim_cur) >> 20) + " MB)";
    return line + "; ask for less (a smaller board) or free memory";
}
