// TfrmKnightsMain: the program's one window. It holds the controls of the form,
// the option fields that mirror the option boxes, the board view and the
// document (the board, what stands on it, its file), and owns the search
// (TSearchRun), whose control and events it shows: the board redrawn at
// each step, the log, the status bar, the tray tip, the timeline. The
// search runs on the user-interface thread and keeps the window answering,
// so every handler here may run nested inside a search; the run keeps that
// safe, and the window only tells it what the user asks. The commands
// beside the form live in rooms of their own (TWindowParts).
#pragma once

#include "ui_KnightsMain.h"

#include "BoardDocument.h"
#include "GameBoard.h"
#include "SearchRun.h"

#include <QImage>
#include <QList>
#include <QSystemTrayIcon>
#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class TAnswers;
class TBoardMenu;
class TBoardShape;
class TCountDialog;
class TDocumentHistory;
class TFileCommands;
class TPuzzleCommands;
class TRunReplay;
class TRunStatistics;
class TRunStrip;
class TTimeline;
class TTrayMenu;
class TTryCommands;
class TTryTour;
class TVisualBoard;
class TWindowMenu;
class TWindowSettings;
class TWindowShortcuts;

// The window's rooms: each command beside the form lives in the one named for it.
struct TWindowParts {
    TWindowMenu* Menu = nullptr;          // the menu bar and its actions
    TBoardMenu* BoardMenu = nullptr;      // the board's own context menu: copy, picture
    TTrayMenu* TrayMenu = nullptr;        // the tray icon's menu
    QSystemTrayIcon* TrayIcon = nullptr;  // the form's tiMinimizer
    TWindowShortcuts* Shortcuts = nullptr;
    TWindowSettings* Settings = nullptr;  // what is kept across starts
    TBoardShape* Shape = nullptr;         // the Board menu: piece, wrap, holes, end square
    TFileCommands* Files = nullptr;       // the File menu: open, save, export, print
    TPuzzleCommands* Puzzles = nullptr;   // the Puzzle menu, its long work in the background
    TAnswers* Answers = nullptr;          // answers without a search; closed tours built
    TTryCommands* Trying = nullptr;       // Try it yourself and Finish from here
    TTryTour* Try = nullptr;              // the tour by hand itself
    TDocumentHistory* History = nullptr;  // the document's undo stack, and the Edit menu
    TRunStrip* Strip = nullptr;           // the run strip: figures, caption, timeline
    TRunStatistics* Statistics = nullptr;
    TTimeline* Timeline = nullptr;
    TRunReplay* Replay = nullptr;  // the run's history behind the timeline
};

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

    explicit TfrmKnightsMain(QWidget* owner = nullptr, const QString& openPath = {});
    ~TfrmKnightsMain() override;

    void SetStatusText(int panel, const QString& text);
    QString StatusText(int panel) const;
    void LimitStartSquare();
    void FitWindowToBoard();
    // The least the fitted window may be: every control, three lines of the
    // log, the run strip and the status bar's texts shown.
    QSize LeastFittedSize() const;
    // The form's own size: the window less the menu bar above it and the run
    // strip (timeline) between its panels and its status bar.
    QSize FormSize() const;

    // The search: its control, state and engine.
    TSearchRun* Run() const { return FRun; }
    // Whether the last search (or the one running) has found its tour.
    bool LastSearchFoundTour() const { return FTourFound; }
    TVisualBoard* GetVisualBoard() const { return FVisualBoard; }
    TWindowMenu* Menu() const { return FParts.Menu; }
    const TWindowParts& Parts() const { return FParts; }
    BoardDocument& Document() { return FDocument; }
    // The count dialog, made when first asked for.
    TCountDialog* CountDialog();
    // What knights-solve would report of the last search, or of the tour
    // built or the beginning answered without one; false before any.
    bool LastReport(struct SolveReport& report) const;

    // Run control: what the buttons ask of the search.
    void PlayRun();
    void StopRun() { FRun->Stop(); }
    void AddInfoLine(const QString& text, bool forced);
    void AddStepLine(bool placing, int32_t number, int32_t row, int32_t column);  // zero-based row and column
    void ShowMoveCount(int32_t placements, bool forced);
    // Brings memo, status panels, tray tip and board up to date on screen now.
    void FlushDisplay();
    // The document as Undo or Redo put it back: a tour by hand on the same
    // board follows its moves; anything else is shown afresh.
    void ShowRestored();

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
    friend class TAnswers;  // a tour built is the run's answer, as a search's would be

    void FormCreate();
    void FormClose();
    void StartSearch();
    void ConnectRun();
    void ShowStep(RunHistory::Kind kind, int32_t number, int32_t row, int32_t column);
    void ShowEnd(bool found, int32_t placements);
    void DrawStep(const int32_t* grid, int32_t knightMove, int32_t otherMove, bool takingBack, bool repaintAll);
    void ShowCurrentState();
    // A board view of the new size; the old one goes once its redraw has returned.
    void ReplaceView(int32_t rows, int32_t columns);

    int32_t FMoves = 0;
    TSearchRun* FRun = nullptr;
    TVisualBoard* FVisualBoard = nullptr;
    BoardDocument FDocument;
    TWindowParts FParts;
    // The option boxes' mirrors; the run keeps those it reads at each step
    // (Animate placements, Single step) itself.
    bool FShowTextMessages = false;
    bool FSizeWindowToBoard = true;
    bool FShowHeuristics = false;

    bool FTourFound = false;
    bool FClosedSearch = false;          // the last answer was asked for a closed tour
    QList<TVisualBoard*> FRetiredViews;  // views replaced in the middle of their redraw

    QImage FBlackSquare, FWhiteSquare, FKnightOnBlack, FKnightOnWhite;
    QSystemTrayIcon* tiMinimizer = nullptr;
    bool FCentred = false;
    bool FClosingAsked = false;  // the one question was answered: the next close goes through
    TCountDialog* FCountDialog = nullptr;
};
