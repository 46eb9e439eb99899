// Answers without a search, and the closed tour built.
#include "Answers.h"

#include "BoardRules.h"
#include "BoardShape.h"
#include "ClosedTourBuilder.h"
#include "DocumentHistory.h"
#include "SearchRun.h"
#include "WindowHost.h"
#include "RunReplay.h"
#include "RunStrip.h"
#include "SolveReport.h"
#include "TryTour.h"
#include "VisualBoard.h"
#include "WindowMenu.h"

#include <QAction>

TAnswers::TAnswers(TWindowHost& window) : QObject(window.Widget()), FWindow(window) {}

void TAnswers::Forget()
{
    FConstructed.clear();
    FBlocked = {};
    FBlockedGrid.clear();
}

// Why the knight cannot complete a tour from where it stands, as the log says it.
QString TAnswers::ObstacleText(const TourObstacles::Obstacle& o, int32_t columns)
{
    using Kind = TourObstacles::Obstacle::Kind;
    auto square = [columns](int32_t cell) {
        return tr("row %1, column %2").arg(cell / columns + 1).arg(cell % columns + 1);
    };
    switch (o.What) {
    case Kind::None: break;
    case Kind::Unreachable: return tr("%1 can no longer be reached").arg(square(o.Square));
    case Kind::OnlyFromKnight:
        return tr("%1 can only be reached from the knight, and has no way on").arg(square(o.Square));
    case Kind::DeadEnds:
        return tr("%1 and %2 each have one way in left, and only one can be the last square")
            .arg(square(o.Square), square(o.Other));
    case Kind::NoWayBack: return tr("no square next to the first is left free, so the tour cannot close");
    case Kind::Split: return tr("the free squares are split into %n parts that no move joins", nullptr, int(o.Count));
    case Kind::Colours:
        return tr("the free squares are %1 of the knight's colour and %2 of the other, and every move changes colour")
            .arg(o.Count)
            .arg(o.OtherCount);
    case Kind::ClosingColour:
        return tr("the last square would have the first square's colour, and no move joins two such squares");
    case Kind::EndTaken: return tr("the end square, %1, is on the path already").arg(square(o.Square));
    case Kind::EndColour:
        return (o.Count == 0 ? tr("every move changes colour, so the last square has the knight's colour, and the end "
                                  "square, %1, has not")
                             : tr("every move changes colour, so the last square has the other colour than the "
                                  "knight's, and the end square, %1, has not"))
            .arg(square(o.Square));
    case Kind::NotTheEnd:
        return tr("%1 has one way in left, so it would have to be the last square, and the end square is %2")
            .arg(square(o.Square), square(o.Other));
    }
    return {};
}

void TAnswers::Answer(const QString& line)
{
    const TWindowParts& parts = FWindow.Parts();
    FWindow.AddInfoLine(line, true);
    parts.Replay->SetAnswer(line);
    FWindow.Run()->Finish();
    parts.Replay->UpdateBrowsable();
    parts.Strip->Announce(line);
    if (parts.Try->IsActive())
        parts.Try->Tell(line);  // the strip is the tour by hand's: the latest answer shows there too
}

bool TAnswers::AnswerWithoutSearch(bool closed, bool finishing, const std::vector<GameBoard::Position>& beginning)
{
    const int32_t rows = FWindow.spnRows->value(), columns = FWindow.spnColumns->value();
    if (FWindow.Parts().Shape->IsVariant())
        return AnswerOnOtherBoard(closed, finishing, beginning);
    const BoardRules::NoClosedTour why = BoardRules::WhyNoClosedTour(rows, columns);
    if (closed && why != BoardRules::NoClosedTour::None) {
        const QString reason = why == BoardRules::NoClosedTour::BothSidesOdd ? tr("both sides are odd")
            : why == BoardRules::NoClosedTour::SideOf1Or2Or4                 ? tr("a side of 1, 2 or 4 squares")
                                                                             : tr("a board of 3 by 4, 6 or 8");
        Answer(tr("No closed tour on a %1 by %2 board: %3.").arg(rows).arg(columns).arg(reason));
        return true;
    }
    if (finishing) {
        // A beginning that plainly cannot be completed is told at once.
        std::vector<int32_t> grid(size_t(rows) * size_t(columns), -1);
        for (size_t move = 0; move < beginning.size(); ++move)
            grid[size_t(beginning[move].Row) * columns + beginning[move].Column] = int32_t(move) + 1;
        const auto cell = [columns](const GameBoard::Position& p) { return p.Row * columns + p.Column; };
        const TourObstacles::Obstacle blocked = TourObstacles::Find(
            TourObstacles::KnightGraph(rows, columns), grid, cell(beginning.back()), closed, cell(beginning.front()));
        if (blocked.What == TourObstacles::Obstacle::Kind::None)
            return false;
        FWindow.GetVisualBoard()->ShowTour(grid.data(), int32_t(beginning.size()));
        Blocked(blocked, std::move(grid),
                tr("This beginning of %n moves cannot be completed: %1.", nullptr, int(beginning.size()))
                    .arg(ObstacleText(blocked, columns)));
        return true;
    }
    if (closed && !ClosedTourBuilder::SearchFirst(rows, columns)) {
        BuildClosedTour();
        FWindow.Run()->Finish();
        FWindow.Parts().Replay->UpdateBrowsable();
        FWindow.Parts().Strip->Announce(FWindow.mmoInfo->LineText(FWindow.mmoInfo->blockCount() - 1));
        return true;
    }
    return false;
}

bool TAnswers::AnswerOnOtherBoard(bool closed, bool finishing, const std::vector<GameBoard::Position>& beginning)
{
    // The board itself may have no tour (a piece that keeps its colour, parts
    // no move joins, ...), or the start or beginning cannot be completed on it.
    const TBoardShape* shape = FWindow.Parts().Shape;
    const BoardRules::Board& board = shape->Board();
    const int32_t columns = board.Columns;
    const auto cell = [columns](const GameBoard::Position& p) { return p.Row * columns + p.Column; };
    if (board.IsBlocked(cell(beginning.front()))) {
        Answer(tr("Row %1, column %2 is blocked: choose another start square.")
                   .arg(beginning.front().Row + 1)
                   .arg(beginning.front().Column + 1));
        return true;
    }
    if (const BoardRules::NoTour why = BoardRules::WhyNoTour(board, closed);
        why.What != BoardRules::NoTour::Kind::None) {
        Answer((closed ? tr("No closed tour on this board: %1.") : tr("No tour on this board: %1."))
                   .arg(TBoardShape::WhyText(why, board)));
        return true;
    }
    std::vector<int32_t> grid(size_t(board.Cells()), -1);
    for (int32_t square = 0; square < board.Cells(); ++square)
        if (board.IsBlocked(square))
            grid[size_t(square)] = BoardRules::BlockedSquare;
    for (size_t move = 0; move < beginning.size(); ++move)
        grid[size_t(cell(beginning[move]))] = int32_t(move) + 1;
    // An end square of the wrong colour, or one that a square that must be
    // last makes impossible, is answered here too.
    const TourObstacles::Obstacle blocked =
        TourObstacles::Find(TourObstacles::BoardGraph(board), grid, cell(beginning.back()), closed,
                            cell(beginning.front()), closed ? -1 : shape->EndCell());
    if (blocked.What == TourObstacles::Obstacle::Kind::None)
        return false;
    std::vector<int32_t> shown = grid;
    for (int32_t& value : shown)
        value = value == BoardRules::BlockedSquare ? -1 : value;  // the view draws holes itself
    FWindow.GetVisualBoard()->ShowTour(shown.data(), int32_t(beginning.size()));
    Blocked(blocked, std::move(grid),
            finishing ? tr("This beginning of %n moves cannot be completed: %1.", nullptr, int(beginning.size()))
                            .arg(ObstacleText(blocked, columns))
                      : tr("No tour from this square: %1.").arg(ObstacleText(blocked, columns)));
    return true;
}

void TAnswers::Blocked(const TourObstacles::Obstacle& blocked, std::vector<int32_t> grid, const QString& line)
{
    FBlocked = blocked;
    FBlockedGrid = std::move(grid);
    Answer(line);
}

void TAnswers::BuildClosedTour()
{
    const int32_t rows = FWindow.spnRows->value(), columns = FWindow.spnColumns->value();
    FConstructed =
        ClosedTourBuilder::Build(rows, columns, FWindow.spnStartRow->value() - 1, FWindow.spnStartColumn->value() - 1);
    if (FConstructed.empty())
        return;
    FWindow.MarkTourFound();
    // The whole tour at once: the history holds it as where the run stands.
    std::vector<int32_t> path(FConstructed.size());
    for (size_t cell = 0; cell < FConstructed.size(); ++cell)
        path[size_t(FConstructed[cell]) - 1] = int32_t(cell);
    FWindow.Parts().Replay->Start(rows, columns, FWindow.rbHeuristics2->isChecked(), path);
    FWindow.GetVisualBoard()->ShowTour(FConstructed.data(), rows * columns);
    FWindow.Parts().History->Record(tr("Closed tour built"), [this] {
        FWindow.Document().TakeTour(FConstructed, "Closed tour constructed (no search).");
    });
    FWindow.AddInfoLine(tr("Closed tour constructed (no search)."), true);
}

void TAnswers::ShowBeginning(const std::vector<GameBoard::Position>& beginning)
{
    // The squares before the search's first: drawn as they stand, the
    // knight on the last of them.
    TVisualBoard* view = FWindow.GetVisualBoard();
    std::vector<int32_t> grid(size_t(view->GetRows()) * size_t(view->GetColumns()), -1);
    for (size_t move = 0; move + 1 < beginning.size(); ++move)
        grid[size_t(beginning[move].Row) * view->GetColumns() + beginning[move].Column] = int32_t(move) + 1;
    view->ShowTour(grid.data(), int32_t(beginning.size()) - 1);
}

bool TAnswers::Report(SolveReport& report) const
{
    const TVisualBoard* view = FWindow.GetVisualBoard();
    if (FBlocked.What != TourObstacles::Obstacle::Kind::None) {
        // A beginning answered without a search: its squares, and why.
        report.Options.Rows = view->GetRows();
        report.Options.Columns = view->GetColumns();
        report.Grid = FBlockedGrid;
        report.Blocked = FBlocked;
        return true;
    }
    if (!FConstructed.empty()) {
        report.Options.Rows = view->GetRows();
        report.Options.Columns = view->GetColumns();
        report.Found = report.Constructed = true;
        report.Grid = FConstructed;
        return true;
    }
    return false;
}

QString TAnswers::BoardDescription() const
{
    const TBoardShape* shape = FWindow.Parts().Shape;
    const BoardRules::Board& board = shape->Board();
    QString text = tr("%1 by %2 board").arg(board.Rows).arg(board.Columns);
    if (const int blocked = board.BlockedCount(); blocked > 0)
        text += QStringLiteral(", ") + tr("%n square(s) blocked", nullptr, blocked);
    if (!board.Mover.IsKnight())
        text += QStringLiteral(", ") + TBoardShape::PieceText(board.Mover);
    if (board.Edges == BoardRules::Wrap::Cylinder)
        text += QStringLiteral(", ") + tr("cylinder");
    if (board.Edges == BoardRules::Wrap::Torus)
        text += QStringLiteral(", ") + tr("torus");
    if (const int32_t end = shape->EndCell(); end >= 0)
        text += QStringLiteral(", ")
            + tr("ending on row %1, column %2").arg(end / board.Columns + 1).arg(end % board.Columns + 1);
    return text;
}
