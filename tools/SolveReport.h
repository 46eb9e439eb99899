// What a knights-solve run found, and its text, JSON and SVG forms.
#pragma once

#include "SolveCommand.h"
#include "TourCounter.h"

#include <string>
#include <vector>

struct SolveReport {
    SolveOptions Options;
    bool Found = false;        // a tour (or, counting, at least one)
    bool Partial = false;      // stopped or interrupted before the end
    bool Constructed = false;  // a closed tour built without a search: no placements to count
    int64_t Placements = 0;
    TourCount Tours = 0;       // counting only
    // The frontier counter's own figures: its largest layer, and where it
    // stopped when it did (a memory bound, an interrupt).
    bool Frontier = false;
    bool MemoryBound = false;
    bool Overflow = false;     // the count passes 2^128 - 1
    uint64_t LargestLayer = 0;
    int32_t SquaresDone = 0;
    // The pruned walk's: positions searched.
    bool Pruned = false;
    uint64_t Positions = 0;
    std::vector<int32_t> Grid; // searching only: rows x columns, -1 free
};

std::string OutcomeLine(const SolveReport& report);
std::string TextReport(const SolveReport& report);
std::string JsonReport(const SolveReport& report);
std::string SvgReport(const SolveReport& report);
