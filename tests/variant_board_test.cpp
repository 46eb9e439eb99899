// Any board through knights-solve: tours found on holed boards, for other
// leapers, round a cylinder or a torus and to an end square, each checked
// square by square; board files read, written and refused; the reasons a
// board has no tour.
#include "BoardFile.h"
#include "GifFrames.h"
#include "PuzzleChecker.h"
#include "PuzzleSolver.h"
#include "SolveCommand.h"
#include "SolverOutput.h"
#include "TourValidator.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

// Flattens the "grid" member row by row, so the number for row r and column c, counted from 0,
// ends up at index r * columns + c, the layout VariantTourFault is given below. Text that isn't
// JSON, or has no "grid", gives an empty vector instead of an error, which is why callers check
// the exit code first.
std::vector<int32_t> GridOf(const std::string& json)
{
    std::vector<int32_t> grid;
    for (const QJsonValue row : QJsonDocument::fromJson(QByteArray::fromStdString(json)).object()["grid"].toArray())
        for (const QJsonValue value : row.toArray())
            grid.push_back(value.toInt());
    return grid;
}

// Writes the text to a new file and returns its path. The caller owns the file and removes it. The
// checks are EXPECT and not ASSERT because an ASSERT returns without a value, which a function
// returning a string can't do.
std::string TempFile(const std::string& text)
{
    // A writable array, not a pointer to a literal: mkstemp puts the real name over the X's in
    // place.
    char name[] = "/tmp/knights-board-XXXXXX";
    const int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, text.data(), text.size()), ssize_t(text.size()));
    close(fd);
    return name;
}

}  // namespace

TEST(VariantBoards, ToursFoundAreToursOfThatBoard)
{
    // The piece is spelled out here a second time, apart from the command line, so that the
    // checker doesn't rely on how the program reads --piece and --wrap. The first flag alone
    // stands for a cylinder, both together for a torus.
    const LeapSet knight{{{1, 2}}}, wazir{{{0, 1}}}, king{{{0, 1}, {1, 1}}};
    const LeapSet knightCylinder{{{1, 2}}, true}, knightTorus{{{1, 2}}, true, true}, wazirTorus{{{0, 1}}, true, true};
    struct Case {
        std::vector<std::string_view> Args;
        int32_t Rows, Columns;
        LeapSet Piece;
        bool Closed;
        // The end square as a zero-based cell, row * columns + column, or -1 where the tour may
        // end anywhere. --end 5,5 on a 5 by 5 board is 4 * 5 + 4 = 24, and --end 2,3 with 6
        // columns is 1 * 6 + 2 = 8.
        int64_t EndCell;
    };
    // Some of these tours exist only because of the wrap. A closed knight's tour of 25 squares
    // fails on a plain board, since 25 is odd and every move changes colour; on a 5 by 5 torus a
    // step over the edge can keep the colour. In the same way the camel, tied to one colour on a
    // plain board, gets to the other by wrapping round 9 rows or columns. The closed 6 by 6 case
    // blocks one square of each colour, which leaves 17 of each.
    const Case cases[] = {
        {{"--rows", "5", "--columns", "5", "--blocked", "3,3"}, 5, 5, knight, false, -1},
        {{"--rows", "8", "--columns", "8", "--blocked", "4,4", "4,5", "5,4", "5,5"}, 8, 8, knight, false, -1},
        {{"--rows", "6", "--columns", "6", "--blocked", "1,1", "6,1", "--closed"}, 6, 6, knight, true, -1},
        {{"--rows", "8", "--columns", "8", "--piece", "king"}, 8, 8, king, false, -1},
        {{"--rows", "6", "--columns", "7", "--piece", "wazir", "--closed"}, 6, 7, wazir, true, -1},
        {{"--rows", "9", "--columns", "9", "--piece", "camel", "--wrap", "torus"},
         9,
         9,
         {{{1, 3}}, true, true},
         false,
         -1},
        {{"--rows", "8", "--columns", "8", "--piece", "zebra", "--wrap", "torus"},
         8,
         8,
         {{{2, 3}}, true, true},
         false,
         -1},
        {{"--rows", "5", "--columns", "6", "--wrap", "cylinder", "--closed"}, 5, 6, knightCylinder, true, -1},
        {{"--rows", "5", "--columns", "5", "--wrap", "torus", "--closed"}, 5, 5, knightTorus, true, -1},
        {{"--rows", "4", "--columns", "4", "--piece", "wazir", "--wrap", "torus", "--closed"},
         4,
         4,
         wazirTorus,
         true,
         -1},
        {{"--rows", "5", "--columns", "5", "--end", "5,5"}, 5, 5, knight, false, 24},
        {{"--rows", "6", "--columns", "6", "--piece", "1,2", "--start", "1,2", "--end", "2,3", "--blocked", "4,4"},
         6,
         6,
         knight,
         false,
         8},
        {{"--rows", "45", "--columns", "45", "--blocked", "20,20", "--piece", "zebra", "--wrap", "cylinder"},
         45,
         45,
         {{{2, 3}}, true},
         false,
         -1},
    };
    for (const Case& c : cases)
        for (const std::string_view policy : {"heuristics", "static"}) {
            // A copy, because the cases are const and are run once for each policy. The views stay
            // valid as they point at string literals.
            std::vector<std::string_view> args = c.Args;
            args.insert(args.end(), {"--policy", policy, "--format", "json", "--max-placements", "3000000"});
            std::string joined;
            for (auto a : args)
                joined += std::string(a) + " ";
            // Puts the whole command line into the message of any failure up to the end of this
            // pass, as the cases share the same checks.
            SCOPED_TRACE(joined);
            const Outcome o = RunSolver(args);
            // Both signs are needed to skip: a static run that exits with 1 without "stopped"
            // still fails below, and so does a heuristics run that reaches the bound.
            if (policy == "static" && o.Code == 1 && o.Out.find("\"stopped\"") != std::string::npos)
                continue;  // the fixed order may wander for longer than the bound: only what it finds is checked
            // An ASSERT, because the grid below means nothing without a tour; it ends the test at
            // the first failed run. The cut at 400 characters keeps a 45 by 45 board from flooding
            // the message.
            ASSERT_EQ(o.Code, 0) << o.Err << o.Out.substr(0, 400);
            const std::vector<int32_t> grid = GridOf(o.Out);
            // The checker answers with the fault as text, so the empty string is the pass.
            EXPECT_EQ(VariantTourFault(grid, c.Rows, c.Columns, c.Piece, c.Closed, c.EndCell), "");
        }
    // Blocked squares stay holes: '#' in the text, -2 in the JSON.
    const Outcome text = RunSolver({"--rows", "5", "--columns", "5", "--blocked", "3,3"});
    // Row 3 of the board, with the hole in its middle. The move numbers are those of the tour
    // found with the default policy, so a change in search order that leads to another valid tour
    // breaks this line too.
    EXPECT_NE(text.Out.find("9 2 # 6 17"), std::string::npos) << text.Out;
    EXPECT_NE(text.Out.find("Board: 5 by 5, 1 square blocked.\n"), std::string::npos);
}

TEST(VariantBoards, BoardsWithoutAToursSayWhy)
{
    // Each board is built to fail for one stated reason. Squares 1,1 and 1,3 share a colour, so
    // blocking them leaves 32 against 30. Squares 2,3 and 3,2 are the two knight's moves out of
    // the corner 1,1; they also leave 13 against 10, yet the line looked for is the one about the
    // stranded corner. Blocking columns 4 and 5 of the 4 by 8 board keeps the colours even at 12
    // each, so that colour can't be the reason there.
    const struct {
        std::vector<std::string_view> Args;
        std::string Line;
    } cases[] = {
        {{"--rows", "6", "--columns", "6", "--piece", "fers"},
         "No tour on this board: the fers never leaves its colour."},
        {{"--rows", "6", "--columns", "6", "--piece", "camel", "--count"},
         "No tour on this board: the camel never leaves its colour."},
        {{"--rows", "8", "--columns", "8", "--blocked", "1,1", "1,3", "--count", "--all-starts"},
         "No tour on this board: the free squares are 32 of one colour and 30 of the other, and every move changes "
         "colour."},
        {{"--rows", "5", "--columns", "5", "--blocked", "2,2", "2,4", "4,2", "4,4", "--piece", "wazir", "--closed"},
         "No closed tour on this board: the free squares are 12 of one colour and 9 of the other, and every move "
         "changes colour."},
        {{"--rows", "5", "--columns", "5", "--blocked", "2,3", "3,2"},
         "No tour on this board: row 1, column 1 has no move at all."},
        {{"--rows", "4", "--columns", "8", "--blocked", "2,4", "2,5", "3,4", "3,5", "1,4", "1,5", "4,4", "4,5",
          "--piece", "wazir"},
         "No tour on this board: the free squares fall into 2 parts that no move joins."},
    };
    for (const auto& c : cases) {
        const Outcome o = RunSolver(c.Args);
        // Exit code 1 means that the question was sound and the answer is no tour; bad options
        // give 2, as the refusals below expect.
        EXPECT_EQ(o.Code, 1) << c.Line << o.Err;
        // The line break is part of the search, so the reason must run to the end of its line with
        // nothing after it.
        EXPECT_NE(o.Out.find(c.Line + "\n"), std::string::npos) << o.Out;
    }
}

TEST(VariantBoards, CountsOnOtherBoardsMatchTheWalk)
{
    // The fastest method against --method walk, through the command line.
    const std::vector<std::vector<std::string_view>> boards = {
        {"--rows", "5", "--columns", "5", "--blocked", "1,1"},
        {"--rows", "4", "--columns", "5", "--piece", "wazir", "--all-starts"},
        {"--rows", "3", "--columns", "4", "--wrap", "torus", "--all-starts"},
        {"--rows", "4", "--columns", "4", "--piece", "king", "--blocked", "2,2", "--closed"},
        {"--rows", "5", "--columns", "5", "--end", "5,5"},
        {"--rows", "5", "--columns", "5", "--end", "3,3", "--all-starts"},
    };
    // Taken by value, since the options are added to in two steps: the second run has the same
    // options as the first plus --method walk, and the two differ in nothing else.
    for (auto args : boards) {
        args.insert(args.end(), {"--count", "--quiet"});
        const Outcome fastest = RunSolver(args);
        args.insert(args.end(), {"--method", "walk"});
        const Outcome walked = RunSolver(args);
        ASSERT_EQ(walked.Code, fastest.Code) << fastest.Err << walked.Err;
        // Compares the first line, where the count stands, and leaves out whatever follows it.
        EXPECT_EQ(fastest.Out.substr(0, fastest.Out.find('\n')), walked.Out.substr(0, walked.Out.find('\n')));
        // Two runs that failed alike would have equal first lines and equal exit codes, so the
        // count itself must be seen to be there.
        EXPECT_NE(fastest.Out.find("Tours: "), std::string::npos) << fastest.Out << fastest.Err;
    }
}

TEST(VariantBoards, RefusalsNameTheSquareOrTheOption)
{
    const struct {
        std::vector<std::string_view> Args;
        std::string Err;
    } cases[] = {
        {{"--start", "1,1", "--blocked", "1,1"}, "--start 1,1 is a blocked square"},
        {{"--end", "2,2", "--blocked", "2,2"}, "--end 2,2 is a blocked square"},
        {{"--end", "9,1"}, "--end 9,1 is off the board: rows 1 to 8, columns 1 to 8"},
        {{"--blocked", "1,9"}, "--blocked: 1,9 is off the board: rows 1 to 8, columns 1 to 8"},
        {{"--blocked", "x"}, "--blocked needs squares as ROW,COLUMN, two whole numbers each, not 'x'"},
        {{"--rows", "1", "--columns", "2", "--blocked", "1,1", "1,2"},
         "every square is blocked: a tour needs a free square"},
        {{"--end", "8,8", "--closed"}, "a closed tour ends next to its start: leave out --end or --closed"},
        {{"--wrap", "moebius"}, "--wrap must be none, cylinder or torus, not 'moebius'"},
        {{"--piece", "dragon"},
         "--piece must be knight, camel, zebra, giraffe, wazir, fers, king or A,B (two whole numbers from 0 to 40, "
         "not both 0, or such leaps joined by +), not 'dragon'"},
        {{"--piece", "camel", "--beginning", "1,1", "2,3"}, "--beginning: 2,3 is not a camel's move from 1,1"},
        {{"--board", "/nonexistent/board"}, "--board: /nonexistent/board: No such file or directory"},
    };
    for (const auto& c : cases) {
        const Outcome o = RunSolver(c.Args);
        EXPECT_EQ(o.Code, 2) << c.Err;
        EXPECT_EQ(o.Err, "knights-solve: " + c.Err + "\n");
    }
}

TEST(VariantBoards, BoardFilesAreReadWrittenAndRefusedByLineAndColumn)
{
    // A board file is searched like the options it stands for.
    const std::string path = TempFile("title: a holed board\npiece: knight\nwrap: none\n\n. . . . .\n. . . . .\n"
                                      ". . # . .\n. . . . .\n. . . . .\n");
    const Outcome fromFile = RunSolver({"--board", path});
    EXPECT_EQ(fromFile.Out, RunSolver({"--rows", "5", "--columns", "5", "--blocked", "3,3"}).Out);
    EXPECT_EQ(RunSolver({"--board", path, "--rows", "6"}).Err,
              "knights-solve: --rows comes from the board file; leave it out with --board\n");
    std::remove(path.c_str());

    // What is written reads back the same, numbers and all.
    BoardFile::Contents c;
    c.Shape = BoardRules::Board(3, 4);
    c.Shape.Mover = BoardRules::Piece::Named("zebra");
    c.Shape.Edges = BoardRules::Wrap::Torus;
    c.Shape.Block(5);
    c.Numbers = {1, 0, 0, 11, 0, 0, 3, 0, 0, 10, 0, 2};
    c.EndRow = 2;
    c.EndColumn = 0;
    c.Title = "round trip";
    c.Moves = {0, 7, 11};  // moves made by hand beside the givens
    const BoardFile::Reading back = BoardFile::Read(BoardFile::Write(c));
    ASSERT_EQ(back.Error, "");
    EXPECT_TRUE(back.File.Shape == c.Shape);
    EXPECT_EQ(back.File.Numbers, c.Numbers);
    EXPECT_EQ(back.File.Moves, c.Moves);
    EXPECT_EQ(back.File.EndRow, 2);
    EXPECT_EQ(back.File.Title, "round trip");

    const struct {
        const char* Text;
        const char* Error;
    } bad[] = {
        {". . .\n. x .\n", "line 2, column 3: a square is '.' (free), '#' (blocked) or a move number from 1, not 'x'"},
        {". . .\n. .\n", "line 2: this row has 2 squares, the first (line 1) has 3"},
        {"colour: blue\n. .\n",
         "line 1, column 1: unknown key 'colour' (piece, wrap, end, title, moves and tour are known)"},
        {"piece: dragon\n. .\n",
         "line 1, column 8: the piece must be knight, camel, zebra, giraffe, wazir, fers, king or A,B (two whole "
         "numbers from 0 to 40, or such leaps joined by +), not 'dragon'"},
        {"wrap: klein\n.\n", "line 1, column 7: the wrap must be none, cylinder or torus, not 'klein'"},
        {"# #\n# #\n", "line 1: every square is blocked: a tour needs a free square"},
        {"piece: king\n", "line 2: the file has no rows of squares ('.' free, '#' blocked)"},
        {". .\nwrap: torus\n", "line 2, column 5: keys come before the board's rows"},
        {"1 2\n3 3\n", "line 2: move 3 stands twice (row 2, column 1 and row 2, column 2)"},
        {"1 9\n. .\n", "line 1: move 9 (row 1, column 2) is past the last move, 4 (the free squares)"},
        {"end: 3,3\n. .\n. .\n", "line 1: the end square 3,3 is not a free square of the board"},
        {"wrap: none\nwrap: torus\n.\n", "line 2, column 1: 'wrap' is given twice"},
        {"moves: 1,1 2\n. .\n", "line 1, column 8: the moves must be squares ROW,COLUMN with spaces between, not '2'"},
        {"moves: 1,1 3,1\n. .\n", "line 1: the move to 3,1 is not to a free square of the board"},
        {"moves: 1,2 1,2\n. .\n", "line 1: the move to 1,2 comes twice"},
    };
    for (const auto& b : bad)
        EXPECT_EQ(BoardFile::Read(b.Text).Error, b.Error) << b.Text;
}

TEST(TourFiles, ASearchSavedAsABoardFileChecksAsATour)
{
    // Search, write with --format board, check: plain and other boards.
    const std::vector<std::vector<std::string_view>> searches = {
        {"--rows", "8", "--columns", "8"},
        {"--rows", "6", "--columns", "6", "--closed"},
        {"--rows", "5", "--columns", "5", "--piece", "king", "--blocked", "3,3", "--end", "5,5"},
        {"--rows", "6", "--columns", "6", "--piece", "zebra", "--wrap", "torus", "--closed"},
    };
    for (auto args : searches) {
        args.insert(args.end(), {"--format", "board"});
        const Outcome saved = RunSolver(args);
        ASSERT_EQ(saved.Code, 0) << saved.Err;
        const std::string path = TempFile(saved.Out);
        const Outcome checked = RunSolver({"--check", path});
        // The board file doesn't record that a closed tour was asked for, so the expected wording
        // is taken from the options. The checker judges by the squares, so a search without
        // --closed passes here only if its tour doesn't end one move from its start.
        const bool closed = std::find(args.begin(), args.end(), "--closed") != args.end();
        EXPECT_EQ(checked.Code, 0) << saved.Out << checked.Out;
        // Compares just the opening, because the text in the brackets differs with size, piece and
        // wrap.
        EXPECT_TRUE(checked.Out.starts_with(closed ? "A valid closed tour (" : "A valid open tour (")) << checked.Out;
        std::remove(path.c_str());
    }
}

TEST(TourFiles, BrokenToursAreRefusedWithTheirFirstFault)
{
    // Code 0 is a tour, 1 a board that isn't one and 2 a file that can't be read. A number given
    // twice counts as 1 and goes to stdout, though its message carries a line number like a
    // reading error. In the 3 by 3 case moves 1 to 8 are a correct knight's path and only the step
    // into the centre is wrong. The 1 by 3 cylinder is closed because columns 3 and 1 meet over
    // the edge.
    const struct {
        const char* File;
        int Code;
        const char* Said;  // stdout, or stderr for a file that cannot be read
    } cases[] = {
        {"1 4 7\n6 9 2\n3 8 5\n", 1, "Not a tour (3 by 3): moves 8 and 9 are not a knight's move apart.\n"},
        {"piece: wazir\n1 2\n. 3\n", 1, "Not a tour (2 by 2, wazir): move 4 is missing.\n"},
        {"piece: wazir\n1 2\n4 3\n", 0, "A valid closed tour (2 by 2, wazir).\n"},
        {"piece: wazir\n1 2\n3 4\n", 1, "Not a tour (2 by 2, wazir): moves 2 and 3 are not a wazir's move apart.\n"},
        {"piece: wazir\nwrap: cylinder\n1 2 3\n", 0, "A valid closed tour (1 by 3, wazir, cylinder).\n"},
        {"piece: wazir\nend: 1,3\n3 2 1\n", 1, "Not a tour (1 by 3, wazir): move 3 is not on the end square 1,3.\n"},
        {"1 2\n2 3\n", 1, "Not a tour (2 by 2): line 2: move 2 stands twice (row 1, column 2 and row 2, column 1).\n"},
        {"1 2\n3 x\n", 2,
         "knights-solve: --check: FILE, line 2, column 3: a square is '.' (free), '#' (blocked) or a move "
         "number from 1, not 'x'\n"},
    };
    for (const auto& c : cases) {
        const std::string path = TempFile(c.File);
        const Outcome o = RunSolver({"--check", path});
        EXPECT_EQ(o.Code, c.Code) << c.File;
        std::string said = c.Said;
        // The temporary file has a new name on each run, so the expected text carries the word
        // FILE, which is swapped for the real path here. Texts without it are left as they are.
        if (const size_t at = said.find("FILE"); at != std::string::npos)
            said.replace(at, 4, path);
        EXPECT_EQ(c.Code == 2 ? o.Err : o.Out, said) << c.File;
        std::remove(path.c_str());
    }
    EXPECT_EQ(RunSolver({"--check", "/nonexistent/tour"}).Code, 2);
    // No file x is made by this test, yet the complaint is about the options, so the clash is
    // reported ahead of the file.
    EXPECT_EQ(RunSolver({"--check", "x", "--rows", "5"}).Err,
              "knights-solve: --check FILE checks the file alone; leave out the other options\n");
}

TEST(TourAnimation, AGifHasAFrameAMoveAndReadsBack)
{
    const struct {
        std::vector<std::string_view> Args;
        int Frames, Side, Delay;  // the delay in hundredths of a second, as a GIF keeps it
    } cases[] = {
        {{"--rows", "6", "--columns", "6", "--closed", "--frame-delay", "100"}, 36, 240, 10},
        {{"--rows", "5", "--columns", "5", "--wrap", "torus", "--piece", "zebra", "--blocked", "3,3"}, 24, 200, 20},
    };
    for (const auto& c : cases) {
        char name[] = "/tmp/knights-gif-XXXXXX";
        close(mkstemp(name));
        std::vector<std::string_view> args = c.Args;
        args.insert(args.end(), {"--format", "gif", "--output", name, "--force"});
        const Outcome o = RunSolver(args);
        ASSERT_EQ(o.Code, 0) << o.Err;
        int status = 0;
        GifFileType* gif = DGifOpenFileName(name, &status);
        ASSERT_NE(gif, nullptr);
        ASSERT_EQ(DGifSlurp(gif), GIF_OK);
        EXPECT_EQ(gif->ImageCount, c.Frames);
        EXPECT_EQ(gif->SWidth, c.Side);
        EXPECT_EQ(gif->SHeight, c.Side);
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, 0, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, c.Delay);
        // The whole tour, the last frame, stays two seconds at least.
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, gif->ImageCount - 1, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, std::max(2 * c.Delay, 200));
        // The first frame: the start (row 1, column 1) green, the knight red
        // over it; the last: the knight red where the tour ends.
        const int square = c.Side / (c.Args[1] == "6" ? 6 : 5);
        const ColorMapObject* map = gif->SColorMap;
        const auto shown = ShownFrames(gif);
        auto colour = [&](int frame, int x, int y) {
            const GifColorType& rgb = map->Colors[shown[size_t(frame)][size_t(y * gif->SWidth + x)]];
            return (rgb.Red << 16) | (rgb.Green << 8) | rgb.Blue;
        };
        EXPECT_EQ(colour(0, square / 2, square / 2), 0xc0392b);
        if (c.Args[5] == "torus") {
            const int hole = 2 * square + square / 2;
            EXPECT_EQ(colour(c.Frames - 1, hole, hole), 0x9f9f9f);  // the hole, plain grey
        }
        DGifCloseFile(gif, &status);
        std::remove(name);
    }
    EXPECT_EQ(RunSolver({"--format", "gif"}).Err,
              "knights-solve: --format gif writes a picture file: add --output FILE\n");
}

namespace {
// The board file's numbers as a grid, and a file written from text.
std::vector<int32_t> NumbersOf(const std::string& text) { return BoardFile::Read(text).File.Numbers; }

// The first line of the output without its line break. Output with no line break is returned
// whole, so an error shows up in the comparison.
std::string CountOf(const Outcome& o) { return o.Out.substr(0, o.Out.find('\n')); }

// Knight's tours of the 5 by 5 board from its corner with move 13 in the
// centre, by a plain walk of every tour, written apart from the program's own.
int64_t CornerToursThroughTheCentreAt13(std::vector<int>& grid, int cell, int move)
{
    // Marks the square before going deeper, so that the path can't come back to it; 0 means free.
    grid[size_t(cell)] = move;
    int64_t tours = 0;
    if (move == 25) {
        // Cell 12 is the centre, 2 * 5 + 2. The condition is tested when the board is full and not
        // on the way, which is slower but keeps the walk too simple to share a mistake with a
        // cleverer search.
        tours = grid[12] == 13;
    } else {
        static const int steps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
        for (const auto& step : steps) {
            const int row = cell / 5 + step[0], column = cell % 5 + step[1];
            // Row and column are checked apart, before the grid is read: a step off the right edge
            // would otherwise give a valid index in the next row.
            if (row >= 0 && row < 5 && column >= 0 && column < 5 && grid[size_t(row * 5 + column)] == 0)
                tours += CornerToursThroughTheCentreAt13(grid, row * 5 + column, move + 1);
        }
    }
    // Frees the square again for the other branches. It also means that the caller gets its grid
    // back as it was.
    grid[size_t(cell)] = 0;
    return tours;
}

}  // namespace

TEST(Puzzles, SolutionsAreCountedAndKeepEveryGiven)
{
    // Givens of move 1 and the last are the same question as a start and an
    // end square; move 1 alone, as a start.
    const struct {
        const char* File;
        std::vector<std::string_view> Same;  // the same count asked without givens
    } cases[] = {
        {"1 . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n",
         {"--rows", "5", "--columns", "5", "--start", "1,1", "--count", "--quiet"}},
        {"1 . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . 25\n",
         {"--rows", "5", "--columns", "5", "--start", "1,1", "--end", "5,5", "--count", "--quiet"}},
        {"piece: wazir\n. . . .\n. . . .\n. . . .\n1 . . 16\n",
         {"--rows", "4", "--columns", "4", "--piece", "wazir", "--start", "4,1", "--end", "4,4", "--count", "--quiet",
          "--method", "walk"}},
    };
    for (const auto& c : cases) {
        const std::string path = TempFile(c.File);
        const Outcome puzzle = RunSolver({"--board", path, "--count", "--quiet"});
        const Outcome same = RunSolver(c.Same);
        // Comparing the two count lines needs no known number, so what is tested is that givens
        // and options mean the same.
        EXPECT_EQ(CountOf(puzzle), CountOf(same)) << c.File << puzzle.Err;
        std::remove(path.c_str());
    }
    // A given in the middle: every solution keeps it, and the count is the
    // walk's over the tours that have it there.
    const std::string path = TempFile("1 . . . .\n. . . . .\n. . 13 . .\n. . . . .\n. . . . .\n");
    const Outcome solved = RunSolver({"--board", path, "--format", "json"});
    ASSERT_EQ(solved.Code, 0) << solved.Err;
    const std::vector<int32_t> grid = GridOf(solved.Out);
    EXPECT_EQ(VariantTourFault(grid, 5, 5, {{{1, 2}}}, false), "");
    EXPECT_EQ(grid[0], 1);
    // Index 12 is row 3, column 3, where the file has its 13. A valid tour with another number
    // there would pass the check above, so the given is checked on its own.
    EXPECT_EQ(grid[12], 13);
    std::vector<int> empty(25, 0);
    EXPECT_EQ(CountOf(RunSolver({"--board", path, "--count", "--quiet"})),
              "Tours: " + std::to_string(CornerToursThroughTheCentreAt13(empty, 0, 1)));
    std::remove(path.c_str());
    // A 2 by 2 board has no knight's moves, so 2 can't follow 1. This must come out as a count of
    // nought.
    const std::string none = TempFile("1 2\n. .\n");
    // Nine characters take in the line break, so the whole first line must be "Tours: 0".
    EXPECT_EQ(RunSolver({"--board", none, "--count", "--quiet"}).Out.substr(0, 9), "Tours: 0\n");
    std::remove(none.c_str());
}

TEST(Puzzles, AMadePuzzleHasOneSolutionAndNoGivenToSpare)
{
    // The maker's checks against the move-by-move search's counts, on the
    // boards a setter picks: the knight, the king's number snake, the
    // wazir's, a cylinder and a board with holes.
    const std::vector<std::vector<std::string>> boards = {
        {"--rows", "6", "--columns", "6", "--seed", "7"},
        {"--rows", "6", "--columns", "6", "--seed", "11"},
        {"--rows", "5", "--columns", "5", "--piece", "king", "--seed", "2"},
        {"--rows", "5", "--columns", "6", "--piece", "wazir", "--seed", "3"},
        {"--rows", "5", "--columns", "6", "--wrap", "cylinder", "--seed", "4"},
        {"--rows", "6", "--columns", "6", "--blocked", "3,3", "3,4", "--seed", "5"},
    };
    for (const std::vector<std::string>& board : boards) {
        std::vector<std::string> make = board;
        make.push_back("--make-puzzle");
        const auto run = [](const std::vector<std::string>& words) {
            return RunSolver(std::vector<std::string_view>(words.begin(), words.end()));
        };
        const Outcome made = run(make);
        ASSERT_EQ(made.Code, 0) << made.Err;
        EXPECT_EQ(made.Err, "");
        EXPECT_EQ(made.Out, run(make).Out);  // the same seed, the same puzzle
        const std::string path = TempFile(made.Out);
        // Counted by the move-by-move search, a method apart from the maker's solver.
        EXPECT_EQ(CountOf(RunSolver({"--board", path, "--count", "--method", "walk", "--quiet"})), "Tours: 1")
            << made.Out;
        EXPECT_EQ(CountOf(RunSolver({"--board", path, "--count", "--quiet"})), "Tours: 1") << made.Out;
        std::remove(path.c_str());
        // Each given taken away: more than one solution.
        const std::vector<int32_t> givens = NumbersOf(made.Out);
        for (size_t cell = 0; cell < givens.size(); ++cell) {
            if (givens[cell] <= 0)
                continue;
            BoardFile::Contents fewer = BoardFile::Read(made.Out).File;
            fewer.Numbers[cell] = 0;
            const std::string fewerPath = TempFile(BoardFile::Write(fewer));
            const std::string count =
                CountOf(RunSolver({"--board", fewerPath, "--count", "--method", "walk", "--quiet"}));
            EXPECT_NE(count, "Tours: 1") << "move " << givens[cell] << " is to spare in\n" << made.Out;
            EXPECT_NE(count, "Tours: 0");
            std::remove(fewerPath.c_str());
        }
    }
}

TEST(Puzzles, TheSolverAnswersAsTheWalkDoes)
{
    // Made puzzles with a given taken away, on the boards a setter picks:
    // every solution the solver finds (one ruled out at a time) against the
    // walk's count by each kind of solver alone and by the three raced,
    // and the first solution a tour through every given.
    struct Board {
        const char* Name;
        BoardRules::Board Shape;
        bool Closed = false;
    };
    std::vector<Board> boards;
    boards.push_back({"6x6", BoardRules::Board(6, 6)});
    boards.push_back({"king 5x5", BoardRules::Board(5, 5)});
    boards.back().Shape.Mover = BoardRules::Piece::Named("king");
    boards.push_back({"wazir 5x6", BoardRules::Board(5, 6)});
    boards.back().Shape.Mover = BoardRules::Piece::Named("wazir");
    boards.push_back({"holes 6x6", BoardRules::Board(6, 6)});
    boards.back().Shape.Block(14);
    boards.back().Shape.Block(15);
    boards.push_back({"cylinder 5x6", BoardRules::Board(5, 6)});
    boards.back().Shape.Edges = BoardRules::Wrap::Cylinder;
    boards.push_back({"closed 6x6", BoardRules::Board(6, 6), true});
    for (const Board& b : boards) {
        const PuzzleSolver::Making made = PuzzleSolver::MakePuzzle(b.Shape, 3);
        ASSERT_EQ(made.Error, "") << b.Name;
        PuzzleSolver::Puzzle puzzle = made.Made;
        puzzle.Closed = b.Closed;
        // A given taken away (two on the closed board, whose tours are fewer): a few solutions to count.
        int taken = 0;
        for (int32_t& given : puzzle.Givens)
            if (given > 0 && taken < (b.Closed ? 2 : 1)) {
                given = 0;
                ++taken;
            }
        const PuzzleSolver::Result walk = PuzzleSolver::Solve(puzzle, 0);
        ASSERT_TRUE(walk.Complete) << b.Name;
        // Each kind of solver alone, then all three raced from the first moment.
        using PuzzleSolver::FreshSolver;
        for (const FreshSolver kind : {FreshSolver::AsItComes, FreshSolver::ForProofs, FreshSolver::Reseeded}) {
            const PuzzleSolver::Result alone = PuzzleSolver::SolveBySatAs(kind, puzzle, 0);
            EXPECT_TRUE(alone.Complete) << b.Name << ", kind " << int(kind);
            EXPECT_EQ(alone.Solutions, walk.Solutions) << b.Name << ", kind " << int(kind);
            EXPECT_EQ(PuzzleSolver::SolveBySatAs(kind, puzzle, 2).Solutions, std::min<int64_t>(walk.Solutions, 2))
                << b.Name << ", kind " << int(kind);
        }
        PuzzleSolver::RaceAfter(0);
        const PuzzleSolver::Result sat = PuzzleSolver::SolveBySat(puzzle, 0);
        const PuzzleSolver::Result two = PuzzleSolver::SolveBySat(puzzle, 2);
        PuzzleSolver::RaceAfter(20);
        ASSERT_TRUE(sat.Complete) << b.Name;
        EXPECT_EQ(sat.Solutions, walk.Solutions) << b.Name;
        EXPECT_EQ(two.Solutions, std::min<int64_t>(walk.Solutions, 2)) << b.Name;
        if (walk.Solutions == 0)
            continue;
        for (size_t cell = 0; cell < puzzle.Givens.size(); ++cell) {
            if (puzzle.Givens[cell] > 0) {
                EXPECT_EQ(sat.Grid[cell], puzzle.Givens[cell]) << b.Name;
            }
        }
        BoardFile::Contents tour;
        tour.Shape = b.Shape;
        tour.Numbers = sat.Grid;
        for (int32_t& n : tour.Numbers)
            n = std::max(n, 0);
        const BoardFile::Verdict verdict = BoardFile::CheckTour(tour);
        EXPECT_EQ(verdict.Fault, "") << b.Name;
        EXPECT_TRUE(!b.Closed || verdict.Closed) << b.Name;
    }
}

TEST(Puzzles, AnEightByEightPuzzleIsMadeSolvedAndCheckedFromItsEnd)
{
    // This puzzle's givens lie close together near its end: the search
    // that answers runs backwards, and its tour must come out forwards.
    const Outcome made = RunSolver({"--make-puzzle", "--seed", "3"});
    ASSERT_EQ(made.Code, 0) << made.Err;
    EXPECT_EQ(made.Err, "");
    const std::string path = TempFile(made.Out);
    EXPECT_EQ(CountOf(RunSolver({"--board", path, "--count", "--quiet"})), "Tours: 1");
    const Outcome solved = RunSolver({"--board", path, "--format", "json"});
    ASSERT_EQ(solved.Code, 0) << solved.Err;
    const std::vector<int32_t> grid = GridOf(solved.Out);
    EXPECT_EQ(VariantTourFault(grid, 8, 8, {{{1, 2}}}, false), "");
    const BoardFile::Contents puzzle = BoardFile::Read(made.Out).File;
    // The loop indexes both vectors by the same cell, so their sizes must agree first.
    ASSERT_EQ(grid.size(), puzzle.Numbers.size());
    for (size_t cell = 0; cell < grid.size(); ++cell)
        EXPECT_TRUE(puzzle.Numbers[cell] == 0 || grid[cell] == puzzle.Numbers[cell]) << "cell " << cell;
    std::remove(path.c_str());
    // Each given taken away: a second solution.
    for (size_t cell = 0; cell < puzzle.Numbers.size(); ++cell) {
        if (puzzle.Numbers[cell] == 0)
            continue;
        // A new copy on each pass, with one given cleared. It goes straight to the solver, so no
        // file is needed here.
        PuzzleSolver::Puzzle fewer{puzzle.Shape, puzzle.Numbers};
        fewer.Givens[cell] = 0;
        // Two solutions are enough to show that the given was needed, so the call passes 2 and
        // expects 2 back; this doesn't ask for the full number of tours.
        const PuzzleSolver::Result result = PuzzleSolver::Solve(fewer, 2);
        EXPECT_EQ(result.Solutions, 2) << "move " << puzzle.Numbers[cell] << " is to spare";
    }
}
