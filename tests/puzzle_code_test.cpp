// A board or puzzle as a line of text: every piece, wrap, hole and end
// square comes back from its code, and from its board file, as it went in; a code mistyped, cut
// short or of another program is refused in one line; knights-solve takes
// --code wherever it takes --board.
#include "PuzzleCode.h"
#include "SolverOutput.h"

#include <gtest/gtest.h>

#include <random>

namespace {

BoardFile::Contents Board(int rows, int columns, const char* piece, BoardRules::Wrap wrap)
{
    BoardFile::Contents c;
    c.Shape = BoardRules::Board(rows, columns);
    EXPECT_TRUE(BoardRules::PieceNamed(piece, c.Shape.Mover)) << piece;
    c.Shape.Edges = wrap;
    c.Numbers.assign(size_t(rows * columns), 0);
    return c;
}

void ExpectSame(const BoardFile::Contents& a, const BoardFile::Contents& b)
{
    EXPECT_EQ(a.Shape, b.Shape);
    EXPECT_EQ(a.EndRow, b.EndRow);
    EXPECT_EQ(a.EndColumn, b.EndColumn);
    EXPECT_EQ(a.Numbers, b.Numbers);
}

}  // namespace

TEST(PuzzleCode, EveryBoardComesBackFromItsCode)
{
    std::mt19937 random(5);
    // Leaps together too, in either order: the king given as 1,1+0,1 is the king.
    const char* pieces[] = {"knight", "camel", "zebra",   "giraffe", "wazir",          "fers",
                            "king",   "3,7",   "0,2+0,1", "1,1+0,1", "3,3+0,40 leaper"};
    const BoardRules::Wrap wraps[] = {BoardRules::Wrap::None, BoardRules::Wrap::Cylinder, BoardRules::Wrap::Torus};
    int tried = 0;
    for (const char* piece : pieces)
        for (const BoardRules::Wrap wrap : wraps)
            for (const auto& [rows, columns] : {std::pair{1, 1}, {5, 5}, {8, 8}, {6, 9}, {40, 40}, {40, 3}}) {
                BoardFile::Contents c = Board(rows, columns, piece, wrap);
                const int cells = rows * columns;
                // Holes (a few, or many), an end square, givens: each drawn at random.
                const int holes = cells > 4 ? int(random() % 3 == 0 ? cells / 3 : random() % 4) : 0;
                for (int i = 0; i < holes; ++i)
                    c.Shape.Block(int32_t(random() % uint32_t(cells)));
                if (c.Shape.FreeSquares() == 0)
                    c.Shape.Block(0, false);
                std::vector<int32_t> free;
                for (int32_t cell = 0; cell < cells; ++cell)
                    if (!c.Shape.IsBlocked(cell))
                        free.push_back(cell);
                std::shuffle(free.begin(), free.end(), random);
                if (random() % 2) {
                    c.EndRow = free.front() / columns;
                    c.EndColumn = free.front() % columns;
                }
                const size_t givens = random() % 3 == 0 ? free.size() : random() % (free.size() + 1);
                std::vector<int32_t> numbers(free.size());
                std::iota(numbers.begin(), numbers.end(), 1);
                std::shuffle(numbers.begin(), numbers.end(), random);
                for (size_t i = 0; i < givens; ++i)
                    c.Numbers[size_t(free[i])] = numbers[i];
                const std::string code = PuzzleCode::Encode(c);
                ASSERT_TRUE(code.starts_with("KT1")) << code;
                EXPECT_EQ(code.find_first_not_of("0123456789ABCDEFGHJKMNPQRSTVWXYZ"), std::string::npos) << code;
                BoardFile::Contents back;
                std::string error;
                ASSERT_TRUE(PuzzleCode::Decode(code, back, error)) << error << " " << code;
                ExpectSame(c, back);
                // Read in lower case, with the spaces and dashes a person types.
                std::string typed;
                for (size_t i = 0; i < code.size(); ++i)
                    typed += std::string(i % 4 == 3 ? "-" : "") + char(std::tolower(code[i]));
                ASSERT_TRUE(PuzzleCode::Decode(typed, back, error)) << error;
                ExpectSame(c, back);
                // The board file a window saves reads back as the same board.
                const BoardFile::Reading read = BoardFile::Read(BoardFile::Write(back));
                ASSERT_EQ(read.Error, "") << BoardFile::Write(back);
                EXPECT_EQ(read.File.Shape, c.Shape) << piece;
                ++tried;
            }
    EXPECT_EQ(tried, 198);
}

TEST(PuzzleCode, AMistypedOrForeignCodeIsRefused)
{
    BoardFile::Contents c = Board(8, 8, "knight", BoardRules::Wrap::None);
    c.Numbers[0] = 1;
    c.Numbers[63] = 40;
    const std::string code = PuzzleCode::Encode(c);
    BoardFile::Contents back;
    std::string error;
    // Every single character changed: the check catches it.
    for (size_t at = 3; at < code.size(); ++at) {
        std::string wrong = code;
        wrong[at] = wrong[at] == 'Z' ? 'Y' : 'Z';
        EXPECT_FALSE(PuzzleCode::Decode(wrong, back, error)) << wrong;
        EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    }
    EXPECT_FALSE(PuzzleCode::Decode(code.substr(0, code.size() - 3), back, error));
    const struct {
        std::string Code, Said;
    } foreign[] = {
        {"hello", "not a board code"},
        {"KT2ABCDEFG", "another version"},
        {"KT1ABC!DEF", "'!' is none of its letters and digits"},
        {"", "not a board code"},
    };
    for (const auto& f : foreign) {
        EXPECT_FALSE(PuzzleCode::Decode(f.Code, back, error));
        EXPECT_NE(error.find(f.Said), std::string::npos) << error;
    }
}

TEST(PuzzleCode, KnightsSolveTakesACodeAsABoardFile)
{
    const Outcome made = RunSolver({"--rows", "6", "--columns", "6", "--make-puzzle", "--seed", "4", "--format", "code"});
    ASSERT_EQ(made.Code, 0) << made.Err;
    const std::string code = made.Out.substr(0, made.Out.size() - 1);
    EXPECT_LT(code.size(), 40u);
    EXPECT_EQ(RunSolver({"--code", code, "--count", "--quiet"}).Out.substr(0, 9), "Tours: 1\n");
    // The same puzzle as a board file gives the same code.
    const Outcome board = RunSolver({"--rows", "6", "--columns", "6", "--make-puzzle", "--seed", "4", "--format", "board"});
    const std::string path = ::testing::TempDir() + "puzzle_code_test.board";
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_TRUE(file);
    std::fputs(board.Out.c_str(), file);
    std::fclose(file);
    EXPECT_EQ(RunSolver({"--board", path, "--format", "code"}).Out, made.Out);
    EXPECT_EQ(RunSolver({"--code", code, "--format", "code"}).Out, made.Out);
    std::remove(path.c_str());
    const Outcome refused = RunSolver({"--code", code.substr(0, code.size() - 1) + "0"});
    EXPECT_EQ(refused.Code, 2);
    EXPECT_NE(refused.Err.find("the code is damaged"), std::string::npos) << refused.Err;
    const Outcome both = RunSolver({"--code", code, "--board", "x.board"});
    EXPECT_EQ(both.Code, 2);
    EXPECT_NE(both.Err.find("--code and --board both give the board"), std::string::npos) << both.Err;
    EXPECT_EQ(RunSolver({"--code", code, "--rows", "5"}).Code, 2);
}
