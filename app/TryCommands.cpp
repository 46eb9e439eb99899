// A tour by hand, and Finish from here.
#include "TryCommands.h"

#include "DocumentHistory.h"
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
    connect(m.Hint, &QAction::triggered, parts.Try, &TTryTour::Hint);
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

void TTryCommands::FinishFromHere()
{
    const TWindowParts& parts = FWindow.Parts();
    if (!parts.Try->IsActive() || parts.Try->Attempt()->Path().empty() || FWindow.Run()->Searching())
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
    parts.Menu->Hint->setEnabled(trying && !attempt->Path().empty());
    parts.Menu->FinishFromHere->setEnabled(trying && !attempt->Path().empty() && !searching);
}
