// A booklet of puzzles as a reader gets it: the PDF's pages and the text on
// them (poppler's pdfinfo and pdftotext), its codes the puzzles' own.
#include "SolverOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

std::string Shell(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

std::string Unspaced(std::string text)
{
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }), text.end());
    return text;
}

TEST(PuzzleBooklet, PuzzlesThenSolutionsEachWithItsCode)
{
    const std::string path = "/tmp/knights-booklet-" + std::to_string(getpid()) + ".pdf";
    const Outcome made = RunSolver({"--make-puzzle", "--rows", "6", "--columns", "6", "--puzzles", "7", "--seed", "3",
                                    "--difficulty", "easy", "--format", "pdf", "--output", path});
    ASSERT_EQ(made.Code, 0) << made.Err;
    EXPECT_EQ(made.Err, "");
    // Six 6 by 6 puzzles to a page: two pages of puzzles, two of solutions.
    const std::string info = Shell("pdfinfo " + path);
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +4\n"))) << info;
    const std::string text = Shell("pdftotext " + path + " -");
    EXPECT_NE(text.find("Solutions"), std::string::npos);
    EXPECT_NE(text.find("7. 6 by 6, easy, seed 9"), std::string::npos) << text;

    // The codes printed are those of the same puzzles made one a line.
    const Outcome codes = RunSolver({"--make-puzzle", "--rows", "6", "--columns", "6", "--puzzles", "7", "--seed", "3",
                                     "--difficulty", "easy", "--format", "code"});
    ASSERT_EQ(codes.Code, 0) << codes.Err;
    std::string printed;
    const std::regex code("Code: (KT1[0-9A-Z]+)");
    for (auto at = std::sregex_iterator(text.begin(), text.end(), code); at != std::sregex_iterator(); ++at)
        printed += (*at)[1].str() + "\n";
    EXPECT_EQ(printed, codes.Out);
    EXPECT_EQ(std::count(codes.Out.begin(), codes.Out.end(), '\n'), 7);

    // A solution page holds every number of the board.
    const std::string solutions = Unspaced(text.substr(text.find("Solutions")));
    for (int n = 1; n <= 36; ++n)
        EXPECT_NE(solutions.find(std::to_string(n)), std::string::npos) << n;
    std::remove(path.c_str());
}

TEST(PuzzleBooklet, WhatCannotBeABookletIsRefused)
{
    const struct {
        std::vector<std::string_view> Arguments;
        std::string Error;
    } cases[] = {
        {{"--make-puzzle", "--format", "pdf"},
         "knights-solve: --format pdf writes a booklet file: add --output FILE\n"},
        {{"--format", "pdf", "--output", "/tmp/x.pdf"},
         "knights-solve: --format pdf writes a booklet of puzzles: add --make-puzzle\n"},
        {{"--make-puzzle", "--puzzles", "2"},
         "knights-solve: --puzzles writes --format code (a line a puzzle) or --format pdf (a booklet)\n"},
        {{"--make-puzzle", "--puzzles", "0", "--format", "code"}, ""},
        {{"--puzzles", "3"}, "knights-solve: --puzzles goes with --make-puzzle\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunSolver(c.Arguments);
        EXPECT_EQ(run.Code, 2) << run.Err;
        if (!c.Error.empty()) {
            EXPECT_EQ(run.Err, c.Error);
        }
        EXPECT_EQ(run.Out, "");
    }
}

}  // namespace
