// knights-solve: the tour engine on the command line. The parsing and the run
// live here, apart from main(), so that tests drive them in-process.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

struct SolveOptions {
    int32_t Rows = 8;
    int32_t Columns = 8;
    int32_t StartRow = 1;     // one-based
    int32_t StartColumn = 1;  // one-based
    bool Heuristics = true;
    int32_t StopAfter = 0;    // 0: never stop
    bool Events = false;
    bool Quiet = false;
    bool Help = false;
};

struct ParsedArguments {
    SolveOptions Options;
    std::string Error;  // empty when the arguments are good
};

enum SolveExitCode { ExitTourFound = 0, ExitNoTour = 1, ExitUsage = 2 };

ParsedArguments ParseSolveArguments(const std::vector<std::string_view>& arguments);
const char* SolveUsage();

// Runs one search and writes its report; gives the exit code.
int RunSolve(const SolveOptions& options, std::FILE* out, std::FILE* err);

// The whole program: arguments after the program name, stdout, stderr.
int SolveMain(const std::vector<std::string_view>& arguments, std::FILE* out, std::FILE* err);
