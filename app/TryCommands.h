// The Try menu: a tour made by hand on the board (TTryTour), its undo, redo
// and hint, and Finish from here, which hands the tour made so far to a
// search as its beginning. On a puzzle the hint and the finish are the
// solver's instead (off the window's thread): the square a solution through
// the moves made goes to next, and the whole of that solution. While a tour is made by hand it has the run
// strip's whole width; the last search's figures step aside.
#pragma once

#include "GameBoard.h"

#include <QObject>
#include <QPointer>

#include <vector>

class TBackgroundWork;
class TWindowHost;

class TTryCommands : public QObject {
    Q_OBJECT
public:
    explicit TTryCommands(TWindowHost& window);

    void Toggle(bool on);
    void FinishFromHere();
    void Hint();
    // What the Try menu may do now.
    void UpdateCommands();
    // The beginning Finish from here left for the search it starts; empty: none.
    std::vector<GameBoard::Position> TakeBeginning();
    TBackgroundWork* Work() const { return FWork; }

private:
    // The puzzle's solver asked for a solution through the moves made:
    // for its next square (a hint), or for all of it (the finish).
    void AskTheSolver(bool finish);

    TWindowHost& FWindow;
    QPointer<TBackgroundWork> FWork;
    std::vector<GameBoard::Position> FBeginning;
};
