// TfrmKnightsMain: the program's one window. It holds the controls of the form,
// the option fields that mirror the option boxes, the GameBoard of the current
// search and the board view, and runs the search on the user-interface thread:
// the engine calls OnEngineEvent after every step, and the window stays usable
// because that handler pumps the pending messages. Every handler may therefore
// run nested inside a search; the run control keeps that safe.
#pragma once

#include "ui_KnightsMain.h"

#include "FramePacer.h"
#include "GameBoard.h"
#include "RunClock.h"
#include "TourObstacles.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class TBoardMenu;
class TCountDialog;
class TRunReplay;
class TRunStatistics;
class TTryTour;
class TTimeline;
class TTrayMenu;
class TVisualBoard;
class TWindowMenu;
class TWindowShortcuts;

enum TRunState : int8_t { rsReady = 0, rsPaused = 1, rsPlaying = 2 };
extern const char* const RunStateWords[3];

// The answer to the engine's QueryAbort (0 or 1).
extern int32_t StopRequested;
// The next AnimateStep redraws every visited square.
extern bool RepaintAllPending;

// The speed delay: the window goes on answering (clicks, repaints, the tray,
// screen readers) while what it painted stays on the screen. Tests put a look
// at the screen in its place: the delay is where the user studies the board.
extern void (*SpeedDelaySleep)(unsigned long milliseconds);

class TfrmKnightsMain;
// The one main window: the engine's callback carries no context and reaches it here.
extern TfrmKnightsMain* frmKnightsMain;

bool OnEngineEvent(GameBoard* board, int32_t* grid, int32_t event, int32_t number, int32_t rows, int32_t columns,
                   int32_t row, int32_t column);
// A closed search's: OnEngineEvent's, with a stop where the search runs long.
bool OnClosedSearchEvent(GameBoard* board, int32_t* grid, int32_t event, int32_t number, int32_t rows,
                         int32_t columns, int32_t row, int32_t column);
void AnimateStep(int32_t* grid, int32_t knightMove, int32_t otherMove, bool takingBack);

class TfrmKnightsMain : public QWidget, public Ui::frmKnightsMain {
    Q_OBJECT
public:
    // The log keeps every line of a run up to this many, then drops the oldest.
    static constexpr qsizetype MaxInfoLines = 10'000'000;

    // The read-only edit boxes of the four up-down controls.
    QLineEdit* edtRows = nullptr;
    QLineEdit* edtColumns = nullptr;
    QLineEdit* edtStartRow = nullptr;
    QLineEdit* edtStartColumn = nullptr;
    // Beside the form: the run strip under its panels, with the timeline
    // under the board and what it shows under the left column.
    QWidget* pnlRun = nullptr;
    QLabel* lblMoment = nullptr;

    explicit TfrmKnightsMain(QWidget* owner = nullptr);
    ~TfrmKnightsMain() override;

    void SetStatusText(int panel, const QString& text);
    void SetStatusText(int panel, const char* text);
    QString StatusText(int panel) const;
    void LimitStartSquare();
    void FitWindowToBoard();
    // The least the fitted window may be: every control, three lines of the
    // log, the run strip and the status bar's texts shown.
    QSize LeastFittedSize() const;
    GameBoard* GetBoard() const { return FBoard.get(); }
    // Whether the last search (or the one running) has found its tour.
    bool LastSearchFoundTour() const { return FTourFound; }
    TBoardMenu* BoardMenu() const { return FBoardMenu; }
    TTrayMenu* TrayMenu() const { return FTrayMenu; }
    TVisualBoard* GetVisualBoard() const { return FVisualBoard; }
    TWindowMenu* Menu() const { return FMenu; }
    TTimeline* Timeline() const { return FTimeline; }
    TRunReplay* Replay() const { return FReplay; }
    TTryTour* TryTour() const { return FTry; }
    TRunStatistics* Statistics() const { return FStatistics; }
    // The count dialog, made when first asked for.
    TCountDialog* CountDialog();
    // A closed search gives way to building the tour after this many placements.
    static constexpr int32_t ClosedSearchBudget = 2'000'000;
    // What knights-solve would report of the last search, or of the tour
    // built without one; false before any.
    bool LastReport(struct SolveReport& report) const;
    // The form's own size: the window less the menu bar above it and the run
    // strip (timeline) between its panels and its status bar.
    QSize FormSize() const;

    // Run control.
    void PlayRun();
    void PauseRun();
    void WaitWhilePaused();
    void StopRun();
    void FinishRun();
    void SetRunState(TRunState state);
    void AddInfoLine(const QString& text, bool forced);
    void AddStepLine(bool placing, int32_t number, int32_t row, int32_t column);  // zero-based row and column
    void ShowMoveCount(bool forced);

    TRunState RunState() const { return TRunState(FRunState); }
    bool SearchRunning() const { return FSearchRunning; }
    // The tray tip as last set; the desktop sees it at most ten times a second.
    const QString& TrayTip() const { return FTrayTip; }
    QSystemTrayIcon* TrayIcon() const { return tiMinimizer; }
    // Brings memo, status panels, tray tip and board up to date on screen now.
    void FlushDisplay();

    // The option and run handlers, named after their controls.
    void btnPlayClick();
    void btnPauseClick();
    void btnStopClick();
    void edtRowsChange(QObject* sender);
    void chkShowTextMessagesClick(bool checked);
    void chkAnimatePlacementsClick(bool checked);
    void chkSizeWindowToBoardClick(bool checked);
    void chkSingleStepClick(bool checked);
    void chkShowHeuristicsClick(bool checked);
    void tiMinimizerClick();
    void ApplicationEventsMinimize();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend bool OnEngineEvent(GameBoard*, int32_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
    friend bool OnClosedSearchEvent(GameBoard*, int32_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
    friend void AnimateStep(int32_t*, int32_t, int32_t, bool);
    friend class KnightsMainTest;

    void ApplyOptionsToControls();
    void FormCreate();
    void FormClose();
    void StartSearch();
    void ClearInfo();
    void SetTrayTip(const QString& tip, bool now);
    void ShowCurrentState();
    void MakeRunStrip();
    void ConnectMenu();
    void UpdateCommands();
    void ShowStatistics();
    void ToggleTryYourself(bool on);
    void FinishFromHere();
    bool AnswerWithoutSearch(bool closed, bool finishing, const std::vector<GameBoard::Position>& beginning);
    static QString ObstacleText(const TourObstacles::Obstacle& obstacle, int32_t columns);
    void Answer(const QString& line);
    void BuildClosedTour();
    void ShowBeginning(const std::vector<GameBoard::Position>& beginning);
    void LayOutRunStrip();
    void Announce(const QString& what);
    bool MayBrowse() const;
    void RetireView(TVisualBoard* view);
    void DeleteRetiredViews();
    bool ViewShowsSearch() const;

    int32_t FMoves = 0;
    std::unique_ptr<GameBoard> FBoard;
    TVisualBoard* FVisualBoard = nullptr;
    bool FShowTextMessages = false;
    bool FAnimatePlacements = true;
    bool FSizeWindowToBoard = true;
    bool FSingleStep = false;
    bool FShowHeuristics = false;
    int8_t FRunState = rsReady;

    // What the nesting needs beyond the run state: whether GameBoard::Solve is
    // still on the stack, a Play that waits for it to return, and which view
    // belongs to the running search.
    bool FSearchRunning = false;
    bool FPlayPending = false;
    int FEndEvents = 0;
    int32_t FBeginningLength = 1;  // the running search's first move: later than 1 from a beginning
    bool FTourFound = false;
    quint64 FViewGeneration = 0;
    quint64 FSearchViewGeneration = 0;
    QList<TVisualBoard*> FRetiredViews;

    QImage FBlackSquare, FWhiteSquare, FKnightOnBlack, FKnightOnWhite;
    QSystemTrayIcon* tiMinimizer = nullptr;
    QString FTrayTip;
    TFramePacer FTrayPacer;
    bool FCentred = false;
    TBoardMenu* FBoardMenu = nullptr;
    TTrayMenu* FTrayMenu = nullptr;
    TWindowMenu* FMenu = nullptr;
    TWindowShortcuts* FShortcuts = nullptr;
    TTimeline* FTimeline = nullptr;
    TRunReplay* FReplay = nullptr;
    TRunStatistics* FStatistics = nullptr;
    TTryTour* FTry = nullptr;
    TCountDialog* FCountDialog = nullptr;
    bool FShowPath = false;

    // The kind of the last (or running) search: closed, and whether it was
    // stopped to build the tour instead; the tour so built; the user's tour
    // a search is to go on from.
    bool FClosedSearch = false;
    bool FClosedBudgetHit = false;
    std::vector<int32_t> FConstructed;
    TourObstacles::Obstacle FBlocked;  // a beginning that could not be completed, told without a search
    std::vector<int32_t> FBlockedGrid;
    std::vector<GameBoard::Position> FFinishBeginning;
    TRunClock FRunClock;
    double FRunSeconds = 0;
};
