// Counting figures, timed inside this process so that start-up does not blur
// the small boards: every board from 3x3 to 12x12 with at most 40 squares
// (undirected open paths and closed tours, each count checked against its
// published value), the counts knights-solve is compared on, one thread and
// two, and with --long the big ones: 7x7 open over all starts, 8x8 closed
// and 8x8 open over all starts (as far as its memory bound lets it go).
// --layers ROWS COLUMNS open|closed prints the states of every layer of one
// count, for the plan of counts past this machine.
// With --solver PATH it also times knights-solve as whole processes, as the
// public counters' figures were measured.
#include "TourCounter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

namespace {

// Times TourCounter on boards whose counts are known and prints the results beside the published
// figures. Count makes and times a single call, and the grid, the thread comparison and the long
// counts are tables built on it; WholeProcess instead times spawned programs through Process. main
// either runs one --layers count and exits, or runs the grid and the thread table and then
// whatever the options add. A count that differs is reported in the grid's table and total, not in
// the exit status.
struct Board {
    int Rows, Columns;
    uint64_t Paths, Cycles;  // undirected, as published
};

// The knight's graph's Hamiltonian paths and cycles, undirected.
const std::vector<Board> Grid = {
    {3, 3, 0, 0},        {3, 4, 8, 0},         {3, 5, 0, 0},          {3, 6, 0, 0},       {3, 7, 52, 0},
    {3, 8, 396, 0},      {3, 9, 560, 0},       {3, 10, 3048, 16},     {3, 11, 10672, 0},  {3, 12, 57248, 176},
    {4, 4, 0, 0},        {4, 5, 82, 0},        {4, 6, 744, 0},        {4, 7, 6378, 0},    {4, 8, 31088, 0},
    {4, 9, 189688, 0},   {4, 10, 1213112, 0},  {5, 5, 864, 0},        {5, 6, 18784, 8},   {5, 7, 622868, 0},
    {5, 8, 18061054, 44202}, {6, 6, 3318960, 9862},
};

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

struct Timed {
    TourCounter::Result Result;
    double Seconds;
};

// The callers here pass 0 threads where their headings say all threads, and the default start 0,0
// is the corner of the "from a corner" counts.
Timed Count(int rows, int columns, TourCounter::Kind kind, int threads, int startRow = 0, int startColumn = 0,
            uint64_t maxBytes = 0, bool progress = false)
{
    TourCounter::Settings s;
    s.Rows = rows;
    s.Columns = columns;
    s.Count = kind;
    s.Threads = threads;
    s.StartRow = startRow;
    s.StartColumn = startColumn;
    s.MaxBytes = maxBytes;
    const auto start = std::chrono::steady_clock::now();
    // Progress goes to stderr, so the results on stdout can be redirected alone. The time spent
    // printing it is part of the measured time.
    if (progress)
        s.Progress = [start](int32_t square, int32_t squares, uint64_t states) {
            std::fprintf(stderr, "  square %d of %d: %llu states, %.0f s\n", square, squares,
                         static_cast<unsigned long long>(states), Seconds(start));
        };
    const TourCounter::Result result = TourCounter::Count(s);
    return {result, Seconds(start)};
}

double PeakMegabytes()
{
    // Linux gives ru_maxrss in kilobytes, so 2048000 comes out as 2000 MB. It is the highest mark
    // of the whole process and does not fall between counts: a small job after a large one still
    // shows the large one's peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void ChallengeGrid()
{
    std::printf("== Every board 3x3 to 12x12 with at most 40 squares (undirected, all threads)\n");
    std::printf("%-6s %14s %9s %10s %9s\n", "board", "paths", "seconds", "cycles", "seconds");
    double paths = 0, cycles = 0;
    int wrong = 0;
    for (const Board& b : Grid) {
        const Timed p = Count(b.Rows, b.Columns, TourCounter::Kind::OpenUndirected, 0);
        const Timed c = Count(b.Rows, b.Columns, TourCounter::Kind::ClosedUndirected, 0);
        // Both counts must match for the board to pass: 3x10 needs 3048 paths and 16 cycles. The
        // table is undirected, so the kinds asked for above have to be the undirected ones.
        const bool right = p.Result.Tours == b.Paths && c.Result.Tours == b.Cycles;
        wrong += !right;
        paths += p.Seconds;
        cycles += c.Seconds;
        std::printf("%2dx%-3d %14s %9.4f %10s %9.4f%s\n", b.Rows, b.Columns, TourCounter::ToString(p.Result.Tours).c_str(),
                    p.Seconds, TourCounter::ToString(c.Result.Tours).c_str(), c.Seconds,
                    right ? "" : "  DIFFERS FROM THE PUBLISHED COUNT");
    }
    std::printf("total: paths %.3f s, cycles %.3f s, both %.3f s; %s\n\n", paths, cycles, paths + cycles,
                wrong ? "SOME COUNTS DIFFER" : "every count as published");
}

// Best of three, or of as many as fill a tenth of a second: the machines
// here are shared, and a count of a tenth of a second is easily slowed by a
// neighbour, one of microseconds by anything.
Timed Best(int size, TourCounter::Kind kind, int threads)
{
    Timed best = Count(size, size, kind, threads);
    double spent = best.Seconds;
    // Goes on until there are three runs and a tenth of a second is spent, whichever comes later.
    // A count of 2 s runs three times; one of 0.03 s runs four times, as three make only 0.09 s.
    for (int runs = 1; runs < 3 || spent < 0.1; ++runs) {
        const Timed again = Count(size, size, kind, threads);
        spent += again.Seconds;
        // The smallest time is kept rather than a mean, since other load on the machine only ever
        // adds to it.
        if (again.Seconds < best.Seconds)
            best = again;
    }
    return best;
}

void Threads()
{
    std::printf("== One thread and two (seconds, best of three or of a tenth of a second; the public counters' "
                "figures were measured on this machine too)\n");
    struct Job {
        const char* Name;
        int Size;
        TourCounter::Kind Kind;
        double Public1;  // the fastest public counter, one thread
        double Public2;  // and on two threads, where it has a figure
    };
    const Job jobs[] = {
        {"5x5 open from a corner", 5, TourCounter::Kind::OpenFromSquare, 0.003, 0},
        {"5x5 open, all starts", 5, TourCounter::Kind::OpenUndirected, 0.004, 0},
        {"6x6 closed", 6, TourCounter::Kind::ClosedUndirected, 0.11, 0},
        {"6x6 open from a corner", 6, TourCounter::Kind::OpenFromSquare, 1.2, 0},
        {"6x6 open, all starts", 6, TourCounter::Kind::OpenUndirected, 3.0, 1.7},
    };
    std::printf("%-24s %16s %9s %10s %10s %8s %9s %9s\n", "count", "tours", "method", "1 thread", "2 threads", "speedup",
                "public/1", "fastest");
    for (const Job& job : jobs) {
        // The tours and the method printed come from this one-thread run; the second run gives
        // only its time.
        const Timed one = Best(job.Size, job.Kind, 1);
        const Timed two = Best(job.Size, job.Kind, 2);
        // A Public2 of 0 means there is no figure, and a plain minimum would pick that 0. The last
        // job has both, so its fastest is 1.7 and not 3.0.
        const double publicFastest = job.Public2 > 0 ? std::min(job.Public1, job.Public2) : job.Public1;
        // With 3.0 and 1.7 as public figures and our times at 0.5 s and 0.3 s, the columns read
        // speedup 1.67, public/1 6.0 and fastest 5.7.
        std::printf("%-24s %16s %9s %10.6f %10.6f %7.2fx %8.1fx %8.1fx\n", job.Name,
                    TourCounter::ToString(one.Result.Tours).c_str(),
                    one.Result.Used == TourCounter::Method::Pruned ? "pruned" : "frontier", one.Seconds, two.Seconds,
                    one.Seconds / two.Seconds, job.Public1 / one.Seconds,
                    publicFastest / std::min(one.Seconds, two.Seconds));
    }
    std::printf("(method: the one knights-solve picks, which is quicker on the board; the pruned walk takes one thread.\n"
                " public/1: the public counter's one-thread figure over ours; fastest: its fastest figure over ours.\n"
                " All starts and closed: undirected; knights-solve prints directed counts, twice these)\n\n");
}

// One run of a program, its output dropped: wall seconds from spawn to exit.
double Process(const std::vector<std::string>& command)
{
    // The pointers lead into the strings of command, which therefore has to stay unchanged until
    // the child is spawned. The cast only meets the signature of posix_spawn.
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    // The argument list must end in a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Descriptors 1 and 2 are opened on /dev/null in the child alone; this process keeps its own
    // output.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    // Started after the preparations, so only the spawn, the run and the wait are timed.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = 0;
    // posix_spawn does not search PATH, so the first word must be a path to the program. The chain
    // stops at the first failure, so nothing is waited for unless a child was started, and only a
    // normal exit with status 0 counts as a run.
    const bool ran = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) == 0 &&
                     waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const double seconds = Seconds(start);
    posix_spawn_file_actions_destroy(&quiet);
    // No real time is negative, so -1 can stand for a failed run among the times.
    return ran ? seconds : -1;
}

void WholeProcess(const std::string& solver)
{
    std::printf("== knights-solve as a whole process (seconds over 15 runs taken in turn; /bin/true for scale)\n");
    struct Job {
        const char* Args;
        double Public;  // the fastest public counter's figure for the same count
    };
    const Job jobs[] = {
        {"--rows 5 --columns 5 --count", 0.003},
        {"--rows 5 --columns 5 --count --all-starts", 0.004},
        {"--rows 6 --columns 6 --count --closed", 0.11},
        {"--rows 6 --columns 6 --count", 1.2},
        {"--rows 6 --columns 6 --count --all-starts --threads 1", 3.0},
        {"--rows 6 --columns 6 --count --all-starts", 1.7},
        {"/bin/true", 0},
    };
    constexpr int Runs = 15;
    std::vector<std::vector<double>> times(std::size(jobs));
    // The runs are the outer loop, so a slow spell of the machine is spread over all the jobs
    // instead of falling on one.
    for (int run = 0; run < Runs; ++run)
        for (size_t j = 0; j < std::size(jobs); ++j) {
            std::vector<std::string> command;
            // A Public of 0 marks the line that is a command in itself; the others are arguments
            // for the solver.
            if (jobs[j].Public > 0)
                command.push_back(solver);
            // Split at white space alone, without quoting, so an argument in the table cannot
            // contain a space.
            std::istringstream words(jobs[j].Args);
            for (std::string word; words >> word;)
                command.push_back(word);
            times[j].push_back(Process(command));
        }
    std::printf("%-54s %9s %9s %9s %9s\n", "command", "best", "median", "public", "public/us");
    for (size_t j = 0; j < std::size(jobs); ++j) {
        std::vector<double>& t = times[j];
        std::sort(t.begin(), t.end());
        // Sorting brings any -1 to the front, so one failed run out of the fifteen marks the whole
        // job as failed.
        if (t.front() < 0) {
            std::printf("%-54s FAILED\n", jobs[j].Args);
            continue;
        }
        // With 15 runs this is t[7], with seven times on either side.
        const double median = t[t.size() / 2];
        if (jobs[j].Public > 0)
            std::printf("%-54s %9.4f %9.4f %9.3f %8.1fx\n", jobs[j].Args, t.front(), median, jobs[j].Public,
                        jobs[j].Public / median);
        else
            std::printf("%-54s %9.4f %9.4f\n", jobs[j].Args, t.front(), median);
    }
    std::printf("(public/us: the public counter's fastest whole-process figure over our median)\n\n");
}

// The published figures are text because they are printed for the eye and not compared. A count
// that stops at the bound reports how many squares it got through, and the next job still runs.
void Long(uint64_t maxBytes)
{
    struct Job {
        const char* Name;
        int Size;
        TourCounter::Kind Kind;
        const char* Published;
    };
    const Job jobs[] = {
        {"7x7 open, all starts (undirected)", 7, TourCounter::Kind::OpenUndirected, "82787609160"},
        {"8x8 closed (undirected)", 8, TourCounter::Kind::ClosedUndirected, "13267364410532"},
        {"8x8 open, all starts (undirected)", 8, TourCounter::Kind::OpenUndirected, "9795914085489952"},
    };
    for (const Job& job : jobs) {
        std::printf("== %s, all threads, tables bounded to %llu MB\n", job.Name,
                    static_cast<unsigned long long>(maxBytes >> 20));
        // Progress follows on stderr, so the heading is pushed out first; otherwise it could sit
        // in the buffer for the whole count when stdout is not a terminal.
        std::fflush(stdout);
        const Timed t = Count(job.Size, job.Size, job.Kind, 0, 0, 0, maxBytes, true);
        if (t.Result.Complete)
            std::printf("tours %s (published %s), %.1f s, largest layer %llu states, peak %.0f MB\n\n",
                        TourCounter::ToString(t.Result.Tours).c_str(), job.Published, t.Seconds,
                        static_cast<unsigned long long>(t.Result.LargestLayer), PeakMegabytes());
        else
            std::printf("stopped at square %d of %d after %.1f s: layer of %llu states, peak %.0f MB\n\n",
                        t.Result.SquaresDone, job.Size * job.Size, t.Seconds,
                        static_cast<unsigned long long>(t.Result.LargestLayer), PeakMegabytes());
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    bool longCounts = false;
    // In megabytes; the shift by 20 where it is used turns 20000 into 20971520000 bytes. The grid
    // and the thread table do not take it.
    uint64_t maxMegabytes = 20000;
    std::string solver;
    // Recognised only as the first argument and with its three values present; otherwise the loop
    // below meets it and prints the usage.
    if (argc >= 5 && std::strcmp(argv[1], "--layers") == 0) {
        const bool closed = std::strcmp(argv[4], "closed") == 0;
        const int rows = std::atoi(argv[2]), columns = std::atoi(argv[3]);
        // Options are read in pairs from the fifth argument on, each name with the value behind
        // it.
        for (int i = 5; i + 1 < argc; i += 2)
            if (std::strcmp(argv[i], "--max-memory") == 0)
                maxMegabytes = std::strtoull(argv[i + 1], nullptr, 10);
        TourCounter::KeepFreedMemory();
        // The states of each layer come from the progress lines, hence the true at the end; the
        // line printed afterwards is only the summary.
        const Timed t =
            Count(rows, columns, closed ? TourCounter::Kind::ClosedUndirected : TourCounter::Kind::OpenUndirected, 0, 0,
                  0, maxMegabytes << 20, true);
        std::printf("%dx%d %s: %s, %s, %.1f s, largest layer %llu states, peak %.0f MB\n", rows, columns,
                    closed ? "closed" : "open", t.Result.Complete ? "complete" : "stopped",
                    TourCounter::ToString(t.Result.Tours).c_str(), t.Seconds,
                    static_cast<unsigned long long>(t.Result.LargestLayer), PeakMegabytes());
        // A count stopped before its end exits with 1, so a script can tell it from a full one.
        return t.Result.Complete ? 0 : 1;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--long") == 0) {
            longCounts = true;
        } else if (std::strcmp(argv[i], "--max-memory") == 0 && i + 1 < argc) {
            maxMegabytes = std::strtoull(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--solver") == 0 && i + 1 < argc) {
            solver = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: count_bench [--solver PATH] [--long [--max-memory MB]]\n"
                         "       count_bench --layers ROWS COLUMNS open|closed [--max-memory MB]\n");
            return 2;
        }
    }
    // Called before the first count, as in the --layers branch, so that every timed count runs
    // under the same setting.
    TourCounter::KeepFreedMemory();  // as knights-solve does
    ChallengeGrid();
    Threads();
    if (!solver.empty())
        WholeProcess(solver);
    if (longCounts)
        Long(maxMegabytes << 20);
    return 0;
}
