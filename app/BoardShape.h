// The Board menu's editing of the document's board beyond its size: the
// piece, the wrap, the blocked squares and the end square. It keeps the
// menu's checks in step with the board and says when the board changed;
// the window redraws and searches on it.
#pragma once

#include "BoardDocument.h"
#include "BoardRules.h"

#include <QObject>

#include <functional>

class QAction;
class TWindowMenu;
class TWindowHost;

class TBoardShape : public QObject {
    Q_OBJECT
public:
    TBoardShape(BoardDocument& document, TWindowMenu* menu, TWindowHost* window);

    const BoardRules::Board& Board() const { return FDocument.Shape(); }
    int32_t EndCell() const { return FDocument.EndCell(); }
    // Anything but the knight's full board with any end.
    bool IsVariant() const { return !Board().IsPlain() || EndCell() >= 0; }

    // A new size: the piece and the wrap stay, holes and the end go.
    void Resize(int32_t rows, int32_t columns);
    // A click on a square in one of the two modes: true when it was the mode's.
    bool Click(int32_t row, int32_t column);
    bool Editing() const;
    void StopEditing();
    // The menu's checks as the document's board has them (a file opened).
    void ShowInMenu();
    // The board as it now is, afresh in the window: the search stops, a tour
    // by hand ends, the view shows the board with its holes and end, and a
    // start on a hole moves to the first free square.
    void ShowBoard();
    // Asks for a leaper's two sides; false when the user cancels.
    void AskForLeaper();
    // The leaper given as "A,B" on the board, or the reason in a message; false where it is none.
    bool TakeLeaper(const QString& text);

    // In the user's language: "camel", "1,5 leaper"; why a board has no tour.
    static QString PieceText(const BoardRules::Piece& piece);
    static QString WhyText(const BoardRules::NoTour& why, const BoardRules::Board& board);

signals:
    void Changed();
    void ModeChanged();

private:
    // The document's board changed, undoably, as `what` names it.
    void Change(const QString& what, const BoardRules::Board& board, int32_t endCell);
    void Edit(const QString& what, const std::function<void()>& change);
    // Whether a hole may go on `cell` of a puzzle; where not, says why.
    bool PuzzleTakesHole(int32_t cell);
    void PieceChosen(QAction* action);
    void WrapChosen(QAction* action);

    void ShowMode();

    BoardDocument& FDocument;
    TWindowMenu* FMenu;
    TWindowHost* FWindow;
};
