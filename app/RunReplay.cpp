// The search's history, its candidates and the moments shown from the timeline.
#include "RunReplay.h"

#include <QLocale>

#include <algorithm>

namespace {

// Keeps a search's events in one history and turns a point of it back into a board, candidate
// marks and a caption. Start empties the history and makes it active, Record then adds to it, and
// the paced UpdateCaption puts the figures into words. A moment chosen on the timeline reaches
// ShowMoment, which rebuilds it in FMoment and draws it; ReturnToPresent leaves it again. FShown
// decides which of the two the caption, the marks and the knight's text speak of: -1 is the
// present, any other value an event count.
QString Number(int64_t value) { return QLocale().toString(qlonglong(value)); }
// What picks a word's plural form: large counts all take the same one.
int PluralOf(int64_t value) { return int(std::min<int64_t>(value, 1000000)); }

constexpr int CaptionMilliseconds = 100;

}  // namespace

// The timeline is handed the address of FHistory, which stays the same object through every later
// search. The 1 stands for the number of cells until SetView or Start gives the board's own.
TRunReplay::TRunReplay(TTimeline* timeline, QObject* parent)
    : QObject(parent), FTimeline(timeline), FCaptionPacer([this] { UpdateCaption(); }, CaptionMilliseconds)
{
    connect(FTimeline, &TTimeline::MomentChosen, this, &TRunReplay::ShowMoment);
    connect(FTimeline, &TTimeline::StretchChanged, this, &TRunReplay::UpdateCaption);
    FTimeline->SetHistory(&FHistory, 1);
}

// FView must be set before Forget, which sizes the emptied history by it. With a null view the
// geometry and the history stay as they were.
void TRunReplay::SetView(TVisualBoard* view)
{
    FView = view;
    Forget();
    if (view) {
        FGeometry = std::make_unique<GameBoard>(view->GetRows(), view->GetColumns(), nullptr);
        FHistory.Start(view->GetRows(), view->GetColumns());
        FTimeline->SetHistory(&FHistory, view->GetRows() * view->GetColumns());
    }
}

// Forget clears FAnswer, so the answer is stored after it. Forget also ends the active state,
// without which Caption would pass the answer over.
void TRunReplay::SetAnswer(const QString& answer)
{
    Forget();
    FAnswer = answer;
    UpdateCaption();
}

void TRunReplay::Forget()
{
    FAnswer.clear();
    FActive = false;
    FShown = -1;
    FDrawn = 0;
    if (FView)
        FHistory.Start(FView->GetRows(), FView->GetColumns());
    FTimeline->MarkPresent();
    FTimeline->update();
    UpdateCaption();
}

// A plain geometry of the right size is used again, while a shaped board gets a new one at each
// start, since two shapes can share their rows and columns. FActive is set before the caption is
// asked for, because Caption tests it first.
void TRunReplay::Start(int32_t rows, int32_t columns, bool heuristics, const std::vector<int32_t>& beginning)
{
    FHeuristics = heuristics;
    FAnswer.clear();
    FShown = -1;
    FDrawn = 0;
    FActive = true;
    // The candidates of a moment are the board's own: its piece, wrap and holes.
    if (FView && FView->Shape().Rows == rows && FView->Shape().Columns == columns && !FView->Shape().IsPlain())
        FGeometry = std::make_unique<GameBoard>(FView->Shape(), nullptr);
    else if (!FGeometry || FGeometry->GetRows() != rows || FGeometry->GetColumns() != columns
             || !FGeometry->GetBoard().IsPlain())
        FGeometry = std::make_unique<GameBoard>(rows, columns, nullptr);
    FHistory.Start(rows, columns, beginning);
    FTimeline->SetHistory(&FHistory, rows * columns);
    UpdateBrowsable();
    FTimeline->HistoryGrew();
    FCaptionPacer.Request();
}

void TRunReplay::UpdateCaption()
{
    const QString caption = Caption();
    // The pacer may ask again when nothing has changed; listeners hear only of a new text.
    if (caption == FCaption)
        return;
    FCaption = caption;
    emit CaptionChanged(FCaption);
}

// While a search runs, switching on only sets the flag, and the marks appear at the next
// MarkCandidates. Switching off clears them at once.
void TRunReplay::SetCandidatesShown(bool shown)
{
    FCandidatesShown = shown;
    if (!FView)
        return;
    if (!shown)
        FView->SetCandidates({});
    else if (!FMayBrowse || FMayBrowse())
        MarkCandidates();  // the window waits: show them at once
}

void TRunReplay::UpdateBrowsable() { FTimeline->SetBrowsable(!FMayBrowse || FMayBrowse()); }

// The result may refer to `scratch`, so the caller's variable must outlive it. Events can be
// recorded after the last drawing: with FDrawn at 40 and 43 events, the moment after event 40 is
// rebuilt, so that marks and text match the board seen.
const RunHistory::Moment& TRunReplay::MomentDrawn(RunHistory::Moment& scratch) const
{
    if (FShown >= 0)
        return FMoment;
    if (FDrawn == FHistory.EventCount() || !FHistory.MomentAfter(FDrawn, scratch))
        return FHistory.Present();
    return scratch;
}

// With candidates A, B, C, D and B tried last, C gets order 1 and is marked as the next, and D
// gets order 2. If TriedNext is -1, marking begins at A. An empty path gives no marks, and it is
// tested before the knight's cell is asked for.
std::vector<TCandidateMark> TRunReplay::CandidatesOf(const RunHistory::Moment& moment) const
{
    std::vector<TCandidateMark> marks;
    if (moment.Depth == 0 || !FGeometry)
        return marks;
    const int32_t columns = FHistory.Columns(), knight = moment.KnightCell();
    GameBoard::CandidateList list;
    FGeometry->CandidatesOnPath(moment.Grid.data(), GameBoard::Position(knight / columns, knight % columns),
                                FHeuristics, list);
    // Those tried already from this square are behind the search: it goes on after the last.
    bool after = moment.TriedNext() == -1;
    for (const GameBoard::Position& candidate : list) {
        const int32_t cell = candidate.Row * columns + candidate.Column;
        if (after) {
            const int32_t order = int32_t(marks.size()) + 1;
            marks.push_back({cell, order, FHeuristics ? candidate.Accessibility : -1, order == 1});
        }
        // Set after the marking above, so that the square tried last gets no mark itself.
        after = after || cell == moment.TriedNext();
    }
    return marks;
}

std::vector<int32_t> TRunReplay::ValuesOf(const RunHistory::Moment& moment) const
{
    // What the engine's table held then: free neighbours under the
    // heuristic policy, which follows the path; every neighbour under the
    // static one, which never changes it.
    std::vector<int32_t> values(moment.Grid.size(), 0);
    FGeometry->CountNeighbours(moment.Grid.data(), FHeuristics, values.data());
    return values;
}

void TRunReplay::MarkCandidates()
{
    if (!FCandidatesShown || !FView || !FActive)
        return;
    RunHistory::Moment scratch;
    FView->SetCandidates(CandidatesOf(MomentDrawn(scratch)));
}

// A count at or past the newest event means the present, not a past moment. FShown is set only
// once the moment has been rebuilt, and before MarkCandidates, which reads it to choose FMoment.
void TRunReplay::ShowMoment(int64_t events)
{
    if (!FView || !FActive || (FMayBrowse && !FMayBrowse()))
        return;
    if (events >= FHistory.EventCount()) {
        ReturnToPresent();
        return;
    }
    if (!FHistory.MomentAfter(events, FMoment))
        return;
    FShown = events;
    FTimeline->MarkMoment(events);
    const bool values = FValuesShown && FValuesShown();
    // Held in a local so that the pointer given to the view stays valid through the call.
    const std::vector<int32_t> shownValues = values ? ValuesOf(FMoment) : std::vector<int32_t>();
    FView->ShowMoment(FMoment.Grid.data(), values ? shownValues.data() : nullptr, FMoment.Depth);
    MarkCandidates();
    FView->FlushRepaint();
    UpdateCaption();
}

void TRunReplay::ReturnToPresent()
{
    // Read before FShown is reset: if the present was already shown, the board needs no redrawing.
    const bool wasPast = FShown >= 0;
    FShown = -1;
    FTimeline->MarkPresent();
    if (!wasPast || !FView)
        return;
    FView->ShowPresent();
    if (FCandidatesShown && (!FMayBrowse || FMayBrowse()))
        MarkCandidates();
    UpdateCaption();
}

// The cases go from special to general: a tour with no events, an answer, no search, a chosen
// stretch, then the moment's figures. A stretch is stored as event counts, so 0 to 40 reads
// "Events 1 to 40".
QString TRunReplay::Caption() const
{
    if (FActive && FHistory.EventCount() == 0 && FHistory.Present().Depth > 0)
        return tr("Timeline: the tour was built without a search.");
    if (!FActive && !FAnswer.isEmpty())
        return tr("No search: %1").arg(FAnswer);
    if (!FActive || FHistory.EventCount() == 0)
        return tr("Timeline: no search yet.");
    const int64_t events = FHistory.EventCount();
    // A stretch chosen takes the moment's place: the strip keeps room for the timeline it is chosen on.
    if (int64_t from = 0, to = 0; FTimeline->Stretch(from, to))
        return tr("Events %1 to %2 chosen for Export animation").arg(Number(from + 1), Number(to));
    QString caption;
    // The count picks the word's plural form; the number is written as the locale groups it.
    if (FShown >= 0)
        caption = tr("Event %1 of %2: move %3, %4 placements", nullptr, PluralOf(FMoment.Placements))
                      .arg(Number(FShown), Number(events), Number(FMoment.Depth), Number(FMoment.Placements));
    else
        caption = tr("Now: event %1, move %2, %3 placements", nullptr, PluralOf(FHistory.Present().Placements))
                      .arg(Number(events), Number(FHistory.Present().Depth), Number(FHistory.Present().Placements));
    if (FHistory.DroppedEvents() > 0)
        caption += QLatin1Char('\n')
            + tr("%1 earlier events not kept", nullptr, PluralOf(FHistory.DroppedEvents()))
                  .arg(Number(FHistory.DroppedEvents()));
    return caption;
}

// Cells are numbered along the rows from 0: on 8 columns, cell 19 is 19 / 8 = 2 and 19 % 8 = 3,
// read out as row 3, column 4.
QString TRunReplay::KnightText(bool capital) const
{
    RunHistory::Moment scratch;
    const RunHistory::Moment& moment = MomentDrawn(scratch);
    if (!FActive || moment.Depth == 0)
        return capital ? tr("No knight on the board") : tr("no knight on the board");
    const int32_t columns = FHistory.Columns(), knight = moment.KnightCell();
    const QString text =
        capital ? tr("Knight on row %1, column %2, move %3") : tr("knight on row %1, column %2, move %3");
    return text.arg(knight / columns + 1).arg(knight % columns + 1).arg(moment.Depth);
}
