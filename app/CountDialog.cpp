// Counting tours from the window, on a thread of the count's own (see CountDialog.h).
#include "CountDialog.h"

#include "Dialogs.h"
#include "TourCounter.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int PollMilliseconds = 100;
constexpr double LongCountSeconds = 60;  // a count longer than this asks first
// The count's threads yield to the window's: a click is answered at once.
constexpr int CountNiceness = 10;

QString Number(uint64_t value) { return QLocale().toString(qulonglong(value)); }

// A count may pass 64 bits: its digits grouped as the locale groups them.
QString Number(const TourCount& value)
{
    const QString digits = QString::fromStdString(TourCounter::ToString(value));
    const QLocale locale;
    if (locale.numberOptions() & QLocale::OmitGroupSeparator)
        return digits;
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += locale.groupSeparator();
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

TCountDialog::TCountDialog(QWidget* parent) : QDialog(parent), FClock(new QElapsedTimer)
{
    setWindowTitle(tr("Count tours"));
    setObjectName(QStringLiteral("dlgCount"));
    auto* layout = new QVBoxLayout(this);
    FBoardText = new QLabel(this);
    layout->addWidget(FBoardText);

    auto* what = new QGroupBox(tr("Count"), this);
    auto* whatLayout = new QVBoxLayout(what);
    FFromStart = new QRadioButton(what);
    FAllStarts = new QRadioButton(tr("Open tours over all starts"), what);
    FClosed = new QRadioButton(tr("Closed tours"), what);
    FFromStart->setChecked(true);
    for (QRadioButton* button : {FFromStart, FAllStarts, FClosed})
        whatLayout->addWidget(button);
    layout->addWidget(what);

    for (QRadioButton* button : {FFromStart, FAllStarts, FClosed})
        connect(button, &QRadioButton::toggled, this, &TCountDialog::ShowEstimate);

    auto* form = new QFormLayout;
    FMemory = new QSpinBox(this);
    FMemory->setRange(1, 1 << 20);
    FMemory->setValue(int(TourCounter::DefaultMaxMegabytes));
    FMemory->setSuffix(tr(" MB"));
    FMemory->setAccessibleName(tr("Memory limit"));
    form->addRow(tr("Memory limit:"), FMemory);
    layout->addLayout(form);
    connect(FMemory, &QSpinBox::valueChanged, this, &TCountDialog::ShowEstimate);
    // What the count will take, said before it starts.
    FEstimate = new QLabel(this);
    FEstimate->setObjectName(QStringLiteral("lblEstimate"));
    FEstimate->setWordWrap(true);
    layout->addWidget(FEstimate);

    FProgress = new QProgressBar(this);
    FProgress->setAccessibleName(tr("Progress"));
    FProgress->setRange(0, 1);
    FProgress->setValue(0);
    layout->addWidget(FProgress);
    FProgressText = new QLabel(this);
    // No fixed accessible name on the texts: a screen reader reads what they say.
    layout->addWidget(FProgressText);
    FResult = new QLabel(this);
    FResult->setObjectName(QStringLiteral("lblResult"));
    FResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FResult->setWordWrap(true);
    FResult->setMinimumWidth(360);
    layout->addWidget(FResult);

    auto* buttons = new QDialogButtonBox(this);
    FCount = buttons->addButton(tr("&Count"), QDialogButtonBox::AcceptRole);
    FCancel = buttons->addButton(tr("C&ancel count"), QDialogButtonBox::ActionRole);
    FCopy = buttons->addButton(tr("C&opy result"), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    FCount->setDefault(true);
    FCancel->setEnabled(false);
    FCopy->setEnabled(false);
    layout->addWidget(buttons);
    connect(FCount, &QPushButton::clicked, this, &TCountDialog::StartCount);
    connect(FCancel, &QPushButton::clicked, this, &TCountDialog::CancelCount);
    connect(FCopy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(ResultText()); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    FPoll = new QTimer(this);
    FPoll->setInterval(PollMilliseconds);
    connect(FPoll, &QTimer::timeout, this, &TCountDialog::ShowProgress);
    SetBoard(8, 8, 1, 1);
    // The user's choices, for the window to keep across starts.
    connect(FMemory, &QSpinBox::valueChanged, this, &TCountDialog::ChoicesChanged);
    for (QRadioButton* choice : {FFromStart, FAllStarts, FClosed})
        connect(choice, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            // An answer is of the question asked: another choice, no answer shown.
            if (!IsCounting())
                ForgetAnswer();
            emit ChoicesChanged();
        });
}

TCountDialog::TWhat TCountDialog::What() const
{
    return FAllStarts->isChecked() ? TWhat::AllStarts : FClosed->isChecked() ? TWhat::Closed : TWhat::FromStart;
}

int64_t TCountDialog::MemoryBound() const { return FMemory->value(); }

TCountDialog::~TCountDialog()
{
    CancelCount();
    delete FClock;
}

void TCountDialog::SetBoard(int32_t rows, int32_t columns, int32_t startRow, int32_t startColumn)
{
    FRows = rows;
    FColumns = columns;
    FStartRow = startRow;
    FStartColumn = startColumn;
    FBoardText->setText(tr("The %1 by %2 board of the window.").arg(rows).arg(columns));
    FFromStart->setText(tr("Open tours from row %1, column %2").arg(startRow).arg(startColumn));
    FClosed->setText(tr("Closed tours from row %1, column %2").arg(startRow).arg(startColumn));
    // The counters take boards whose shorter side the frontier's window holds.
    FCount->setEnabled(!IsCounting() && Countable());
    if (!Countable())
        FResult->setText(tr("Boards whose shorter side is more than %1 are too large to count here.")
                             .arg(TourCounter::FrontierMaxWidth));
    ShowEstimate();
}

void TCountDialog::SetShape(const BoardRules::Board& shape, int32_t endCell)
{
    FShape = shape;
    FEndCell = endCell;
    if (!shape.IsPlain() || endCell >= 0) {
        FBoardText->setText(tr("The window's board: %1.").arg(QString::fromStdString(shape.Describe())));
        if (endCell >= 0)
            FFromStart->setText(tr("Open tours from row %1, column %2 to row %3, column %4")
                                    .arg(FStartRow)
                                    .arg(FStartColumn)
                                    .arg(endCell / FColumns + 1)
                                    .arg(endCell % FColumns + 1));
    }
    FCount->setEnabled(!IsCounting() && Countable());
    if (!Countable())
        FResult->setText(tr("This board cannot be counted here."));
    ShowEstimate();
}

void TCountDialog::BoardChanged(int32_t startRow, int32_t startColumn, const BoardRules::Board& shape, int32_t endCell)
{
    if (IsCounting() || (shape == FShape && endCell == FEndCell && shape.Rows == FRows && shape.Columns == FColumns))
        return;
    ForgetAnswer();
    SetBoard(shape.Rows, shape.Columns, startRow, startColumn);
    SetShape(shape, endCell);
}

void TCountDialog::ForgetAnswer()
{
    FAnswered = false;
    FResult->clear();
    FProgress->setRange(0, 1);
    FProgress->setValue(0);
    FProgressText->clear();
    FCopy->setEnabled(false);
}

bool TCountDialog::Countable() const { return TourCounter::Refuse(Question()) == TourCounter::Refusal::None; }

QString TCountDialog::Duration(double seconds)
{
    if (seconds < 1.5)
        return tr("a second or less");
    if (seconds < 90)
        return tr("%n seconds", nullptr, int(seconds + 0.5));
    if (seconds < 90 * 60)
        return tr("%n minutes", nullptr, int(seconds / 60 + 0.5));
    if (seconds < 36 * 3600)
        return tr("%n hours", nullptr, int(seconds / 3600 + 0.5));
    return tr("%n days", nullptr, int(std::min(seconds / 86400 + 0.5, 1e6)));
}

void TCountDialog::ShowEstimate()
{
    if (!Countable()) {
        FEstimate->clear();
        return;
    }
    const TourCounter::Estimate e = TourCounter::EstimateCount(Question());
    if (!e.Known) {
        FEstimate->setText(tr("How long a count of this board takes is not known in advance: Cancel count stops it, "
                              "and the memory limit stops it before it passes the limit."));
        return;
    }
    QString text =
        tr("It will take about %1 and %2 of memory.")
            .arg(Duration(e.Seconds), QLocale().formattedDataSize(qint64(std::min<uint64_t>(e.Bytes, INT64_MAX))));
    if (e.Bytes > uint64_t(FMemory->value()) * 1024 * 1024)
        text += QLatin1Char(' ') + tr("That is more than the memory limit: the count would stop before its end.");
    FEstimate->setText(text);
}

void TCountDialog::SetWhat(TWhat what)
{
    (what == TWhat::FromStart ? FFromStart : what == TWhat::AllStarts ? FAllStarts : FClosed)->setChecked(true);
}

void TCountDialog::SetMemoryBound(int64_t megabytes) { FMemory->setValue(int(megabytes)); }

TourCounter::Question TCountDialog::Question() const
{
    TourCounter::Question q;
    q.Rows = FRows;
    q.Columns = FColumns;
    q.StartRow = FStartRow - 1;
    q.StartColumn = FStartColumn - 1;
    q.Closed = FClosed->isChecked();
    q.AllStarts = FAllStarts->isChecked();
    q.MaxBytes = uint64_t(FMemory->value()) * 1024 * 1024;
    if (FShape.Rows == FRows && FShape.Columns == FColumns && (!FShape.IsPlain() || FEndCell >= 0)) {
        q.Shape = &FShape;
        if (!q.Closed) {
            q.EndRow = FEndCell < 0 ? -1 : FEndCell / FColumns;
            q.EndColumn = FEndCell < 0 ? -1 : FEndCell % FColumns;
        }
    }
    return q;
}

void TCountDialog::StartCount()
{
    if (IsCounting() || !Countable())
        return;
    // A long count is started only when the user has seen what it will take.
    if (const TourCounter::Estimate e = TourCounter::EstimateCount(Question()); e.Seconds > LongCountSeconds) {
        Dialogs::Ask(this, tr("Count tours"),
                     FEstimate->text() + QStringLiteral("\n\n")
                         + tr("The window stays usable meanwhile, and Cancel count stops it. Count now?"),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No, [this](QMessageBox::StandardButton answer) {
                         if (answer == QMessageBox::Yes && !IsCounting() && Countable())
                             BeginCount();
                     });
        return;
    }
    BeginCount();
}

void TCountDialog::BeginCount()
{
    FAsked = Question();
    TourCounter::Question q = FAsked;
    FInterrupt = 0;
    q.Interrupt = &FInterrupt;
    FSquare = FSquares = FWalk = FWalks = 0;
    FStates = FPositions = 0;
    FPlacements = 0;
    // Told from the count's threads, shown from the window's.
    q.Progress = [this](int32_t square, int32_t squares, uint64_t states) {
        FSquare = square;
        FSquares = squares;
        FStates = states;
    };
    q.WalkProgress = [this](int32_t walk, int32_t walks, uint64_t positions) {
        FWalk = walk;
        FWalks = walks;
        FPositions = positions;
    };
    q.PlacementProgress = [this](int64_t placements) { FPlacements = placements; };
    FAnswered = false;
    FWorker = QThread::create([this, q] {
        setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), CountNiceness);  // its helpers inherit it
        FAnswer = TourCounter::CountTours(q);
    });
    connect(FWorker, &QThread::finished, this, &TCountDialog::CountDone);
    FResult->clear();
    FCount->setEnabled(false);
    FCancel->setEnabled(true);
    FCopy->setEnabled(false);
    FProgress->setRange(0, 0);  // busy until the count says how far it has to go
    FClock->start();
    FPoll->start();
    FWorker->start();
    ShowProgress();
}

void TCountDialog::CancelCount()
{
    if (!FWorker)
        return;
    FInterrupt = 1;
    FWorker->wait();  // the counters look at the flag many times a second
    CountDone();
}

void TCountDialog::ShowProgress()
{
    const QString elapsed = QLocale().toString(double(FClock->elapsed()) / 1000.0, 'f', 1);
    if (FSquares > 0) {
        FProgress->setRange(0, FSquares);
        FProgress->setValue(FSquare);
        FProgressText->setText(tr("Square %1 of %2, %3 states in the layer, %4 s")
                                   .arg(FSquare.load())
                                   .arg(FSquares.load())
                                   .arg(Number(FStates))
                                   .arg(elapsed));
    } else if (FWalks > 0) {
        FProgress->setRange(0, FWalks);
        FProgress->setValue(FWalk);
        FProgressText->setText(
            tr("Walk %1 of %2, %3 positions, %4 s").arg(FWalk.load()).arg(FWalks.load()).arg(Number(FPositions)).arg(elapsed));
    } else {
        FProgressText->setText(tr("Counting, %1 s").arg(elapsed));
    }
}

void TCountDialog::CountDone()
{
    if (!FWorker)
        return;
    FWorker->wait();
    delete FWorker;
    FWorker = nullptr;
    FPoll->stop();
    FSeconds = double(FClock->nsecsElapsed()) / 1e9;
    FAnswered = true;
    FProgress->setRange(0, 1);
    FProgress->setValue(FAnswer.Complete ? 1 : 0);
    FProgressText->clear();
    FResult->setText(ResultText());
    FCount->setEnabled(true);
    FCancel->setEnabled(false);
    FCopy->setEnabled(true);
    emit Finished();
}

QString TCountDialog::ResultText() const
{
    if (!FAnswered)
        return {};
    const TourCounter::Answer& a = FAnswer;
    const QString what = FAsked.AllStarts ? tr("Open tours of the %1 by %2 board over all starts").arg(FRows).arg(FColumns)
        : FAsked.Closed ? tr("Closed tours of the %1 by %2 board from row %3, column %4")
                              .arg(FRows).arg(FColumns).arg(FAsked.StartRow + 1).arg(FAsked.StartColumn + 1)
                        : tr("Open tours of the %1 by %2 board from row %3, column %4")
                              .arg(FRows).arg(FColumns).arg(FAsked.StartRow + 1).arg(FAsked.StartColumn + 1);
    if (a.MemoryBound)
        return what + QLatin1Char('\n')
            + tr("Not counted: the count needs more than %1 MB (its layer passed %2 states). Give it more memory, or "
                 "count a smaller board.")
                  .arg(FAsked.MaxBytes / (1024 * 1024))
                  .arg(Number(a.LargestLayer));
    if (a.OutOfMemory)
        return what + QLatin1Char('\n')
            + tr("Not counted: the memory ran out below the bound (the system gave no more). Count a smaller "
                 "board, or close other programs.");
    if (a.Overflow)
        return what + QLatin1Char('\n') + tr("Not counted: the count passes 2^128 - 1.");
    if (!a.Complete)
        return what + QLatin1Char('\n') + tr("Cancelled after %1 s.").arg(QLocale().toString(FSeconds, 'f', 1));
    QString figure, method;
    switch (a.Used) {
    case TourCounter::Method::Frontier:
        figure = tr("Largest layer: %1 states").arg(Number(a.LargestLayer));
        method = tr("the frontier counter");
        break;
    case TourCounter::Method::Pruned:
        figure = tr("Positions searched: %1").arg(Number(a.Positions));
        method = tr("the pruned walk");
        break;
    case TourCounter::Method::Walk:
    case TourCounter::Method::Fastest:
        figure = tr("Placements: %1").arg(Number(uint64_t(a.Placements)));
        method = tr("the walk through every tour");
        break;
    }
    // Tours are counted directed, from the start: say what that makes of the
    // cycles and paths themselves.
    QString note;
    if (FAsked.Closed && a.Tours > 1)
        note = QLatin1Char('\n')
            + tr("Each closed tour is counted twice, once in each direction from the start: %1 closed tours as "
                 "cycles.")
                  .arg(Number(a.Tours / 2));
    else if (FAsked.AllStarts && a.Tours > 1 && FRows * FColumns > 1)
        note = QLatin1Char('\n')
            + tr("Each open tour is counted twice, once from each end: %1 paths.").arg(Number(a.Tours / 2));
    return what + QLatin1Char('\n') + tr("Tours: %1").arg(Number(a.Tours)) + note + QLatin1Char('\n') + figure
        + QLatin1Char('\n') + tr("Counted by %1 in %2 s.").arg(method, QLocale().toString(FSeconds, 'f', 3));
}

void TCountDialog::closeEvent(QCloseEvent* event)
{
    CancelCount();
    QDialog::closeEvent(event);
}
