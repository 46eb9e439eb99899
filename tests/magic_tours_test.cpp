// Magic tours against a plain enumeration: every tour of a small board
// walked without any pruning, its lines added up by hand, its class found by
// turning and mirroring it; the published 4 by n counts; every tour found
// checked line by line and move by move; the tours of turned halves among
// them counted alike; the boards that can have none, and
// knights-solve --magic as a user runs it.
#include "MagicTours.h"
#include "SolverOutput.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <set>
#include <sstream>

namespace {

using BoardRules::Board;
using MagicTours::Lines;

struct Plain {
    uint64_t Tours = 0, Classes = 0;
    uint64_t Turned = 0, TurnedClasses = 0;  // the second half the first turned half a turn
};

// Every row (or column, or long diagonal) sum of the numbering, as asked.
bool AddsUp(const Board& board, Lines lines, const std::vector<int32_t>& number)
{
    const int64_t free = board.FreeSquares(), total = free * (free + 1) / 2;
    std::vector<std::vector<int32_t>> groups;
    if (lines != Lines::Columns)
        for (int32_t r = 0; r < board.Rows; ++r) {
            auto& g = groups.emplace_back();
            for (int32_t c = 0; c < board.Columns; ++c)
                g.push_back(r * board.Columns + c);
        }
    if (lines != Lines::Rows)
        for (int32_t c = 0; c < board.Columns; ++c) {
            auto& g = groups.emplace_back();
            for (int32_t r = 0; r < board.Rows; ++r)
                g.push_back(r * board.Columns + c);
        }
    const size_t rowLines = lines == Lines::Columns ? 0 : size_t(board.Rows);
    for (size_t i = 0; i < groups.size(); ++i) {
        int64_t sum = 0;
        for (const int32_t cell : groups[i])
            sum += std::max(0, number[size_t(cell)]);
        const int64_t count = i < rowLines ? board.Rows : board.Columns;
        if (sum * count != total)
            return false;
    }
    if (lines == Lines::Full) {
        int64_t down = 0, up = 0;
        for (int32_t i = 0; i < board.Rows; ++i) {
            down += std::max(0, number[size_t(i * board.Columns + i)]);
            up += std::max(0, number[size_t(i * board.Columns + board.Columns - 1 - i)]);
        }
        if (down * board.Rows != total || up * board.Rows != total)
            return false;
    }
    return true;
}

// Every tour of the board, no pruning at all; the magic ones counted, and
// their orbits under the board's turns, mirror images and reversal.
Plain Enumerate(const Board& board, Lines lines)
{
    const BoardRules::MoveTable table = board.Table();
    const int32_t cells = board.Cells(), free = board.FreeSquares();
    std::vector<int32_t> number(size_t(cells), 0), path;
    std::set<std::vector<int32_t>> magic;
    const std::function<void(int32_t)> walk = [&](int32_t at) {
        if (int32_t(path.size()) == free) {
            if (AddsUp(board, lines, number))
                magic.insert(path);
            return;
        }
        for (const int32_t* to = table.begin(at); to != table.end(at); ++to)
            if (number[size_t(*to)] == 0) {
                path.push_back(*to);
                number[size_t(*to)] = int32_t(path.size());
                walk(*to);
                number[size_t(*to)] = 0;
                path.pop_back();
            }
    };
    for (int32_t start = 0; start < cells; ++start)
        if (!board.IsBlocked(start)) {
            path = {start};
            number[size_t(start)] = 1;
            walk(start);
            number[size_t(start)] = 0;
        }
    // The board's own symmetries: those that keep its holes and its moves.
    std::vector<std::function<int32_t(int32_t)>> maps;
    const int32_t R = board.Rows, C = board.Columns;
    for (int32_t kind = 0; kind < 8; ++kind) {
        const bool transpose = kind >= 4;
        if (transpose && R != C)
            continue;
        const auto map = [=](int32_t cell) {
            int32_t r = cell / C, c = cell % C;
            if (transpose)
                std::swap(r, c);
            if (kind & 1)
                r = R - 1 - r;
            if (kind & 2)
                c = C - 1 - c;
            return r * C + c;
        };
        bool keeps = true;
        for (int32_t cell = 0; cell < cells; ++cell)
            for (int32_t other = 0; other < cells; ++other)
                keeps = keeps && board.IsBlocked(cell) == board.IsBlocked(map(cell))
                    && (board.IsBlocked(cell) || board.IsBlocked(other)
                        || board.IsMove(cell, other) == board.IsMove(map(cell), map(other)));
        if (keeps)
            maps.push_back(map);
    }
    Plain plain;
    plain.Tours = magic.size();
    const auto turned = [&](const std::vector<int32_t>& tour) {
        const size_t half = tour.size() / 2;
        bool is = tour.size() % 2 == 0;
        for (size_t i = 0; i < half && is; ++i)
            is = tour[half + i] == (R - 1 - tour[i] / C) * C + (C - 1 - tour[i] % C);
        return is;
    };
    plain.Turned = uint64_t(std::count_if(magic.begin(), magic.end(), turned));
    std::set<std::vector<int32_t>> seen;
    for (const std::vector<int32_t>& tour : magic) {
        if (seen.count(tour))
            continue;
        ++plain.Classes;
        plain.TurnedClasses += turned(tour);  // a class is turned halves throughout or not at all
        for (const auto& map : maps)
            for (const bool reversed : {false, true}) {
                std::vector<int32_t> image;
                for (size_t i = 0; i < tour.size(); ++i)
                    image.push_back(map(tour[reversed ? tour.size() - 1 - i : i]));
                if (magic.count(image))
                    seen.insert(image);
            }
    }
    return plain;
}

Board Make(int32_t rows, int32_t columns, const char* piece = "knight", std::vector<int32_t> holes = {})
{
    Board board(rows, columns);
    EXPECT_TRUE(BoardRules::PieceNamed(piece, board.Mover));
    for (const int32_t cell : holes)
        board.Block(cell);
    return board;
}

}  // namespace

// The search's counts are the plain enumeration's, on boards of every kind it takes.
TEST(MagicTours, CountsAreThePlainEnumerations)
{
    struct Case {
        Board Shape;
        Lines Which;
        uint64_t AtLeast;  // tours there are, so that the case is not empty by chance
        uint64_t TurnedAtLeast = 0;  // of turned halves
    };
    const Case cases[] = {
        {Make(4, 7), Lines::Columns, 36},
        {Make(4, 6), Lines::Rows, 64},
        {Make(6, 4), Lines::Columns, 64},
        {Make(3, 4, "king"), Lines::Rows, 552, 8},
        {Make(2, 6, "king"), Lines::Columns, 128, 16},
        {Make(3, 6, "wazir"), Lines::Rows, 40},
        {Make(3, 4, "king", {0}), Lines::Rows, 108},  // no symmetry, and reversed the rows no longer add up
        {Make(3, 4, "king", {5}), Lines::Rows, 20},   // its mirror image alone
        {Make(4, 4, "king"), Lines::Semi, 0},
    };
    for (const Case& c : cases) {
        const std::string name = c.Shape.Describe() + " " + std::string(MagicTours::LinesName(c.Which));
        const Plain plain = Enumerate(c.Shape, c.Which);
        const MagicTours::Search search(c.Shape, c.Which);
        for (const int32_t threads : {1, 3}) {
            const MagicTours::Answer counted = search.Count(search.CountPieces(), threads);
            EXPECT_EQ(counted.Tours, plain.Tours) << name;
            EXPECT_EQ(counted.Classes, plain.Classes) << name;
            const MagicTours::Answer turned = search.CountTurned(threads);
            EXPECT_EQ(turned.Tours, plain.Turned) << name;
            EXPECT_EQ(turned.Classes, plain.TurnedClasses) << name;
        }
        EXPECT_GE(plain.Tours, c.AtLeast) << name;
        EXPECT_GE(plain.Turned, c.TurnedAtLeast) << name;
    }
}

// Published: tours of 4 by n whose columns add up, a quarter of the directed count (OEIS A309273).
TEST(MagicTours, FourByNColumnsAreThePublishedCounts)
{
    const std::pair<int32_t, uint64_t> published[] = {{7, 9}, {8, 16}, {9, 38}, {10, 104}, {11, 267}, {12, 608}};
    for (const auto& [n, quarter] : published) {
        const MagicTours::Search search(Board(4, n), Lines::Columns);
        EXPECT_EQ(search.Count(search.CountPieces(), 4).Tours, 4 * quarter) << "4 by " << n;
    }
}

// The estimate of a count before it is run comes near what the count then
// does (its mean is exact; on these boards these probes keep the
// placements within a few per cent and the tours, which few branches
// hold, within a third), the same on any number of threads, and nothing
// where the board can have no such tour.
TEST(MagicTours, AnEstimateComesNearTheCount)
{
    const std::pair<Board, Lines> boards[] = {{Board(4, 8), Lines::Columns}, {Make(3, 4, "king"), Lines::Rows}};
    for (const auto& [board, lines] : boards) {
        const std::string name = board.Describe() + " " + std::string(MagicTours::LinesName(lines));
        const MagicTours::Search search(board, lines);
        const MagicTours::Answer counted = search.Count(search.CountPieces(), 2);
        const MagicTours::Search::Estimate one = search.Estimated(search.CountPieces(), 2000, 1, 1);
        const MagicTours::Search::Estimate three = search.Estimated(search.CountPieces(), 2000, 1, 3);
        EXPECT_NEAR(one.Placements, double(counted.Placements), 0.05 * double(counted.Placements)) << name;
        EXPECT_NEAR(one.Tours, double(counted.Tours), 0.3 * double(counted.Tours)) << name;
        EXPECT_EQ(one.Placements, three.Placements) << name;
        EXPECT_EQ(one.Tours, three.Tours) << name;
        EXPECT_EQ(one.Probes, 2000 * search.CountPieces().size()) << name;
        ASSERT_EQ(one.PiecePlacements.size(), search.CountPieces().size()) << name;  // a job's own estimate each
        EXPECT_NEAR(std::accumulate(one.PiecePlacements.begin(), one.PiecePlacements.end(), 0.0), one.Placements,
                    1e-6 * one.Placements)
            << name;
    }
    EXPECT_EQ(MagicTours::Search(Board(4, 7), Lines::Rows).Estimated({}, 10, 1, 1).Probes, 0u);
    const MagicTours::Search none(Board(3, 5), Lines::Columns);
    EXPECT_EQ(none.Estimated(none.CountPieces(), 10, 1, 1).Tours, 0.0);
}

// Every tour found is a tour whose lines add up, checked by hand.
TEST(MagicTours, EveryTourFoundIsATourWhoseLinesAddUp)
{
    const std::pair<Board, Lines> boards[] = {
        {Make(4, 6), Lines::Rows},          {Make(4, 9), Lines::Columns},           {Make(3, 4, "king"), Lines::Rows},
        {Make(3, 6, "wazir"), Lines::Rows}, {Make(3, 4, "king", {5}), Lines::Rows}, {Make(4, 10), Lines::Columns}};
    for (const auto& [board, lines] : boards)
        for (const int32_t threads : {1, 3}) {  // on threads, whichever is found first
            const std::vector<int32_t> found = MagicTours::Search(board, lines).Find(nullptr, threads).Numbers;
            ASSERT_EQ(found.size(), size_t(board.Cells())) << board.Describe();
            EXPECT_TRUE(AddsUp(board, lines, found)) << board.Describe();
            std::vector<int32_t> at(size_t(board.FreeSquares()) + 1, -1);
            for (int32_t cell = 0; cell < board.Cells(); ++cell)
                if (!board.IsBlocked(cell))
                    at[size_t(found[size_t(cell)])] = cell;
            for (int32_t n = 1; n < board.FreeSquares(); ++n)
                EXPECT_TRUE(board.IsMove(at[size_t(n)], at[size_t(n) + 1])) << board.Describe() << " move " << n;
            EXPECT_TRUE(MagicTours::LinesAddUp(board, lines, found));
            // Two numbers swapped across a row and a column: no longer such a tour.
            std::vector<int32_t> swapped = found;
            std::swap(swapped[0], swapped[size_t(board.Cells()) - 1]);
            EXPECT_FALSE(MagicTours::LinesAddUp(board, lines, swapped)) << board.Describe();
        }
}

// Boards that can have none are told why at once; knights-solve says so and exits 1.
TEST(MagicTours, BoardsThatCanHaveNoneAreToldWhy)
{
    Board rowBlocked(4, 6);
    for (int32_t c = 0; c < 6; ++c)
        rowBlocked.Block(c);
    const std::tuple<Board, Lines, std::string> cases[] = {
        {Board(4, 7), Lines::Rows, "which 4 rows cannot share equally"},
        {Board(4, 6), Lines::Full, "the long diagonals are a square board's"},
        {Board(3, 3), Lines::Semi, "the board has no tour at all"},
        {rowBlocked, Lines::Rows, "row 1 has no free square"},
        {rowBlocked, Lines::Columns, "which 6 columns cannot share equally"},
    };
    for (const auto& [board, lines, why] : cases) {
        EXPECT_NE(MagicTours::WhyNone(board, lines).find(why), std::string::npos) << MagicTours::WhyNone(board, lines);
        EXPECT_EQ(MagicTours::Search(board, lines).Count(MagicTours::Search(board, lines).CountPieces(), 2).Tours, 0u);
    }
    EXPECT_EQ(MagicTours::WhyNone(Board(4, 8), Lines::Rows), "");
    EXPECT_EQ(MagicTours::WhyNone(Board(8, 8), Lines::Full), "");
}

// knights-solve --magic: the tour, the count and the classes, the refusals.
TEST(MagicTours, KnightsSolveMagicAsAUserRunsIt)
{
    const Outcome found = RunSolver({"--rows", "4", "--columns", "6", "--magic", "rows"});
    EXPECT_EQ(found.Code, 0);
    EXPECT_EQ(found.Out.rfind("Row-magic tour found after ", 0), 0u) << found.Out;
    const Outcome counted = RunSolver({"--rows", "4", "--columns", "8", "--magic", "columns", "--count"});
    EXPECT_EQ(counted.Code, 0);
    EXPECT_NE(counted.Out.find("Tours: 64\nClasses: 8\n"), std::string::npos) << counted.Out;
    const Outcome none = RunSolver({"--rows", "4", "--columns", "7", "--magic", "rows"});
    EXPECT_EQ(none.Code, 1);
    EXPECT_EQ(none.Out,
              "No row-magic tour on this board: the numbers 1 to 28 add up to 406, which 4 rows cannot "
              "share equally.\n");
    const Outcome board = RunSolver({"--rows", "4", "--columns", "6", "--magic", "rows", "--format", "board"});
    EXPECT_EQ(board.Code, 0);
    EXPECT_NE(board.Out.find("Row-magic tour found"), std::string::npos) << board.Out;
    const std::pair<std::vector<std::string_view>, std::string> refused[] = {
        {{"--magic", "diagonals"}, "--magic must be rows, columns, semi or full, not 'diagonals'"},
        {{"--magic", "semi", "--closed"}, "leave out --closed"},
        {{"--magic", "semi", "--start", "2,2"}, "leave out --start"},
        {{"--code", "KT1242G80010J1EJ09S", "--magic", "semi"}, "this board is a puzzle"},
    };
    for (const auto& [arguments, message] : refused) {
        const Outcome outcome = RunSolver(arguments);
        EXPECT_EQ(outcome.Code, 2) << message;
        EXPECT_NE(outcome.Err.find(message), std::string::npos) << outcome.Err;
    }
}

// The count as jobs: each job's output, added up, is the count in one pass;
// a missing, repeated, damaged or foreign output is refused by name.
TEST(MagicTours, TheJobsAddUpToTheCountInOnePass)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("magic-jobs-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::vector<std::string_view> board{"--rows", "4", "--columns", "6", "--magic", "rows", "--count"};
    const auto with = [&](std::vector<std::string_view> more) {
        std::vector<std::string_view> arguments = board;
        arguments.insert(arguments.end(), more.begin(), more.end());
        return RunSolver(arguments);
    };
    const Outcome listed = with({"--list-jobs"});
    ASSERT_EQ(listed.Code, 0);
    const int jobs = int(std::count(listed.Out.begin(), listed.Out.end(), '\n')) - 1;  // after the heading
    ASSERT_GT(jobs, 10);
    std::vector<std::string> files;
    for (int k = 1; k <= jobs; ++k) {
        files.push_back((folder / ("job-" + std::to_string(k) + ".txt")).string());
        const std::string job = std::to_string(k);
        ASSERT_EQ(with({"--job", job, "--threads", "2", "--output", files.back()}).Code, 0) << k;
    }
    const auto sum = [](std::vector<std::string> paths) {
        std::vector<std::string_view> arguments{"--sum-jobs"};
        arguments.insert(arguments.end(), paths.begin(), paths.end());
        return RunSolver(arguments);
    };
    const Outcome whole = sum(files);
    EXPECT_EQ(whole.Code, 0) << whole.Err;
    EXPECT_EQ(whole.Out, "Tours: 64\nClasses: 8\n");
    std::vector<std::string> missing(files.begin() + 1, files.end());
    EXPECT_NE(sum(missing).Err.find("missing: 1 of the " + std::to_string(jobs) + " jobs (1)"), std::string::npos);
    std::vector<std::string> twice = files;
    twice.push_back(files[2]);
    EXPECT_NE(sum(twice).Err.find("job 3 is given twice"), std::string::npos);
    // A job's count changed by hand still reads; its first squares changed do not.
    const std::string forged = (folder / "forged.txt").string();
    {
        std::ifstream in(files[0]);
        std::stringstream text;
        text << in.rdbuf();
        std::string bytes = text.str();
        bytes.replace(bytes.find("from: "), 6, "from: 9,9 ");
        std::ofstream(forged) << bytes;
    }
    std::vector<std::string> damaged = files;
    damaged[0] = forged;
    EXPECT_NE(sum(damaged).Err.find("is not the one its board lists"), std::string::npos) << sum(damaged).Err;
    // Another count's job among them.
    const std::string other = (folder / "other.txt").string();
    ASSERT_EQ(
        RunSolver({"--rows", "4", "--columns", "8", "--magic", "columns", "--count", "--job", "1", "--output", other})
            .Code,
        0);
    std::vector<std::string> foreign = files;
    foreign.push_back(other);
    EXPECT_NE(sum(foreign).Err.find("a job of another count"), std::string::npos);
    EXPECT_EQ(with({"--job", std::to_string(jobs + 1)}).Code, 2);
    std::filesystem::remove_all(folder);
}
