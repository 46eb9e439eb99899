// The real window running a search, driven by clicks and by timers that fire
// inside it: the log, the counts, the run control, and what it meets on the way.
#include "ExceptionDisplay.h"
#include "KnightsMain.h"
#include "TrayMenu.h"
#include "WindowFixture.h"
#include "RunStatistics.h"
#include "Translations.h"
#include "VisualBoard.h"
#include "WindowMenu.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include "FitCheck.h"

#include <QtTest>

#include <QPointer>

#include <cstdlib>
#include <functional>
#include <new>
#include <memory>

// Out of memory on demand: the next array allocation of exactly this many
// bytes fails, as GameBoard's grid would on a machine without memory.
static size_t FailArrayOfSize = 0;

void* operator new[](size_t size)
{
    if (FailArrayOfSize != 0 && size == FailArrayOfSize) {
        FailArrayOfSize = 0;
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }
// The no-throw form too (Qt's translator takes a decompressed catalogue so), so that every array
// this program makes and frees goes through the same pair.
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

// Runs `action` from inside the message pump, after `ms` milliseconds: with a
// search running, that is nested inside one of its events.
[[maybe_unused]] static void Later(int ms, std::function<void()> action) { QTimer::singleShot(ms, action); }

class KnightsMainTest : public QObject, public TWindowFixture {
    Q_OBJECT

    // Private state the tests read: the option boxes' mirrors.
    static bool Animate(const TfrmKnightsMain& f) { return f.FRun->Animate(); }
    static bool TextMessages(const TfrmKnightsMain& f) { return f.FShowTextMessages; }
    static bool SizeToBoard(const TfrmKnightsMain& f) { return f.FSizeWindowToBoard; }
    static bool SingleStep(const TfrmKnightsMain& f) { return f.FRun->SingleStep(); }
    static bool Heuristics(const TfrmKnightsMain& f) { return f.FShowHeuristics; }
    bool RepaintAllPending() const { return w->Run()->RepaintAllPending(); }
    bool StopRequested() const { return w->Run()->StopRequested(); }

    int Placements() const { return w->Run()->Board() ? w->Run()->Board()->GetPlacementCount() : -1; }

    // Runs the steps one by one from timers, each inside the running search's
    // message pump. The next step is armed before a step runs, so it still
    // fires when the step itself blocks in a pause loop. With `atPauses` a step
    // waits for the run to be paused: a slow build can pass the interval while
    // a single-stepped run draws its step, and the board's pump would run the
    // step before the run has paused.
    void Script(QList<std::function<void()>> steps, int intervalMs = 30, bool atPauses = false)
    {
        if (steps.isEmpty())
            return;
        QTimer::singleShot(intervalMs, w.get(), [this, steps, intervalMs, atPauses]() mutable {
            if (atPauses && w->Run()->State() != rsPaused) {
                Script(steps, intervalMs, atPauses);
                return;
            }
            const std::function<void()> step = steps.takeFirst();
            Script(steps, intervalMs, atPauses);
            step();
        });
    }

    void ScriptAtPauses(QList<std::function<void()>> steps) { Script(std::move(steps), 30, true); }

    bool AllSquaresEmpty() const
    {
        const TVisualBoard* view = w->GetVisualBoard();
        for (int r = 0; r < view->GetRows(); ++r)
            for (int c = 0; c < view->GetColumns(); ++c) {
                const QImage& expected = (r + c) % 2 == 0 ? w->FWhiteSquare : w->FBlackSquare;
                if (view->SquareImage(r, c) != expected)
                    return false;
            }
        return true;
    }

private slots:
    void init() { QVERIFY(OpenWindow()); }

    void cleanup() { w.reset(); }

    // ---- Runs ----

    void aRunLogsCountsAndEndsReady()
    {
        SetSize(5, 5);
        w->chkShowTextMessages->setChecked(true);
        QTest::mouseClick(w->btnPlay, Qt::LeftButton);
        const QStringList lines = MemoLines();
        QCOMPARE(lines.first(), QStringLiteral("Move: 1, Placing at 1,1."));
        QCOMPARE(lines.size(), 25 + 2);
        QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("Tour found in 25 moves."));
        QCOMPARE(lines.last(), QStringLiteral("End of Play"));
        QCOMPARE(w->StatusText(0), QStringLiteral(" Ready."));
        QCOMPARE(w->StatusText(1), QStringLiteral(" Moves: 25"));
        QCOMPARE(w->Parts().TrayMenu->Tip(), QStringLiteral("(Working)  Moves: 25"));
        QCOMPARE(w->Parts().TrayIcon->toolTip(), w->Parts().TrayMenu->Tip());
        QVERIFY(w->btnStop->isChecked());
        QCOMPARE(w->Run()->State(), rsReady);
        QCOMPARE(StopRequested(), false);
        QVERIFY(!w->Run()->Searching());
    }

    void takeBacksAreLoggedOneBasedAndTextOffLogsOnlyTheEnd()
    {
        SetSize(3, 4);
        w->rbStatic->setChecked(true);
        w->chkShowTextMessages->setChecked(true);
        w->btnPlay->click();
        QStringList lines = MemoLines();
        QCOMPARE(lines.size(), 62 + 50 + 2);  // placements, take-backs, end line, End of Play
        QVERIFY(lines.contains(QStringLiteral("Move: 12, Placing at 3,4.")));
        QVERIFY(lines.filter(QStringLiteral("Removing from")).size() == 50);
        QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("Tour found in 62 moves."));

        w->chkShowTextMessages->setChecked(false);
        w->btnPlay->click();
        QCOMPARE(MemoLines(), QStringList{QStringLiteral("Tour found in 62 moves.")});
    }

    void singleStepLetsExactlyOneEventThroughPerPlay()
    {
        SetSize(5, 5);
        w->rbStatic->setChecked(true);
        w->chkShowTextMessages->setChecked(true);
        w->chkSingleStep->setChecked(true);
        QList<int> placementsSeen;
        QList<int> linesSeen;
        auto look = [&] {
            QCOMPARE(w->Run()->State(), rsPaused);
            QCOMPARE(w->StatusText(0), QStringLiteral(" Paused..."));
            QVERIFY(w->btnPause->isChecked());
            placementsSeen << Placements();
            linesSeen << int(MemoLines().size());
        };
        auto play = [&] { w->btnPlay->click(); };
        ScriptAtPauses({look, play, look, play, look, [&] { w->btnStop->click(); }});
        w->btnPlay->click();
        // Static 5x5 from 1,1: Placed 1, Placed 2, Placed 3, one event a Play.
        QCOMPARE(placementsSeen, (QList<int>{1, 2, 3}));
        QCOMPARE(linesSeen, (QList<int>{1, 2, 3}));
        QCOMPARE(MemoLines().at(MemoLines().size() - 2), QStringLiteral("No tour found after 4 moves."));
        QCOMPARE(w->Run()->State(), rsReady);
    }

    void progressFollowsTheCountOnlyWhenShown()
    {
        SetSize(5, 5);
        w->rbStatic->setChecked(true);
        w->chkSingleStep->setChecked(true);
        QString panelOn, tipOn, panelOff;
        ScriptAtPauses({[&] {
                            panelOn = w->StatusText(1);
                            tipOn = w->Parts().TrayIcon->toolTip();
                            w->chkShowProgress->setChecked(false);
                            w->btnPlay->click();
                        },
                        [&] { panelOff = w->StatusText(1); }, [&] { w->btnStop->click(); }});
        w->btnPlay->click();
        QCOMPARE(panelOn, QStringLiteral(" Moves: 1"));
        QCOMPARE(tipOn, QStringLiteral("(Working)  Moves: 1"));  // the tray hears of it at a pause
        QCOMPARE(panelOff, QStringLiteral(" Moves: 1"));         // no longer updated
        QCOMPARE(w->StatusText(1), QStringLiteral(" Moves: 3"));  // the end always shows the count

        // With progress off from the start, panel 1 keeps " Moves: 0" until the end.
        QString during;
        ScriptAtPauses({[&] { during = w->StatusText(1); }, [&] { w->btnStop->click(); }});
        w->btnPlay->click();
        QCOMPARE(during, QStringLiteral(" Moves: 0"));
    }

    void playPauseStopFollowTheStateTable()
    {
        // Pause and Stop while ready.
        w->btnPause->click();
        QCOMPARE(w->Run()->State(), rsReady);
        QVERIFY(w->btnPause->isChecked());
        w->btnStop->click();
        QCOMPARE(StopRequested(), true);
        QCOMPARE(w->StatusText(0), QStringLiteral(" Ready."));

        // The next Play clears the flag; Play while playing changes nothing;
        // Pause then Play resumes the same search without clearing anything.
        w->chkShowTextMessages->setChecked(true);
        w->barDelay->setValue(90);  // 30 ms a drawn step: time for the script
        GameBoard* board = nullptr;
        int linesAtPause = 0;
        Script({[&] {
                    board = w->Run()->Board();
                    QCOMPARE(w->Run()->State(), rsPlaying);
                    QCOMPARE(w->StatusText(0), QStringLiteral(" Playing..."));
                    w->btnPlay->click();
                    QCOMPARE(w->Run()->Board(), board);
                    w->btnPause->click();
                },
                [&] {
                    QCOMPARE(w->Run()->State(), rsPaused);
                    w->btnPause->click();  // no second pause loop, nothing changes
                    QCOMPARE(w->Run()->State(), rsPaused);
                    linesAtPause = int(MemoLines().size());
                    w->btnPlay->click();
                }});
        w->btnPlay->click();
        QCOMPARE(w->Run()->Board(), board);
        QVERIFY(linesAtPause > 0);
        QCOMPARE(MemoLines().first(), QStringLiteral("Move: 1, Placing at 1,1."));
        QCOMPARE(MemoLines().at(MemoLines().size() - 2), QStringLiteral("Tour found in 64 moves."));
    }

    void elapsedStandsStillWhilePausedAndIsReadWithItsNumber()
    {
        // Held at a single step, then paused by hand: the search's time and
        // its rate stand still, and a screen reader hears each figure whole.
        w->rbStatic->setChecked(true);
        w->chkSingleStep->setChecked(true);
        QLabel* elapsed = nullptr;
        for (QLabel* label : w->Parts().Statistics->findChildren<QLabel*>())
            if (label->accessibleName().startsWith(QStringLiteral("Elapsed:")))
                elapsed = label;
        QVERIFY(elapsed);
        QString atPause, later;
        QString heard, shown;
        ScriptAtPauses({[&] {
            w->FlushDisplay();
            atPause = w->Parts().Statistics->Text();
            QTest::qWait(300);
            w->FlushDisplay();
            later = w->Parts().Statistics->Text();
            heard = QAccessible::queryAccessibleInterface(elapsed)->text(QAccessible::Name);
            shown = elapsed->text();
            w->btnStop->click();
        }});
        w->btnPlay->click();
        QVERIFY(atPause.contains(QStringLiteral("Elapsed: ")));
        QCOMPARE(later, atPause);
        QCOMPARE(heard, QStringLiteral("Elapsed: ") + shown);
    }

    void pluralsFitTheirNumber()
    {
        // One placement on one square: "1 placement"; the form's own end line stays as it is.
        InstallTranslations({});
        SetSize(1, 1);
        w->chkShowTextMessages->setChecked(true);
        w->btnPlay->click();
        w->FlushDisplay();
        QVERIFY2(w->lblMoment->text().endsWith(QStringLiteral("move 1, 1 placement")),
                 qPrintable(w->lblMoment->text()));
        QVERIFY(MemoLines().contains(QStringLiteral("Tour found in 1 moves.")));
    }

    void stopWhilePausedEndsThePauseAndTheSearch()
    {
        w->rbStatic->setChecked(true);  // static 8x8 would run for ages: only Stop ends it
        w->chkSingleStep->setChecked(true);
        QElapsedTimer sinceStop;
        ScriptAtPauses({[&] {
            QCOMPARE(w->Run()->State(), rsPaused);
            sinceStop.start();
            w->btnStop->click();
        }});
        w->btnPlay->click();
        QVERIFY(sinceStop.elapsed() < 500);
        QCOMPARE(w->Run()->State(), rsReady);
        // The end line is kept, and said to follow a stop.
        QCOMPARE(
            MemoLines(),
            QStringList({QStringLiteral("The search was stopped."), QStringLiteral("No tour found after 2 moves.")}));
        QVERIFY(w->btnStop->isChecked());
    }

    void speedDelaysDrawnStepsOnly()
    {
        SetSize(1, 1);  // two drawn events: Placed and TourFound
        QElapsedTimer clock;
        clock.start();
        w->btnPlay->click();
        const qint64 atFull = clock.elapsed();
        w->barDelay->setValue(50);
        clock.restart();
        w->btnPlay->click();
        const qint64 atHalf = clock.elapsed();
        w->chkAnimatePlacements->setChecked(false);
        clock.restart();
        w->btnPlay->click();
        const qint64 unanimated = clock.elapsed();
        QVERIFY2(atFull < 250, qPrintable(QString::number(atFull)));
        QVERIFY2(atHalf >= 300 && atHalf < 1500, qPrintable(QString::number(atHalf)));
        QVERIFY2(unanimated >= 150 && unanimated < 1000, qPrintable(QString::number(unanimated)));  // the end still draws
    }

    void theWindowAnswersDuringTheSpeedDelay()
    {
        // The slowest speed: 300 ms a drawn step. A timer every 5 ms and a
        // click posted in the middle of a delay are handled as they come, not
        // after the delay. (The figure, under 20 ms, is make bench's; the
        // test only tells waiting for events from sleeping through them.)
        SetSize(5, 5);
        w->rbStatic->setChecked(true);
        w->barDelay->setValue(0);
        QElapsedTimer clock;
        qint64 worstGap = 0, last = -1, clickPosted = -1, clickAnswered = -1;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        connect(&ticker, &QTimer::timeout, this, [&] {
            const qint64 now = clock.elapsed();
            if (last >= 0)
                worstGap = std::max(worstGap, now - last);
            last = now;
        });
        connect(w->chkLockRC, &QCheckBox::toggled, this, [&] { clickAnswered = clock.elapsed(); });
        QTimer::singleShot(450, w.get(), [&] {
            clickPosted = clock.elapsed();
            const QPoint at(5, w->chkLockRC->height() / 2);
            QCoreApplication::postEvent(w->chkLockRC,
                                        new QMouseEvent(QEvent::MouseButtonPress, at, w->chkLockRC->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, {}));
            QCoreApplication::postEvent(w->chkLockRC,
                                        new QMouseEvent(QEvent::MouseButtonRelease, at, w->chkLockRC->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::NoButton, {}));
        });
        QTimer::singleShot(1000, w.get(), [&] { w->btnStop->click(); });
        clock.start();
        ticker.start(5);
        w->btnPlay->click();
        ticker.stop();
        QVERIFY(clock.elapsed() >= 1000);
        QVERIFY2(worstGap < 150, qPrintable(QString::number(worstGap)));
        QVERIFY(clickAnswered >= clickPosted);
        QVERIFY2(clickAnswered - clickPosted < 150, qPrintable(QString::number(clickAnswered - clickPosted)));
        QVERIFY(w->chkLockRC->isChecked());  // SetSize had turned it off
    }

    void togglingAnimationRedrawsEveryVisitedSquareAtTheEnd()
    {
        SetSize(3, 4);
        w->rbStatic->setChecked(true);
        w->chkAnimatePlacements->setChecked(false);
        w->Run()->FRepaintAllPending = false;
        w->btnPlay->click();
        QVERIFY(AllSquaresEmpty());  // nothing drawn: the end's numbers match no square

        Script({[&] {
            w->chkAnimatePlacements->setChecked(true);
            w->chkAnimatePlacements->setChecked(false);
        }}, 0);
        w->barDelay->setValue(100);
        // Static 3x4 takes 62 placements: long enough for the script's first tick?
        // Make sure by single-stepping once.
        w->chkSingleStep->setChecked(true);
        Script({[&] { w->chkSingleStep->setChecked(false); w->btnPlay->click(); }}, 20);
        w->btnPlay->click();
        QVERIFY(!RepaintAllPending());
        const TVisualBoard* view = w->GetVisualBoard();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                QVERIFY(view->SquareImage(r, c) != ((r + c) % 2 == 0 ? w->FWhiteSquare : w->FBlackSquare));
    }

    void sizeChangeDuringASearchStopsItAndShowsAnEmptyBoard()
    {
        w->rbStatic->setChecked(true);
        Script({[&] { w->spnRows->setValue(5); }});
        w->btnPlay->click();
        QCOMPARE(w->GetVisualBoard()->GetRows(), 5);
        QCOMPARE(w->GetVisualBoard()->GetColumns(), 5);
        QVERIFY(AllSquaresEmpty());
        QCOMPARE(w->Run()->Board()->GetRows(), 8);  // the stopped search's engine, kept until the next Play
        QCOMPARE(MemoLines().first(), QStringLiteral("The search was stopped."));
        QVERIFY(MemoLines().at(1).startsWith(QStringLiteral("No tour found after")));
        QCOMPARE(w->pnlBoard->findChildren<TVisualBoard*>().size(), 1);
        w->btnPlay->click();
        QCOMPARE(w->Run()->Board()->GetRows(), 5);
    }

    void sizeChangeInTheMiddleOfARedrawWaitsForTheRedrawToReturn()
    {
        w->rbStatic->setChecked(true);
        QPointer<TVisualBoard> drawing;
        bool wasDrawing = false;
        // A zero timer fires in the first pump: inside the first redraw's row loop.
        QTimer::singleShot(0, w.get(), [&] {
            drawing = w->GetVisualBoard();
            wasDrawing = drawing->IsDrawing();
            w->spnRows->setValue(6);
        });
        w->btnPlay->click();
        QVERIFY(wasDrawing);
        QVERIFY(drawing.isNull());  // deleted once its redraw had returned
        QCOMPARE(w->GetVisualBoard()->GetRows(), 6);
        QCOMPARE(w->pnlBoard->findChildren<TVisualBoard*>().size(), 1);
    }

    void playWhileAStoppedSearchUnwindsStartsAfterItReturns()
    {
        w->barDelay->setValue(95);
        GameBoard* first = nullptr;
        bool solveStillRunning = false;
        Script({[&] {
            first = w->Run()->Board();
            w->btnStop->click();
            w->btnPlay->click();  // the first search has not returned yet
            solveStillRunning = w->Run()->Searching();
            QCOMPARE(w->Run()->Board(), first);
        }});
        w->btnPlay->click();
        QVERIFY(solveStillRunning);
        // The stopped search would have ended with "No tour found": a new one ran.
        QCOMPARE(w->Run()->Board()->GetPlacementCount(), 64);
        QCOMPARE(MemoLines(), QStringList{QStringLiteral("Tour found in 64 moves.")});
    }

    void heuristicValuesAreDrawnOnlyWithHeuristicsSelected()
    {
        SetSize(5, 5);
        w->chkShowHeuristics->setChecked(true);
        w->rbStatic->setChecked(true);
        w->btnPlay->click();
        // Static: no values; the far corner square was never visited.
        QCOMPARE(w->GetVisualBoard()->SquareImage(0, 4).pixel(35, 30), w->FWhiteSquare.pixel(35, 30));
        w->rbHeuristics2->setChecked(true);
        w->btnPlay->click();
        QVERIFY(w->GetVisualBoard()->SquareImage(0, 4) != w->FKnightOnWhite);
    }

    void closingDuringASearchEndsTheProgramAfterTheEndEvent_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::newRow("playing") << false;
        QTest::newRow("paused") << true;
    }

    void closingDuringASearchEndsTheProgramAfterTheEndEvent()
    {
        QFETCH(bool, paused);
        w->rbStatic->setChecked(true);  // never ends by itself
        w->chkShowTextMessages->setChecked(true);
        w->chkSingleStep->setChecked(paused);
        QTimer::singleShot(0, w.get(), [&] { w->btnPlay->click(); });
        QTimer::singleShot(100, w.get(), [&] { w->close(); });
        const int code = QApplication::exec();
        QCOMPARE(code, 0);
        QVERIFY(!w->isVisible());
        QVERIFY(!w->Run()->Searching());
        const QStringList lines = MemoLines();
        QVERIFY(lines.at(lines.size() - 2).startsWith(QStringLiteral("No tour found after")));
        QCOMPARE(lines.last(), QStringLiteral("End of Play"));
    }

    void anExceptionInAHandlerIsShownAndTheProgramGoesOn()
    {
        QString shown;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        closer.start(10);
        Guarded([] { throw std::bad_alloc(); });
        QTRY_COMPARE(shown, QStringLiteral("std::bad_alloc"));
        Guarded([] { throw 42; });
        QTRY_COMPARE(shown, QStringLiteral("An unknown error occurred."));
        w->btnPlay->click();  // and the window still works
        QCOMPARE(w->StatusText(1), QStringLiteral(" Moves: 64"));

        // Out of memory building the engine: shown, no "End of Play", the
        // state stays Playing until Stop, and the next Play works.
        SetSize(37, 37);
        w->chkShowTextMessages->setChecked(true);
        shown.clear();
        FailArrayOfSize = 37 * 37 * sizeof(int32_t);
        w->btnPlay->click();
        QTRY_COMPARE(shown, QStringLiteral("std::bad_alloc"));
        QCOMPARE(w->Run()->State(), rsPlaying);
        QVERIFY(!w->Run()->Searching());
        QVERIFY(!MemoLines().contains(QStringLiteral("End of Play")));
        w->btnPlay->click();  // still "playing": nothing happens
        QVERIFY(w->Run()->Board() == nullptr);
        w->btnStop->click();
        QCOMPARE(w->Run()->State(), rsReady);
        w->btnPlay->click();
        QCOMPARE(MemoLines().last(), QStringLiteral("End of Play"));
        QCOMPARE(w->Run()->Board()->GetPlacementCount(), 37 * 37);
    }
};

QTEST_MAIN(KnightsMainTest)
#include "knights_main_test.moc"
