// A tour made by hand on the board (see TryTour.h).
#include "TryTour.h"

#include <algorithm>

#include "VisualBoard.h"

#include <QLocale>

void TTryTour::Begin(TVisualBoard* view, bool showCounts)
{
    FView = view;
    FShowCounts = showCounts;
    const BoardRules::Board& shape = view->Shape();
    FAttempt = shape.Rows == view->GetRows() && shape.Columns == view->GetColumns()
        ? std::make_unique<TourAttempt>(shape, view->EndCell())
        : std::make_unique<TourAttempt>(view->GetRows(), view->GetColumns());
    if (view->Givens().size() == size_t(view->GetRows()) * size_t(view->GetColumns()))
        FAttempt->SetGivens(view->Givens());  // a puzzle's: its given moves are kept
    FHinted = -1;
    Show();
    Say(tr("Try it yourself: click the square to start from."));
    emit Changed();
}

void TTryTour::End()
{
    if (FView) {
        FView->SetCandidates({});
        FView->ShowPresent();
    }
    FAttempt.reset();
    FView = nullptr;
    emit Changed();
}

QString TTryTour::SquareName(int32_t cell, bool capital) const
{
    const int32_t row = cell / FAttempt->Columns() + 1, column = cell % FAttempt->Columns() + 1;
    return (capital ? tr("Row %1, column %2") : tr("row %1, column %2")).arg(row).arg(column);
}

void TTryTour::Show()
{
    if (!FView || !FAttempt)
        return;
    const std::vector<int32_t>& grid = FAttempt->Grid();
    std::vector<int32_t> counts;
    if (FShowCounts) {  // every square's onward moves, as the heuristic values show them
        counts.resize(grid.size());
        for (size_t cell = 0; cell < grid.size(); ++cell)
            counts[cell] = FAttempt->OnwardMoves(int32_t(cell));
    }
    FView->ShowMoment(grid.data(), FShowCounts ? counts.data() : nullptr, int32_t(FAttempt->Path().size()));
    std::vector<TCandidateMark> marks;
    if (!FAttempt->Path().empty())
        for (const int32_t cell : FAttempt->LegalMoves())
            marks.push_back({cell, 0, FShowCounts ? FAttempt->OnwardMoves(cell) : -1, cell == FHinted});
    FView->SetCandidates(std::move(marks));
    FView->FlushRepaint();
}

void TTryTour::Say(const QString& message)
{
    FMessage = message;
    emit Said(message);
}

void TTryTour::SayWhereItStands()
{
    const TourAttempt& a = *FAttempt;
    switch (a.GetState()) {
    case TourAttempt::State::NotStarted:
        Say(tr("Click the square to start from."));
        return;
    case TourAttempt::State::DeadEnd:
        if (const int32_t given = a.NextGiven(); given >= 0) {
            Say(tr("No moves left: move %1 is given on %2, out of the knight's reach.")
                    .arg(a.Path().size() + 1)
                    .arg(SquareName(given)));
            return;
        }
        Say(tr("No moves left: %1 squares unvisited.", nullptr, a.Unvisited()).arg(a.Unvisited()));
        return;
    case TourAttempt::State::Complete:
        // A puzzle's tour by hand keeps every given: it is the puzzle solved.
        if (std::any_of(a.Givens().begin(), a.Givens().end(), [](int32_t n) { return n > 0; })) {
            Say(tr("Puzzle solved: a tour through every given move."));
            return;
        }
        Say(a.IsClosed() ? tr("Tour complete. It is closed: the last square is a knight's move from the first.")
                         : tr("Tour complete. It is open: the last square is not a knight's move from the first."));
        return;
    case TourAttempt::State::Going:
        break;
    }
    const int32_t moves = int32_t(a.LegalMoves().size());
    Say(tr("Move %1 on %2; %3, %4.")
            .arg(a.Path().size())
            .arg(SquareName(a.KnightCell()))
            .arg(tr("%n squares to go", nullptr, a.Unvisited()))
            .arg(tr("%n moves from here", nullptr, moves)));
}

void TTryTour::Choose(int32_t row, int32_t column)
{
    if (!FAttempt)
        return;
    const int32_t cell = row * FAttempt->Columns() + column;
    if (!FAttempt->Move(cell)) {
        const int32_t given = FAttempt->GivenAt(cell), next = FAttempt->NextGiven();
        if (FAttempt->Grid()[size_t(cell)] != -1)
            Say(tr("%1 is already on the tour: choose a marked square.").arg(SquareName(cell, true)));
        else if (given > 0 && given != int32_t(FAttempt->Path().size()) + 1)
            Say(tr("%1 is given as move %2: choose a marked square.").arg(SquareName(cell, true)).arg(given));
        else if (next >= 0 && next != cell)
            Say(tr("Move %1 is given on %2: choose a marked square.")
                    .arg(FAttempt->Path().size() + 1)
                    .arg(SquareName(next)));
        else
            Say(tr("%1 is not a knight's move from the knight: choose a marked square.").arg(SquareName(cell, true)));
        return;
    }
    FHinted = -1;
    Show();
    SayWhereItStands();
    emit Changed();
    emit Moved(tr("Move %1 to %2,%3").arg(FAttempt->Path().size()).arg(row + 1).arg(column + 1));
}

void TTryTour::Follow(const std::vector<int32_t>& path)
{
    if (!FAttempt)
        return;
    while (FAttempt->Undo()) {
    }
    for (const int32_t cell : path)
        if (!FAttempt->Move(cell))
            break;
    FHinted = -1;
    Show();
    SayWhereItStands();
    emit Changed();
}

void TTryTour::Undo()
{
    if (!FAttempt || !FAttempt->Undo())
        return;
    FHinted = -1;
    Show();
    SayWhereItStands();
    emit Changed();
}

void TTryTour::Redo()
{
    if (!FAttempt || !FAttempt->Redo())
        return;
    FHinted = -1;
    Show();
    SayWhereItStands();
    emit Changed();
}

void TTryTour::Hint()
{
    if (!FAttempt)
        return;
    const GameBoard::CandidateList candidates = FAttempt->Candidates();
    if (candidates.size() == 0) {
        SayWhereItStands();
        return;
    }
    const int32_t best = candidates[0].Row * FAttempt->Columns() + candidates[0].Column;
    if (FHinted != best) {
        FHinted = best;
        Show();
        Say(tr("Hint: %1, the square with the fewest onward moves.").arg(SquareName(best)));
        return;
    }
    // Asked again: the counts it was chosen by.
    QStringList counts;
    for (const GameBoard::Position& candidate : candidates)
        counts << tr("%1 has %2").arg(SquareName(candidate.Row * FAttempt->Columns() + candidate.Column))
                      .arg(candidate.Accessibility);
    Say(tr("Why: Warnsdorff's rule takes the square with the fewest onward moves (%1); a tie goes to the square "
           "farther from the centre, then to the first in the move order.")
            .arg(counts.join(QStringLiteral("; "))));
}

void TTryTour::ShowHint(int32_t cell, const QString& message)
{
    if (!FAttempt)
        return;
    FHinted = cell;
    Show();
    Say(message);
}

bool TTryTour::OnAPuzzle() const
{
    return FAttempt
        && std::any_of(FAttempt->Givens().begin(), FAttempt->Givens().end(), [](int32_t n) { return n > 0; });
}

void TTryTour::SetShowCounts(bool showCounts)
{
    FShowCounts = showCounts;
    Show();
}
