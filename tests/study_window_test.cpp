// Search > Study the rule... as a person meets it: found and pressed through
// the screen reader, run in the background, its board of starts drawn in
// the colours of what the rule did from each, a click on a start playing
// the search from it in the window (on a board of its own, unsaved work
// asked about first), the picture and the table exported.
#include "BackgroundWork.h"
#include "FileCommands.h"
#include "KnightsMain.h"
#include "PuzzleCode.h"
#include "PuzzleCommands.h"
#include "SearchRun.h"
#include "StudyDialog.h"
#include "WindowFixture.h"
#include "WindowMenu.h"
#include "WindowSettings.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

class StudyWindowTest : public QObject, TWindowFixture {
    Q_OBJECT
    QTemporaryDir FConfig;

private slots:
    void initTestCase()
    {
        // The one question is asked where settings are kept: here, in a folder of the test's own.
        QVERIFY(FConfig.isValid());
        qputenv("XDG_CONFIG_HOME", FConfig.path().toLocal8Bit());
        QCoreApplication::setApplicationName(QStringLiteral("knights-tour"));
    }
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { w.reset(); }

    void theRuleIsStudiedDrawnAndPlayedFromAStart()
    {
        QAction* study = w->Menu()->StudyRule;
        QMenu* menu = qobject_cast<QMenu*>(study->associatedObjects().value(0));
        QAccessibleInterface* entry =
            QAccessible::queryAccessibleInterface(menu)->child(int(menu->actions().indexOf(study)));
        QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Study the rule..."));
        QCOMPARE(entry->text(QAccessible::Accelerator), QKeySequence(Qt::Key_F9).toString(QKeySequence::NativeText));
        entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        auto* dialog = w->findChild<TStudyDialog*>();
        QVERIFY(dialog && dialog->isVisible());

        dialog->SetSizes(5, 8);
        dialog->SetRules({RuleStudy::Rule::Heuristic, RuleStudy::Rule::Warnsdorff});
        dialog->StartStudy();
        QVERIFY(dialog->Work());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->Work(), 20000);
        QCOMPARE(dialog->Answer().Sizes.size(), size_t(8));
        const RuleStudy::SizeResult& eight = dialog->Answer().Sizes[3];
        QCOMPARE(eight.Rows, 8);
        QCOMPARE(eight.Completed, int64_t(64));

        // 5 by 5: the corners' colour only can start a tour; the rule finishes from some of those.
        dialog->ShowBoard(5, RuleStudy::Rule::Heuristic);
        const RuleStudy::SizeResult& five = dialog->Answer().Sizes[0];
        const QImage board = dialog->Board()->grab().toImage();
        int finished = 0, stopped = 0, impossible = 0;
        for (int32_t cell = 0; cell < 25; ++cell) {
            const QColor shown = board.pixelColor(dialog->Board()->SquareRect(cell).center());
            const bool possible = (cell / 5 + cell % 5) % 2 == 0;
            const QColor expected = five.ByStart[size_t(cell)] ? TStudyBoard::Finished
                : possible                                     ? TStudyBoard::Stopped
                                                               : TStudyBoard::Impossible;
            QCOMPARE(shown, expected);
            finished += shown == TStudyBoard::Finished;
            stopped += shown == TStudyBoard::Stopped;
            impossible += shown == TStudyBoard::Impossible;
        }
        QCOMPARE(finished, int(five.Completed));
        QCOMPARE(impossible, 12);
        QCOMPARE(finished + stopped, 13);
        // The size shown is marked on the plot, a dashed line at its n; the colours have their legend.
        TStudyPlot* plot = dialog->findChild<TStudyPlot*>();
        QVERIFY(plot);
        const QImage drawn = plot->grab().toImage();
        const int x = int(std::lround(plot->XOf(5)));
        int marked = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int dx = -1; dx <= 1; ++dx)
                marked += drawn.pixelColor(x + dx, y) == TStudyPlot::MarkColour;
        QVERIFY2(marked > 20, qPrintable(QString::number(marked)));
        const auto* legend = dialog->findChild<QLabel*>(QStringLiteral("lblStartColours"));
        QVERIFY(legend && legend->text().contains(QStringLiteral("a tour from here")));
        // The sizes labelled are round ones, at most eight.
        QCOMPARE(TStudyPlot::Ticks(5, 40), (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 40}));
        QCOMPARE(TStudyPlot::Ticks(5, 8), (std::vector<int>{5, 6, 7, 8}));
        QCOMPARE(TStudyPlot::Ticks(5, 100), (std::vector<int>{20, 40, 60, 80, 100}));

        // The picture and the table.
        QTemporaryDir folder;
        QVERIFY(dialog->ExportPath(folder.filePath(QStringLiteral("study.csv"))));
        QVERIFY(dialog->ExportPath(folder.filePath(QStringLiteral("study.svg"))));
        QVERIFY(dialog->ExportPath(folder.filePath(QStringLiteral("study.png"))));
        QFile csv(folder.filePath(QStringLiteral("study.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QVERIFY(csv.readLine().startsWith("rows,columns,rule,starts,completed,closed"));
        QVERIFY(!QImage(folder.filePath(QStringLiteral("study.png"))).isNull());

        // A click on a start of the 6 by 6 board plays the search from it in the window, on a
        // board of its own: a puzzle with unsaved work is asked about first (Cancel keeps it),
        // and its file is never the new board's.
        const QString puzzle = folder.filePath(QStringLiteral("puzzle.board"));
        QByteArray puzzleBytes = "1 . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . 25\n";
        {
            QFile file(puzzle);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(puzzleBytes);
        }
        QVERIFY(w->Parts().Files->OpenBoardPath(puzzle));
        w->Menu()->BlockSquares->setChecked(true);
        QAccessible::queryAccessibleInterface(w->GetVisualBoard())
            ->tableInterface()
            ->cellAt(2, 2)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());  // refused: the last given needs every square
        w->Menu()->BlockSquares->setChecked(false);
        w->Parts().Puzzles->EnterCode(QString::fromStdString(PuzzleCode::Encode(w->Document().Contents())));
        QTRY_VERIFY(w->isWindowModified());  // a code's puzzle, kept nowhere yet
        TWindowSettings::Enable();
        dialog->ShowBoard(6, RuleStudy::Rule::Heuristic);
        w->chkAnimatePlacements->setChecked(false);
        QString asked;
        const auto answer = [&asked, this](QMessageBox::StandardButton button) {
            auto* poll = new QTimer(w.get());
            connect(poll, &QTimer::timeout, poll, [poll, &asked, button] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    asked = box->text();
                    poll->deleteLater();
                    box->button(button)->click();
                }
            });
            poll->start(5);
        };
        answer(QMessageBox::Cancel);
        QTest::mouseClick(dialog->Board(), Qt::LeftButton, {}, dialog->Board()->SquareRect(2 * 6 + 3).center());
        QTRY_VERIFY(asked.contains(QStringLiteral("Save it first?")));
        QVERIFY(!w->Document().Givens().empty());
        QCOMPARE(w->spnRows->value(), 5);
        asked.clear();
        answer(QMessageBox::Discard);
        QTest::mouseClick(dialog->Board(), Qt::LeftButton, {}, dialog->Board()->SquareRect(2 * 6 + 3).center());
        QTRY_VERIFY(!asked.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(int(w->Run()->State()), int(rsReady), 20000);
        QVERIFY(w->Document().Path().empty());
        QVERIFY(w->Document().Givens().empty());
        QFile file(puzzle);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), puzzleBytes);
        TWindowSettings::Enable(false);
        QCOMPARE(w->spnRows->value(), 6);
        QCOMPARE(w->spnStartRow->value(), 3);
        QCOMPARE(w->spnStartColumn->value(), 4);
        QVERIFY(w->LastSearchFoundTour());
        dialog->close();
    }
};

QTEST_MAIN(StudyWindowTest)
#include "study_window_test.moc"
