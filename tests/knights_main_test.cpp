// The real window, driven by clicks and by timers that fire inside the running
// search: start-up state, board size and fitting, options, and the run control.
#include "KnightsMain.h"
#include "VisualBoard.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest>

#include <functional>

// Runs `action` from inside the message pump, after `ms` milliseconds: with a
// search running, that is nested inside one of its events.
[[maybe_unused]] static void Later(int ms, std::function<void()> action) { QTimer::singleShot(ms, action); }

class KnightsMainTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmKnightsMain> w;

    // Private state the tests read.
    static bool Animate(const TfrmKnightsMain& f) { return f.FAnimatePlacements; }
    static bool TextMessages(const TfrmKnightsMain& f) { return f.FShowTextMessages; }
    static bool SizeToBoard(const TfrmKnightsMain& f) { return f.FSizeWindowToBoard; }
    static bool SingleStep(const TfrmKnightsMain& f) { return f.FSingleStep; }
    static bool Heuristics(const TfrmKnightsMain& f) { return f.FShowHeuristics; }

    void SetSize(int rows, int columns)
    {
        w->chkLockRC->setChecked(false);
        w->spnRows->setValue(rows);
        w->spnColumns->setValue(columns);
    }

    QStringList MemoLines() const
    {
        return w->mmoInfo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    int Placements() const { return w->GetBoard() ? w->GetBoard()->GetPlacementCount() : -1; }

private slots:
    void init()
    {
        StopRequested = 0;
        RepaintAllPending = false;
        w = std::make_unique<TfrmKnightsMain>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    void cleanup() { w.reset(); }

    // ---- At rest ----

    void startsInTheDocumentedState()
    {
        QCOMPARE(w->size(), QSize(599, 343));
        QCOMPARE(w->spnRows->value(), 8);
        QCOMPARE(w->spnColumns->value(), 8);
        QCOMPARE(w->edtRows->text(), QStringLiteral("8"));
        QCOMPARE(w->spnStartRow->value(), 1);
        QCOMPARE(w->spnStartRow->maximum(), 8);
        QCOMPARE(w->spnStartColumn->maximum(), 8);
        QVERIFY(w->chkLockRC->isChecked());
        QCOMPARE(w->barDelay->value(), 100);
        QVERIFY(w->rbHeuristics2->isChecked());
        QVERIFY(!w->rbHeuristics1->isVisible());
        QVERIFY(!w->chkShowTextMessages->isChecked() && !TextMessages(*w));
        QVERIFY(w->chkAnimatePlacements->isChecked() && Animate(*w));
        QVERIFY(w->chkSizeWindowToBoard->isChecked() && SizeToBoard(*w));
        QVERIFY(!w->chkSingleStep->isChecked() && !SingleStep(*w));
        QVERIFY(w->chkShowProgress->isChecked());
        QVERIFY(!w->chkShowHeuristics->isChecked() && !Heuristics(*w));
        QVERIFY(!w->btnStop->isChecked() && !w->btnPause->isChecked() && !w->btnPlay->isChecked());
        QCOMPARE(w->StatusText(0), QStringLiteral(" Ready."));
        QCOMPARE(w->StatusText(1), QStringLiteral(" Moves: 0"));
        QCOMPARE(w->StatusText(2), QStringLiteral(" Version 0.13a     "));
        QCOMPARE(w->TrayIcon()->toolTip(), QStringLiteral("Knight's Tour Vantor"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Knight's Tour Vantor"));
        QCOMPARE(RepaintAllPending, false);
        QVERIFY(w->GetBoard() == nullptr);
        TVisualBoard* view = w->GetVisualBoard();
        QVERIFY(view);
        QCOMPARE(view->GetRows(), 8);
        QCOMPARE(view->GetColumns(), 8);
        QCOMPARE(view->size(), QSize(320, 320));  // the board panel's inside, bevels and all
        QCOMPARE(w->mmoInfo->width(), 272);
    }

    void lockKeepsTheSidesEqualAndEverySizeChangeResetsTheStart()
    {
        w->spnStartRow->setValue(5);
        w->spnStartColumn->setValue(7);
        w->spnRows->setValue(9);
        QCOMPARE(w->spnColumns->value(), 9);
        QCOMPARE(w->GetVisualBoard()->GetColumns(), 9);
        QCOMPARE(w->spnStartRow->value(), 1);
        QCOMPARE(w->spnStartColumn->value(), 1);
        QCOMPARE(w->spnStartRow->maximum(), 9);

        w->spnColumns->setValue(3);
        QCOMPARE(w->spnRows->value(), 3);
        QCOMPARE(w->GetVisualBoard()->GetRows(), 3);

        w->chkLockRC->setChecked(false);
        w->spnColumns->setValue(6);
        QCOMPARE(w->spnRows->value(), 3);
        QCOMPARE(w->spnStartColumn->maximum(), 6);
        QCOMPARE(w->spnStartRow->maximum(), 3);
        // Turning Lock on does nothing by itself; the next change brings them together.
        w->chkLockRC->setChecked(true);
        QCOMPARE(w->spnRows->value(), 3);
        w->spnRows->setValue(4);
        QCOMPARE(w->spnColumns->value(), 4);
        QCOMPARE(w->GetVisualBoard()->GetColumns(), 4);
    }

    void fitsTheWindowToTheBoard_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QSize>("client");
        QTest::newRow("8x8") << 8 << 8 << QSize(599, 343);
        QTest::newRow("1x1") << 1 << 1 << QSize(319, 63);
        QTest::newRow("3x7") << 3 << 7 << QSize(559, 143);
        QTest::newRow("40x40") << 40 << 40 << QSize(1879, 1623);
    }

    void fitsTheWindowToTheBoard()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QSize, client);
        SetSize(rows, columns);
        QCOMPARE(w->size(), client);
        QTRY_COMPARE(w->GetVisualBoard()->size(), QSize(columns * 40, rows * 40));
    }

    void sizeWindowToBoardOffLeavesTheWindowAndOnFitsAtOnce()
    {
        w->chkSizeWindowToBoard->setChecked(false);
        QVERIFY(!SizeToBoard(*w));
        w->spnRows->setValue(5);
        QCOMPARE(w->size(), QSize(599, 343));
        w->chkSizeWindowToBoard->setChecked(true);
        QCOMPARE(w->size(), QSize(479, 223));
    }

    void optionBoxesAreMirroredWhetherClickedOrSetFromCode()
    {
        QTest::mouseClick(w->chkShowTextMessages, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(TextMessages(*w));
        w->chkSingleStep->setChecked(true);
        QVERIFY(SingleStep(*w));
        w->chkShowHeuristics->setChecked(true);
        QVERIFY(Heuristics(*w));
        w->chkAnimatePlacements->setChecked(false);
        QVERIFY(!Animate(*w));
        QVERIFY(RepaintAllPending);  // a view exists, so the next drawn step redraws everything
    }

    void speedButtonsFormOneGroup()
    {
        QTest::mouseClick(w->btnPause, Qt::LeftButton);
        QVERIFY(w->btnPause->isChecked());
        QTest::mouseClick(w->btnStop, Qt::LeftButton);
        QVERIFY(w->btnStop->isChecked() && !w->btnPause->isChecked());
        QTest::mouseClick(w->btnStop, Qt::LeftButton);
        QVERIFY(w->btnStop->isChecked());  // a click on the button that is down leaves it down
    }

    void minimisingWithoutATrayKeepsTheWindowReachable()
    {
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("this desktop has a tray");
        w->showMinimized();
        QVERIFY(w->isVisible());  // hiding here would leave no way back
        w->tiMinimizerClick();
        QTRY_VERIFY(!(w->windowState() & Qt::WindowMinimized));
        QVERIFY(w->isVisible());
    }
};

QTEST_MAIN(KnightsMainTest)
#include "knights_main_test.moc"
