// A rule study's answer as text (a table a board a line), CSV (one row a
// board and rule, for a spreadsheet) and SVG (success against board size,
// one line a rule). No Qt.
#pragma once

#include "RuleStudy.h"

#include <string>
#include <vector>

namespace StudyReport {

std::string Text(const RuleStudy::Answer& answer);
// Columns rows,columns,rule,starts,completed,closed,trials,successes,possible:
// the walks from every start fill starts and completed, random ties'
// trials (from random starts) trials and successes; possible, the starts
// from which a tour exists.
std::string Csv(const RuleStudy::Answer& answer);
std::string Svg(const RuleStudy::Answer& answer);
// The largest n at which each rule that walked every start completed a
// tour from every start that has one, on the n by n boards studied.
std::string LargestAllStarts(const RuleStudy::Answer& answer);
// The same as figures, a rule a line in the rules' order: the largest n
// completed (0: none), and whether it counts from the corner alone.
struct Largest {
    RuleStudy::Rule Walked;
    int32_t Side = 0;
    bool FromCorner = false;
};
std::vector<Largest> LargestByRule(const RuleStudy::Answer& answer);
// The sizes a plot from `from` to `to` labels: multiples of the roundest
// step (1, 2 or 5 times a power of ten) that labels at most eight.
std::vector<int32_t> RoundSizes(int32_t from, int32_t to);

}  // namespace StudyReport
