// TTryTour: "Try it yourself", a tour made by hand on the board. A click (or
// Enter on the board's focused square) on a square a knight's move from the
// knight moves there, the first click sets the start; the squares it may go
// to are marked, with their onward moves when the heuristic values are on,
// and the path is drawn. Moves are taken back and put back; a hint shows the
// square Warnsdorff's rule would take and, asked again, why (on a puzzle,
// the square its solution goes to next: the Try commands ask the solver). What happens is
// said at once: a dead end, a complete tour and whether it is closed. The
// board's present (the last search) is kept and comes back when the mode ends.
#pragma once

#include "TourAttempt.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class TVisualBoard;

class TTryTour : public QObject {
    Q_OBJECT
public:
    explicit TTryTour(QObject* parent) : QObject(parent) {}

    // A fresh tour on the view's board; counts of onward moves shown or not.
    void Begin(TVisualBoard* view, bool showCounts);
    void End();
    bool IsActive() const { return FAttempt != nullptr; }

    void Choose(int32_t row, int32_t column);
    // The tour by hand made again as `path` has it (the document's moves, or
    // an undo of one), up to its first move that is no longer legal.
    void Follow(const std::vector<int32_t>& path);
    void Undo();
    void Redo();
    void Hint();
    // A hint found elsewhere (a puzzle's solver): `cell` marked, `message` said.
    void ShowHint(int32_t cell, const QString& message);
    void Tell(const QString& message) { Say(message); }
    // A puzzle's tour by hand: its hints and its finish are the puzzle's solution's.
    bool OnAPuzzle() const;
    void SetShowCounts(bool showCounts);

    const TourAttempt* Attempt() const { return FAttempt.get(); }
    // What is said now: the last message.
    const QString& Message() const { return FMessage; }

signals:
    // Something to tell the user, and a screen reader.
    void Said(const QString& message);
    // The tour changed: what Undo, Redo and Finish may do changed with it.
    void Changed();
    // The user moved the knight: `what` names the move ("Move 3 to 2,4").
    void Moved(const QString& what);

private:
    void Show();
    void Say(const QString& message);
    void SayWhereItStands();
    QString SquareName(int32_t cell, bool capital = false) const;

    QPointer<TVisualBoard> FView;
    std::unique_ptr<TourAttempt> FAttempt;
    bool FShowCounts = false;
    int32_t FHinted = -1;  // the square the last hint showed, until the next move
    QString FMessage;
};
