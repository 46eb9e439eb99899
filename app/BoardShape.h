// The window's board beyond its size: the piece, the wrap, the blocked
// squares and the end square, as the Board menu sets them (and a board file
// opened there). It keeps the menu's checks in step with the board and
// says when the board changed; the window redraws and searches on it.
#pragma once

#include "BoardFile.h"
#include "BoardRules.h"

#include <QObject>

class QAction;
class TWindowMenu;
class QWidget;

class TBoardShape : public QObject {
    Q_OBJECT
public:
    TBoardShape(TWindowMenu* menu, QWidget* window);

    const BoardRules::Board& Board() const { return FBoard; }
    int32_t EndCell() const { return FEndCell; }
    // Anything but the knight's full board with any end.
    bool IsVariant() const { return !FBoard.IsPlain() || FEndCell >= 0; }

    // A new size: the piece and the wrap stay, holes and the end go.
    void Resize(int32_t rows, int32_t columns);
    // A click on a square in one of the two modes: true when it was the mode's.
    bool Click(int32_t row, int32_t column);
    bool Editing() const;
    void StopEditing();
    // A board file's board, at the size the window has already taken.
    void Take(const BoardFile::Contents& file);
    // Asks for a leaper's two sides; false when the user cancels.
    bool AskForLeaper();

    // In the user's language: "camel", "1,5 leaper"; why a board has no tour.
    static QString PieceText(const BoardRules::Piece& piece);
    static QString WhyText(const BoardRules::NoTour& why, const BoardRules::Board& board);

signals:
    void Changed();
    void ModeChanged();

private:
    void ShowInMenu();
    void PieceChosen(QAction* action);
    void WrapChosen(QAction* action);

    TWindowMenu* FMenu;
    QWidget* FWindow;
    BoardRules::Board FBoard;
    int32_t FEndCell = -1;
};
