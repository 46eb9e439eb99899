// A tour by hand, and Finish from here.
#include "TryCommands.h"

#include "BackgroundWork.h"
#include "BoardDocument.h"
#include "DocumentHistory.h"
#include "PuzzleChecker.h"
#include "SearchRun.h"
#include "WindowHost.h"
#include "RunReplay.h"
#include "RunStatistics.h"
#include "RunStrip.h"
#include "Timeline.h"
#include "TryTour.h"
#include "VisualBoard.h"
#include "WindowMenu.h"

#include <QAction>
#include <QLabel>
#include <QUndoStack>

#include <algorithm>
#include <memory>

TTryCommands::TTryCommands(TWindowHost& window) : QObject(window.Widget()), FWindow(window)
{
    const TWindowParts& parts = window.Parts();
    const TWindowMenu& m = *parts.Menu;
    connect(m.TryYourself, &QAction::toggled, this, &TTryCommands::Toggle);
    // The moves by hand are the document's: each is a change on its undo
    // stack, and the Try menu's Undo move and Redo move are the Edit menu's.
    connect(m.UndoMove, &QAction::triggered, m.Undo, &QAction::trigger);
    connect(m.RedoMove, &QAction::triggered, m.Redo, &QAction::trigger);
    connect(parts.Try, &TTryTour::Moved, this, [this](const QString& what) {
        FWindow.Parts().History->Record(
            what, [this] { FWindow.Document().SetHandMoves(FWindow.Parts().Try->Attempt()->Path()); });
    });
    connect(m.Hint, &QAction::triggered, this, &TTryCommands::Hint);
    connect(m.FinishFromHere, &QAction::triggered, this, &TTryCommands::FinishFromHere);
    connect(parts.Try, &TTryTour::Changed, this, &TTryCommands::UpdateCommands);
    // The board's counts follow the heuristic values' box in a tour by hand.
    connect(window.chkShowHeuristics, &QCheckBox::toggled, this, [this](bool shown) {
        if (FWindow.Parts().Try->IsActive())
            FWindow.Parts().Try->SetShowCounts(shown);
    });
}

void TTryCommands::Toggle(bool on)
{
    const TWindowParts& parts = FWindow.Parts();
    if (on == parts.Try->IsActive())
        return;
    // A tour by hand has the run strip's whole width for what it says (a
    // hint's why is long in any language): the last search's figures and
    // timeline step aside meanwhile.
    parts.Statistics->setVisible(!on);
    parts.Timeline->setVisible(!on);
    if (on) {
        parts.Replay->ReturnToPresent();
        parts.Replay->SetCandidatesShown(false);
        parts.Try->Begin(FWindow.GetVisualBoard(), FWindow.chkShowHeuristics->isChecked());
        if (!FWindow.Document().HandMoves().empty())
            parts.Try->Follow(FWindow.Document().HandMoves());  // the moves made before, kept by the document
    } else {
        parts.Try->End();
        parts.Replay->SetCandidatesShown(parts.Menu->ShowCandidates->isChecked());
        parts.Replay->UpdateCaption();
        parts.Strip->ShowCaption();
    }
    parts.Replay->UpdateBrowsable();
    UpdateCommands();
}

void TTryCommands::Hint()
{
    if (FWindow.Parts().Try->OnAPuzzle())
        AskTheSolver(false);
    else
        FWindow.Parts().Try->Hint();
}

void TTryCommands::AskTheSolver(bool finish)
{
    if (FWork)
        return;
    TTryTour* trying = FWindow.Parts().Try;
    const std::vector<int32_t> path = trying->Attempt()->Path();
    auto puzzle = std::make_shared<PuzzleSolver::Puzzle>();
    puzzle->Shape = FWindow.Document().Shape();
    puzzle->EndCell = FWindow.Document().EndCell();
    puzzle->Closed = FWindow.Document().ClosedPuzzle();
    puzzle->Givens = trying->Attempt()->Givens();
    for (size_t move = 0; move < path.size(); ++move)
        puzzle->Givens[size_t(path[move])] = int32_t(move) + 1;  // the moves made stand like givens
    auto result = std::make_shared<PuzzleSolver::Result>();
    FWork = new TBackgroundWork(
        FWindow.Widget(), finish ? tr("Finish from here") : tr("Hint"),
        tr("Looking for a solution through the moves made"),
        [puzzle, result](const volatile std::sig_atomic_t* cancel, TBackgroundWork::TProgress&) {
            *result = PuzzleSolver::SolveBySat(*puzzle, 1, cancel);
        },
        [this, path, result, finish](bool cancelled) {
            TTryTour* trying = FWindow.Parts().Try;
            if (cancelled || !trying->IsActive())
                return;
            if (trying->Attempt()->Path() != path) {
                trying->Tell(tr("The moves changed while the solver looked: ask again."));
                return;
            }
            if (result->Solutions == 0) {
                trying->Tell(path.empty() ? tr("This puzzle has no solution.")
                                          : tr("No solution goes through the moves made: take some back."));
                return;
            }
            const std::vector<int32_t>& grid = result->Grid;
            if (finish) {
                // The solution's moves after the ones made, as one change to undo.
                std::vector<int32_t> whole(size_t(FWindow.Document().Shape().FreeSquares()), -1);
                for (size_t cell = 0; cell < grid.size(); ++cell)
                    if (grid[cell] > 0)
                        whole[size_t(grid[cell]) - 1] = int32_t(cell);
                trying->Follow(whole);
                FWindow.Parts().History->Record(tr("Finish from here"),
                                                [this, whole] { FWindow.Document().SetHandMoves(whole); });
                return;
            }
            const int32_t next = int32_t(std::find(grid.begin(), grid.end(), int32_t(path.size()) + 1) - grid.begin());
            const int32_t columns = FWindow.Document().Shape().Columns;
            trying->ShowHint(next,
                             tr("Hint: row %1, column %2, where a solution through the moves made goes next.")
                                 .arg(next / columns + 1)
                                 .arg(next % columns + 1));
        });
}

void TTryCommands::FinishFromHere()
{
    const TWindowParts& parts = FWindow.Parts();
    if (!parts.Try->IsActive() || FWindow.Run()->Searching())
        return;
    if (parts.Try->OnAPuzzle()) {
        AskTheSolver(true);
        return;
    }
    if (parts.Try->Attempt()->Path().empty())
        return;
    // The engine takes the user's tour on from its last square: a search as
    // Play starts one, from this beginning.
    FBeginning.clear();
    const int32_t columns = parts.Try->Attempt()->Columns();
    for (const int32_t cell : parts.Try->Attempt()->Path())
        FBeginning.emplace_back(cell / columns, cell % columns);
    FWindow.spnStartRow->setValue(FBeginning.front().Row + 1);
    FWindow.spnStartColumn->setValue(FBeginning.front().Column + 1);
    parts.Menu->TryYourself->setChecked(false);
    FWindow.btnPlay->click();
}

std::vector<GameBoard::Position> TTryCommands::TakeBeginning() { return std::exchange(FBeginning, {}); }

void TTryCommands::UpdateCommands()
{
    const TWindowParts& parts = FWindow.Parts();
    const bool trying = parts.Try->IsActive();
    const TourAttempt* attempt = parts.Try->Attempt();
    const bool searching = FWindow.Run()->Searching();
    parts.Menu->TryYourself->setEnabled(!searching);
    parts.Menu->UndoMove->setEnabled(trying && attempt->CanUndo());
    parts.Menu->RedoMove->setEnabled(trying && parts.History && parts.History->Stack()->canRedo());
    // On a puzzle the solver hints even the first square, and finishes from nothing.
    const bool puzzle = trying && parts.Try->OnAPuzzle();
    parts.Menu->Hint->setEnabled(trying && (puzzle || !attempt->Path().empty()));
    parts.Menu->FinishFromHere->setEnabled(trying && (puzzle || !attempt->Path().empty()) && !searching);
}
