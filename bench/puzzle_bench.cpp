// Puzzle making's times: a board size over many seeds (median, slowest and
// the givens kept); the same tours made the plain way (each check "not this
// tour" over every square, the givens kept as assumptions); each puzzle made
// solved and counted (one, or two and more) by the solver, beside the plain
// check of it (a fresh solver asked for a solution other than the tour);
// and the grades' times and givens. Ends with a row of the table make bench
// prints (seconds, median / worst).
// Prints figures; passes or fails nothing.
#include "PuzzleChecker.h"
#include "PuzzleGrade.h"
#include "PuzzleSolver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

int32_t Givens(const PuzzleSolver::Puzzle& p)
{
    return int32_t(std::count_if(p.Givens.begin(), p.Givens.end(), [](int32_t n) { return n > 0; }));
}

// The plain way on the tour of the seed, every given tried once in the same order.
int32_t MadeThePlainWay(const BoardRules::Board& board, uint64_t seed)
{
    PuzzleSolver::Making making;
    std::vector<std::vector<int32_t>> order;
    PuzzleSolver::FromTour(board, seed, nullptr, making, order);
    PuzzleSolver::UniquenessChecker checker(board, making.Solution, PuzzleSolver::UniquenessChecker::Way::Plain);
    std::vector<int32_t>& givens = making.Made.Givens;
    for (const std::vector<int32_t>& group : order) {
        const int32_t cell = group.front(), given = givens[size_t(cell)];
        givens[size_t(cell)] = 0;
        if (checker.Ask(givens, {{cell, given}}, nullptr) == PuzzleSolver::UniquenessChecker::Answer::Another)
            givens[size_t(cell)] = given;
    }
    return Givens(making.Made);
}

struct Spread {
    double Median = 0, Worst = 0;
};
Spread SpreadOf(std::vector<double> times)
{
    if (times.empty())
        return {};
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return {n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2, times.back()};
}

double Mean(const std::vector<int32_t>& values)
{
    double sum = 0;
    for (const int32_t v : values)
        sum += v;
    return sum / double(std::max<size_t>(values.size(), 1));
}

void Summary(const char* what, const std::vector<double>& times, const std::vector<int32_t>& givens)
{
    const Spread s = SpreadOf(times);
    std::printf("%-34s %2zu seeds: median %6.2f s, slowest %6.2f s, %.1f givens on average\n", what, times.size(),
                s.Median, s.Worst, Mean(givens));
}

// A column of the table: "median / worst", or "-" where not measured.
std::string Cell(const std::vector<double>& times)
{
    if (times.empty())
        return "-";
    const Spread s = SpreadOf(times);
    char text[48];
    std::snprintf(text, sizeof text, "%.2f / %.2f", s.Median, s.Worst);
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    int32_t side = 10, seeds = 20, firstSeed = 1;
    std::vector<PuzzleGrade::Grade> gradesAsked;
    bool grades = false, plain = false, answers = false, making = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--side" && i + 1 < argc)
            side = std::atoi(argv[++i]);
        else if (arg == "--seeds" && i + 1 < argc)
            seeds = std::atoi(argv[++i]);
        else if (arg == "--first-seed" && i + 1 < argc)
            firstSeed = std::atoi(argv[++i]);
        else if (arg == "--grades")
            grades = true;
        else if (arg == "--grade" && i + 1 < argc) {
            PuzzleGrade::Grade g;
            if (!PuzzleGrade::GradeNamed(argv[++i], g)) {
                std::fprintf(stderr, "puzzle_bench: --grade easy|medium|hard\n");
                return 2;
            }
            grades = true;
            gradesAsked.push_back(g);
        } else if (arg == "--grades-only")
            making = false;
        else if (arg == "--plain")
            plain = true;
        else if (arg == "--answers")
            answers = true;
        else {
            std::fprintf(stderr,
                         "usage: puzzle_bench [--side N] [--seeds N] [--first-seed N] [--plain] [--answers] "
                         "[--grades | --grade NAME ...] [--grades-only]\n");
            return 2;
        }
    }
    const BoardRules::Board board(side, side);
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    std::vector<double> times, plainTimes, solveTimes, countTimes, checkTimes;
    std::vector<int32_t> givens, plainGivens;
    const int32_t lastSeed = firstSeed + seeds - 1;
    for (int32_t seed = firstSeed; making && seed <= lastSeed; ++seed) {
        const auto start = std::chrono::steady_clock::now();
        const PuzzleSolver::Making made = PuzzleSolver::MakePuzzle(board, uint64_t(seed));
        if (!made.Error.empty())
            std::printf("%s seed %2d: %s\n", size.c_str(), seed, made.Error.c_str());
        times.push_back(Seconds(start));
        givens.push_back(Givens(made.Made));
        std::printf("%s seed %2d: %6.2f s, %d givens", size.c_str(), seed, times.back(), givens.back());
        if (plain) {
            const auto plainStart = std::chrono::steady_clock::now();
            plainGivens.push_back(MadeThePlainWay(board, uint64_t(seed)));
            plainTimes.push_back(Seconds(plainStart));
            std::printf("; the plain way %6.2f s, %d givens", plainTimes.back(), plainGivens.back());
        }
        if (answers) {
            auto at = std::chrono::steady_clock::now();
            const PuzzleSolver::Result solved = PuzzleSolver::SolveBySat(made.Made, 1);
            solveTimes.push_back(Seconds(at));
            at = std::chrono::steady_clock::now();
            const PuzzleSolver::Result counted = PuzzleSolver::SolveBySat(made.Made, 2);
            countTimes.push_back(Seconds(at));
            at = std::chrono::steady_clock::now();
            PuzzleSolver::UniquenessChecker plainCheck(board, made.Solution,
                                                       PuzzleSolver::UniquenessChecker::Way::Plain);
            const bool unique =
                plainCheck.Ask(made.Made.Givens, {}, nullptr) == PuzzleSolver::UniquenessChecker::Answer::Unique;
            checkTimes.push_back(Seconds(at));
            std::printf("; solve %5.2f s, count %5.2f s (%lld), plain check %5.2f s (%s)", solveTimes.back(),
                        countTimes.back(), static_cast<long long>(counted.Solutions), checkTimes.back(),
                        unique ? "unique" : "ANOTHER");
            if (solved.Solutions != 1 || counted.Solutions != 1 || !unique)
                std::printf(" DISAGREE");
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    if (making)
        Summary((size + " knight").c_str(), times, givens);
    if (plain && making) {
        Summary((size + " knight, the plain way").c_str(), plainTimes, plainGivens);
        // Making against the plain way on the same tour: the worst ratio over the seeds.
        double worst = 0;
        int32_t at = 0;
        for (size_t i = 0; i < times.size(); ++i)
            if (times[i] / plainTimes[i] > worst) {
                worst = times[i] / plainTimes[i];
                at = firstSeed + int32_t(i);
            }
        std::printf("%-34s the worst seed %d: %.2fx the plain way's time\n", (size + " making").c_str(), at, worst);
    }
    if (answers) {
        Summary((size + " solved").c_str(), solveTimes, givens);
        Summary((size + " counted").c_str(), countTimes, givens);
        Summary((size + " the plain check").c_str(), checkTimes, givens);
    }
    // One row of the table make bench prints: seconds, median / worst.
    if (making)
        std::printf("| %s, seeds %d-%d | %s | %s | %s | %s | %s | %.1f |\n", size.c_str(), firstSeed, lastSeed,
                    Cell(times).c_str(), Cell(plainTimes).c_str(), Cell(solveTimes).c_str(), Cell(countTimes).c_str(),
                    Cell(checkTimes).c_str(), Mean(givens));
    if (grades && gradesAsked.empty())
        gradesAsked = {PuzzleGrade::Grade::Easy, PuzzleGrade::Grade::Medium, PuzzleGrade::Grade::Hard};
    if (grades)
        for (const PuzzleGrade::Grade grade : gradesAsked) {
            std::vector<double> gradeTimes;
            std::vector<int32_t> gradeGivens;
            for (int32_t seed = firstSeed; seed <= lastSeed; ++seed) {
                const auto start = std::chrono::steady_clock::now();
                const PuzzleSolver::Making made = PuzzleGrade::MakeGraded(board, uint64_t(seed), grade);
                gradeTimes.push_back(Seconds(start));
                if (made.Error.empty())
                    gradeGivens.push_back(Givens(made.Made));
            }
            Summary((size + " " + std::string(PuzzleGrade::GradeName(grade))).c_str(), gradeTimes, gradeGivens);
        }
    return 0;
}
