// knights-solve: the tour engine on the command line. The parsing, the run and
// the reports live here, apart from main(), so that tests drive them in-process.
#pragma once

#include "CountTypes.h"
#include "Version.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class SolveFormat { Text, Json, Svg };

struct SolveOptions {
    int32_t Rows = 8;
    int32_t Columns = 8;
    int32_t StartRow = 1;     // one-based
    int32_t StartColumn = 1;  // one-based
    bool Heuristics = true;
    int32_t StopAfter = 0;    // 0: never stop
    int64_t MaxPlacements = 0;
    bool Events = false;
    bool Quiet = false;
    bool Help = false;
    bool Version = false;
    bool Closed = false;
    bool Count = false;
    bool AllStarts = false;
    TourCounter::Method Method = TourCounter::Method::Fastest;  // as --method says, to the report unchanged
    bool MethodGiven = false;
    int64_t MaxMemoryMegabytes = 8192;  // the frontier's layers; well below the machine's memory
    int32_t Threads = 0;  // the frontier's threads; 0: one a core
    std::string CheckpointDirectory;       // --checkpoint or --resume; empty: none
    int64_t CheckpointEverySeconds = 300;  // between the frontier's checkpoints
    bool Resume = false;                   // go on from the newest checkpoint there
    SolveFormat Format = SolveFormat::Text;
    std::string Output;       // empty: stdout
    bool Force = false;
    // --beginning: the squares a search goes on from (one-based row and
    // column each), the first of them the start; empty: from the start.
    std::vector<std::pair<int32_t, int32_t>> Beginning;
};

struct ParsedArguments {
    SolveOptions Options;
    std::string Error;  // empty when the arguments are good
};

// 3: a count stopped at its --max-memory bound; 4: the system gave no more
// memory (below any bound). Both leave an earlier --output file as it was.
enum SolveExitCode {
    ExitTourFound = 0,
    ExitNoTour = 1,
    ExitUsage = 2,
    ExitMemoryBound = 3,
    ExitOutOfMemory = 4,
    ExitInterrupted = 130,
};

ParsedArguments ParseSolveArguments(const std::vector<std::string_view>& arguments);
const char* SolveUsage();

// Runs the search or count and writes its report; gives the exit code. With
// `shared`, a count is one of several processes' (the MPI program): each
// process counts its share, and only the first writes the report.
int RunSolve(const SolveOptions& options, std::FILE* out, std::FILE* err, Counting::Exchange* shared = nullptr);

// "knights-solve: MESSAGE" on its own line, the message's control
// characters and bytes that are not UTF-8 written as escapes.
void PrintError(std::FILE* err, const std::string& message);
// What memory that ran out says: roughly how much the process held.
std::string OutOfMemoryLine();

// The whole program: arguments after the program name, stdout, stderr.
int SolveMain(const std::vector<std::string_view>& arguments, std::FILE* out, std::FILE* err,
              Counting::Exchange* shared = nullptr);
