// TRunReplay: the window's memory of a search and its way back through it. It
// keeps every event of the running (or last) search in a RunHistory, marks on
// the board the knight's candidate moves in the engine's own order, and shows
// on the board the moment the user picks on the timeline, the path and the
// candidates of that moment included, until the present is wanted back. The
// window tells it of events, of the steps the board has drawn, and of when
// it waits; it asks the window only whether a moment may be shown now.
#pragma once

#include "FramePacer.h"
#include "GameBoard.h"
#include "RunHistory.h"
#include "Timeline.h"
#include "VisualBoard.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class TRunReplay : public QObject {
    Q_OBJECT
public:
    TRunReplay(TTimeline* timeline, QObject* parent);

    // The board view to draw on: each new one, as the board size changes.
    void SetView(TVisualBoard* view);
    // Whether a moment may be shown now (no search running, or a paused one).
    void SetMayBrowse(std::function<bool()> mayBrowse) { FMayBrowse = std::move(mayBrowse); }
    // Whether the board shows heuristic values now.
    void SetValuesShown(std::function<bool()> shown) { FValuesShown = std::move(shown); }
    void SetCandidatesShown(bool shown);
    bool CandidatesShown() const { return FCandidatesShown; }
    // Recording is on in the program; a benchmark turns it off to measure what it costs.
    void SetRecording(bool recording) { FRecording = recording; }

    // A new search on the view's board, going on from these squares (none:
    // from its first placement).
    void Start(int32_t rows, int32_t columns, bool heuristics, const std::vector<int32_t>& beginning = {});
    // The board was resized: the last search's history no longer fits it.
    void Forget();
    // A question answered without a search (the board has no closed tour, a
    // beginning cannot be completed): what the caption says in its place.
    void SetAnswer(const QString& answer);
    void Record(RunHistory::Kind kind, int32_t move, int32_t cell)
    {
        if (FRecording && FActive) {
            FHistory.Record(kind, move, cell);
            FTimeline->HistoryGrew();
            FCaptionPacer.Request();
        }
    }
    // The view has just drawn the present: the moment its marks belong to.
    void Drawn() { FDrawn = FHistory.EventCount(); }
    // The window is about to wait: the candidates of the moment the board shows.
    void MarkCandidates();
    // The timeline's browsing follows the window's state.
    void UpdateBrowsable();

    void ShowMoment(int64_t events);
    void ReturnToPresent();
    bool ShowsPast() const { return FShown >= 0; }

    const RunHistory& History() const { return FHistory; }
    // What the timeline's caption says: the moment shown and its figures.
    QString Caption() const;
    // The knight of the moment the board shows, for a screen reader:
    // "knight on row 3, column 5, move 12", or that there is none; with a
    // capital to begin a sentence.
    QString KnightText(bool capital = false) const;
    // Brings the caption up to date now, not at its next pacing.
    void UpdateCaption();

signals:
    void CaptionChanged(const QString& caption);

private:
    const RunHistory::Moment& MomentDrawn(RunHistory::Moment& scratch) const;
    std::vector<TCandidateMark> CandidatesOf(const RunHistory::Moment& moment) const;
    std::vector<int32_t> ValuesOf(const RunHistory::Moment& moment) const;

    QPointer<TVisualBoard> FView;
    TTimeline* FTimeline;
    RunHistory FHistory;
    std::unique_ptr<GameBoard> FGeometry;  // the move table and centre distances of the board
    bool FHeuristics = true;
    bool FActive = false;  // recording a search that fits the board shown
    bool FRecording = true;
    bool FCandidatesShown = false;
    int64_t FDrawn = 0;          // events the board's present drawing shows
    int64_t FShown = -1;         // the past moment shown, -1 the present
    RunHistory::Moment FMoment;  // that moment
    std::function<bool()> FMayBrowse;
    std::function<bool()> FValuesShown;
    QString FCaption;
    QString FAnswer;
    TFramePacer FCaptionPacer;  // the caption is text: made a few times a second during a search
};
