// knights-solve-mpi: knights-solve's frontier count shared among the
// processes of an MPI launch (mpirun -np N, or srun on a cluster). Every
// process takes the same arguments; each holds the states of its own share of
// the shards, and the first prints the report. A process's errors are shown
// with its rank; with --process-memory the first prints each one's peak.
#include "MpiExchange.h"
#include "SolveCommand.h"
#include "TourCounter.h"

#include <mpi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

bool Given(const std::vector<std::string_view>& arguments, std::string_view option)
{
    return std::any_of(arguments.begin(), arguments.end(), [option](std::string_view a) {
        return a == option || (a.starts_with(option) && a.size() > option.size() && a[option.size()] == '=');
    });
}

// Only the frontier's states can be shared out: the other methods are refused.
std::string Refusal(const std::vector<std::string_view>& arguments)
{
    if (Given(arguments, "--help") || Given(arguments, "-h") || Given(arguments, "--version"))
        return {};
    if (!Given(arguments, "--count"))
        return "knights-solve-mpi counts tours: add --count (knights-solve searches for one)";
    for (size_t i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "--method" && arguments[i + 1] != "frontier")
            return "knights-solve-mpi shares the frontier's count: leave out --method or give --method frontier";
    for (const std::string_view a : arguments)
        if (a.starts_with("--method=") && a != "--method=frontier")
            return "knights-solve-mpi shares the frontier's count: leave out --method or give --method frontier";
    if (Given(arguments, "--max-placements") || Given(arguments, "--stop-after"))
        return "knights-solve-mpi shares the frontier's count: --max-placements and --stop-after bound the walk";
    return {};
}

long PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv)
{
    int provided = 0;
    MPI_Init_thread(&argc, &argv, MPI_THREAD_FUNNELED, &provided);
    TourCounter::KeepFreedMemory();
    int code = 0;
    {
        MpiExchange world(MPI_COMM_WORLD);
        std::vector<std::string_view> arguments(argv + 1, argv + argc);
        const bool memoryFigures = Given(arguments, "--process-memory");
        std::erase(arguments, std::string_view("--process-memory"));
        const std::string refusal = Refusal(arguments);
        if (!Given(arguments, "--method") && refusal.empty())
            arguments.insert(arguments.end(), {"--method", "frontier"});

        // The first process writes as knights-solve does; the others keep
        // what they would say, and show it only when they fail.
        char* kept = nullptr;
        size_t keptSize = 0;
        std::FILE* out = world.Rank() == 0 ? stdout : std::fopen("/dev/null", "w");
        std::FILE* err = world.Rank() == 0 ? stderr : open_memstream(&kept, &keptSize);
        // A mistake in the arguments is every process's: the first says it.
        const ParsedArguments parsed = ParseSolveArguments(arguments);
        if (!refusal.empty() || !parsed.Error.empty()) {
            if (world.Rank() == 0 && !refusal.empty())
                std::fprintf(stderr, "knights-solve-mpi: %s\n", refusal.c_str());
            else if (world.Rank() == 0)
                std::fprintf(stderr, "knights-solve: %s\n", parsed.Error.c_str());
            code = ExitUsage;
        } else {
            code = SolveMain(arguments, out, err, &world);
        }
        if (world.Rank() != 0) {
            std::fclose(out);
            std::fclose(err);
            if (code == ExitUsage && keptSize > 0)
                std::fprintf(stderr, "process %d of %d: %s", world.Rank(), world.Ranks(), kept);
            std::free(kept);
        }
        if (memoryFigures && refusal.empty()) {
            const std::vector<TourCount> peaks = world.Gather(TourCount(PeakMegabytes()));
            if (world.Rank() == 0) {
                std::fputs("Peak memory by process (MB):", stderr);
                for (const TourCount peak : peaks)
                    std::fprintf(stderr, " %llu", static_cast<unsigned long long>(peak));
                std::fputc('\n', stderr);
            }
        }
    }
    MPI_Finalize();
    return code;
}
