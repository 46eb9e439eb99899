// The main window: start-up, option boxes, fitting, tray icon, and the run
// control that drives GameBoard::Solve and shows its events.
#include "KnightsMain.h"

#include "BoardShape.h"
#include "WindowSettings.h"

#include "Accessibility.h"
#include "AlignLayout.h"
#include "BoardMenu.h"
#include "Checks.h"
#include "ClosedTourBuilder.h"
#include "ExceptionDisplay.h"
#include "FitToFont.h"
#include "LogLayout.h"
#include "RunStatistics.h"
#include "CountDialog.h"
#include "RunReplay.h"
#include "SolveReport.h"
#include "Timeline.h"
#include "TryTour.h"
#include "TrayMenu.h"
#include "Version.h"
#include "VisualBoard.h"
#include "WindowMenu.h"
#include "WindowShortcuts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <chrono>

namespace {

constexpr int TrayTipMilliseconds = 100;  // how often the desktop hears of a new tip
constexpr int ExposeWaitMilliseconds = 250;  // for the desktop to map a restored window

// A square picture for this screen: the @2x drawing where pixels are dense.
QImage LoadPicture(const QString& path, qreal ratio)
{
    const QString dense = QString(path).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
    const bool useDense = ratio > 1.0 && QFile::exists(dense);
    QImage image(useDense ? dense : path);
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(useDense ? 2.0 : 1.0);
    return image;
}

// Sets a speed button's glyph: the normal image and its greyed twin side by
// side, drawn at 1x and at 2x for dense screens.
void SetGlyph(QToolButton* button, const QString& path)
{
    QIcon icon;
    QSize logical;
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap strip(ratio > 1.0 ? QString(path).replace(QStringLiteral(".png"), QStringLiteral("@2x.png")) : path);
        const int half = strip.width() / 2;
        QPixmap normal = strip.copy(0, 0, half, strip.height());
        QPixmap greyed = strip.copy(half, 0, half, strip.height());
        normal.setDevicePixelRatio(ratio);
        greyed.setDevicePixelRatio(ratio);
        icon.addPixmap(normal, QIcon::Normal);
        icon.addPixmap(greyed, QIcon::Disabled);
        if (ratio == 1.0)
            logical = QSize(half, strip.height());
    }
    button->setIcon(icon);
    button->setIconSize(logical);
}

// Made at every step: the window's words for it are looked up once.
QString MoveCountText(int32_t count)
{
    static const QStringList words = (QLatin1Char(' ') + TfrmKnightsMain::tr("Moves: %1")).split(QLatin1String("%1"));
    return words.front() + QString::number(count) + words.value(1);
}

}  // namespace

TfrmKnightsMain::TfrmKnightsMain(QWidget* owner)
    : QWidget(owner),
      FTrayPacer([this] { tiMinimizer->setToolTip(FTrayTip); }, TrayTipMilliseconds)
{
    Q_INIT_RESOURCE(knights);
    setupUi(this);

    // Where the named faces do not exist, take the machine's default sans and
    // monospaced faces at the same size.
    QFont formFont = font();
    formFont.setStyleHint(QFont::SansSerif);
    setFont(formFont);
    QFont memoFont = mmoInfo->font();
    memoFont.setStyleHint(QFont::TypeWriter);
    mmoInfo->setFont(memoFont);
    mmoInfo->setMaximumBlockCount(MaxInfoLines);
    FitTextControlsToFont(this);

    // The up-down controls show their number in their own read-only edit boxes.
    auto editOf = [](QSpinBox* spinner, const char* name) {
        QLineEdit* edit = spinner->findChild<QLineEdit*>();
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        return edit;
    };
    edtRows = editOf(spnRows, "edtRows");
    edtColumns = editOf(spnColumns, "edtColumns");
    edtStartRow = editOf(spnStartRow, "edtStartRow");
    edtStartColumn = editOf(spnStartColumn, "edtStartColumn");

    auto* speedButtons = new QButtonGroup(this);
    speedButtons->setExclusive(true);
    for (QToolButton* button : {btnStop, btnPause, btnPlay})
        speedButtons->addButton(button);
    SetGlyph(btnStop, QStringLiteral(":/pictures/stop.png"));
    SetGlyph(btnPause, QStringLiteral(":/pictures/pause.png"));
    SetGlyph(btnPlay, QStringLiteral(":/pictures/play.png"));
    // Assistive tools name each spinner and the slider by the label beside it.
    InstallKnightsAccessibility();
    lblRows->setBuddy(spnRows);
    lblColumns->setBuddy(spnColumns);
    lblRow->setBuddy(spnStartRow);
    lblColumn->setBuddy(spnStartColumn);
    lblSpeed->setBuddy(barDelay);
    barStatus->setAccessibleName(tr("Status"));
    btnStop->setAccessibleName(tr("Stop"));
    btnPause->setAccessibleName(tr("Pause"));
    btnPlay->setAccessibleName(tr("Play"));
    mmoInfo->setAccessibleName(tr("Log"));

    const qreal ratio = devicePixelRatioF();
    // The hidden picture controls: every one carries its picture, though the
    // view uses only the fifth set and the wood square's width.
    for (QLabel* picture : findChildren<QLabel*>())
        if (const QVariant path = picture->property("picture"); path.isValid())
            picture->setPixmap(QPixmap::fromImage(LoadPicture(path.toString(), ratio)));
    // The view writes digits straight into copies of these: one pixel format for all.
    auto pictureOf = [](const QLabel* label) { return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32); };
    FBlackSquare = pictureOf(imgBlackSquare5);
    FWhiteSquare = pictureOf(imgWhiteSquare5);
    FKnightOnBlack = pictureOf(imgKnightOnBlack5);
    FKnightOnWhite = pictureOf(imgKnightOnWhite5);

    barStatus->SetPanels({100, 150, 0}, {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight});
    barStatus->setFixedHeight(19);
    SetStatusText(0, QStringLiteral(" ") + tr(RunStateWords[rsReady]));
    SetStatusText(1, MoveCountText(0));

    QIcon appIcon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        appIcon.addFile(QStringLiteral(":/pictures/icon-%1.png").arg(size));
    setWindowIcon(appIcon);
    tiMinimizer = new QSystemTrayIcon(appIcon, this);
    tiMinimizer->setObjectName(QStringLiteral("tiMinimizer"));
    FTrayTip = windowTitle();
    tiMinimizer->setToolTip(FTrayTip);
    connect(tiMinimizer, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            tiMinimizerClick();
    });

    // Boxes set from code run their handlers exactly as a click does.
    connect(chkShowTextMessages, &QCheckBox::toggled, this, &TfrmKnightsMain::chkShowTextMessagesClick);
    connect(chkAnimatePlacements, &QCheckBox::toggled, this, &TfrmKnightsMain::chkAnimatePlacementsClick);
    connect(chkSizeWindowToBoard, &QCheckBox::toggled, this, &TfrmKnightsMain::chkSizeWindowToBoardClick);
    connect(chkSingleStep, &QCheckBox::toggled, this, &TfrmKnightsMain::chkSingleStepClick);
    connect(chkShowHeuristics, &QCheckBox::toggled, this, &TfrmKnightsMain::chkShowHeuristicsClick);
    connect(btnPlay, &QToolButton::clicked, this, &TfrmKnightsMain::btnPlayClick);
    connect(btnPause, &QToolButton::clicked, this, &TfrmKnightsMain::btnPauseClick);
    connect(btnStop, &QToolButton::clicked, this, &TfrmKnightsMain::btnStopClick);
    // The spin box's own signal: its edit box changes with signals blocked.
    connect(spnRows, &QSpinBox::textChanged, this, [this] { edtRowsChange(edtRows); });
    connect(spnColumns, &QSpinBox::textChanged, this, [this] { edtRowsChange(edtColumns); });

    // Beyond the form: the board's menu, the tray's menu, the keys, the menu
    // bar above the form and the run strip with the timeline under its panels.
    FBoardMenu = new TBoardMenu({[this](SolveReport& report) { return LastReport(report); }, [this] { return FVisualBoard; }},
                                mmoInfo, this);
    FTrayMenu = new TTrayMenu(this, tiMinimizer, [this] { tiMinimizerClick(); });
    FShortcuts = new TWindowShortcuts({btnStop, btnPause, btnPlay}, this);
    FShortcuts->WatchMenuKey(mmoInfo);
    FRun = new TSearchRun(this);
    FMenu = new TWindowMenu(this);
    FShape = new TBoardShape(FMenu, this);
    MakeRunStrip();
    ConnectMenu();
    ConnectRun();

    ApplyOptionsToControls();
    FormCreate();
    tiMinimizer->show();
    FSettings = new TWindowSettings(this);
    FSettings->Restore();
    connect(FMenu->ResetSettings, &QAction::triggered, FSettings, &TWindowSettings::Reset);
}

TfrmKnightsMain::~TfrmKnightsMain() = default;

void TfrmKnightsMain::ApplyOptionsToControls()
{
    chkShowTextMessages->setChecked(FShowTextMessages);
    chkAnimatePlacements->setChecked(FRun->Animate());
    chkSizeWindowToBoard->setChecked(FSizeWindowToBoard);
    chkSingleStep->setChecked(FRun->SingleStep());
    chkShowHeuristics->setChecked(FShowHeuristics);
}

void TfrmKnightsMain::FormCreate()
{
    auto* form = new TAlignLayout(this);
    form->addWidget(FMenu->Bar(), TAlignLayout::AlignTop);
    form->addWidget(barStatus, TAlignLayout::AlignBottom);
    form->addWidget(pnlRun, TAlignLayout::AlignBottom);
    form->addWidget(pnlMain, TAlignLayout::AlignClient);
    auto* main = new TAlignLayout(pnlMain);
    main->addWidget(splitMain, TAlignLayout::AlignClient);
    auto* left = new TAlignLayout(pnlLeft);
    left->addWidget(pnlBoardControls, TAlignLayout::AlignTop);
    left->addWidget(pnlInfo, TAlignLayout::AlignTop);
    left->addWidget(mmoInfo, TAlignLayout::AlignClient);
    new TAlignLayout(pnlBoard);

    // The left column keeps its width when the window changes; the splitter moves it.
    const int leftWidth = pnlLeft->width();
    splitMain->setStretchFactor(0, 0);
    splitMain->setStretchFactor(1, 1);
    splitMain->setSizes({leftWidth, std::max(30, splitMain->width() - leftWidth - splitMain->handleWidth())});
    pnlLeft->setMinimumWidth(30);
    pnlBoard->setMinimumWidth(30);
    LayOutRunStrip();

    spnRows->setValue(8);
    spnColumns->setValue(8);
    spnStartRow->setValue(1);
    spnStartColumn->setValue(1);
    SetStatusText(2, QLatin1Char(' ') + tr("Version %1").arg(QLatin1String(KnightsVersion)) + QStringLiteral("     "));
    barStatus->FlushRepaint();  // the first picture of the window shows the texts
}

void TfrmKnightsMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (FCentred)
        return;
    FCentred = true;
    btnStop->setFocus(Qt::ActiveWindowFocusReason);  // the first control, for the keyboard
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - rect().center());
}

void TfrmKnightsMain::SetStatusText(int panel, const QString& text)
{
    if (TStatusPanel* target = barStatus->Panel(panel))
        target->SetText(text);
}

void TfrmKnightsMain::SetStatusText(int panel, const char* text) { SetStatusText(panel, QString::fromUtf8(text)); }

QString TfrmKnightsMain::StatusText(int panel) const
{
    const TStatusPanel* target = barStatus->Panel(panel);
    return target ? target->Text() : QString();
}

void TfrmKnightsMain::LimitStartSquare()
{
    spnStartRow->setMaximum(spnRows->value());
    spnStartColumn->setMaximum(spnColumns->value());
    spnStartRow->setValue(1);
    spnStartColumn->setValue(1);
}

void TfrmKnightsMain::FitWindowToBoard()
{
    constexpr int SquarePixels = 40;
    constexpr int Bevels = 4;  // the lowered 1-pixel bevels of pnlMain and pnlBoard, both sides
    // The form as fitted, with the menu bar above it and the run strip under its panels.
    const int aroundWidth = mmoInfo->width() + splitMain->handleWidth() + Bevels;
    const int aroundHeight = barStatus->height() + Bevels + FMenu->Bar()->height() + pnlRun->height();
    const QSize board(spnColumns->value() * SquarePixels, spnRows->value() * SquarePixels);
    // Small boards: the form's own sizing would cut off its options and the
    // log, where answers are told; the window keeps room for them.
    QSize fitted = (board + QSize(aroundWidth, aroundHeight)).expandedTo(LeastFittedSize());
    // A window larger than the screen would hide its own controls and status
    // bar: there the board is drawn smaller, to fit.
    bool smaller = false;
    if (const QScreen* where = screen()) {
        const QRect room = where->availableGeometry();
        const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
        const QSize most = room.size() - frame;
        if (fitted.width() > most.width() || fitted.height() > most.height()) {
            const qreal scale = std::min(qreal(most.width() - aroundWidth) / board.width(),
                                         qreal(most.height() - aroundHeight) / board.height());
            fitted = QSize(aroundWidth + int(board.width() * scale), aroundHeight + int(board.height() * scale));
            smaller = true;
        }
        resize(fitted);
        if (isVisible() && !room.contains(frameGeometry()))
            move(std::clamp(x(), room.left(), std::max(room.left(), room.right() + 1 - frameGeometry().width())),
                 std::clamp(y(), room.top(), std::max(room.top(), room.bottom() + 1 - frameGeometry().height())));
    } else {
        resize(fitted);
    }
    if (FVisualBoard)
        FVisualBoard->SetZoom(smaller ? TVisualBoard::TZoom::Fit : TVisualBoard::TZoom::Actual);
}

QSize TfrmKnightsMain::LeastFittedSize() const
{
    // Every control of the left column, a log of three lines under them (the
    // third readable down to its baseline, as on the 8 by 8 board), the run
    // strip, and a status bar whose version text shows whole.
    constexpr int LogLines = 3;
    constexpr int TimelineLeast = 160;  // beside the run's figures
    const TLogLayout log(mmoInfo->font());
    const int logLeast = TLogLayout::Top + (LogLines - 1) * log.LineHeight + log.Ascent
        + mmoInfo->horizontalScrollBar()->sizeHint().height() + 2 * mmoInfo->frameWidth();
    const int mainLeast = pnlBoardControls->height() + pnlInfo->height() + logLeast + 2 * pnlMain->frameWidth();
    const int height = FMenu->Bar()->height() + mainLeast + pnlRun->height() + barStatus->height();
    const QFontMetrics metrics(barStatus->font());
    const int statusLeast = 100 + 150 + metrics.horizontalAdvance(StatusText(2)) + 8;
    const int width = std::max({statusLeast, FStatistics->width() + TimelineLeast, FMenu->Bar()->sizeHint().width()});
    return {width, height};
}

void TfrmKnightsMain::chkShowTextMessagesClick(bool checked) { FShowTextMessages = checked; }

void TfrmKnightsMain::chkAnimatePlacementsClick(bool checked)
{
    FRun->SetAnimate(checked);
    if (FVisualBoard)
        FRun->RepaintAllNext();
}

void TfrmKnightsMain::chkSizeWindowToBoardClick(bool checked)
{
    FSizeWindowToBoard = checked;
    if (checked)
        FitWindowToBoard();
}

void TfrmKnightsMain::chkSingleStepClick(bool checked) { FRun->SetSingleStep(checked); }

void TfrmKnightsMain::chkShowHeuristicsClick(bool checked) { FShowHeuristics = checked; }

void TfrmKnightsMain::tiMinimizerClick()
{
    showNormal();
    raise();
    activateWindow();
    ShowCurrentState();
}

void TfrmKnightsMain::ShowCurrentState()
{
    // Back from the tray or from minimised, possibly in the middle of a speed
    // delay: the whole window is painted from the current state at once. The
    // desktop maps the window first; wait a moment for that, never long.
    QElapsedTimer waited;
    waited.start();
    while (isVisible() && windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < ExposeWaitMilliseconds) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!windowHandle()->isExposed())
            QThread::msleep(1);
    }
    FlushDisplay();
    if (isVisible())
        repaint();
}

void TfrmKnightsMain::ApplicationEventsMinimize()
{
    // Only where a tray can bring the window back: elsewhere hiding would
    // leave no way back to a running program, so it stays minimised.
    if (tiMinimizer->isVisible() && TTrayMenu::IsTrayAvailable()) {
        hide();
        FTrayMenu->WatchWhileHidden();
    }
}

void TfrmKnightsMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (windowState() & Qt::WindowMinimized)
        ApplicationEventsMinimize();
    else if (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized)
        ShowCurrentState();
}

void TfrmKnightsMain::closeEvent(QCloseEvent* event)
{
    if (!ConfirmLosingWork()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

// ---- Run control ----

void TfrmKnightsMain::btnPlayClick() { Guarded([this] { PlayRun(); }); }
void TfrmKnightsMain::btnPauseClick() { Guarded([this] { PauseRun(); }); }
void TfrmKnightsMain::btnStopClick() { Guarded([this] { StopRun(); }); }

void TfrmKnightsMain::FormClose()
{
    FRun->Close();
    if (FCountDialog)
        FCountDialog->CancelCount();  // the program ends at once, not when the count would
}

void TfrmKnightsMain::PlayRun()
{
    if (FRun->State() == rsReady && FTry->IsActive())
        FMenu->TryYourself->setChecked(false);  // Play's own search takes the board
    if (FRun->State() == rsPaused)
        FReplay->ReturnToPresent();  // the engine cannot go back: the board returns to where the search is
    if (!FRun->Play())
        return;
    do
        StartSearch();
    while (FRun->TakePendingPlay());
}

void TfrmKnightsMain::StartSearch()
{
    // From the start square, or on from a tour made by hand; open, or closed.
    std::vector<GameBoard::Position> beginning = std::move(FFinishBeginning);
    FFinishBeginning.clear();
    const bool finishing = !beginning.empty();
    if (!finishing)
        beginning.emplace_back(spnStartRow->value() - 1, spnStartColumn->value() - 1);
    const bool closed = FMenu->ClosedTour->isChecked();

    FVisualBoard->ResetSquares();
    ShowGivens({});  // the search takes the board; it keeps no puzzle's givens
    FMoves = 0;
    SetStatusText(1, MoveCountText(FMoves));
    ClearInfo();
    FRun->Begin();
    FConstructed.clear();
    FBlocked = {};
    FBlockedGrid.clear();
    FClosedSearch = closed;
    FTourFound = false;
    if (AnswerWithoutSearch(closed, finishing, beginning)) {
        AddInfoLine(tr("End of Play"), false);
        FlushDisplay();
        return;
    }
    TSearchRun::TSearch search;
    search.Rows = spnRows->value();
    search.Columns = spnColumns->value();
    search.Beginning = beginning;
    search.Heuristics = rbHeuristics2->isChecked();
    search.Closed = closed;
    // The construction is the knight's full board's: another board is searched to the end.
    search.Budget = closed && !FShape->IsVariant() ? ClosedTourBuilder::SearchBudget : 0;
    search.Shape = FShape->Board();
    search.EndCell = FShape->EndCell();
    std::vector<int32_t> before;  // the beginning's squares before the search's first
    for (size_t move = 0; move + 1 < beginning.size(); ++move)
        before.push_back(beginning[move].Row * search.Columns + beginning[move].Column);
    FReplay->Start(search.Rows, search.Columns, search.Heuristics, before);
    if (finishing)
        ShowBeginning(beginning);
    FRun->Run(search);
    FTourFound = FRun->TourFound();
    FUnsaved = FUnsaved || FTourFound;
    FReplay->UpdateBrowsable();
    UpdateCommands();
    DeleteRetiredViews();
    if (FRun->BudgetHit() && FRun->ViewShowsSearch())
        BuildClosedTour();
    if (finishing) {
        // Whether the user's beginning can be completed: the search says.
        const bool stopped = !FTourFound && FReplay->History().Present().Depth >= int32_t(beginning.size());
        const int moves = int(beginning.size());
        AddInfoLine(FTourFound    ? tr("This beginning of %n moves can be completed.", nullptr, moves)
                        : stopped ? tr("Stopped before it was known whether this beginning can be completed.")
                                  : tr("This beginning of %n moves cannot be completed.", nullptr, moves),
                    true);
        Announce(mmoInfo->LineText(mmoInfo->blockCount() - 1));
    }
    AddInfoLine(tr("End of Play"), false);
    FlushDisplay();
}

void TfrmKnightsMain::edtRowsChange(QObject* sender)
{
    Guarded([this, sender] {
        StopRun();
        if (chkLockRC->isChecked()) {
            // The box that has just changed wins; the other follows, which runs
            // this handler again, nested, before this run goes on.
            if (sender->objectName() == QLatin1String("edtRows"))
                spnColumns->setValue(spnRows->value());
            else
                spnRows->setValue(spnColumns->value());
        }
        // A tour built or a beginning judged without a search was of the old board.
        FConstructed.clear();
        FBlocked = {};
        FBlockedGrid.clear();
        ForgetNumbers();
        const int squareSize = int(imgBlackSquare->pixmap().deviceIndependentSize().width());
        const int rows = spnRows->value();
        const int columns = spnColumns->value();
        TVisualBoard* const old = FVisualBoard;
        FVisualBoard = new TVisualBoard(pnlBoard, rows, columns, squareSize);
        if (old)
            FVisualBoard->TakeZoomFrom(*old);
        RetireView(old);
        FVisualBoard->setObjectName(QStringLiteral("FVisualBoard"));
        FVisualBoard->setAccessibleName(tr("Board"));
        FVisualBoard->setAccessibleDescription(tr("%1 by %2 board").arg(rows).arg(columns));
        FRun->ViewReplaced();  // a running search's grid is of the old size
        static_cast<TAlignLayout*>(pnlBoard->layout())->addWidget(FVisualBoard, TAlignLayout::AlignClient);
        FVisualBoard->show();
        FVisualBoard->SetBlackSquare(&FBlackSquare);
        FVisualBoard->SetWhiteSquare(&FWhiteSquare);
        FVisualBoard->SetKnightOnBlack(&FKnightOnBlack);
        FVisualBoard->SetKnightOnWhite(&FKnightOnWhite);
        // A click on a square sets the start square, as the spinners would;
        // in a tour by hand it moves the knight.
        connect(FVisualBoard, &TVisualBoard::SquareClicked, this, [this](int32_t row, int32_t column) {
            if (FShape->Click(row, column))
                return;  // blocking squares or choosing the end: the board changed, said by its signal
            if (FTry->IsActive()) {
                FTry->Choose(row, column);
                return;
            }
            spnStartRow->setValue(row + 1);
            spnStartColumn->setValue(column + 1);
        });
        FShape->Resize(rows, columns);
        FVisualBoard->SetShape(FShape->Board(), FShape->EndCell());
        FBoardMenu->Attach(FVisualBoard);
        FShortcuts->WatchMenuKey(FVisualBoard);
        FVisualBoard->SetShowPath(FShowPath);
        FReplay->SetView(FVisualBoard);
        if (FSizeWindowToBoard)
            FitWindowToBoard();
        FVisualBoard->ResetSquares();
        LimitStartSquare();
        if (FTry->IsActive())  // a tour by hand starts again on the new board
            FTry->Begin(FVisualBoard, chkShowHeuristics->isChecked());
    });
}

void TfrmKnightsMain::RetireView(TVisualBoard* view)
{
    if (!view)
        return;
    // A view may be in the middle of a redraw further down the stack (the
    // redraw pumps messages after each row): it is taken off the screen now
    // and deleted once that redraw has returned.
    view->hide();
    if (view->IsDrawing())
        FRetiredViews.append(view);
    else
        delete view;
}

void TfrmKnightsMain::DeleteRetiredViews()
{
    for (qsizetype i = FRetiredViews.size() - 1; i >= 0; --i)
        if (!FRetiredViews[i]->IsDrawing())
            delete FRetiredViews.takeAt(i);
}

void TfrmKnightsMain::ShowRunState(TRunState state)
{
    FReplay->UpdateBrowsable();
    SetStatusText(0, QStringLiteral(" ") + tr(RunStateWords[state]));
    KNIGHTS_CHECK(StatusText(0).mid(1) == tr(RunStateWords[FRun->State()]), "panel 0 shows the run state");
}

void TfrmKnightsMain::AddInfoLine(const QString& text, bool forced)
{
    if (!FShowTextMessages && !forced)
        return;
    // The memo keeps the line at once and shows it by the next frame.
    mmoInfo->AppendText(text);
    if (forced)
        mmoInfo->FlushRepaint();
}

void TfrmKnightsMain::AddStepLine(bool placing, int32_t number, int32_t row, int32_t column)
{
    // The same line as AddInfoLine would log, kept as its four numbers.
    if (FShowTextMessages)
        mmoInfo->AppendStep(placing, number, row + 1, column + 1);
}

void TfrmKnightsMain::ClearInfo()
{
    mmoInfo->clear();
}

void TfrmKnightsMain::ShowMoveCount(int32_t n, bool forced)
{
    ++FMoves;
    SetStatusText(1, MoveCountText(n));
    static const QString working = tr("(Working)") + QLatin1Char(' ');
    SetTrayTip(working + MoveCountText(n), forced);
}

void TfrmKnightsMain::SetTrayTip(const QString& tip, bool now)
{
    FTrayTip = tip;
    FTrayPacer.Changed(now);
}

void TfrmKnightsMain::FlushDisplay()
{
    FReplay->UpdateCaption();
    ShowStatistics();
    FTimeline->FlushRepaint();
    mmoInfo->FlushRepaint();
    FTrayPacer.Flush();
    barStatus->FlushRepaint();
    if (FVisualBoard)
        FVisualBoard->FlushRepaint();
    // Paint now, not at the next pass of the event loop: the caller is about
    // to block the user-interface thread.
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

// ---- The search's events, as the window shows them ----

void TfrmKnightsMain::ConnectRun()
{
    FRun->SetShowProgress(chkShowProgress->isChecked());
    connect(chkShowProgress, &QCheckBox::toggled, FRun, &TSearchRun::SetShowProgress);
    connect(barDelay, &QSlider::valueChanged, FRun, [this](int value) {
        // 3 ms a step of the slider below its maximum, 300 ms at the least speed.
        FRun->SetDelay((barDelay->maximum() - value) * 3);
    });
    FRun->SetDelay((barDelay->maximum() - barDelay->value()) * 3);
    connect(FRun, &TSearchRun::StateChanged, this, &TfrmKnightsMain::ShowRunState);
    connect(FRun, &TSearchRun::SolveBegun, this, [this] {
        FReplay->UpdateBrowsable();  // a playing search cannot be rewound
        UpdateCommands();
    });
    connect(FRun, &TSearchRun::Stepped, this, &TfrmKnightsMain::ShowStep);
    connect(FRun, &TSearchRun::Ended, this, &TfrmKnightsMain::ShowEnd);
    connect(FRun, &TSearchRun::Finished, this, [this] { btnStop->setChecked(true); });
    connect(FRun, &TSearchRun::Draw, this, &TfrmKnightsMain::DrawStep);
    connect(FRun, &TSearchRun::AboutToWait, this, [this] {
        FReplay->MarkCandidates();
        FlushDisplay();
    });
    connect(FRun, &TSearchRun::EndDrawn, this, [this] {
        FReplay->MarkCandidates();
        Announce(mmoInfo->LineText(mmoInfo->blockCount() - 1) + QLatin1Char(' ') + FReplay->KnightText(true));
    });
    connect(FRun, &TSearchRun::PauseBegun, this, [this] {
        btnPause->setChecked(true);
        FReplay->MarkCandidates();
        Announce(tr("Paused, %1").arg(FReplay->KnightText()));
        FlushDisplay();
    });
    connect(FRun, &TSearchRun::MoveCount, this, &TfrmKnightsMain::ShowMoveCount);
    connect(FRun, &TSearchRun::StopAsked, this, [this] { AddInfoLine(tr("The search was stopped."), true); });
    connect(FRun, &TSearchRun::UnknownEvent, this, [this] { AddInfoLine(tr("Unknown message."), false); });
}

void TfrmKnightsMain::ShowStep(RunHistory::Kind kind, int32_t number, int32_t row, int32_t column)
{
    const int32_t cell = row * FRun->Search().Columns + column;
    if (kind == RunHistory::Kind::Stopped) {
        FReplay->Record(kind, number, cell);  // the stop leaves this square on the path
        return;
    }
    if (FReplay->ShowsPast())
        FReplay->ReturnToPresent();  // the search goes on: the board shows where it is
    FReplay->Record(kind, number, cell);
    AddStepLine(kind == RunHistory::Kind::Placed, number, row, column);
}

void TfrmKnightsMain::ShowEnd(bool found, int32_t placements)
{
    if (FReplay->ShowsPast())
        FReplay->ReturnToPresent();
    AddInfoLine((FClosedSearch
                     ? (found ? tr("Closed tour found in %1 moves.") : tr("No closed tour found after %1 moves."))
                     : (found ? tr("Tour found in %1 moves.") : tr("No tour found after %1 moves.")))
                    .arg(placements),
                true);
}

void TfrmKnightsMain::DrawStep(const int32_t* grid, int32_t knightMove, int32_t otherMove, bool takingBack,
                               bool repaintAll)
{
    const GameBoard* board = FRun->Board();
    const int32_t* values = nullptr;
    if (rbHeuristics2->isChecked() && chkShowHeuristics->isChecked())
        values = board->GetAccessibility();
    KNIGHTS_CHECK(FVisualBoard->GetRows() == board->GetRows() && FVisualBoard->GetColumns() == board->GetColumns(),
                  "a board view is handed a grid of another size");
    FVisualBoard->ShowMoves(grid, values, knightMove, otherMove, takingBack, repaintAll);
    FReplay->Drawn();
    DeleteRetiredViews();
}
