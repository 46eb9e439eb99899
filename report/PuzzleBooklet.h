// A booklet of puzzles as one printable PDF, drawn with cairo: the puzzles
// first, several to a page where their squares stay large enough to write
// in, each with its heading (size, piece, grade) and, unless left out, its
// code and seed to pass on; then their solutions in the same order and
// places, with the codes and seeds where the puzzles leave them out. The
// title on the first page, the words in the language chosen. No Qt: knights-solve
// and the window write the same booklet.
#pragma once

#include "BoardFile.h"
#include "PuzzleSolver.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace PuzzleBooklet {

struct Entry {
    BoardFile::Contents Puzzle;     // the board and its givens (0 where none), closed or not
    std::vector<int32_t> Solution;  // each cell's move of the one solution
    std::string Grade;              // "easy", "medium", "hard"; empty: made to no grade
    uint64_t Seed = 0;
};

// A puzzle made, as a booklet and a board file name it: the file's title
// "puzzle of seed 3, easy" (`grade` empty: made to no grade).
Entry EntryOf(const PuzzleSolver::Making& making, const std::string& grade, uint64_t seed);

// What a publisher chooses: a title, the codes and seeds under the puzzles
// or only beside the solutions, the language of the booklet's words.
struct Options {
    std::string Title;  // empty: "Knight's tour puzzles" in the language
    bool Codes = true;
    std::string Language = "en";  // en, de, fr or es
};
bool LanguageNamed(std::string_view language);

struct Paper {
    double Width, Height;  // in points
};
inline constexpr Paper A4{595.28, 841.89};
inline constexpr Paper Letter{612, 792};

// The booklet's PDF into `pdf`; false with `error` where cairo fails.
bool Write(const std::vector<Entry>& entries, const Paper& paper, const Options& options, std::string& pdf,
           std::string& error);

// How many puzzles a page of the booklet holds for boards of this size.
int PuzzlesAPage(int32_t rows, int32_t columns, const Paper& paper);

}  // namespace PuzzleBooklet
