// The board file: a board, a tour or a puzzle as plain text that a person
// can write in an editor. Lines `key: value` first (piece, wrap, end,
// title, moves, tour), then one line a row, its squares separated by spaces: `.` a free
// square, `#` a blocked one, a whole number a move that stands there. A
// board has no numbers, a tour numbers on every free square, a puzzle some.
// One reader and one writer; the reader's errors name the line and column.
// Plain C++, no Qt.
#pragma once

#include "BoardRules.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace BoardFile {

struct Contents {
    BoardRules::Board Shape;
    // Each cell's move number: 0 where none stands (and on blocked squares).
    std::vector<int32_t> Numbers;
    int32_t EndRow = -1, EndColumn = -1;  // zero-based; -1: no end square
    std::string Title;
    // Moves made by hand on the board (the `moves:` line), their cells in
    // order: a tour being made, kept with the board and its givens.
    std::vector<int32_t> Moves;
    // A closed puzzle (the `tour: closed` line): its solutions are closed
    // tours, and its one solution the only closed one.
    bool Closed = false;

    bool HasNumbers() const;
    // Every free square numbered: a tour (to be checked), not a puzzle.
    bool IsFilled() const;
};

// The largest side a file may give: the command line's.
inline constexpr int32_t MaxSide = 10000;
// The largest file read: a tour of MaxSide by MaxSide as Write lays it out
// (nine-digit numbers, each in ten characters) is 0.93 GiB.
inline constexpr uint64_t MaxFileBytes = uint64_t(1) << 30;

struct Reading {
    Contents File;
    std::string Error;  // "line 4, column 7: ..."; empty when read
    // The error is about the move numbers (one twice, one past the last): a
    // fault of the tour in the file rather than of the file's form.
    bool NumbersFault = false;
    // ReadFile's error without the file's name before it.
    std::string LineError;
};
Reading Read(std::string_view text);
// Reads a file from disk, a regular file of at most `limit` bytes; one that
// cannot be read is an error like a bad line, with the system's reason.
Reading ReadFile(const std::string& path, uint64_t limit = MaxFileBytes);

// The text Read gives back the same contents from.
std::string Write(const Contents& contents);

// A tour file checked move by move for its piece and wrap: the first fault
// by its move numbers ("move 23 is missing", "moves 17 and 18 are not a
// knight's move apart"), or empty when it is a tour; `closed` tells whether
// its last square is a move from its first.
struct Verdict {
    std::string Fault;
    bool Closed = false;
};
Verdict CheckTour(const Contents& contents);

}  // namespace BoardFile
