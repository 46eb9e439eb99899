// Long work off the window's thread: a job run on a worker thread while a
// progress window that blocks nothing (the window's menus open, it
// repaints, a search can play) shows how far it is, with Cancel; the
// answer is handed back on the window's thread. The job looks at the cancel
// flag often and returns soon after it is set.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <functional>

class QElapsedTimer;
class QProgressDialog;
class QThread;
class QTimer;
class QWidget;

class TBackgroundWork : public QObject {
    Q_OBJECT
public:
    // Told by the job from its thread, read by the progress window.
    struct TProgress {
        std::atomic<int64_t> Done{0}, Total{0};  // Total 0: how far is not known
        std::atomic<int64_t> Found{-1};          // what a count has found so far; -1: nothing to say
    };
    using TJob = std::function<void(const volatile std::sig_atomic_t* cancel, TProgress& progress)>;
    // `done` runs on the window's thread once the job has returned; `cancelled` tells whether Cancel ended it.
    using TDone = std::function<void(bool cancelled)>;

    // Starts at once. `what` names the work in the progress window ("Making
    // a puzzle of the 10 by 10 board").
    TBackgroundWork(QWidget* window, const QString& title, const QString& what, TJob job, TDone done);
    ~TBackgroundWork() override;

    // Asks the job to stop, and waits until it has.
    void Cancel();
    QProgressDialog* ProgressWindow() const { return FDialog; }

private:
    void ShowProgress();
    void Finished();

    QString FWhat;
    TDone FDone;
    TProgress FProgress;
    volatile std::sig_atomic_t FCancel = 0;
    QThread* FThread = nullptr;
    QProgressDialog* FDialog = nullptr;
    QTimer* FPoll = nullptr;
    QElapsedTimer* FClock = nullptr;
    bool FFinished = false;
};
