// A booklet of puzzles as one printable PDF, drawn with cairo: the puzzles
// first, several to a page where their squares stay large enough to write
// in, each with its heading (size, piece, grade) and its code to pass on;
// then their solutions in the same order and places. No Qt: knights-solve
// and the window write the same booklet.
#pragma once

#include "BoardFile.h"
#include "PuzzleSolver.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PuzzleBooklet {

struct Entry {
    BoardFile::Contents Puzzle;     // the board and its givens (0 where none)
    std::vector<int32_t> Solution;  // each cell's move of the one solution
    std::string Heading;            // "10 by 10 knight, easy, seed 3"
};

// A puzzle made, as a booklet and a board file name it: "puzzle of seed 3,
// easy" and "10 by 10, easy, seed 3" (`grade` empty: made to no grade).
Entry EntryOf(const PuzzleSolver::Making& making, const std::string& grade, uint64_t seed);

struct Paper {
    double Width, Height;  // in points
};
inline constexpr Paper A4{595.28, 841.89};
inline constexpr Paper Letter{612, 792};

// The booklet's PDF into `pdf`; false with `error` where cairo fails.
bool Write(const std::vector<Entry>& entries, const Paper& paper, std::string& pdf, std::string& error);

// How many puzzles a page of the booklet holds for boards of this size.
int PuzzlesAPage(int32_t rows, int32_t columns, const Paper& paper);

}  // namespace PuzzleBooklet
