// TSearchRun: the window's search and its control, one search at a time:
// Play, Pause, single steps and Stop, the wait between drawn steps, and the
// engine's events, which it turns into signals that the window shows (the
// board, the log, the status bar, the timeline). The search runs on the
// user-interface thread and the engine calls back at every step; the run
// keeps the window answering by processing its pending events there, so
// every handler of the window may run nested inside a search. This class is
// where that is made safe: a search's GameBoard lives until its Solve has
// returned, a Play that comes while a stopped search unwinds waits for it,
// a stop is answered at the engine's next QueryAbort, and a board view
// replaced during a search is never handed that search's grid.
#pragma once

#include "GameBoard.h"
#include "RunClock.h"
#include "RunHistory.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

enum TRunState : int8_t { rsReady = 0, rsPaused = 1, rsPlaying = 2 };
extern const char* const RunStateWords[3];

class TSearchRun : public QObject {
    Q_OBJECT
public:
    // What a search is asked: the board, where it starts (one square, or a
    // beginning it goes on from), the policy, and whether only a closed tour
    // will do; a closed search gives way after Budget placements (0: never).
    struct TSearch {
        int32_t Rows = 8, Columns = 8;
        std::vector<GameBoard::Position> Beginning;
        bool Heuristics = true;
        bool Closed = false;
        int64_t Budget = 0;
        BoardRules::Board Shape;  // used where it is not the knight's full board
        int32_t EndCell = -1;     // an open tour's last square; -1: any
    };

    explicit TSearchRun(QObject* parent);
    ~TSearchRun() override;

    // Play: resumes a paused search, keeps a Play that comes while a stopped
    // search unwinds for TakePendingPlay, and does nothing while playing;
    // true when a new search is to start now (Begin, then Run).
    bool Play();
    void Pause();
    void Stop();
    // The window closes: the search stops, and no Play waits.
    void Close();
    // A new search: the stop flag cleared, the last search's engine gone,
    // the state Playing. The window then answers it without a search
    // (Finish) or runs it.
    void Begin();
    // The search itself, from its first event to its end: returns when Solve has.
    void Run(const TSearch& search);
    // The end of a search (its end event, or an answer without one): Ready.
    void Finish();
    bool TakePendingPlay();

    // Read at every event, so that a change during a search counts at once.
    void SetAnimate(bool animate) { FAnimatePlacements = animate; }
    bool Animate() const { return FAnimatePlacements; }
    void SetSingleStep(bool singleStep) { FSingleStep = singleStep; }
    bool SingleStep() const { return FSingleStep; }
    void SetDelay(int milliseconds) { FDelayMilliseconds = milliseconds; }
    // Whether each step's placement count is shown (the end's always is).
    void SetShowProgress(bool shown) { FShowProgress = shown; }
    // The next drawn step redraws every visited square.
    void RepaintAllNext() { FRepaintAllPending = true; }
    bool RepaintAllPending() const { return FRepaintAllPending; }
    // The board view was replaced (the size changed): nothing more of the
    // running search is drawn on it.
    void ViewReplaced() { FViewShowsSearch = false; }
    bool ViewShowsSearch() const { return FViewShowsSearch && FBoard; }

    TRunState State() const { return FRunState; }
    bool Searching() const { return FSearching; }
    bool StopRequested() const { return FStopRequested; }
    GameBoard* Board() const { return FBoard.get(); }
    const TSearch& Search() const { return FSearch; }
    bool TourFound() const { return FTourFound; }
    bool BudgetHit() const { return FBudgetHit; }
    // The time the running or last search has run, its pauses left out.
    double Seconds() const { return FSearching ? FClock.Seconds() : FSeconds; }

    // What waits out the speed delay: the event loop, answering the user,
    // for that long. Tests look at the screen there instead.
    void SetDelayWait(std::function<void(unsigned long milliseconds)> wait) { FDelayWait = std::move(wait); }

    // The engine's callback: the run is its board's context.
    static bool OnEngineEvent(GameBoard* board, int32_t* grid, int32_t event, int32_t number, int32_t rows,
                              int32_t columns, int32_t row, int32_t column);

signals:
    void StateChanged(TRunState state);
    // The engine's Solve is now on the stack: the search cannot be rewound while it plays.
    void SolveBegun();
    // A placement, a take-back, or where a stop left the knight.
    void Stepped(RunHistory::Kind kind, int32_t number, int32_t row, int32_t column);
    // The end event, before the run is Ready: found or not, after so many placements.
    void Ended(bool found, int32_t placements);
    void Finished();
    // A step to draw: the view gets the grid, the knight's move and the other redrawn.
    void Draw(const int32_t* grid, int32_t knightMove, int32_t otherMove, bool takingBack, bool repaintAll);
    // The user is about to study the board: for a speed delay, or after the end's drawing.
    void AboutToWait();
    void EndDrawn();
    void PauseBegun();
    // The placement count, for the status bar and the tray: at each step
    // while progress is shown, and (forced) at the end.
    void MoveCount(int32_t placements, bool forced);
    // A running search asked to stop: its end line will not be a verdict.
    void StopAsked();
    void UnknownEvent();

private:
    friend class KnightsMainTest;
    bool OnEvent(int32_t* grid, int32_t event, int32_t number, int32_t columns, int32_t row, int32_t column);
    void AnimateStep(int32_t* grid, int32_t knightMove, int32_t otherMove, bool takingBack);
    void WaitWhilePaused();
    void SetRunState(TRunState state);
    void ShowMoveCount(bool forced);

    std::unique_ptr<GameBoard> FBoard;
    TSearch FSearch;
    TRunState FRunState = rsReady;
    bool FStopRequested = false;  // the answer to the engine's QueryAbort
    bool FRepaintAllPending = false;
    bool FAnimatePlacements = true;
    bool FSingleStep = false;
    bool FShowProgress = true;
    int FDelayMilliseconds = 0;
    // What the nesting needs beyond the state: whether Solve is on the
    // stack, a Play that waits for it to return, and whether the view is the
    // one the search began on.
    bool FSearching = false;
    bool FPlayPending = false;
    bool FViewShowsSearch = false;
    int FEndEvents = 0;
    bool FTourFound = false;
    bool FBudgetHit = false;
    TRunClock FClock;
    double FSeconds = 0;
    std::function<void(unsigned long)> FDelayWait;
};
