// Answers without a search: a board or a beginning that plainly has no tour
// (its reason told at once), and a closed tour built where a search would
// not finish. Each answer stands as the run's, in the log and the caption,
// and is what the board menu copies and the file menu keeps.
#pragma once

#include "GameBoard.h"
#include "TourObstacles.h"

#include <QObject>
#include <QString>

#include <vector>

class TWindowHost;
struct SolveReport;

class TAnswers : public QObject {
    Q_OBJECT
public:
    explicit TAnswers(TWindowHost& window);

    // The board changed or a search begins: the last answer was of the board before.
    void Forget();
    // Answers the search about to start when it can without one; true: answered.
    bool AnswerWithoutSearch(bool closed, bool finishing, const std::vector<GameBoard::Position>& beginning);
    // The knight's closed tour on the whole board, built, as the run's answer.
    void BuildClosedTour();
    // An answer in the log and the caption, which wraps it whole on any board.
    void Answer(const QString& line);
    // The squares of a beginning before the search's first, the knight on the last.
    void ShowBeginning(const std::vector<GameBoard::Position>& beginning);
    // The last answer as knights-solve reports it; false: none stands.
    bool Report(SolveReport& report) const;

    // The board as a screen reader hears it: "5 by 5 board, 1 square blocked, camel".
    QString BoardDescription() const;
    static QString ObstacleText(const TourObstacles::Obstacle& obstacle, int32_t columns);

private:
    bool AnswerOnOtherBoard(bool closed, bool finishing, const std::vector<GameBoard::Position>& beginning);
    void Blocked(const TourObstacles::Obstacle& blocked, std::vector<int32_t> grid, const QString& line);

    TWindowHost& FWindow;
    std::vector<int32_t> FConstructed;  // the tour built without a search
    TourObstacles::Obstacle FBlocked;   // a beginning that could not be completed, told without a search
    std::vector<int32_t> FBlockedGrid;
};
