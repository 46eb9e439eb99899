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

#include "WindowHost.h"

#include "BoardDocument.h"
#include "GameBoard.h"
#include "SearchRun.h"

#include <QImage>
#include <QList>
#include <QSystemTrayIcon>
#include <QWidget>

#include <cstdint>
#include <vector>

class TfrmKnightsMain : public QWidget, public TWindowHost {
    Q_OBJECT
public:
    // The log keeps every line of a run up to this many, then drops the oldest.
    static constexpr qsizetype MaxInfoLines = 10'000'000;

    explicit TfrmKnightsMain(QWidget* owner = nullptr, const QString& openPath = {});

    // What the rooms are given (TWindowHost).
    void StopRun() override;
    void AddInfoLine(const QString& text, bool forced) override;
    void FlushDisplay() override;
    bool LastReport(SolveReport& report) const override;
    TCountDialog* CountDialog() override;
    void LimitStartSquare() override;
    ~TfrmKnightsMain() override;

    void SetStatusText(int panel, const QString& text);
    QString StatusText(int panel) const;

    void FitWindowToBoard();
    // The least the fitted window may be: every control, three lines of the
    // log, the run strip and the status bar's texts shown.
    QSize LeastFittedSize() const;
    // The form's own size: the window less the menu bar above it and the run
    // strip (timeline) between its panels and its status bar.
    QSize FormSize() const;

    // Run control: what the buttons ask of the search.
    void PlayRun();

    void AddStepLine(bool placing, int32_t number, int32_t row, int32_t column);  // zero-based row and column
    void ShowMoveCount(int32_t placements, bool forced);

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
    friend class WindowAtRestTest;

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

    // The option boxes' mirrors; the run keeps those it reads at each step
    // (Animate placements, Single step) itself.
    bool FShowTextMessages = false;
    bool FSizeWindowToBoard = true;
    bool FShowHeuristics = false;

    bool FClosedSearch = false;          // the last answer was asked for a closed tour
    QList<TVisualBoard*> FRetiredViews;  // views replaced in the middle of their redraw

    QImage FBlackSquare, FWhiteSquare, FKnightOnBlack, FKnightOnWhite;
    QSystemTrayIcon* tiMinimizer = nullptr;
    bool FCentred = false;
    bool FClosingAsked = false;  // the one question was answered: the next close goes through
    TCountDialog* FCountDialog = nullptr;
};
