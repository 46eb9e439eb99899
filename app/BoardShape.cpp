// The Board menu's piece, wrap, hole and end-square commands, and the board they make.
#include "BoardShape.h"

#include "Answers.h"
#include "Dialogs.h"
#include "DocumentHistory.h"
#include "ExceptionDisplay.h"
#include "FileCommands.h"
#include "WindowHost.h"
#include "RunReplay.h"
#include "RunStrip.h"
#include "TryTour.h"
#include "VisualBoard.h"
#include "WindowMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QInputDialog>
#include <QMessageBox>
#include <QWidget>

#include <algorithm>
#include <iterator>

TBoardShape::TBoardShape(BoardDocument& document, TWindowMenu* menu, TWindowHost* window)
    : QObject(window->Widget()), FDocument(document), FMenu(menu), FWindow(window)
{
    // Each change starts the board afresh, as a new size does.
    connect(this, &TBoardShape::Changed, this, [this] {
        Guarded([this] {
            ShowBoard();
            FWindow->Parts().Files->ShowDocument();  // a puzzle's givens stay drawn, as they stay kept
        });
    });
    connect(this, &TBoardShape::ModeChanged, this, &TBoardShape::ShowMode);
    connect(menu->Pieces, &QActionGroup::triggered, this, &TBoardShape::PieceChosen);
    connect(menu->Wraps, &QActionGroup::triggered, this, &TBoardShape::WrapChosen);
    // The two modes take clicks on the board: one at a time.
    connect(menu->BlockSquares, &QAction::toggled, this, [this](bool on) {
        if (on)
            FMenu->EndSquare->setChecked(false);
        emit ModeChanged();
    });
    connect(menu->EndSquare, &QAction::toggled, this, [this](bool on) {
        if (on)
            FMenu->BlockSquares->setChecked(false);
        emit ModeChanged();
    });
}

void TBoardShape::ShowBoard()
{
    const TWindowParts& parts = FWindow->Parts();
    FWindow->StopRun();
    if (parts.Try->IsActive() && !Editing())
        FMenu->TryYourself->setChecked(false);
    parts.Answers->Forget();
    TVisualBoard* view = FWindow->GetVisualBoard();
    view->ResetSquares();
    view->SetShape(Board(), EndCell());
    view->setAccessibleDescription(parts.Answers->BoardDescription());
    parts.Replay->SetView(view);  // the last run was of the board before
    // A start on a square just blocked moves to the first free one.
    const BoardRules::Board& board = Board();
    if (board.IsBlocked((FWindow->spnStartRow->value() - 1) * board.Columns + FWindow->spnStartColumn->value() - 1)) {
        int32_t first = 0;
        while (board.IsBlocked(first))
            ++first;
        FWindow->spnStartRow->setValue(first / board.Columns + 1);
        FWindow->spnStartColumn->setValue(first % board.Columns + 1);
    }
    FWindow->FlushDisplay();
}

void TBoardShape::ShowMode()
{
    // A mode is named where the user looks: the run strip, and the log.
    FWindow->Parts().Strip->ShowCaption();
    if (!Editing())
        return;
    FWindow->StopRun();
    FMenu->TryYourself->setChecked(false);  // a click blocks a square or chooses the end now
    FWindow->AddInfoLine(FMenu->BlockSquares->isChecked()
                             ? tr("Block squares: a click or Enter on a square blocks it or frees it.")
                             : tr("End square: a click or Enter on a square chooses where an open tour must end."),
                         true);
}

void TBoardShape::Resize(int32_t rows, int32_t columns)
{
    if (Board().Rows == rows && Board().Columns == columns)
        return;
    BoardRules::Board board(rows, columns);
    board.Mover = Board().Mover;
    board.Edges = Board().Edges;
    Edit(tr("Board size %1 by %2").arg(rows).arg(columns), [&] { FDocument.SetShape(board, -1); });
}

void TBoardShape::Edit(const QString& what, const std::function<void()>& change)
{
    // The window sizes its first board before its history exists: that is no edit of the user's.
    if (TDocumentHistory* history = FWindow->Parts().History)
        history->Record(what, change);
    else
        change();
}

void TBoardShape::Change(const QString& what, const BoardRules::Board& board, int32_t endCell)
{
    Edit(what, [&] { FDocument.SetShape(board, endCell); });
    emit Changed();
}

bool TBoardShape::Editing() const { return FMenu->BlockSquares->isChecked() || FMenu->EndSquare->isChecked(); }

void TBoardShape::StopEditing()
{
    FMenu->BlockSquares->setChecked(false);
    FMenu->EndSquare->setChecked(false);
}

bool TBoardShape::Click(int32_t row, int32_t column)
{
    BoardRules::Board board = Board();
    int32_t endCell = EndCell();
    if (!Editing() || row < 0 || row >= board.Rows || column < 0 || column >= board.Columns)
        return false;
    const int32_t cell = row * board.Columns + column;
    const QString square = QStringLiteral("%1,%2").arg(row + 1).arg(column + 1);
    QString what;
    if (FMenu->BlockSquares->isChecked()) {
        // The last free square stays: a board needs one.
        if (!board.IsBlocked(cell) && board.FreeSquares() == 1)
            return true;
        if (!board.IsBlocked(cell) && !PuzzleTakesHole(cell))
            return true;
        what = board.IsBlocked(cell) ? tr("Free square %1").arg(square) : tr("Block square %1").arg(square);
        board.Block(cell, !board.IsBlocked(cell));
        if (cell == endCell)
            endCell = -1;
    } else {
        if (board.IsBlocked(cell))
            return true;
        what = endCell == cell ? tr("No end square") : tr("End square %1").arg(square);
        endCell = endCell == cell ? -1 : cell;  // a second click on the end square takes it away
    }
    Change(what, board, endCell);
    return true;
}

bool TBoardShape::PuzzleTakesHole(int32_t cell)
{
    // A puzzle keeps its givens: a hole on one, or one that leaves a given past the last move, is refused.
    const std::vector<int32_t>& givens = FDocument.Givens();
    if (givens.empty())
        return true;
    const int32_t last = *std::max_element(givens.begin(), givens.end());
    if (givens[size_t(cell)] == 0 && last < Board().FreeSquares())
        return true;
    FWindow->Parts().Answers->Answer(
        givens[size_t(cell)] != 0
            ? tr("Square %1,%2 holds the given move %3: a puzzle keeps its givens, so it stays free.")
                  .arg(cell / Board().Columns + 1)
                  .arg(cell % Board().Columns + 1)
                  .arg(givens[size_t(cell)])
            : tr("The puzzle gives move %1, the last of its %2 squares: a hole would leave that move no "
                 "square, so every square stays free.")
                  .arg(last)
                  .arg(Board().FreeSquares()));
    return false;
}

void TBoardShape::PieceChosen(QAction* action)
{
    if (action == FMenu->OtherLeaper) {
        ShowInMenu();  // the piece as it is, until a leaper is given
        AskForLeaper();
        return;
    }
    BoardRules::Board board = Board();
    board.Mover = BoardRules::Piece::Named(action->data().toString().toStdString());
    Change(tr("Piece: %1").arg(PieceText(board.Mover)), board, EndCell());
}

void TBoardShape::AskForLeaper()
{
    Dialogs::AskText(
        FWindow->Widget(), tr("Other leaper"),
        tr("A leaper goes A squares one way and B the other, in all eight directions.\nA,B (each 0 to %1):")
            .arg(BoardRules::MaxLeap),
        QStringLiteral("1,3"), [this](const QString& text) { TakeLeaper(text); });
}

bool TBoardShape::TakeLeaper(const QString& text)
{
    BoardRules::Piece piece;
    if (!BoardRules::PieceNamed(text.trimmed().toStdString(), piece)) {
        Dialogs::Tell(FWindow->Widget(), QMessageBox::Warning, tr("Other leaper"),
                      tr("\"%1\" is not a leaper: give two whole numbers from 0 to %2, not both 0, as A,B.")
                          .arg(text)
                          .arg(BoardRules::MaxLeap));
        return false;
    }
    BoardRules::Board board = Board();
    board.Mover = piece;
    Change(tr("Piece: %1").arg(PieceText(board.Mover)), board, EndCell());
    ShowInMenu();
    return true;
}

void TBoardShape::WrapChosen(QAction* action)
{
    BoardRules::Board board = Board();
    BoardRules::WrapNamed(action->data().toString().toStdString(), board.Edges);
    Change(tr("Wrap: %1").arg(action->text().remove(QLatin1Char('&'))), board, EndCell());
}

void TBoardShape::ShowInMenu()
{
    const QString piece = QString::fromStdString(Board().Mover.Name());
    bool named = false;
    for (QAction* action : FMenu->Pieces->actions())
        if (action != FMenu->OtherLeaper && action->data().toString() == piece) {
            action->setChecked(true);
            named = true;
        }
    FMenu->OtherLeaper->setChecked(!named);
    const QString wrap = QString::fromLatin1(BoardRules::WrapName(Board().Edges).data());
    for (QAction* action : FMenu->Wraps->actions())
        action->setChecked(action->data().toString() == wrap);
}

QString TBoardShape::PieceText(const BoardRules::Piece& piece)
{
    // In BoardRules::PieceNames' order, for the translations.
    static const char* const names[] = {QT_TR_NOOP("knight"),  QT_TR_NOOP("camel"), QT_TR_NOOP("zebra"),
                                        QT_TR_NOOP("giraffe"), QT_TR_NOOP("wazir"), QT_TR_NOOP("fers"),
                                        QT_TR_NOOP("king")};
    static_assert(std::size(names) == std::size(BoardRules::PieceNames));
    const std::string name = piece.Name();
    for (size_t i = 0; i < std::size(names); ++i)
        if (name == BoardRules::PieceNames[i])
            return tr(names[i]);
    // Leaps together read as one leaper's sides joined by +: "0,1+0,2 leaper".
    QString rest = QString::number(piece.Leaps.front().B);
    for (size_t i = 1; i < piece.Leaps.size(); ++i)
        rest += QStringLiteral("+%1,%2").arg(piece.Leaps[i].A).arg(piece.Leaps[i].B);
    return tr("%1,%2 leaper").arg(piece.Leaps.front().A).arg(rest);
}

// Returns part of a sentence without a full stop, for the caller to build on, or an empty string
// when there is no obstacle. Which of the fields in `why` are read depends on its kind.
QString TBoardShape::WhyText(const BoardRules::NoTour& why, const BoardRules::Board& board)
{
    using Kind = BoardRules::NoTour::Kind;
    // Turns a cell number into a place counted from 1: cell 19 with 8 columns is row 3, column 4.
    const auto square = [&board](int32_t cell) {
        return tr("row %1, column %2").arg(cell / board.Columns + 1).arg(cell % board.Columns + 1);
    };
    switch (why.What) {
    case Kind::None: break;
    case Kind::NoSquare: return tr("every square is blocked");
    case Kind::KeepsColour: return tr("the %1 never leaves its colour").arg(PieceText(board.Mover));
    case Kind::Parts: return tr("the free squares fall into %1 parts that no move joins").arg(why.Count);
    case Kind::Colours:
        return tr("the free squares are %1 of one colour and %2 of the other, and every move changes colour")
            .arg(why.Count)
            .arg(why.OtherCount);
    case Kind::DeadEnd: return tr("%1 has no move at all").arg(square(why.Square));
    case Kind::ThreeDeadEnds:
        // Both places are passed in one call, so the second is never substituted into the text of
        // the first.
        return tr("%1, %2 and a third square have one move each, and a path has only two ends")
            .arg(square(why.Square), square(why.Other));
    case Kind::NarrowForClosed:
        return tr("%1 has only one move, and a closed tour comes in and goes out of every square")
            .arg(square(why.Square));
    case Kind::Schwenk:
        // The last wording serves for whatever reason is neither of the two tested.
        return why.Plain == BoardRules::NoClosedTour::BothSidesOdd ? tr("both sides are odd")
            : why.Plain == BoardRules::NoClosedTour::SideOf1Or2Or4 ? tr("a side of 1, 2 or 4 squares")
                                                                   : tr("a board of 3 by 4, 6 or 8");
    case Kind::SingleSquare: return tr("a single square has no closed tour");
    }
    return {};
}
