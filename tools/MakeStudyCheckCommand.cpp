// knights-solve's commands beside the search and the count: --make-puzzle
// (one puzzle, or a set of them as codes or a booklet), --study (the greedy
// rules walked from every start) and --check (a tour file checked).
#include "SolveCommand.h"

#include "RunControl.h"

#include "BoardFile.h"
#include "BookletWords.h"
#include "PuzzleBooklet.h"
#include "PuzzleCode.h"
#include "PuzzleGrade.h"
#include "PuzzleSolver.h"
#include "RuleStudy.h"
#include "SafeFile.h"
#include "StudyReport.h"

#include <mutex>
#include <string>
#include <vector>

using namespace RunControl;

int MakePuzzle(const SolveOptions& options, std::FILE* out, std::FILE* err)
{
    Interrupted = 0;
    std::vector<PuzzleBooklet::Entry> made;
    bool interrupted = false;  // the puzzles made before it are written all the same
    {
        const InterruptScope catchCtrlC;
        ProgressLine progress(err);
        for (int32_t i = 0; i < options.Puzzles; ++i) {
            const uint64_t seed = options.Seed + uint64_t(i);
            const auto shown = [&progress](int32_t tried, int32_t givens) { progress.Givens(tried, givens); };
            PuzzleSolver::MakingChoices choices = options.Making;
            choices.Closed = options.Closed;
            const PuzzleSolver::Making making = options.Graded
                ? PuzzleGrade::MakeGraded(options.Shape(), seed, options.Difficulty, &Interrupted, shown, choices)
                : PuzzleSolver::MakePuzzle(options.Shape(), seed, &Interrupted, shown, choices);
            progress.Clear();
            if (making.Interrupted) {
                if (made.empty()) {
                    PrintError(err, "interrupted; no puzzle was made");
                    return ExitInterrupted;
                }
                interrupted = true;
                break;
            }
            if (!making.Error.empty()) {
                PrintError(err, making.Error);
                return ExitNoTour;
            }
            made.push_back(PuzzleBooklet::EntryOf(
                making, options.Graded ? std::string(PuzzleGrade::GradeName(options.Difficulty)) : std::string(),
                seed));
        }
    }
    const InterruptScope writing;  // a Ctrl-C now lets the puzzles made be written whole
    std::string text;
    if (options.Format == SolveFormat::Pdf) {
        std::string error;
        PuzzleBooklet::Options booklet;
        booklet.Title = options.BookletTitle;
        booklet.Codes = options.BookletCodes;
        booklet.Language = options.BookletLanguage.empty() ? BookletWords::OfLocale() : options.BookletLanguage;
        if (!PuzzleBooklet::Write(made, PuzzleBooklet::A4, booklet, text, error)) {
            PrintError(err, error);
            return ExitUsage;
        }
    } else if (options.Format == SolveFormat::Code) {
        for (const PuzzleBooklet::Entry& entry : made)
            text += PuzzleCode::Encode(entry.Puzzle) + "\n";
    } else {
        text = BoardFile::Write(made.front().Puzzle);
    }
    if (!Deliver(text, options.Output, options.Force, out, err))
        return ExitUsage;
    if (interrupted) {
        PrintError(err,
                   "interrupted; " + std::to_string(made.size()) + " of the " + std::to_string(options.Puzzles)
                       + " puzzles were made (seeds " + std::to_string(options.Seed) + " to "
                       + std::to_string(options.Seed + made.size() - 1) + ") and are written");
        return ExitInterrupted;
    }
    return ExitTourFound;
}

int RunStudy(const SolveOptions& o, std::FILE* out, std::FILE* err)
{
    Interrupted = 0;
    std::string early;
    if (!o.Output.empty()) {
        const SafeFile::Status status =
            SafeFile::Check(o.Output, o.Force ? SafeFile::Replace::Allowed : SafeFile::Replace::Never, early);
        if (status != SafeFile::Status::Ok) {
            PrintError(err, OutputError(o.Output, status, early));
            return ExitUsage;
        }
    }
    const InterruptScope catchCtrlC;
    ProgressLine progress(err);
    RuleStudy::Question q;
    q.From = o.StudyFrom;
    q.To = o.StudyTo;
    q.Rectangular = o.Rectangular;
    q.Walk = o.StudyRules;
    q.Trials = o.Trials;
    q.FromCorner = o.FromCorner;
    q.Seed = o.Seed;
    q.Threads = o.Threads;
    q.Interrupt = &Interrupted;
    std::mutex shown;
    q.Progress = [&](int64_t done, int64_t total) {
        const std::lock_guard<std::mutex> hold(shown);
        progress.Fraction(done, total);
    };
    const RuleStudy::Answer answer = RuleStudy::Study(q);
    progress.Clear();
    const std::string text = o.Format == SolveFormat::Csv ? StudyReport::Csv(answer)
        : o.Format == SolveFormat::Svg                    ? StudyReport::Svg(answer)
                                                          : StudyReport::Text(answer);
    if (answer.Interrupted) {
        std::string notWalked;
        for (size_t i = 0; i < answer.NotWalked.size() && i < 3; ++i)
            notWalked += (i ? ", " : "") + std::to_string(answer.NotWalked[i].Rows) + " by "
                + std::to_string(answer.NotWalked[i].Columns);
        if (answer.NotWalked.size() > 3)
            notWalked += ", ...";
        PrintError(err,
                   "interrupted; the study is partial: " + std::to_string(answer.Sizes.size()) + " boards walked "
                       + (o.Output.empty() ? "are printed" : "were not written, and " + o.Output + " is left as it was")
                       + ", " + std::to_string(answer.NotWalked.size()) + " not (" + notWalked + ")");
        if (o.Output.empty())
            Deliver(text, {}, false, out, err);
        return ExitInterrupted;
    }
    return Deliver(text, o.Output, o.Force, out, err) ? ExitTourFound : ExitUsage;
}

int CheckTourFile(const SolveOptions& options, std::FILE* out, std::FILE* err)
{
    const BoardFile::Reading read = BoardFile::ReadFile(options.CheckPath);
    if (!read.Error.empty() && !read.NumbersFault) {
        PrintError(err, "--check: " + read.Error);
        return ExitUsage;
    }
    // A number twice or past the last is the tour's fault, told as any other.
    BoardFile::Verdict verdict;
    if (read.NumbersFault)
        verdict.Fault = read.LineError;
    else
        verdict = BoardFile::CheckTour(read.File);
    const std::string board = read.File.Shape.Describe();
    if (!verdict.Fault.empty())
        std::fprintf(out, "Not a tour (%s): %s.\n", board.c_str(), verdict.Fault.c_str());
    else
        std::fprintf(out, "A valid %s tour (%s).\n", verdict.Closed ? "closed" : "open", board.c_str());
    if (!Flushed(out, err))
        return ExitUsage;
    return verdict.Fault.empty() ? ExitTourFound : ExitNoTour;
}
