// The Puzzle menu's commands, the long ones on a worker thread.
#include "PuzzleCommands.h"

#include "Dialogs.h"
#include "DocumentHistory.h"
#include "MakePuzzleDialog.h"

#include "Answers.h"
#include "BackgroundWork.h"
#include "BoardFile.h"
#include "BoardShape.h"
#include "ExceptionDisplay.h"
#include "FileCommands.h"
#include "SearchRun.h"
#include "WindowHost.h"
#include "MakePuzzleDialog.h"
#include "PuzzleChecker.h"
#include "PuzzleCode.h"
#include "PuzzleSolver.h"
#include "ShownText.h"
#include "SolveReport.h"
#include "TryTour.h"
#include "VisualBoard.h"
#include "WindowMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QMessageBox>
#include <QLocale>
#include <QProgressDialog>

#include <algorithm>
#include <memory>

TPuzzleCommands::TPuzzleCommands(TWindowHost& window) : QObject(window.Widget()), FWindow(window)
{
    const TWindowMenu& m = *window.Menu();
    connect(m.CheckTour, &QAction::triggered, this, [this] { Guarded([this] { CheckTour(); }); });
    connect(m.SolvePuzzle, &QAction::triggered, this, [this] { Guarded([this] { Solve(false); }); });
    connect(m.CountSolutions, &QAction::triggered, this, [this] { Guarded([this] { Solve(true); }); });
    connect(m.MakePuzzle, &QAction::triggered, this, [this] { Guarded([this] { MakePuzzle(); }); });
    connect(m.CopyCode, &QAction::triggered, this, [this] { Guarded([this] { CopyCode(); }); });
    connect(m.EnterCode, &QAction::triggered, this, [this] {
        Guarded([this] {
            // A code already on the clipboard is offered.
            const QString copied = QApplication::clipboard()->text().trimmed();
            AskForCode(copied.startsWith(QLatin1String("KT"), Qt::CaseInsensitive) && copied.size() < 2000 ? copied
                                                                                                           : QString(),
                       QString());
        });
    });
}

void TPuzzleCommands::AskForCode(const QString& text, const QString& problem)
{
    const QString ask = tr("A board's or puzzle's code (KT1...):");
    Dialogs::AskText(FWindow.Widget(), tr("Enter code"),
                     problem.isEmpty() ? ask : problem + QStringLiteral("\n\n") + ask, text,
                     [this](const QString& code) {
                         // A code that cannot be read comes back in the dialog, with the whole reason.
                         BoardFile::Contents contents;
                         std::string error;
                         if (!PuzzleCode::Decode(code.toStdString(), contents, error)) {
                             AskForCode(code, QString::fromStdString(ShownText(error, false)));
                             return;
                         }
                         EnterCode(code);
                     });
}

QString TPuzzleCommands::CopyCode()
{
    // The document as it stands: a puzzle's givens, or a tour's moves.
    const QString code = QString::fromStdString(PuzzleCode::Encode(FWindow.Document().Contents()));
    QApplication::clipboard()->setText(code);
    FWindow.Parts().Answers->Answer(tr("Copied the code: %1").arg(code));
    return code;
}

bool TPuzzleCommands::EnterCode(const QString& code)
{
    BoardFile::Contents contents;
    std::string error;
    if (!PuzzleCode::Decode(code.toStdString(), contents, error)) {
        Dialogs::Tell(FWindow.Widget(), QMessageBox::Warning, tr("Enter code"),
                      QString::fromStdString(ShownText(error)));
        return false;
    }
    FWindow.Parts().Files->ConfirmLosingWork([this, contents] {
        if (FWindow.Parts().Files->OpenContents(contents, {}))
            FWindow.AddInfoLine(tr("Entered a code: %1.").arg(FWindow.Parts().Answers->BoardDescription()), true);
    });
    return true;
}

std::vector<int32_t> TPuzzleCommands::NumbersOnTheBoard() const
{
    const BoardDocument& document = FWindow.Document();
    std::vector<int32_t> numbers(size_t(document.Shape().Cells()), 0);
    const TTryTour* trying = FWindow.Parts().Try;
    SolveReport report;
    if (trying->IsActive()) {
        const std::vector<int32_t>& grid = trying->Attempt()->Grid();
        for (size_t cell = 0; cell < grid.size() && cell < numbers.size(); ++cell)
            numbers[cell] = std::max(0, grid[cell]);
    } else if (!document.Numbers().empty()) {
        numbers = document.Numbers();
    } else if (FWindow.Run()->ViewShowsSearch() && FWindow.LastReport(report)) {
        for (size_t cell = 0; cell < report.Grid.size() && cell < numbers.size(); ++cell)
            numbers[cell] = std::max(0, report.Grid[cell]);
    } else if (!document.Givens().empty()) {
        numbers = document.Givens();
    }
    return numbers;
}

void TPuzzleCommands::CheckTour()
{
    BoardFile::Contents contents = FWindow.Document().Contents();
    contents.Numbers = NumbersOnTheBoard();
    const BoardFile::Verdict verdict = BoardFile::CheckTour(contents);
    // The checker names moves as it finds them: a move twice is told by the board file's reader.
    FWindow.Parts().Answers->Answer(verdict.Fault.empty()
                                        ? (verdict.Closed ? tr("A valid closed tour.") : tr("A valid open tour."))
                                        : tr("Not a tour: %1.").arg(QString::fromStdString(verdict.Fault)));
}

void TPuzzleCommands::Cancel()
{
    if (FWork)
        FWork->Cancel();
}

void TPuzzleCommands::Begin(TBackgroundWork* work)
{
    FWork = work;
    for (QAction* command : {FWindow.Menu()->SolvePuzzle, FWindow.Menu()->CountSolutions, FWindow.Menu()->MakePuzzle})
        command->setEnabled(false);
    connect(work, &QObject::destroyed, this, [this] {
        for (QAction* command :
             {FWindow.Menu()->SolvePuzzle, FWindow.Menu()->CountSolutions, FWindow.Menu()->MakePuzzle})
            command->setEnabled(true);
    });
}

void TPuzzleCommands::Solve(bool count)
{
    if (FWork)
        return;
    FWindow.StopRun();
    const BoardDocument& document = FWindow.Document();
    auto puzzle = std::make_shared<PuzzleSolver::Puzzle>();
    puzzle->Shape = document.Shape();
    puzzle->EndCell = document.EndCell();
    puzzle->Closed = document.ClosedPuzzle();
    puzzle->Givens =
        document.Givens().empty() ? std::vector<int32_t>(size_t(puzzle->Shape.Cells()), 0) : document.Givens();
    auto result = std::make_shared<PuzzleSolver::Result>();
    const QString what = count ? tr("Counting the solutions of the puzzle") : tr("Solving the puzzle");
    // What was asked: an answer that comes after the document changed is of this, not of that.
    const BoardDocument::State asked = document.Snapshot();
    const uint64_t generation = document.Generation();
    Begin(new TBackgroundWork(
        FWindow.Widget(), count ? tr("Count solutions") : tr("Solve"), what,
        [puzzle, result, count](const volatile std::sig_atomic_t* cancel, TBackgroundWork::TProgress& progress) {
            // The solver answers at once whether there is a solution, and a second; the exact count of
            // a puzzle with several is the move-by-move search's, its solutions so far in the progress window.
            *result = PuzzleSolver::SolveBySat(*puzzle, count ? 2 : 1, cancel);
            if (count && result->Complete && result->Solutions > 1) {
                progress.Found = result->Solutions;
                *result = PuzzleSolver::Solve(*puzzle, 0, 0, cancel, 0, &progress.Found);
            }
        },
        [this, result, count, asked, generation, puzzle](bool cancelled) {
            TAnswers* answers = FWindow.Parts().Answers;
            const bool changed =
                FWindow.Document().Generation() != generation || !(FWindow.Document().Snapshot() == asked);
            if (count) {
                const QString figure = QLocale().toString(qlonglong(result->Solutions));
                answers->Answer(cancelled ? tr("At least %1 solutions (the count was cancelled).").arg(figure)
                                    : changed
                                    ? tr("Solutions: %1, of the board as it was when the count began.").arg(figure)
                                    : tr("Solutions: %1.").arg(figure));
                return;
            }
            if (result->Solutions == 0) {
                answers->Answer(cancelled ? tr("Cancelled before a solution was found.")
                                          : tr("This puzzle has no solution."));
                return;
            }
            std::vector<int32_t> numbers(result->Grid.size(), 0);
            for (size_t cell = 0; cell < numbers.size(); ++cell)
                numbers[cell] = std::max(0, result->Grid[cell]);
            if (changed) {
                // The board changed meanwhile: the answer is a document of its own, never written into this one.
                FWindow.Parts().Files->ConfirmLosingWork([this, numbers, puzzle] {
                    BoardFile::Contents solved;
                    solved.Shape = puzzle->Shape;
                    solved.Numbers = numbers;
                    if (puzzle->EndCell >= 0) {
                        solved.EndRow = puzzle->EndCell / puzzle->Shape.Columns;
                        solved.EndColumn = puzzle->EndCell % puzzle->Shape.Columns;
                    }
                    if (FWindow.Parts().Files->OpenContents(solved, {}))
                        FWindow.Parts().Answers->Answer(
                            tr("Solved as the board was when Solve began, in a new document."));
                });
                return;
            }
            BoardDocument& document = FWindow.Document();
            if (document.Givens().empty()) {
                FWindow.Parts().History->Record(tr("Tour found"), [&] { document.TakeTour(numbers, "Tour found"); });
                FWindow.Parts().Files->ShowDocument();
                answers->Answer(tr("Solved: a tour."));
                return;
            }
            // The solution is a document of its own: the puzzle, unsaved, is asked about first.
            FWindow.Parts().Files->ConfirmLosingWork([this, numbers] {
                FWindow.Document().TakeSolution(numbers);
                FWindow.Parts().Files->ShowDocument();  // the givens stay drawn apart in the solution
                FWindow.Parts().Answers->Answer(tr("Solved: a tour through every given move."));
            });
        }));
}

void TPuzzleCommands::MakePuzzle()
{
    // The puzzle takes the document's place: unsaved work is asked about first.
    if (FWork)
        return;
    FWindow.Parts().Files->ConfirmLosingWork([this] {
        auto* ask = new TMakePuzzleDialog(FWindow.Document().Shape(), FWindow.Widget());
        Dialogs::Open(ask, [this, ask] {
            ask->Keep();
            MakePuzzleOf(ask->Board(), ask->Seed(), ask->Graded(), ask->Grade(), ask->Choices());
        });
    });
}

void TPuzzleCommands::MakePuzzleOf(const BoardRules::Board& board, uint64_t seed, bool graded, PuzzleGrade::Grade grade,
                                   const PuzzleSolver::MakingChoices& choices)
{
    if (FWork)
        return;
    FWindow.StopRun();
    std::string title = "puzzle of seed " + std::to_string(seed);
    if (graded)
        title += ", " + std::string(PuzzleGrade::GradeName(grade));
    auto making = std::make_shared<PuzzleSolver::Making>();
    Begin(new TBackgroundWork(
        FWindow.Widget(), tr("Make a puzzle"),
        tr("Making a puzzle of the %1 by %2 board").arg(board.Rows).arg(board.Columns),
        [board, seed, graded, grade, choices, making](const volatile std::sig_atomic_t* cancel,
                                                      TBackgroundWork::TProgress& progress) {
            const auto shown = [&progress](int32_t tried, int32_t givens) {
                progress.Total = givens;
                progress.Done = tried;
            };
            *making = graded ? PuzzleGrade::MakeGraded(board, seed, grade, cancel, shown, choices)
                             : PuzzleSolver::MakePuzzle(board, seed, cancel, shown, choices);
        },
        [this, making, title, graded, grade](bool cancelled) {
            TAnswers* answers = FWindow.Parts().Answers;
            if (cancelled || making->Interrupted) {
                answers->Answer(tr("Making the puzzle was cancelled."));
                return;
            }
            if (!making->Error.empty()) {
                answers->Answer(QString::fromStdString(making->Error));
                return;
            }
            // A new, unsaved puzzle: work done on the board meanwhile is asked about first.
            FWindow.Parts().Files->ConfirmLosingWork([this, making, title, graded, grade] {
                BoardFile::Contents board;
                board.Shape = making->Made.Shape;
                board.Numbers.assign(size_t(board.Shape.Cells()), 0);
                if (!FWindow.Parts().Files->OpenContents(board, {}))
                    return;
                const std::vector<int32_t>& givens = making->Made.Givens;
                FWindow.Document().TakePuzzle(givens, title, making->Made.Closed);
                FWindow.Parts().Files->ShowDocument();
                const int count = int(std::count_if(givens.begin(), givens.end(), [](int32_t n) { return n > 0; }));
                // The grade asked for is said with the answer.
                const QString made = !graded
                    ? tr("A puzzle with %n given move(s) and exactly one solution.", nullptr, count)
                    : grade == PuzzleGrade::Grade::Easy
                    ? tr("An easy puzzle with %n given move(s) and exactly one solution.", nullptr, count)
                    : grade == PuzzleGrade::Grade::Medium
                    ? tr("A medium puzzle with %n given move(s) and exactly one solution.", nullptr, count)
                    : tr("A hard puzzle with %n given move(s) and exactly one solution.", nullptr, count);
                FWindow.Parts().Answers->Answer(made);
            });
        }));
}
