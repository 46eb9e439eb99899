// The window's search and its control (see SearchRun.h).
#include "SearchRun.h"

#include "Checks.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <chrono>

const char* const RunStateWords[3] = {QT_TRANSLATE_NOOP("TfrmKnightsMain", "Ready."),
                                      QT_TRANSLATE_NOOP("TfrmKnightsMain", "Paused..."),
                                      QT_TRANSLATE_NOOP("TfrmKnightsMain", "Playing...")};

namespace {

constexpr unsigned long PauseLoopMilliseconds = 10;

// Events are handled as they come during the delay, and nothing the search
// shows changes meanwhile: the board and its texts were painted before it.
void WaitInEventLoop(unsigned long milliseconds)
{
    QEventLoop wait;
    QTimer::singleShot(std::chrono::milliseconds(milliseconds), Qt::PreciseTimer, &wait, &QEventLoop::quit);
    wait.exec();
}

}  // namespace

TSearchRun::TSearchRun(QObject* parent) : QObject(parent), FDelayWait(WaitInEventLoop) {}

TSearchRun::~TSearchRun() = default;

bool TSearchRun::Play()
{
    if (FRunState == rsPlaying)
        return false;
    if (FRunState == rsPaused) {
        SetRunState(rsPlaying);  // the pause loop sees it and lets the search go on
        return false;
    }
    if (FSearching) {
        // A stopped search is still unwinding below us: its GameBoard must
        // live until Solve returns, so this Play runs once it has.
        FPlayPending = true;
        return false;
    }
    FPlayPending = false;
    return true;
}

bool TSearchRun::TakePendingPlay()
{
    const bool pending = FPlayPending;
    FPlayPending = false;
    return pending;
}

void TSearchRun::Pause()
{
    ShowMoveCount(false);
    if (FRunState == rsPlaying)
        WaitWhilePaused();
}

void TSearchRun::Stop()
{
    ShowMoveCount(false);
    if (FSearching && FEndEvents == 0 && !FStopRequested)
        emit StopAsked();
    FStopRequested = true;
    FPlayPending = false;
    SetRunState(rsReady);
}

void TSearchRun::Close()
{
    FStopRequested = true;
    FPlayPending = false;
}

void TSearchRun::Begin()
{
    KNIGHTS_CHECK(!FSearching, "a GameBoard is deleted or a second search started while Solve runs");
    FStopRequested = false;
    SetRunState(rsPlaying);
    FBoard.reset();
    FTourFound = false;
    FBudgetHit = false;
    FSeconds = 0;
    FSearch = TSearch();
}

void TSearchRun::Run(const TSearch& search)
{
    FSearch = search;
    const bool shaped = search.Shape.Rows == search.Rows && search.Shape.Columns == search.Columns
        && (!search.Shape.IsPlain() || search.EndCell >= 0);
    FBoard = shaped ? std::make_unique<GameBoard>(search.Shape, OnEngineEvent, this)
                    : std::make_unique<GameBoard>(search.Rows, search.Columns, OnEngineEvent, this);
    if (shaped && search.EndCell >= 0)
        FBoard->SetEndSquare({search.EndCell / search.Columns, search.EndCell % search.Columns});
    FViewShowsSearch = true;
    FEndEvents = 0;
    FClock.Start();
    {
        FSearching = true;
        const auto returned = qScopeGuard([this] { FSearching = false; });
        emit SolveBegun();
        FBoard->SolveFrom(search.Beginning.data(), int32_t(search.Beginning.size()), search.Heuristics ? 1 : 0,
                          search.Closed);
    }
    FSeconds = FClock.Seconds();
    FClock.Hold();
    KNIGHTS_CHECK(FEndEvents == 1, "a search delivers exactly one end event");
}

void TSearchRun::Finish()
{
    FStopRequested = false;
    SetRunState(rsReady);
    emit Finished();
}

void TSearchRun::SetRunState(TRunState state)
{
    FRunState = state;
    emit StateChanged(state);
}

void TSearchRun::ShowMoveCount(bool forced)
{
    // The forced form comes only from the end events, when a board exists.
    if (FBoard && (forced || FShowProgress))
        emit MoveCount(FBoard->GetPlacementCount(), forced);
}

void TSearchRun::WaitWhilePaused()
{
    // The search is held: its clock too, whichever way the wait ends.
    FClock.Hold();
    const auto resume = qScopeGuard([this] { FClock.Resume(); });
    SetRunState(rsPaused);
    emit PauseBegun();
    while (FRunState == rsPaused) {
        QCoreApplication::processEvents();
        QThread::msleep(PauseLoopMilliseconds);
        if (FStopRequested)
            return;
    }
    SetRunState(rsPlaying);
}

// ---- Engine events ----

bool TSearchRun::OnEngineEvent(GameBoard* board, int32_t* grid, int32_t event, int32_t number, int32_t, int32_t columns,
                               int32_t row, int32_t column)
{
    return static_cast<TSearchRun*>(board->GetContext())->OnEvent(grid, event, number, columns, row, column);
}

bool TSearchRun::OnEvent(int32_t* grid, int32_t event, int32_t number, int32_t columns, int32_t row, int32_t column)
{
    if (event == GameBoard::QueryAbort) {
        // A closed search that runs long gives way to building the tour.
        if (!FStopRequested && FSearch.Budget > 0 && FBoard->GetPlacementCount() >= FSearch.Budget) {
            FBudgetHit = true;
            FStopRequested = true;
        }
        if (!FStopRequested)
            return false;
        // The stop leaves this square on the path.
        emit Stepped(RunHistory::Kind::Stopped, number, row, column);
        return true;
    }
    (void)columns;
    switch (event) {
    case GameBoard::TourFound:
    case GameBoard::NoTourFound: {
        KNIGHTS_CHECK(FEndEvents == 0, "a search delivers exactly one end event");
        ++FEndEvents;
        FTourFound = event == GameBoard::TourFound;
        emit Ended(FTourFound, number);
        Finish();
        // A search from a beginning counts only its own placements: its
        // moves stand that many further on.
        const int32_t before = int32_t(FSearch.Beginning.size()) - 1;
        AnimateStep(grid, number + before, number + before - 1, false);
        ShowMoveCount(true);
        emit EndDrawn();
        break;
    }
    case GameBoard::Placed:
        emit Stepped(RunHistory::Kind::Placed, number, row, column);
        if (FAnimatePlacements)
            AnimateStep(grid, number, number - 1, false);
        break;
    case GameBoard::Removed:
        emit Stepped(RunHistory::Kind::Removed, number, row, column);
        if (FAnimatePlacements)
            AnimateStep(grid, number - 1, number, true);
        break;
    default: emit UnknownEvent(); break;
    }
    ShowMoveCount(false);
    if (FSingleStep && FRunState == rsPlaying)
        Pause();
    QCoreApplication::processEvents();
    return false;
}

void TSearchRun::AnimateStep(int32_t* grid, int32_t knightMove, int32_t otherMove, bool takingBack)
{
    if (!ViewShowsSearch())
        return;  // the board was resized during this search: nothing of it is drawn
    emit Draw(grid, knightMove, otherMove, takingBack, FRepaintAllPending);
    FRepaintAllPending = false;
    QCoreApplication::processEvents();
    if (FDelayMilliseconds > 0) {
        // The user studies this step for the whole delay: show all of it first.
        emit AboutToWait();
        FDelayWait(static_cast<unsigned long>(FDelayMilliseconds));
    }
}
