// What a magic-tour count would take, before it is run: Knuth's estimate
// of the search (placements and tours, from random probes of every piece),
// the search's own pace measured by counting random pieces for a while,
// and the two made into core-hours. Where the count is small enough, it is
// also run, so the estimate stands beside the truth; on 8 by 8 semi-magic,
// the figure to set against the published enumerations (61.4 CPU-days in
// 2003, 0.7 day on six cores in 2017). Where the board has tours of turned
// halves, the first of them found and all of them counted.
// Prints figures; passes or fails nothing.
#include "BoardRules.h"
#include "MagicTours.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

volatile std::sig_atomic_t TimeUp = 0;

}  // namespace

int main(int argc, char** argv)
{
    int32_t rows = 8, columns = 8, probes = 200, threads = 0, pace = 30;
    std::string linesName = "semi";
    bool exact = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rows" && i + 1 < argc)
            rows = std::atoi(argv[++i]);
        else if (arg == "--columns" && i + 1 < argc)
            columns = std::atoi(argv[++i]);
        else if (arg == "--magic" && i + 1 < argc)
            linesName = argv[++i];
        else if (arg == "--probes" && i + 1 < argc)
            probes = std::atoi(argv[++i]);
        else if (arg == "--threads" && i + 1 < argc)
            threads = std::atoi(argv[++i]);
        else if (arg == "--pace-seconds" && i + 1 < argc)
            pace = std::atoi(argv[++i]);
        else if (arg == "--exact")
            exact = true;
        else {
            std::fprintf(stderr,
                         "usage: magic_bench [--rows N] [--columns N] [--magic rows|columns|semi|full] "
                         "[--probes N] [--threads N] [--pace-seconds N] [--exact]\n");
            return 2;
        }
    }
    MagicTours::Lines lines;
    if (!MagicTours::LinesNamed(linesName, lines) || rows < 1 || columns < 1 || rows > 40 || columns > 40) {
        std::fprintf(stderr, "magic_bench: a board of 1 to 40 rows and columns, lines rows|columns|semi|full\n");
        return 2;
    }
    const BoardRules::Board board(rows, columns);
    const MagicTours::Search search(board, lines);
    const std::vector<MagicTours::Piece> pieces = search.CountPieces();
    const int32_t cores = threads > 0 ? threads : int32_t(std::max(1u, std::thread::hardware_concurrency()));
    std::printf("%d by %d, --magic %s: %zu pieces, %d probes each, %d threads\n", rows, columns, linesName.c_str(),
                pieces.size(), probes, cores);

    auto start = std::chrono::steady_clock::now();
    const MagicTours::Search::Estimate estimate = search.Estimated(pieces, probes, 1, cores);
    std::printf("estimate: %.3g placements, %.4g tours (%llu probes in %.1f s)\n", estimate.Placements, estimate.Tours,
                static_cast<unsigned long long>(estimate.Probes), Seconds(start));

    // The pace: random pieces counted on every thread for a while, stopped
    // by the clock (the count's placements so far are its work so far).
    std::vector<MagicTours::Piece> sample = pieces;
    std::shuffle(sample.begin(), sample.end(), std::mt19937_64(7));
    TimeUp = 0;
    std::thread clock([&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(pace);
        while (!TimeUp && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        TimeUp = 1;
    });
    start = std::chrono::steady_clock::now();
    const MagicTours::Answer counted = search.Count(sample, cores, &TimeUp);
    const double took = Seconds(start);
    TimeUp = 1;
    clock.join();
    const double perCoreSecond = double(counted.Placements) / (took * cores);
    std::printf("pace: %.3g placements a core-second (%llu placements in %.1f s on %d threads)\n", perCoreSecond,
                static_cast<unsigned long long>(counted.Placements), took, cores);
    const double coreHours = estimate.Placements / perCoreSecond / 3600;
    std::printf("the whole count, estimated: %.3g core-hours, %.3g hours on these %d threads\n", coreHours,
                coreHours / cores, cores);
    // The jobs (a piece each, job K the K-th): the largest ones, and the
    // count as a job array on 34 nodes of this machine's cores, a job on
    // four threads, which ends no sooner than its largest job.
    std::vector<size_t> order(pieces.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return estimate.PiecePlacements[a] > estimate.PiecePlacements[b]; });
    std::printf("the largest jobs, estimated core-hours:");
    for (size_t i = 0; i < std::min<size_t>(5, order.size()); ++i)
        std::printf(" job %zu %.3g%s", order[i] + 1, estimate.PiecePlacements[order[i]] / perCoreSecond / 3600,
                    i + 1 < std::min<size_t>(5, order.size()) ? "," : "\n");
    const double nodeCores = std::max(1u, std::thread::hardware_concurrency());
    const double largest = order.empty() ? 0 : estimate.PiecePlacements[order[0]] / perCoreSecond / 3600;
    std::printf("as a job array on 34 nodes of %.0f cores, four threads a job: %.3g hours at least\n", nodeCores,
                std::max(coreHours / (34 * nodeCores), largest / 4));
    if (!counted.Interrupted)
        std::printf("counted whole within the pace's time: %llu placements, %llu tours (the estimate: %.3g, %.4g)\n",
                    static_cast<unsigned long long>(counted.Placements), static_cast<unsigned long long>(counted.Tours),
                    estimate.Placements, estimate.Tours);
    else if (exact) {
        start = std::chrono::steady_clock::now();
        const MagicTours::Answer whole = search.Count(pieces, cores);
        std::printf("counted: %llu placements, %llu tours in %.1f s (the estimate: %.3g, %.4g)\n",
                    static_cast<unsigned long long>(whole.Placements), static_cast<unsigned long long>(whole.Tours),
                    Seconds(start), estimate.Placements, estimate.Tours);
    }
    if (search.HasTurnedHalves()) {
        // The tours of turned halves: the first one found, on one thread and on all, and all of them counted.
        for (const int32_t on : {1, cores}) {
            start = std::chrono::steady_clock::now();
            const MagicTours::Answer first = search.FindTurned(nullptr, on);
            std::printf("tours of turned halves, the first found on %d thread%s: %s in %.1f s (%llu placements)\n", on,
                        on == 1 ? "" : "s", first.Numbers.empty() ? "none" : "one", Seconds(start),
                        static_cast<unsigned long long>(first.Placements));
        }
        start = std::chrono::steady_clock::now();
        const MagicTours::Answer turned = search.CountTurned(cores);
        std::printf("tours of turned halves counted: %llu tours, %llu classes, %llu placements in %.1f s on %d "
                    "threads\n",
                    static_cast<unsigned long long>(turned.Tours), static_cast<unsigned long long>(turned.Classes),
                    static_cast<unsigned long long>(turned.Placements), Seconds(start), cores);
    }
    return 0;
}
