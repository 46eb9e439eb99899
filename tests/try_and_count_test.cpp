// What the window adds beyond watching a search, as the user meets it: a
// tour tried by hand (its marks on the screen, the keys, the hint, dead ends
// and complete tours, the engine finishing it as knights-solve does), closed
// tours, counting on a thread of its own (cancelled mid-count, and while the
// window goes on answering), and the run's figures.
#include "BoardMenu.h"
#include "BoardRules.h"
#include "CountDialog.h"
#include "GameBoard.h"
#include "KnightsMain.h"
#include "WindowFixture.h"
#include "RunReplay.h"
#include "RunStatistics.h"
#include "SolverOutput.h"
#include "Timeline.h"
#include "TryTour.h"
#include "VisualBoard.h"
#include "WindowMenu.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QMessageBox>
#include <QtTest>

namespace {

// The engine's own count of dead ends: a square taken back right after it was set down.
int64_t DeadEnds = 0;
int32_t LastPlaced = 0;
bool CountDeadEnds(GameBoard*, int32_t*, int32_t event, int32_t number, int32_t, int32_t, int32_t, int32_t)
{
    if (event == GameBoard::Removed)
        DeadEnds += LastPlaced == number;
    if (event == GameBoard::Placed || event == GameBoard::Removed)
        LastPlaced = event == GameBoard::Placed ? number : 0;
    return false;
}

}  // namespace

class TryAndCountTest : public QObject, public TWindowFixture {
    Q_OBJECT

    QString Said() const { return w->lblMoment->text(); }

private slots:
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { w.reset(); }

    // ---- A tour by hand ----

    void aTourByHandMarksItsMovesAndTakesThemBackAndForth()
    {
        SetSize(5, 5);
        w->chkShowHeuristics->setChecked(true);
        QTest::keyClick(w.get(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(w->Parts().Try->IsActive());
        QVERIFY(!w->Parts().Timeline->IsBrowsable());
        Click(0, 0);  // the start
        Click(1, 1);  // not a knight's move: refused, and said
        QVERIFY2(Said().contains(QStringLiteral("not a knight's move")), qPrintable(Said()));
        Click(2, 1);
        QCOMPARE(View()->ShownNumber(2, 1), 2);
        QVERIFY(View()->ShowsKnight(2, 1));
        QCOMPARE(View()->PathLength(), 2);
        // The squares it may go to: marked on the screen with their onward moves.
        const std::vector<TCandidateMark>& marks = View()->Candidates();
        QCOMPARE(marks.size(), size_t(5));  // from 3,2 of 5x5: 1,3 4,4 5,3 5,1 and 2,4; 1,1 is taken
        for (const TCandidateMark& mark : marks) {
            QCOMPARE(mark.Order, 0);
            QCOMPARE(mark.Onward, w->Parts().Try->Attempt()->OnwardMoves(mark.Cell));
        }
        View()->FlushRepaint();
        const QImage shown = View()->grab().toImage();
        const QRect marked = View()->SquareRect(marks.front().Cell / 5, marks.front().Cell % 5);
        const QRgb ring = shown.pixel(marked.center() + QPoint(int(marked.width() * 0.22), 0));
        QVERIFY(qGreen(ring) > qRed(ring) + 40);  // the green ring of a move to make
        // Undo with Ctrl+Z and Backspace, redo with Ctrl+Shift+Z.
        QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->Parts().Try->Attempt()->Path().size(), size_t(1));
        QTest::keyClick(w.get(), Qt::Key_Backspace);
        QVERIFY(w->Parts().Try->Attempt()->Path().empty());
        QCOMPARE(View()->ShownNumber(0, 0), -1);
        QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w->Parts().Try->Attempt()->Path(), std::vector<int32_t>({0, 11}));
        // The hint is Warnsdorff's choice; asked again, the counts.
        QTest::keyClick(w.get(), Qt::Key_H, Qt::ControlModifier);
        const GameBoard::CandidateList order = w->Parts().Try->Attempt()->Candidates();
        const int32_t hinted = order[0].Row * 5 + order[0].Column;
        QVERIFY2(Said().startsWith(QStringLiteral("Hint: row %1, column %2").arg(order[0].Row + 1).arg(order[0].Column + 1)),
                 qPrintable(Said()));
        for (const TCandidateMark& mark : View()->Candidates())
            QCOMPARE(mark.Next, mark.Cell == hinted);
        QTest::keyClick(w.get(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY2(Said().startsWith(QStringLiteral("Why: Warnsdorff's rule")), qPrintable(Said()));
        QVERIFY(Said().contains(QStringLiteral("has %1").arg(order[0].Accessibility)));
        // Leaving the mode brings the board's present back.
        QTest::keyClick(w.get(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(!w->Parts().Try->IsActive());
        QCOMPARE(View()->ShownNumber(0, 0), -1);
        QVERIFY(View()->Candidates().empty());
    }

    void aDeadEndAndACompleteTourAreSaidAtOnce()
    {
        SetSize(3, 3);
        w->Menu()->TryYourself->trigger();
        Click(1, 1);  // the centre of 3x3 reaches nothing
        QCOMPARE(Said(), QStringLiteral("No moves left: 8 squares unvisited."));
        QCOMPARE(View()->accessibleDescription(), QStringLiteral("3 by 3 board. No moves left: 8 squares unvisited."));
        // The static tour of 3x4, by hand: complete, and open.
        SetSize(3, 4);
        QVERIFY(w->Parts().Try->IsActive());  // a new board: a new tour by hand
        for (const int cell : {0, 6, 8, 1, 7, 9, 2, 4, 10, 3, 5, 11})
            Click(cell / 4, cell % 4);
        QCOMPARE(Said(), QStringLiteral("Tour complete. It is open: the last square is not a knight's move from the first."));
        SetSize(1, 1);
        Click(0, 0);
        QVERIFY(Said().startsWith(QStringLiteral("Tour complete.")));
    }

    void theKeyboardPlaysATourByHandOnTheAccessibleBoard()
    {
        SetSize(5, 5);
        w->Menu()->TryYourself->trigger();
        View()->setFocus();
        QTest::keyClick(View(), Qt::Key_Return);  // the focus square is 1,1: the start
        QTest::keyClick(View(), Qt::Key_Down);
        QTest::keyClick(View(), Qt::Key_Down);
        QTest::keyClick(View(), Qt::Key_Right);
        QTest::keyClick(View(), Qt::Key_Return);  // 3,2
        QCOMPARE(w->Parts().Try->Attempt()->Path(), std::vector<int32_t>({0, 11}));
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(View())->tableInterface()->cellAt(2, 1);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Row 3, column 2: knight, move 2"));
    }

    void finishFromHereSearchesOnAsKnightsSolveDoes_data()
    {
        QTest::addColumn<bool>("heuristics");
        QTest::addColumn<QList<int>>("cells");
        QTest::newRow("heuristics, a beginning it can complete") << true << QList<int>{0, 7, 14};
        QTest::newRow("static, a beginning it cannot") << false << QList<int>{17, 6, 13, 4};
    }

    void finishFromHereSearchesOnAsKnightsSolveDoes()
    {
        QFETCH(bool, heuristics);
        QFETCH(QList<int>, cells);
        SetSize(5, 5);
        (heuristics ? w->rbHeuristics2 : w->rbStatic)->setChecked(true);
        w->chkAnimatePlacements->setChecked(false);
        w->chkShowTextMessages->setChecked(true);
        w->Menu()->TryYourself->trigger();
        std::vector<std::string> squares;
        for (const int cell : cells) {
            Click(cell / 5, cell % 5);
            squares.push_back(std::to_string(cell / 5 + 1) + "," + std::to_string(cell % 5 + 1));
        }
        QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!w->Parts().Try->IsActive());
        std::vector<std::string_view> arguments = {"--rows", "5", "--columns", "5", "--policy",
                                                   heuristics ? "heuristics" : "static", "--beginning"};
        for (const std::string& square : squares)
            arguments.push_back(square);
        QCOMPARE(w->Parts().BoardMenu->BoardText(), SolverOutput(arguments));
        const QStringList lines = w->mmoInfo->toPlainText().split(QLatin1Char('\n'));
        if (!heuristics) {
            // The corner 5,5 is cut off: said at once, with no search.
            QCOMPARE(lines.at(lines.size() - 2),
                     QStringLiteral("This beginning of 4 moves cannot be completed: row 5, column 5 can no longer be "
                                    "reached."));
            QVERIFY(!w->Run()->Board());
            return;
        }
        QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("This beginning of 3 moves can be completed."));
        // The run's events are the search's, after the beginning: its first is the last square of it.
        QCOMPARE(w->Parts().Replay->History().Present().Path[1], cells[0]);
        // One knight, on the tour's last square (the end's drawing counts the beginning's moves too).
        int knights = 0;
        for (int cell = 0; cell < 25; ++cell)
            knights += w->GetVisualBoard()->ShowsKnight(cell / 5, cell % 5);
        QCOMPARE(knights, 1);
    }

    // ---- Closed tours ----

    void closedToursAreSearchedBuiltOrAnsweredAtOnce()
    {
        w->chkAnimatePlacements->setChecked(false);
        w->Menu()->ShowPath->setChecked(true);
        QTest::keyClick(w.get(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(w->Menu()->ClosedTour->isChecked());
        // Up to 100 squares: searched, as knights-solve --closed.
        SetSize(6, 6);
        w->btnPlay->click();
        QCOMPARE(w->mmoInfo->LineText(w->mmoInfo->blockCount() - 1),
                 SolverOutput({"--rows", "6", "--columns", "6", "--closed", "--quiet"}).trimmed());
        QVERIFY(View()->PathClosed());
        // Larger: built at once, the path closed.
        SetSize(12, 12);
        w->btnPlay->click();
        QCOMPARE(w->mmoInfo->LineText(w->mmoInfo->blockCount() - 1), QStringLiteral("Closed tour constructed (no search)."));
        QCOMPARE(View()->PathLength(), 144);
        QVERIFY(View()->PathClosed());
        QCOMPARE(w->Parts().BoardMenu->BoardText(), SolverOutput({"--rows", "12", "--columns", "12", "--closed"}));
        // None there: the reason, at once.
        const struct {
            int Rows, Columns;
            const char* Reason;
        } none[] = {{5, 5, "both sides are odd"}, {4, 10, "a side of 1, 2 or 4 squares"}, {3, 8, "a board of 3 by 4, 6 or 8"}};
        for (const auto& board : none) {
            SetSize(board.Rows, board.Columns);
            w->btnPlay->click();
            QCOMPARE(w->mmoInfo->LineText(w->mmoInfo->blockCount() - 1),
                     QStringLiteral("No closed tour on a %1 by %2 board: %3.").arg(board.Rows).arg(board.Columns).arg(board.Reason));
            QCOMPARE(w->Run()->State(), rsReady);
            QVERIFY(w->btnStop->isChecked());
        }
    }

    // ---- Counting ----

    void countsRunOnTheirOwnThreadAndAreCancelledMidCount()
    {
        SetSize(5, 5);
        w->Menu()->CountTours->trigger();
        TCountDialog* dialog = w->CountDialog();
        QVERIFY(dialog->isVisible());
        const struct {
            TCountDialog::TWhat What;
            int Tours;
            const char* Figure;
        } counts[] = {{TCountDialog::TWhat::FromStart, 304, "Positions searched: "},
                      {TCountDialog::TWhat::AllStarts, 1728, "Positions searched: "},
                      {TCountDialog::TWhat::Closed, 0, "Positions searched: "}};
        for (const auto& c : counts) {
            dialog->SetWhat(c.What);
            QTest::mouseClick(dialog->CountButton(), Qt::LeftButton);
            QTRY_VERIFY(!dialog->IsCounting());
            const QString tours = QStringLiteral("Tours: %1\n").arg(QLocale().toString(c.Tours));  // 1,728 in English
            QVERIFY2(dialog->ResultText().contains(tours), qPrintable(dialog->ResultText()));
            QVERIFY(dialog->ResultText().contains(QLatin1String(c.Figure)));
        }
        QTest::mouseClick(dialog->CopyButton(), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), dialog->ResultText());

        // 7x7 over all starts takes most of a minute: the window goes on
        // answering while it counts on both cores, and Cancel stops it.
        dialog->SetBoard(7, 7, 1, 1);
        dialog->SetWhat(TCountDialog::TWhat::AllStarts);
        QElapsedTimer clock;
        qint64 last = -1, worstGap = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] {
            if (last >= 0)
                worstGap = std::max(worstGap, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        ticker.start(5);
        dialog->StartCount();
        QVERIFY(dialog->IsCounting());
        QTRY_VERIFY(dialog->ProgressBar()->maximum() == 49);  // square i of 49
        QTest::qWait(300);
        QVERIFY(dialog->ProgressLabel()->text().contains(QStringLiteral("states in the layer")));
        // The dialog holds nothing of the window: a search runs beside the count.
        w->btnPlay->click();
        QVERIFY(w->LastSearchFoundTour());
        QVERIFY(dialog->IsCounting());
        QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        QVERIFY(!dialog->IsCounting());
        ticker.stop();
        QVERIFY2(dialog->ResultText().contains(QStringLiteral("Cancelled after")), qPrintable(dialog->ResultText()));
        // The figure is make bench's; this tells answering from waiting on the count.
        QVERIFY2(worstGap < 250, qPrintable(QString::number(worstGap)));
    }

    void aScreenReaderStartsACountAndReadsItsAnswer()
    {
        SetSize(5, 5);
        // The command, pressed as a screen reader presses a menu entry.
        QMenu* search = w->Menu()->CountTours->associatedObjects().isEmpty()
                            ? nullptr
                            : qobject_cast<QMenu*>(w->Menu()->CountTours->associatedObjects().front());
        QVERIFY(search);
        QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(search)->child(
            int(search->actions().indexOf(w->Menu()->CountTours)));
        QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Count tours..."));
        QCOMPARE(entry->text(QAccessible::Accelerator), QKeySequence(Qt::Key_F7).toString(QKeySequence::NativeText));
        entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        TCountDialog* dialog = w->CountDialog();
        QVERIFY(dialog && dialog->isVisible());
        QAccessibleInterface* count = QAccessible::queryAccessibleInterface(dialog->CountButton());
        QCOMPARE(count->role(), QAccessible::Button);
        QCOMPARE(count->text(QAccessible::Name), QStringLiteral("Count"));
        count->actionInterface()->doAction(QAccessibleActionInterface::pressAction());  // an animated click
        // The answer is read as it stands, not as a label called "Result".
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(dialog);
        const auto read = [&] {
            QStringList names;
            for (int i = 0; i < shown->childCount(); ++i)
                names << shown->child(i)->text(QAccessible::Name);
            return names;
        };
        QTRY_VERIFY2(read().filter(QStringLiteral("Tours: 304")).size() == 1, qPrintable(read().join(QLatin1Char('|'))));
    }

    void aCountThatWouldPassItsMemoryBoundSaysSo()
    {
        w->Menu()->CountTours->trigger();
        TCountDialog* dialog = w->CountDialog();
        dialog->SetBoard(6, 6, 1, 1);
        dialog->SetWhat(TCountDialog::TWhat::AllStarts);
        dialog->SetMemoryBound(1);
        dialog->StartCount();
        QTRY_VERIFY(!dialog->IsCounting());
        QVERIFY2(dialog->ResultText().contains(QStringLiteral("Not counted: the count needs more than 1 MB")),
                 qPrintable(dialog->ResultText()));
    }

    void aCountSaysWhatItWillTakeAndWhatItsFigureMeans()
    {
        w->Menu()->CountTours->trigger();
        TCountDialog* dialog = w->CountDialog();
        QVERIFY(!dialog->isModal());
        // 6x6 closed: said to be quick, and its figure explained: each cycle both ways round.
        dialog->SetBoard(6, 6, 1, 1);
        dialog->SetWhat(TCountDialog::TWhat::Closed);
        QVERIFY2(dialog->EstimateLabel()->text().contains(QStringLiteral("a second or less")),
                 qPrintable(dialog->EstimateLabel()->text()));
        QTest::mouseClick(dialog->CountButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog->IsCounting());
        QVERIFY2(dialog->ResultText().contains(QStringLiteral("Tours: %1\n").arg(QLocale().toString(19724)))
                     && dialog->ResultText().contains(
                         QStringLiteral("%1 closed tours as cycles").arg(QLocale().toString(9862))),
                 qPrintable(dialog->ResultText()));
        // Another choice: the answer of the question before no longer shows.
        QAccessibleInterface* result = QAccessible::queryAccessibleInterface(dialog->ResultLabel());
        QVERIFY(!result->text(QAccessible::Name).isEmpty());
        dialog->SetWhat(TCountDialog::TWhat::AllStarts);
        QCOMPARE(result->text(QAccessible::Name), QString());
        QCOMPARE(dialog->ResultText(), QString());
        // 8x8 from a corner: hours and more than the memory limit, said before
        // it starts; Count asks first, and No leaves it unstarted.
        dialog->SetBoard(8, 8, 1, 1);
        dialog->SetWhat(TCountDialog::TWhat::FromStart);
        const QString estimate = dialog->EstimateLabel()->text();
        QVERIFY2(estimate.contains(QStringLiteral("hours"))
                     && estimate.contains(QStringLiteral("more than the memory limit")),
                 qPrintable(estimate));
        QString asked;
        QTimer::singleShot(100, dialog, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = box->text();
                box->button(QMessageBox::No)->click();
            }
        });
        QTest::mouseClick(dialog->CountButton(), Qt::LeftButton);
        QTRY_VERIFY2(asked.startsWith(estimate), qPrintable(asked));
        QVERIFY(!dialog->IsCounting());

        // Other boards: the walk's time from a sample of its lines (the 5x5
        // torus's closed tours take most of an hour, not a second); a
        // cylinder's layers were never measured, and the dialog says so.
        BoardRules::Board torus(5, 5);
        torus.Edges = BoardRules::Wrap::Torus;
        dialog->SetBoard(5, 5, 1, 1);
        dialog->SetShape(torus, -1);
        dialog->SetWhat(TCountDialog::TWhat::Closed);
        const QString walked = dialog->EstimateLabel()->text();
        QVERIFY2(walked.contains(QStringLiteral("minutes")) || walked.contains(QStringLiteral("hour")),
                 qPrintable(walked));
        BoardRules::Board cylinder(7, 7);
        cylinder.Edges = BoardRules::Wrap::Cylinder;
        dialog->SetBoard(7, 7, 1, 1);
        dialog->SetShape(cylinder, -1);
        QVERIFY2(dialog->EstimateLabel()->text().contains(QStringLiteral("not known in advance")),
                 qPrintable(dialog->EstimateLabel()->text()));
    }

    void closingTheWindowCancelsACount()
    {
        w->Menu()->CountTours->trigger();
        TCountDialog* dialog = w->CountDialog();
        dialog->SetBoard(7, 7, 1, 1);
        dialog->SetWhat(TCountDialog::TWhat::AllStarts);
        dialog->StartCount();
        QTest::qWait(200);
        QElapsedTimer clock;
        clock.start();
        w->close();
        QVERIFY(!dialog->IsCounting());
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }

    // ---- The run's figures ----

    void theRunsFiguresAreTheSearchsAndCopyAsText()
    {
        SetSize(5, 5);
        w->rbStatic->setChecked(true);
        w->chkAnimatePlacements->setChecked(false);
        w->btnPlay->click();  // a tour after 14,009 placements
        DeadEnds = 0;
        LastPlaced = 0;
        GameBoard engine(5, 5, CountDeadEnds);
        engine.Solve(0, 0, 0);
        const QString text = w->Parts().Statistics->Text();
        QVERIFY2(text.contains(QStringLiteral("Placements: %1").arg(QLocale().toString(14009))), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Take-backs: %1").arg(QLocale().toString(14009 - 25))));
        QVERIFY(text.contains(QStringLiteral("Deepest move: 25")));
        QVERIFY(text.contains(QStringLiteral("Dead ends: %1").arg(QLocale().toString(qlonglong(DeadEnds)))));
        QVERIFY(DeadEnds > 1000);
        QVERIFY(text.contains(QStringLiteral("Elapsed: ")));
        // Its own menu copies them.
        QString copied;
        QTimer::singleShot(50, w.get(), [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menu->actions().front()->trigger();
                copied = QApplication::clipboard()->text();
                menu->close();
            }
        });
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 5),
                               w->Parts().Statistics->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w->Parts().Statistics, &menu);
        QCOMPARE(copied, text);
    }
};

QTEST_MAIN(TryAndCountTest)
#include "try_and_count_test.moc"
