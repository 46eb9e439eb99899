// The Puzzle menu: Check tour (the tour on the board, at once); Solve,
// Count solutions and Make a puzzle, which run in the background with
// progress and Cancel while the window stays the user's; Copy code and
// Enter code, the document as a line of text and back. No bound of the
// program's own cuts an answer short: Cancel is the user's. A solution or a
// puzzle made becomes the document (a new, unsaved one); work whose board
// changed meanwhile is cancelled.
#pragma once

#include "BackgroundWork.h"
#include "BoardRules.h"
#include "PuzzleGrade.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <vector>

class TWindowHost;

class TPuzzleCommands : public QObject {
    Q_OBJECT
public:
    explicit TPuzzleCommands(TWindowHost& window);

    void CheckTour();
    void Solve(bool count);
    // Asks the size, piece, grade and seed (after the one question), then makes it in the background.
    void MakePuzzle();
    void MakePuzzleOf(const BoardRules::Board& board, uint64_t seed, bool graded, PuzzleGrade::Grade grade,
                      const PuzzleSolver::MakingChoices& choices = {});
    // The document as a code on the clipboard (and in the log); the code.
    QString CopyCode();
    // A code's board or puzzle in the window, a new unsaved document (once
    // unsaved work may go); false, told in a message box, where the code is
    // damaged or foreign.
    bool EnterCode(const QString& code);
    // Enter code's dialog, `text` in it; `problem`: why the code given last could not be read.
    // A code that cannot be read comes back in it, never lost.
    void AskForCode(const QString& text, const QString& problem);
    // The work running in the background, if any; Cancel stops it.
    TBackgroundWork* Work() const { return FWork; }
    void Cancel();

    // The numbers on the board: the tour by hand, else the search's path on
    // the board, else the document's tour or puzzle.
    std::vector<int32_t> NumbersOnTheBoard() const;

private:
    void Begin(TBackgroundWork* work);

    TWindowHost& FWindow;
    QPointer<TBackgroundWork> FWork;
};
