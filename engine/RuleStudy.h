// How often a greedy rule alone finishes a knight's tour: the walk that
// always takes the rule's first candidate and never takes a move back, from
// every start of a board (or, for random ties, from random starts), counted
// with how many of the tours it makes are closed. The rules: the program's
// own heuristic order (fewest onward moves, then farther from the centre,
// then the fixed move order, as the search orders its candidates),
// Warnsdorff's with the fixed order for ties, with random ties, Pohl's
// (ties by the least sum of the next level's onward counts), and Squirrel
// and Cull's (ties by a move order that changes at given squares, by the
// board's side modulo 8; defined from the corner of a square board, so
// walked from there alone). Walks are
// independent: the study shares them among threads; each thread walks with
// one set of tables a board, reset between walks without allocating.
// Plain C++, no Qt.
#pragma once

#include <array>
#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace RuleStudy {

enum class Rule { Heuristic, Warnsdorff, Random, Pohl, SquirrelCull };
inline constexpr Rule Rules[] = {Rule::Heuristic, Rule::Warnsdorff, Rule::Random, Rule::Pohl, Rule::SquirrelCull};
std::string_view RuleName(Rule rule);
bool RuleNamed(std::string_view name, Rule& rule);

// One board's tables for its walks.
class Walker {
public:
    Walker(int32_t rows, int32_t columns);

    // The walk from `start` (a cell, row-major): true when it visits every
    // square; `closed` then tells whether its last square is a move from the
    // first. `random` is the state of the random ties' generator. With
    // `path`, the cells in the order walked.
    bool Walk(int32_t start, Rule rule, uint64_t& random, bool& closed, std::vector<int32_t>* path = nullptr);
    int32_t Cells() const { return FRows * FColumns; }

private:
    int32_t Choose(int32_t from, Rule rule, uint64_t& random) const;
    int32_t ChooseInOrder(int32_t from, const std::array<int8_t, 8>& order) const;
    void PlanSquirrelCull();

    // Squirrel and Cull's: each move order, and the square on reaching which
    // the next takes over (-1: the last, to the end).
    struct Switch {
        int32_t Cell;
        std::array<int8_t, 8> Order;  // indices into a cell's eight neighbours
    };
    std::vector<Switch> FSwitches;

    int32_t FRows, FColumns;
    std::vector<int32_t> FNeighbours;  // eight a cell, in the knight's fixed order; -1 off the board
    std::vector<int8_t> FStartDegree, FDegree;
    std::vector<uint8_t> FVisited;
    std::vector<double> FCentreDistance;  // the search's own, for the heuristic's tie-break
};

struct SizeResult {
    int32_t Rows = 0, Columns = 0;
    Rule Walked = Rule::Heuristic;
    int64_t Starts = 0;     // walks made (every start; random ties: the trials, from random starts)
    int64_t Completed = 0;  // of those, tours
    int64_t Closed = 0;     // of the tours, closed ones
    // The starts from which a tour exists at all: every square, but on a
    // board of an odd number of squares only those of the corners' colour
    // (a tour alternates colours and has one square more of its first's).
    int64_t Possible = 0;
    std::vector<uint8_t> ByStart;  // each start's walk completed (every start only)
    // A tour from every start that has one (every start walked).
    bool Complete() const { return Walked != Rule::Random && Possible > 0 && Completed == Possible; }
};

struct Question {
    int32_t From = 5, To = 5;  // n by n boards from From to To
    bool Rectangular = false;  // and every rows by columns, From <= rows < columns <= To
    std::vector<Rule> Walk{Rule::Heuristic};
    int64_t Trials = 100;     // random ties: walks a board, each from a random start
    bool FromCorner = false;  // random ties: every trial from the corner square instead
    uint64_t Seed = 1;
    int32_t Threads = 0;  // 0: one a core
    const volatile std::sig_atomic_t* Interrupt = nullptr;
    std::function<void(int64_t done, int64_t total)> Progress;  // from the study's threads, now and then
};

struct Answer {
    std::vector<SizeResult> Sizes;  // by rule, then by board; interrupted: only the boards walked to the end
    bool Interrupted = false;
    std::vector<SizeResult> NotWalked;  // interrupted: the boards left out of Sizes, their walks not all made
};

Answer Study(const Question& question);

}  // namespace RuleStudy
