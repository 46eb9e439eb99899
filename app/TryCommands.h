// The Try menu: a tour made by hand on the board (TTryTour), its undo, redo
// and hint, and Finish from here, which hands the tour made so far to a
// search as its beginning. While a tour is made by hand it has the run
// strip's whole width; the last search's figures step aside.
#pragma once

#include "GameBoard.h"

#include <QObject>

#include <vector>

class TWindowHost;

class TTryCommands : public QObject {
    Q_OBJECT
public:
    explicit TTryCommands(TWindowHost& window);

    void Toggle(bool on);
    void FinishFromHere();
    // What the Try menu may do now.
    void UpdateCommands();
    // The beginning Finish from here left for the search it starts; empty: none.
    std::vector<GameBoard::Position> TakeBeginning();

private:
    TWindowHost& FWindow;
    std::vector<GameBoard::Position> FBeginning;
};
