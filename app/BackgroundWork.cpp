// The worker thread, its progress window and Cancel.
#include "BackgroundWork.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int PollMilliseconds = 100;

}  // namespace

TBackgroundWork::TBackgroundWork(QWidget* window, const QString& title, const QString& what, TJob job, TDone done)
    : QObject(window), FWhat(what), FDone(std::move(done))
{
    FDialog = new QProgressDialog(what, tr("Cancel"), 0, 0, window);
    FDialog->setObjectName(QStringLiteral("BackgroundProgress"));
    FDialog->setWindowTitle(title);
    FDialog->setAccessibleName(title);
    FDialog->setWindowModality(Qt::NonModal);  // the window stays the user's
    FDialog->setAutoClose(false);
    FDialog->setAutoReset(false);
    FDialog->setMinimumDuration(0);
    connect(FDialog, &QProgressDialog::canceled, this, [this] { FCancel = 1; });
    FClock = new QElapsedTimer;
    FClock->start();
    FPoll = new QTimer(this);
    FPoll->setInterval(PollMilliseconds);
    connect(FPoll, &QTimer::timeout, this, &TBackgroundWork::ShowProgress);
    FThread = QThread::create([this, job = std::move(job)] { job(&FCancel, FProgress); });
    connect(FThread, &QThread::finished, this, &TBackgroundWork::Finished, Qt::QueuedConnection);
    FPoll->start();
    FDialog->show();
    FThread->start();
}

TBackgroundWork::~TBackgroundWork()
{
    if (FThread) {
        FCancel = 1;
        FThread->wait();
        delete FThread;
    }
    delete FClock;
    delete FDialog;
}

void TBackgroundWork::Cancel()
{
    FCancel = 1;
    FThread->wait();
    Finished();
}

void TBackgroundWork::ShowProgress()
{
    const int64_t total = FProgress.Total, done = FProgress.Done;
    if (total > 0) {
        FDialog->setMaximum(int(std::min<int64_t>(total, 1 << 30)));
        FDialog->setValue(int(std::min<int64_t>(done, 1 << 30)));
    }
    const QString seconds = QLocale().toString(double(FClock->elapsed()) / 1000.0, 'f', 1);
    if (const int64_t found = FProgress.Found; found >= 0)
        FDialog->setLabelText(
            tr("%1: %2 found so far (%3 s)").arg(FWhat, QLocale().toString(qlonglong(found)), seconds));
    else
        FDialog->setLabelText(tr("%1 (%2 s)").arg(FWhat, seconds));
}

void TBackgroundWork::Finished()
{
    if (FFinished)
        return;
    FFinished = true;
    FPoll->stop();
    FDialog->hide();
    const bool cancelled = FCancel != 0;
    if (FDone)
        FDone(cancelled);
    deleteLater();
}
