// A booklet of puzzles as a reader gets it: the PDF's pages and the text on
// them (poppler's pdfinfo and pdftotext), its codes the puzzles' own.
#include "SolverOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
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
                                    "--difficulty", "easy", "--format", "pdf", "--output", path, "--lang", "en"});
    ASSERT_EQ(made.Code, 0) << made.Err;
    EXPECT_EQ(made.Err, "");
    // Six 6 by 6 puzzles to a page: two pages of puzzles, two of solutions.
    const std::string info = Shell("pdfinfo " + path);
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +4\n"))) << info;
    const std::string text = Shell("pdftotext " + path + " -");
    EXPECT_NE(text.find("Solutions"), std::string::npos);
    EXPECT_NE(text.find("in the order the knight visits them, each once, keeping every given."), std::string::npos)
        << text;
    EXPECT_NE(text.find("7. 6 by 6 knight, easy"), std::string::npos) << text;
    EXPECT_NE(text.find("(seed 9)"), std::string::npos) << text;

    // The codes printed are those of the same puzzles made one a line.
    const Outcome codes = RunSolver({"--make-puzzle", "--rows", "6", "--columns", "6", "--puzzles", "7", "--seed", "3",
                                     "--difficulty", "easy", "--format", "code"});
    ASSERT_EQ(codes.Code, 0) << codes.Err;
    // (each read beside its seed, as the page lays them out)
    const std::string laidOut = Shell("pdftotext -layout " + path + " -");
    std::map<int, std::string> bySeed;
    const std::regex code("Code: (KT1[0-9A-Z]+)\\s+\\(seed ([0-9]+)\\)");
    for (auto at = std::sregex_iterator(laidOut.begin(), laidOut.end(), code); at != std::sregex_iterator(); ++at)
        bySeed[std::stoi((*at)[2].str())] = (*at)[1].str() + "\n";
    std::string printed;
    for (const auto& [seed, line] : bySeed)
        printed += line;
    EXPECT_EQ(printed, codes.Out);
    ASSERT_FALSE(bySeed.empty());
    EXPECT_EQ(bySeed.begin()->first, 3);
    EXPECT_EQ(std::count(codes.Out.begin(), codes.Out.end(), '\n'), 7);

    // A solution page holds every number of the board.
    const std::string solutions = Unspaced(text.substr(text.find("Solutions")));
    for (int n = 1; n <= 36; ++n)
        EXPECT_NE(solutions.find(std::to_string(n)), std::string::npos) << n;
    std::remove(path.c_str());
}

// A publisher's booklet: its own title, the words in Spanish, the piece
// named, and the codes and seeds only beside the solutions.
TEST(PuzzleBooklet, TitleLanguageAndCodesAsThePublisherAsks)
{
    const std::string path = "/tmp/knights-booklet-es-" + std::to_string(getpid()) + ".pdf";
    const Outcome made =
        RunSolver({"--make-puzzle", "--rows", "5", "--columns", "6", "--piece", "king", "--puzzles", "2", "--format",
                   "pdf", "--output", path, "--title", "Pasatiempos del domingo", "--lang", "es", "--no-codes"});
    ASSERT_EQ(made.Code, 0) << made.Err;
    EXPECT_NE(Shell("pdfinfo " + path).find("Pasatiempos del domingo"), std::string::npos);
    const std::string text = Shell("pdftotext " + path + " -");
    const size_t solutions = text.find("Soluciones");
    ASSERT_NE(solutions, std::string::npos) << text;
    const std::string puzzles = text.substr(0, solutions), answers = text.substr(solutions);
    EXPECT_NE(puzzles.find("Pasatiempos del domingo"), std::string::npos) << puzzles;
    EXPECT_NE(puzzles.find("en el orden en que el rey las visita"), std::string::npos) << puzzles;
    EXPECT_NE(puzzles.find("1. 5 × 6 rey"), std::string::npos) << puzzles;
    for (const char* kept : {"Código: KT1", "semilla"}) {
        EXPECT_EQ(puzzles.find(kept), std::string::npos) << kept;
        EXPECT_NE(answers.find(kept), std::string::npos) << kept;
    }
    for (const std::vector<std::string_view>& refused :
         {std::vector<std::string_view>{"--make-puzzle", "--format", "pdf", "--output", path, "--lang", "xx"},
          {"--make-puzzle", "--title", "Sunday"}}) {
        const Outcome run = RunSolver(refused);
        EXPECT_EQ(run.Code, 2);
        EXPECT_NE(run.Err.find(refused.back() == "xx" ? "--lang must be en, de, fr or es" : "--title goes with"),
                  std::string::npos)
            << run.Err;
    }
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
