// TfrmKnightsMain: the program's one window. It holds the controls of the form,
// the option fields that mirror the option boxes, and the board view, and
// owns the search (TSearchRun), whose control and events it shows: the board
// redrawn at each step, the log, the status bar, the tray tip, the timeline.
// The search runs on the user-interface thread and keeps the window
// answering, so every handler here may run nested inside a search; the run
// keeps that safe, and the window only tells it what the user asks.
#pragma once

#include "ui_KnightsMain.h"

#include "FramePacer.h"
#include "GameBoard.h"
#include "SearchRun.h"
#include "TourObstacles.h"

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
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
class TBoardShape;
class TWindowSettings;
class TWindowShortcuts;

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
    GameBoard* GetBoard() const { return FRun->Board(); }
    // The search: its control, state and engine.
    TSearchRun* Run() const { return FRun; }
    // Whether the last search (or the one running) has found its tour.
    bool LastSearchFoundTour() const { return FTourFound; }
    TBoardMenu* BoardMenu() const { return FBoardMenu; }
    TTrayMenu* TrayMenu() const { return FTrayMenu; }
    TVisualBoard* GetVisualBoard() const { return FVisualBoard; }
    TWindowMenu* Menu() const { return FMenu; }
    TBoardShape* Shape() const { return FShape; }
    TWindowSettings* Settings() const { return FSettings; }
    // The board as a screen reader hears it: "5 by 5 board, 1 square blocked, camel".
    QString BoardDescription() const;
    // A board file's board in the window (and its tour or puzzle's numbers);
    // a fault is shown in a message box.
    bool OpenBoardPath(const QString& path);
    // The board and its last tour (or a puzzle's givens) as a board file.
    bool SaveBoardPath(const QString& path);
    // The last tour placed move by move as an animated GIF, or the stretch
    // of the search chosen on the timeline, an event a frame.
    bool ExportAnimationPath(const QString& path);
    bool ExportStretchPath(const QString& path, int64_t from, int64_t to);
    // The board as a clean sheet (a puzzle to solve, or the tour on it), and
    // that sheet as a PDF file of the given page size.
    struct TPrintSheet SheetOfTheBoard() const;
    bool ExportPdfPath(const QString& path, const QPageLayout& layout);
    QString FilePath() const { return FFilePath; }
    TTimeline* Timeline() const { return FTimeline; }
    TRunReplay* Replay() const { return FReplay; }
    TTryTour* TryTour() const { return FTry; }
    TRunStatistics* Statistics() const { return FStatistics; }
    // The count dialog, made when first asked for.
    TCountDialog* CountDialog();
    // What knights-solve would report of the last search, or of the tour
    // built without one; false before any.
    bool LastReport(struct SolveReport& report) const;
    // The form's own size: the window less the menu bar above it and the run
    // strip (timeline) between its panels and its status bar.
    QSize FormSize() const;

    // Run control: what the buttons ask of the search.
    void PlayRun();
    void PauseRun() { FRun->Pause(); }
    void StopRun() { FRun->Stop(); }
    void AddInfoLine(const QString& text, bool forced);
    void AddStepLine(bool placing, int32_t number, int32_t row, int32_t column);  // zero-based row and column
    void ShowMoveCount(int32_t placements, bool forced);

    TRunState RunState() const { return FRun->State(); }
    bool SearchRunning() const { return FRun->Searching(); }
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
    friend class KnightsMainTest;

    void ApplyOptionsToControls();
    void FormCreate();
    void FormClose();
    void StartSearch();
    void ConnectRun();
    void ShowRunState(TRunState state);
    void ShowStep(RunHistory::Kind kind, int32_t number, int32_t row, int32_t column);
    void ShowEnd(bool found, int32_t placements);
    void DrawStep(const int32_t* grid, int32_t knightMove, int32_t otherMove, bool takingBack, bool repaintAll);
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
    bool AnswerOnOtherBoard(bool closed, bool finishing, const std::vector<GameBoard::Position>& beginning);
    void BoardShapeChanged();
    void OpenBoardFile();
    void ConnectFileMenu();
    void ConnectPuzzleMenu();
    // The numbers on the board: the tour by hand, else the last search's, else what was opened.
    std::vector<int32_t> NumbersOnTheBoard() const;
    void CheckTourOnTheBoard();
    void SolvePuzzleOnTheBoard(bool count);
    void MakePuzzleOnTheBoard();
    void OpenFileWithDialog();
    void SaveFileCommand(bool askForName);
    void ExportAnimationWithDialog();
    // A file made to share, written whole by the safe writer and told in the
    // log, or the reason in a message box under the command's name.
    bool WriteExport(const QString& path, const std::string& bytes, const QString& command, const QString& done);
    void ExportPdfWithDialog();
    void PrintWithDialog();
    void ChooseLanguage(QAction* choice);
    void ShowRecentFiles();
    // Whether unsaved work may go: asked only where the program keeps settings (a user is there).
    bool ConfirmLosingWork();
    // The opened or made numbers were of the board before: a new size or shape forgets them.
    void ForgetNumbers();
    // A puzzle's givens on the board (drawn apart, kept by a tour by hand), or none.
    void ShowGivens(std::vector<int32_t> givens);
    std::vector<int32_t> FOpenedNumbers;  // an opened tour's or puzzle's numbers, or a solution's
    std::vector<int32_t> FGivens;         // the puzzle's given moves by cell, empty: no puzzle
    bool FSolutionShown = false;          // a solution over the opened puzzle: Save asks for a name
    QString FFilePath;                    // the board file the window's board came from or went to
    bool FUnsaved = false;                // a tour found or a board changed since
    static QString ObstacleText(const TourObstacles::Obstacle& obstacle, int32_t columns);
    void Answer(const QString& line);
    void BuildClosedTour();
    void ShowBeginning(const std::vector<GameBoard::Position>& beginning);
    void LayOutRunStrip();
    void Announce(const QString& what);
    bool MayBrowse() const;
    void RetireView(TVisualBoard* view);
    void DeleteRetiredViews();

    int32_t FMoves = 0;
    TSearchRun* FRun = nullptr;
    TVisualBoard* FVisualBoard = nullptr;
    // The option boxes' mirrors; the run keeps those it reads at each step
    // (Animate placements, Single step) itself.
    bool FShowTextMessages = false;
    bool FSizeWindowToBoard = true;
    bool FShowHeuristics = false;

    bool FTourFound = false;
    QList<TVisualBoard*> FRetiredViews;  // views replaced in the middle of their redraw

    QImage FBlackSquare, FWhiteSquare, FKnightOnBlack, FKnightOnWhite;
    QSystemTrayIcon* tiMinimizer = nullptr;
    QString FTrayTip;
    TFramePacer FTrayPacer;
    bool FCentred = false;
    TBoardMenu* FBoardMenu = nullptr;
    TTrayMenu* FTrayMenu = nullptr;
    TWindowMenu* FMenu = nullptr;
    TBoardShape* FShape = nullptr;
    TWindowSettings* FSettings = nullptr;
    TWindowShortcuts* FShortcuts = nullptr;
    TTimeline* FTimeline = nullptr;
    TRunReplay* FReplay = nullptr;
    TRunStatistics* FStatistics = nullptr;
    TTryTour* FTry = nullptr;
    TCountDialog* FCountDialog = nullptr;
    bool FShowPath = false;

    // The last answer: a closed one (searched or built); the tour built
    // without a search; the user's tour a search is to go on from.
    bool FClosedSearch = false;
    std::vector<int32_t> FConstructed;
    TourObstacles::Obstacle FBlocked;  // a beginning that could not be completed, told without a search
    std::vector<int32_t> FBlockedGrid;
    std::vector<GameBoard::Position> FFinishBeginning;
};
