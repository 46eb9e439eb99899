// TCountDialog: "Count tours...": counts the tours of the window's board, from
// its start square, over every start, or closed ones, with the counting
// door's own method and on a thread of its own (its helpers too), so that
// the window goes on answering. It shows the count's progress (the square or
// walk it is on, the states of its layer, the time), can be cancelled, and
// gives the answer with the counting method's own figure, to copy. A count
// that would pass its memory bound stops and says so. Closing the window
// cancels a count and waits for it.
#pragma once

#include "BoardRules.h"
#include "CountTypes.h"

#include <QDialog>

#include <atomic>
#include <csignal>
#include <cstdint>

class QButtonGroup;
class QElapsedTimer;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QThread;
class QTimer;

class TCountDialog : public QDialog {
    Q_OBJECT
public:
    enum class TWhat { FromStart, AllStarts, Closed };

    explicit TCountDialog(QWidget* parent);
    ~TCountDialog() override;

    // The board to count: rows, columns and the one-based start square.
    void SetBoard(int32_t rows, int32_t columns, int32_t startRow, int32_t startColumn);
    // Another board than the knight's full one (call after SetBoard): its
    // piece, wrap, holes and end square go into the count.
    void SetShape(const BoardRules::Board& shape, int32_t endCell);
    // The window's board changed: an answer (and its full bar) of the board
    // before is forgotten, and the dialog names the new one. Not while counting.
    void BoardChanged(int32_t startRow, int32_t startColumn, const BoardRules::Board& shape, int32_t endCell);
    void SetWhat(TWhat what);
    void SetMemoryBound(int64_t megabytes);
    TWhat What() const;
    int64_t MemoryBound() const;

    void StartCount();

    void BeginCount();   // the count asked, without a question
    void CancelCount();  // and waits for the count to stop
    bool IsCounting() const { return FWorker != nullptr; }
    // The answer's text, as shown and as "Copy result" copies it.
    QString ResultText() const;

    QPushButton* CountButton() const { return FCount; }
    QPushButton* CancelButton() const { return FCancel; }
    QPushButton* CopyButton() const { return FCopy; }
    QProgressBar* ProgressBar() const { return FProgress; }
    QLabel* ProgressLabel() const { return FProgressText; }
    QLabel* EstimateLabel() const { return FEstimate; }
    QLabel* ResultLabel() const { return FResult; }

signals:
    void Finished();
    void ChoicesChanged();  // what to count, or the memory bound

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ForgetAnswer();
    void ShowProgress();
    void ShowEstimate();
    bool Countable() const;  // whether the counting door takes this question
    static QString Duration(double seconds);
    void CountDone();
    TourCounter::Question Question() const;

    int32_t FRows = 8, FColumns = 8, FStartRow = 1, FStartColumn = 1;
    BoardRules::Board FShape;  // the count's board while it runs: set only between counts
    int32_t FEndCell = -1;
    QLabel* FBoardText;
    QRadioButton* FFromStart;
    QRadioButton* FAllStarts;
    QRadioButton* FClosed;
    QSpinBox* FMemory;
    QLabel* FEstimate;
    QProgressBar* FProgress;
    QLabel* FProgressText;
    QLabel* FResult;
    QPushButton* FCount;
    QPushButton* FCancel;
    QPushButton* FCopy;
    QTimer* FPoll;
    QElapsedTimer* FClock;

    // What the count's threads tell, read on the window's thread.
    QThread* FWorker = nullptr;
    volatile std::sig_atomic_t FInterrupt = 0;
    std::atomic<int32_t> FSquare = 0, FSquares = 0, FWalk = 0, FWalks = 0;
    std::atomic<uint64_t> FStates = 0, FPositions = 0;
    std::atomic<int64_t> FPlacements = 0;
    TourCounter::Answer FAnswer;
    TourCounter::Question FAsked;
    bool FAnswered = false;
    double FSeconds = 0;
};
