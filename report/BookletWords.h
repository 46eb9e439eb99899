// The words a puzzle booklet prints, in English, German, French and Spanish:
// the instruction with the piece named, the headings (size, piece, wrap,
// holes, grade, closed), the solutions' page, the code and seed lines. The
// booklet is drawn without Qt, so its words are kept here rather than in
// the window's translations. Plain C++, no Qt.
#pragma once

#include "BoardRules.h"

#include <string>
#include <string_view>

namespace BookletWords {

// en, de, fr or es.
bool Known(std::string_view language);
// The language of the environment's locale (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, the first set) where it is one of the known ones, else en.
std::string OfLocale();

// "Puzzles: number the squares in the order the knight visits them, each
// once, keeping every given." (`piece` null: puzzles of several pieces.)
std::string Instruction(std::string_view language, const BoardRules::Piece* piece);
std::string Solutions(std::string_view language);
// "10 by 10 knight, torus, easy, closed" (`grade` an English grade name or empty).
std::string Heading(std::string_view language, const BoardRules::Board& board, std::string_view grade, bool closed);
// "Code: KT1..." and "seed 3".
std::string Code(std::string_view language, const std::string& code);
std::string Seed(std::string_view language, uint64_t seed);
// The booklet's title where none is given: "Knight's tour puzzles".
std::string DefaultTitle(std::string_view language);

}  // namespace BookletWords
