// What a knights-solve run found, and its text, JSON and SVG forms.
#pragma once

#include "SolveCommand.h"

#include <string>
#include <vector>

struct SolveReport {
    SolveOptions Options;
    bool Found = false;        // a tour (or, counting, at least one)
    bool Partial = false;      // stopped or interrupted before the end
    bool Constructed = false;  // a closed tour built without a search: no placements to count
    int64_t Placements = 0;
    int64_t Tours = 0;         // counting only
    std::vector<int32_t> Grid; // searching only: rows x columns, -1 free
};

std::string OutcomeLine(const SolveReport& report);
std::string TextReport(const SolveReport& report);
std::string JsonReport(const SolveReport& report);
std::string SvgReport(const SolveReport& report);
