// The window's document as a person meets it: an opened puzzle's file never
// written over by a search or its solution, Save during a search writing no
// half-made path, the title naming the file and its unsaved changes, a
// 10 by 10 puzzle made in the background while the window answers and
// Cancel stops it, the Count tours dialog forgetting the board before, and
// the handbook on F1.
#include "BackgroundWork.h"
#include "CountDialog.h"
#include "FileCommands.h"
#include "KnightsMain.h"
#include "PuzzleCode.h"
#include "PuzzleCommands.h"
#include "PuzzleGrade.h"
#include "SearchRun.h"
#include "SolverOutput.h"
#include "TourAttempt.h"
#include "TryTour.h"
#include "WindowFixture.h"
#include "WindowMenu.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QScrollBar>
#include <QComboBox>
#include <QMessageBox>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>
#include <QMimeData>
#include <QProgressDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <algorithm>
#include <functional>

class DocumentTest : public QObject, TWindowFixture {
    Q_OBJECT

    QTemporaryDir FFolder;

    // A menu entry as a screen reader finds and presses it.
    static QAccessibleInterface* Entry(QAction* action)
    {
        QMenu* menu = qobject_cast<QMenu*>(action->associatedObjects().value(0));
        return menu ? QAccessible::queryAccessibleInterface(menu)->child(int(menu->actions().indexOf(action)))
                    : nullptr;
    }
    static void Press(QAction* action)
    {
        Entry(action)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    QString Write(const QString& name, const QString& text)
    {
        const QString path = FFolder.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text.toUtf8());
        return path;
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void PlayToEnd()
    {
        w->chkAnimatePlacements->setChecked(false);
        w->btnPlay->click();
        QTRY_COMPARE_WITH_TIMEOUT(int(w->Run()->State()), int(rsReady), 20000);
    }

private slots:
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { w.reset(); }

    void anOpenedPuzzleIsNeverWrittenOverByAPlayAndASave()
    {
        const QString puzzle = Write(QStringLiteral("six.board"),
                                     SolverOutput({"--rows", "6", "--columns", "6", "--make-puzzle", "--seed", "3"}));
        const QByteArray before = Bytes(puzzle);
        QVERIFY(w->Parts().Files->OpenBoardPath(puzzle));
        QCOMPARE(w->windowTitle(), QStringLiteral("six.board[*] \u2014 Knight's Tour Vantor"));
        QCOMPARE(w->windowFilePath(), puzzle);
        QVERIFY(!w->isWindowModified());

        // Play says at once that the givens are not kept; the document is a new one.
        PlayToEnd();
        QVERIFY(w->LastSearchFoundTour());
        QVERIFY(MemoLines().front().startsWith(QStringLiteral("The search does not keep the puzzle's givens")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Untitled[*] \u2014 Knight's Tour Vantor"));
        QVERIFY(w->isWindowModified());

        // Save (Ctrl+S) asks for a name, offering tour.board beside the puzzle; cancelled, nothing is written.
        QString offered;
        QTimer::singleShot(200, w.get(), [&offered] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                offered = dialog->selectedFiles().value(0);
                dialog->reject();
            }
        });
        Press(w->Menu()->SaveFile);
        QTRY_COMPARE(QFileInfo(offered).fileName(), QStringLiteral("tour.board"));
        QCOMPARE(Bytes(puzzle), before);

        // Saved under a name of its own: the tour, checked by knights-solve; the puzzle as it was.
        const QString tour = FFolder.filePath(QStringLiteral("found.board"));
        QVERIFY(w->Parts().Files->SaveBoardPath(tour));
        QCOMPARE(SolverOutput({"--check", tour.toStdString()}), QStringLiteral("A valid open tour (6 by 6).\n"));
        QCOMPARE(Bytes(puzzle), before);
        QCOMPARE(w->windowTitle(), QStringLiteral("found.board[*] \u2014 Knight's Tour Vantor"));
        QVERIFY(!w->isWindowModified());
    }

    // A solution is a tour on the board: Export animation draws it, in the background.
    void aSolvedPuzzleIsAnimatedAsItsTour()
    {
        const QString puzzle = Write(QStringLiteral("five.board"),
                                     SolverOutput({"--rows", "5", "--columns", "5", "--make-puzzle", "--seed", "2"}));
        QVERIFY(w->Parts().Files->OpenBoardPath(puzzle));
        Press(w->Menu()->SolvePuzzle);
        QVERIFY(WorkDone());
        QCOMPARE(MemoLines().last(), QStringLiteral("Solved: a tour through every given move."));
        const QString gif = FFolder.filePath(QStringLiteral("five.gif"));
        QVERIFY(w->Parts().Files->ExportAnimationPath(gif));
        QVERIFY(WorkDone());
        QVERIFY(Bytes(gif).startsWith("GIF89a"));
        QCOMPARE(MemoLines().last(), QStringLiteral("Exported five.gif."));
    }

    // On a puzzle, the tour by hand is hinted and finished by the puzzle's
    // solution (the solver's, off the window's thread), not by Warnsdorff's
    // rule nor by a search that would drop the givens; the finish undoes.
    void aPuzzleByHandIsHintedAndFinishedByItsSolution()
    {
        const QString puzzle = Write(QStringLiteral("hinted.board"),
                                     SolverOutput({"--rows", "6", "--columns", "6", "--make-puzzle", "--seed", "5"}));
        QVERIFY(w->Parts().Files->OpenBoardPath(puzzle));
        Press(w->Menu()->TryYourself);
        QVERIFY(w->Menu()->FinishFromHere->isEnabled());  // from nothing, on a puzzle
        Press(w->Menu()->Hint);
        QVERIFY(WorkDone());
        const QString hint = w->lblMoment->text();
        QVERIFY2(hint.contains(QStringLiteral("where a solution through the moves made goes next")), qPrintable(hint));
        Press(w->Menu()->FinishFromHere);
        QVERIFY(WorkDone());
        const TourAttempt* attempt = w->Parts().Try->Attempt();
        QCOMPARE(attempt->GetState(), TourAttempt::State::Complete);
        QCOMPARE(w->lblMoment->text(), QStringLiteral("Puzzle solved: a tour through every given move."));
        for (size_t cell = 0; cell < attempt->Givens().size(); ++cell)
            if (attempt->Givens()[cell] > 0)
                QCOMPARE(attempt->Grid()[cell], attempt->Givens()[cell]);
        const int32_t first = attempt->Path().front();
        QVERIFY(hint.startsWith(QStringLiteral("Hint: row %1, column %2,").arg(first / 6 + 1).arg(first % 6 + 1)));
        QCOMPARE(w->Document().HandMoves(), attempt->Path());
        // An answer shows where one looks, in the tour by hand's strip too.
        Press(w->Menu()->CountSolutions);
        QVERIFY(WorkDone());
        QCOMPARE(w->lblMoment->text(), QStringLiteral("Solutions: 1."));
        Press(w->Menu()->Undo);
        QVERIFY(w->Parts().Try->Attempt()->Path().empty());
        QVERIFY(w->Document().HandMoves().empty());

        // A move no solution goes through: the hint says so.
        int32_t wrongStart = 0;
        while (wrongStart == first || w->Parts().Try->Attempt()->GivenAt(wrongStart) > 0)
            ++wrongStart;
        w->Parts().Try->Choose(wrongStart / 6, wrongStart % 6);
        Press(w->Menu()->Hint);
        QVERIFY(WorkDone());
        QCOMPARE(w->lblMoment->text(), QStringLiteral("No solution goes through the moves made: take some back."));
    }

    // A board file dragged from a file manager and dropped on the window opens, as File > Open would.
    void aBoardFileDroppedOnTheWindowOpens()
    {
        const QString puzzle = Write(QStringLiteral("dropped.board"),
                                     SolverOutput({"--rows", "5", "--columns", "6", "--make-puzzle", "--seed", "3"}));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(puzzle)});
        const QPoint at = w->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &drop);
        QVERIFY(drop.isAccepted());
        QTRY_COMPARE(QString::fromStdString(w->Document().Path()), puzzle);
        QCOMPARE(w->Document().Shape().Columns, 6);
        QVERIFY(!w->Document().Givens().empty());
        // Text, or two files at once, is not a board file: not taken.
        QMimeData text;
        text.setText(QStringLiteral("KT1"));
        QDragEnterEvent refused(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        refused.setAccepted(false);
        QApplication::sendEvent(w.get(), &refused);
        QVERIFY(!refused.isAccepted());
    }

    // A puzzle of many solutions is counted by the walk: its progress window says how many so far,
    // and Cancel gives the figure reached.
    void aCountOfManySolutionsSaysHowManySoFar()
    {
        QString text = QStringLiteral("1");
        for (int cell = 1; cell < 49; ++cell)
            text += (cell % 7 == 0 ? QStringLiteral("\n") : QStringLiteral(" ")) + QStringLiteral(".");
        const QString puzzle = Write(QStringLiteral("many.board"), text + QStringLiteral("\n"));
        QVERIFY(w->Parts().Files->OpenBoardPath(puzzle));
        Press(w->Menu()->CountSolutions);
        QTRY_VERIFY_WITH_TIMEOUT(
            w->Parts().Puzzles->Work() && w->Parts().Puzzles->Work()->ProgressWindow()->isVisible()
                && w->Parts().Puzzles->Work()->ProgressWindow()->labelText().contains(QStringLiteral("found so far")),
            20000);
        w->Parts().Puzzles->Cancel();
        QVERIFY(WorkDone());
        QVERIFY2(MemoLines().last().startsWith(QStringLiteral("At least ")), qPrintable(MemoLines().last()));
    }

    // A mode of the Board menu is named in the run strip, where the user looks.
    void aModeIsNamedInTheRunStrip()
    {
        const QString caption = w->lblMoment->text();
        w->Menu()->BlockSquares->setChecked(true);
        QVERIFY2(w->lblMoment->text().startsWith(QStringLiteral("Block squares: a click")), qPrintable(w->lblMoment->text()));
        w->Menu()->EndSquare->setChecked(true);
        QVERIFY(w->lblMoment->text().startsWith(QStringLiteral("End square: a click")));
        w->Menu()->EndSquare->setChecked(false);
        QCOMPARE(w->lblMoment->text(), caption);
    }

    // A puzzle passed on as a line of text: Copy code, Enter code in another window.
    void aPuzzleTravelsAsItsCode()
    {
        const QString puzzle = Write(QStringLiteral("code.board"),
                                     SolverOutput({"--rows", "6", "--columns", "6", "--make-puzzle", "--seed", "5"}));
        QVERIFY(w->Parts().Files->OpenBoardPath(puzzle));
        QAccessibleInterface* copy = Entry(w->Menu()->CopyCode);
        QCOMPARE(copy->text(QAccessible::Name), QStringLiteral("Copy code"));
        QCOMPARE(copy->text(QAccessible::Accelerator),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C).toString(QKeySequence::NativeText));
        Press(w->Menu()->CopyCode);
        const QString code = QApplication::clipboard()->text();
        QCOMPARE(code + QLatin1Char('\n'), SolverOutput({"--board", puzzle.toStdString(), "--format", "code"}));
        const std::vector<int32_t> givens = w->Document().Givens();

        w.reset();
        QVERIFY(OpenWindow());
        QCOMPARE(Entry(w->Menu()->EnterCode)->text(QAccessible::Name), QStringLiteral("Enter code..."));
        QVERIFY(w->Parts().Puzzles->EnterCode(code.toLower()));
        QCOMPARE(w->Document().Givens(), givens);
        QCOMPARE(w->windowTitle(), QStringLiteral("Untitled[*] \u2014 Knight's Tour Vantor"));
        QVERIFY(w->isWindowModified());

        // A code mistyped is told, and the board stays.
        QString said;
        QTimer::singleShot(100, w.get(), [&said] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->text();
                box->close();
            }
        });
        QString wrong = code;
        wrong[5] = wrong[5] == QLatin1Char('Z') ? QLatin1Char('Y') : QLatin1Char('Z');
        QVERIFY(!w->Parts().Puzzles->EnterCode(wrong));
        QTRY_VERIFY2(said.contains(QStringLiteral("damaged")), qPrintable(said));
        QCOMPARE(w->Document().Givens(), givens);

        // A piece of more moves than the search holds is refused with the reason, before any Play.
        said.clear();
        QTimer::singleShot(100, w.get(), [&said] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->text();
                box->close();
            }
        });
        QVERIFY(!w->Parts().Puzzles->EnterCode(QStringLiteral("KT1252T0GG460GA")));
        QTRY_VERIFY2(said.contains(QStringLiteral("1,2+1,3 leaper makes 16 moves")), qPrintable(said));
        QCOMPARE(w->Document().Givens(), givens);

        // From the menu: a code on the clipboard is offered; one that cannot be read comes back in the
        // dialog with the whole reason, to be mended rather than typed again.
        w->Parts().Files->NewDocument(BoardRules::Board(8, 8));
        QApplication::clipboard()->setText(wrong);
        QStringList shown;
        auto* answer = new QTimer(w.get());
        connect(answer, &QTimer::timeout, answer, [&shown, answer, code] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            shown << dialog->textValue() << dialog->labelText();
            if (shown.size() == 4)
                dialog->setTextValue(code);  // mended
            dialog->done(QDialog::Accepted);
            if (shown.size() == 4)
                answer->deleteLater();
        });
        answer->start(20);
        Press(w->Menu()->EnterCode);
        QTRY_COMPARE(shown.size(), 4);
        QCOMPARE(shown[0], wrong);
        QCOMPARE(shown[2], wrong);
        QVERIFY2(shown[3].contains(QStringLiteral("(a character mistyped, or the code cut short)")),
                 qPrintable(shown[3]));
        QTRY_COMPARE(w->Document().Givens(), givens);
    }

    // Every change to the document, undone and redone from the Edit menu:    // the document after Undo is the one before, after Redo the one after,
    // and the entry names what it undoes.
    void everyChangeIsUndoneAndRedone()
    {
        SetSize(5, 5);
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(View());
        const auto press = [board](int row, int column) {
            board->tableInterface()
                ->cellAt(row, column)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        };
        const auto chooseIn = [](QMenu* menu, const QString& text) {
            for (QAction* action : menu->actions())
                if (action->text().remove(QLatin1Char('&')) == text)
                    action->trigger();
        };
        const struct {
            const char* Named;
            std::function<void()> Do;
        } cases[] = {
            {"Block square 2,3",
             [&] {
                 w->Menu()->BlockSquares->setChecked(true);
                 press(1, 2);
             }},
            {"Free square 2,3", [&] { press(1, 2); }},
            {"End square 5,5",
             [&] {
                 w->Menu()->EndSquare->setChecked(true);
                 press(4, 4);
             }},
            {"No end square", [&] { press(4, 4); }},
            {"Piece: camel",
             [&] {
                 w->Menu()->EndSquare->setChecked(false);
                 chooseIn(w->Menu()->PieceMenu, "Camel");
             }},
            {"Wrap: Torus", [&] { chooseIn(w->Menu()->WrapMenu, "Torus"); }},
            {"Board size 6 by 5", [&] { w->spnRows->setValue(6); }},
            {"Tour found",
             [&] {
                 chooseIn(w->Menu()->PieceMenu, "Knight");
                 chooseIn(w->Menu()->WrapMenu, "None");
                 PlayToEnd();
             }},
        };
        for (const auto& c : cases) {
            c.Do();
            const BoardDocument::State after = w->Document().Snapshot();
            QVERIFY2(w->Menu()->Undo->isEnabled(), c.Named);
            QCOMPARE(w->Menu()->Undo->text().remove(QLatin1Char('&')), QStringLiteral("Undo ") + c.Named);
            Press(w->Menu()->Undo);
            const BoardDocument::State before = w->Document().Snapshot();
            QVERIFY2(!(before == after), c.Named);
            QCOMPARE(w->Menu()->Redo->text().remove(QLatin1Char('&')), QStringLiteral("Redo ") + c.Named);
            Press(w->Menu()->Redo);
            QVERIFY2(w->Document().Snapshot() == after, c.Named);
            // The window shows what the document holds: its size and its board.
            QCOMPARE(w->spnRows->value(), after.Shape.Rows);
            QCOMPARE(w->spnColumns->value(), after.Shape.Columns);
            QVERIFY2(View()->Shape() == after.Shape, c.Named);
        }
        // Back to the window's first board, every step (the 5 by 5 too), and the title is clean again.
        QVERIFY(w->isWindowModified());
        while (w->Menu()->Undo->isEnabled())
            Press(w->Menu()->Undo);
        QVERIFY(w->Document().Shape() == BoardRules::Board(8, 8));
        QCOMPARE(w->spnRows->value(), 8);
        QVERIFY(!w->isWindowModified());
        QCOMPARE(w->Menu()->Undo->text().remove(QLatin1Char('&')), QStringLiteral("Undo"));
    }

    // A puzzle keeps its givens: a hole beside them is kept with them, one
    // on a given is refused with the reason, and Save writes both.
    void blockingSquaresKeepsAPuzzlesGivens()
    {
        const QString puzzle = Write(QStringLiteral("six.board"),
                                     SolverOutput({"--rows", "6", "--columns", "6", "--make-puzzle", "--seed", "3"}));
        QVERIFY(w->Parts().Files->OpenBoardPath(puzzle));
        const std::vector<int32_t> givens = w->Document().Givens();
        QVERIFY(!w->isWindowModified());
        int32_t given = -1, free = -1;
        for (int32_t cell = 0; cell < 36; ++cell)
            (givens[size_t(cell)] != 0 ? given : free) = cell;
        w->Menu()->BlockSquares->setChecked(true);
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(View());
        board->tableInterface()
            ->cellAt(given / 6, given % 6)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!w->Document().Shape().IsBlocked(given));
        QVERIFY2(MemoLines().last().contains(QStringLiteral("a puzzle keeps its givens")),
                 qPrintable(MemoLines().last()));
        QVERIFY(!w->isWindowModified());
        // The last given move is the 36th: a hole anywhere would leave it no square.
        board->tableInterface()
            ->cellAt(free / 6, free % 6)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        const bool lastGiven = *std::max_element(givens.begin(), givens.end()) == 36;
        QCOMPARE(w->Document().Shape().IsBlocked(free), !lastGiven);
        QCOMPARE(w->Document().Givens(), givens);
        const QString saved = FFolder.filePath(QStringLiteral("holed.board"));
        QVERIFY(w->Parts().Files->SaveBoardPath(saved));
        const QString code = SolverOutput({"--board", saved.toStdString(), "--format", "code"});
        BoardFile::Contents back;
        std::string error;
        QVERIFY(PuzzleCode::Decode(code.trimmed().toStdString(), back, error));
        QCOMPARE(back.Numbers, givens);
        QCOMPARE(back.Shape.IsBlocked(free), !lastGiven);
        // Undone back to what the file holds: the title is clean again.
        if (!lastGiven) {
            Press(w->Menu()->Undo);
            QVERIFY(!w->Document().Shape().IsBlocked(free));
            QVERIFY(w->isWindowModified());  // the file on disk now holds the hole
        }
    }

    // Moves made by hand are the document's: marked in the title, undone and    // redone from the Edit menu, kept when the mode is left, saved, and read
    // back into the mode when the file is opened again.
    void movesByHandAreKeptSavedAndReadBack()
    {
        SetSize(5, 5);
        w->Menu()->TryYourself->setChecked(true);
        QVERIFY(!w->isWindowModified());
        for (const auto& [row, column] : {std::pair{0, 0}, {1, 2}, {2, 4}})
            w->Parts().Try->Choose(row, column);
        QCOMPARE(w->Document().HandMoves(), (std::vector<int32_t>{0, 7, 14}));
        QVERIFY(w->isWindowModified());
        QVERIFY(w->Document().Modified());  // closing would ask
        QCOMPARE(w->Menu()->Undo->text().remove(QLatin1Char('&')), QStringLiteral("Undo Move 3 to 3,5"));
        Press(w->Menu()->UndoMove);  // the Try menu's is the same history
        QCOMPARE(w->Parts().Try->Attempt()->Path(), (std::vector<int32_t>{0, 7}));
        QCOMPARE(w->Document().HandMoves(), (std::vector<int32_t>{0, 7}));
        Press(w->Menu()->Redo);
        QCOMPARE(w->Parts().Try->Attempt()->Path(), (std::vector<int32_t>{0, 7, 14}));
        // Left and entered again: the moves are still there.
        w->Menu()->TryYourself->setChecked(false);
        w->Menu()->TryYourself->setChecked(true);
        QCOMPARE(w->Parts().Try->Attempt()->Path(), (std::vector<int32_t>{0, 7, 14}));
        const QString path = FFolder.filePath(QStringLiteral("by-hand.board"));
        QVERIFY(w->Parts().Files->SaveBoardPath(path));
        QVERIFY(Bytes(path).contains("moves: 1,1 2,3 3,5\n"));
        QVERIFY(!w->isWindowModified());

        w.reset();
        QVERIFY(OpenWindow());
        QVERIFY(w->Parts().Files->OpenBoardPath(path));
        QVERIFY(!w->isWindowModified());
        w->Menu()->TryYourself->setChecked(true);
        QCOMPARE(w->Parts().Try->Attempt()->Path(), (std::vector<int32_t>{0, 7, 14}));
        QVERIFY(!w->isWindowModified());  // shown again, not changed
    }

    // File > New (Ctrl+N): an empty board of the size set, a document of its own.
    void newStartsAnEmptyBoardOfTheSizeSet()
    {
        QCOMPARE(Entry(w->Menu()->NewFile)->text(QAccessible::Name), QStringLiteral("New"));
        QCOMPARE(Entry(w->Menu()->NewFile)->text(QAccessible::Accelerator),
                 QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText));
        QCOMPARE(Entry(w->Menu()->Quit)->text(QAccessible::Accelerator),
                 QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText));
        QCOMPARE(w->Menu()->FileMenu->actions().last(), w->Menu()->Quit);
        SetSize(6, 7);
        w->Menu()->BlockSquares->setChecked(true);
        QAccessible::queryAccessibleInterface(View())->tableInterface()->cellAt(1, 1)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QVERIFY(w->Document().Shape().IsBlocked(8));
        QVERIFY(w->isWindowModified());
        Press(w->Menu()->NewFile);
        QVERIFY(w->Document().Shape() == BoardRules::Board(6, 7));
        QVERIFY(!w->isWindowModified());
        QVERIFY(!w->Menu()->Undo->isEnabled());  // a new document's history
        QVERIFY2(MemoLines().last().startsWith(QStringLiteral("A new board: ")), qPrintable(MemoLines().last()));
    }

    void saveDuringASearchWritesNoHalfMadePath()
    {
        const QString board = Write(QStringLiteral("eight.board"), QStringLiteral(". . . . . . . .\n").repeated(8));
        QVERIFY(w->Parts().Files->OpenBoardPath(board));
        w->rbStatic->setChecked(true);
        w->chkAnimatePlacements->setChecked(false);
        bool saved = false;
        QTimer::singleShot(300, w.get(), [&] {
            QVERIFY(w->Run()->Searching());
            saved = w->Parts().Files->SaveBoardPath(board);
            w->btnStop->click();
        });
        w->btnPlay->click();
        QTRY_COMPARE_WITH_TIMEOUT(int(w->Run()->State()), int(rsReady), 20000);
        QVERIFY(saved);
        QVERIFY2(!Bytes(board).contains("1"), Bytes(board).constData());  // the board, no move of the search
        QVERIFY(Bytes(board).contains(". . . . . . . ."));
    }

    void aTenByTenPuzzleIsMadeInTheBackgroundAndCancelled()
    {
        SetSize(10, 10);
        QElapsedTimer clock;
        clock.start();
        AnswerMakePuzzle({.Seed = 16});  // one of the slower seeds: many seconds
        Press(w->Menu()->MakePuzzle);
        QTRY_VERIFY(w->Parts().Puzzles->Work());  // once the dialog is answered
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        TBackgroundWork* work = w->Parts().Puzzles->Work();
        QVERIFY(work);
        QProgressDialog* progress = work->ProgressWindow();
        QVERIFY(progress->isVisible());
        QVERIFY(progress->windowModality() == Qt::NonModal);
        QVERIFY(!w->Menu()->MakePuzzle->isEnabled());

        // The window answers meanwhile: a timer fires, a menu opens, the board repaints.
        bool fired = false;
        QTimer::singleShot(50, w.get(), [&fired] { fired = true; });
        QTRY_VERIFY_WITH_TIMEOUT(fired, 1000);
        QMenu* puzzleMenu = w->Menu()->PuzzleMenu;
        puzzleMenu->popup(w->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY_WITH_TIMEOUT(puzzleMenu->isVisible(), 1000);
        puzzleMenu->close();
        QVERIFY(!View()->grab().isNull());
        QVERIFY(w->Parts().Puzzles->Work());  // still making it

        // Cancel, as a screen reader presses it: stopped within a second, told in the log.
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(progress);
        QAccessibleInterface* cancel = nullptr;
        for (int i = 0; i < dialog->childCount(); ++i)
            if (dialog->child(i)->role() == QAccessible::Button
                && dialog->child(i)->text(QAccessible::Name) == QStringLiteral("Cancel"))
                cancel = dialog->child(i);
        QVERIFY(cancel);
        clock.restart();
        cancel->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(WorkDone(1000));
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(MemoLines().last(), QStringLiteral("Making the puzzle was cancelled."));
        QVERIFY(w->Menu()->MakePuzzle->isEnabled());
        QVERIFY(w->Document().Givens().empty());
    }

    void makeAPuzzleAsksItsChoicesAndKeepsThem()
    {
        SetSize(8, 8);
        AnswerMakePuzzle({.Piece = 1, .Rows = 5, .Columns = 6, .Grade = 1, .Seed = 7});
        Press(w->Menu()->MakePuzzle);
        QVERIFY(WorkDone());
        // A new, unsaved puzzle of the board asked for, whatever the window's board was.
        const BoardDocument& made = w->Document();
        QCOMPARE(made.Shape().Rows, 5);
        QCOMPARE(made.Shape().Columns, 6);
        QVERIFY(made.Shape().Mover == BoardRules::Piece::Named("king"));
        const std::vector<int32_t> givens = made.Givens();
        QVERIFY(!givens.empty());
        QVERIFY(w->isWindowModified());
        QCOMPARE(w->spnRows->value(), 5);
        QVERIFY2(MemoLines().last().startsWith(QStringLiteral("An easy puzzle with "))
                     && MemoLines().last().contains(QStringLiteral("exactly one solution")),
                 qPrintable(MemoLines().last()));  // its grade said with it
        PuzzleSolver::Puzzle easy;
        easy.Shape = made.Shape();
        easy.Givens = made.Givens();
        QCOMPARE(int(PuzzleGrade::GradeOf(easy)), int(PuzzleGrade::Grade::Easy));

        // Asked again, the dialog offers the choices kept and the next seed,
        // each field named for a screen reader.
        QStringList offered;
        QTimer::singleShot(0, w.get(), [&offered] {
            auto* dialog = qobject_cast<TMakePuzzleDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (QWidget* field : std::initializer_list<QWidget*>{dialog->Rows, dialog->Columns, dialog->SeedChoice}) {
                QAccessibleInterface* read = QAccessible::queryAccessibleInterface(field);
                offered << read->text(QAccessible::Name) + QStringLiteral(": ")
                        + read->valueInterface()->currentValue().toString();
            }
            // A list reads as its choice, named by its label.
            for (QWidget* field : std::initializer_list<QWidget*>{dialog->PieceChoice, dialog->GradeChoice}) {
                QAccessibleInterface* read = QAccessible::queryAccessibleInterface(field);
                const auto labels = read->relations(QAccessible::Label);
                offered << (labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name))
                        + QLatin1Char(' ') + read->text(QAccessible::Value);
            }
            dialog->reject();
        });
        Press(w->Menu()->MakePuzzle);
        QVERIFY(offered.isEmpty());  // the command returned while its dialog is open
        QTRY_COMPARE(offered.size(), 5);
        QCOMPARE(offered[0], QStringLiteral("Puzzle rows: 5"));
        QCOMPARE(offered[1], QStringLiteral("Puzzle columns: 6"));
        QCOMPARE(offered[2], QStringLiteral("Puzzle seed: 8"));
        // The king's board is the window's now: offered as it is, its piece, wrap and holes.
        QVERIFY2(offered[3].startsWith(QStringLiteral("Piece: The Board menu's board")), qPrintable(offered[3]));
        QVERIFY2(offered[4].startsWith(QStringLiteral("Grade: Easy")), qPrintable(offered[4]));
        QVERIFY(!w->Parts().Puzzles->Work());  // Cancel made nothing
        QVERIFY(w->Document().Givens() == givens);
    }

    // Make a puzzle's setter's choices, as a screen reader finds them, make a puzzle of their kind:
    // givens symmetric by a half turn, the ends given, a closed tour; Solve answers it as closed.
    void aSymmetricClosedPuzzleIsMadeAndSolvedAsSuch()
    {
        QStringList named;
        QTimer::singleShot(0, w.get(), [&named] {
            auto* dialog = qobject_cast<TMakePuzzleDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // A list reads as its choice, named by its label; a box by its text.
            QAccessibleInterface* pattern = QAccessible::queryAccessibleInterface(dialog->PatternChoice);
            const auto labels = pattern->relations(QAccessible::Label);
            named << (labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name)) + QLatin1Char(' ')
                    + pattern->text(QAccessible::Value);
            for (QWidget* field : std::initializer_list<QWidget*>{dialog->EndsChoice, dialog->ClosedChoice})
                named << QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
            dialog->reject();
        });
        Press(w->Menu()->MakePuzzle);
        QTRY_COMPARE(named.size(), 3);
        QCOMPARE(named[0], QStringLiteral("Symmetry: None: the givens anywhere"));
        QCOMPARE(named[1], QStringLiteral("The first and last moves given"));
        QCOMPARE(named[2], QStringLiteral("A closed tour, the only closed one"));

        AnswerMakePuzzle({.Piece = 0, .Rows = 6, .Columns = 6, .Seed = 4, .Pattern = 1, .Ends = true, .Closed = true});
        Press(w->Menu()->MakePuzzle);
        QVERIFY(WorkDone());
        const BoardDocument& made = w->Document();
        QVERIFY(made.ClosedPuzzle());
        const std::vector<int32_t> givens = made.Givens();
        for (size_t cell = 0; cell < givens.size(); ++cell)
            QCOMPARE(givens[cell] > 0, givens[givens.size() - 1 - cell] > 0);  // a half turn: cell and 35 - cell
        QVERIFY(std::find(givens.begin(), givens.end(), 1) != givens.end());
        QVERIFY(std::find(givens.begin(), givens.end(), 36) != givens.end());
        QVERIFY(made.Contents().Closed);  // saved with its 'tour: closed' line
        Press(w->Menu()->SolvePuzzle);
        QVERIFY(WorkDone());
        BoardFile::Contents solved = w->Document().Contents();
        solved.Closed = false;
        QVERIFY(BoardFile::CheckTour(solved).Closed);
    }

    // Make a puzzle starts from the board in the window: its size, whatever was made before.
    void makeAPuzzleOffersTheWindowsBoard()
    {
        SetSize(7, 9);
        QString offered;
        QTimer::singleShot(0, w.get(), [&offered] {
            auto* dialog = qobject_cast<TMakePuzzleDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (QWidget* field : std::initializer_list<QWidget*>{dialog->Rows, dialog->Columns})
                offered += QAccessible::queryAccessibleInterface(field)->valueInterface()->currentValue().toString()
                    + QLatin1Char(' ');
            dialog->reject();
        });
        Press(w->Menu()->MakePuzzle);
        QTRY_COMPARE(offered, QStringLiteral("7 9 "));
    }

    void aBookletOfPuzzlesIsExportedInTheBackground()
    {
        QAccessibleInterface* entry = Entry(w->Menu()->ExportBooklet);
        QVERIFY(entry);
        QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Export booklet..."));
        QCOMPARE(entry->text(QAccessible::Accelerator), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B).toString());
        const QString path = FFolder.filePath(QStringLiteral("set.pdf"));
        AnswerMakePuzzle({.Piece = 0, .Rows = 6, .Columns = 6, .Grade = 1, .Seed = 20, .Count = 7});
        auto* pickFile = new QTimer(w.get());
        connect(pickFile, &QTimer::timeout, pickFile, [pickFile, path] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                pickFile->deleteLater();
                dialog->selectFile(path);
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
        pickFile->start(5);
        entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(WorkDone());
        QVERIFY2(MemoLines().last().startsWith(QStringLiteral("Exported a booklet of 7 puzzle")),
                 qPrintable(MemoLines().last()));
        // The same booklet as knights-solve makes of those choices.
        const QString text = SolverOutput({"--rows", "6", "--columns", "6", "--make-puzzle", "--difficulty", "easy",
                                           "--seed", "20", "--puzzles", "7", "--format", "code"});
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(10000));
        const QString pages = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const QString& code : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(pages.contains(QStringLiteral("Code: ") + code), qPrintable(code));
        QVERIFY(pages.contains(QStringLiteral("Solutions")));
        QVERIFY(w->Document().Givens().empty());  // the document is not touched
    }

    void theCountDialogForgetsTheAnswerOfTheBoardBefore()
    {
        SetSize(5, 5);
        w->Menu()->CountTours->trigger();
        TCountDialog* dialog = w->CountDialog();
        dialog->CountButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->IsCounting(), 20000);
        QLabel* result = dialog->findChild<QLabel*>(QStringLiteral("lblResult"));
        QVERIFY(result->text().contains(QStringLiteral("304")));
        SetSize(6, 6);
        QVERIFY2(result->text().isEmpty(), qPrintable(result->text()));
        QVERIFY(dialog->CountButton()->isEnabled());
        dialog->close();
    }

    void f1ShowsTheHandbook()
    {
        QAccessibleInterface* entry = Entry(w->Menu()->Handbook);
        QVERIFY(entry);
        QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Handbook"));
        QCOMPARE(entry->text(QAccessible::Accelerator), QKeySequence(Qt::Key_F1).toString(QKeySequence::NativeText));
        QTest::keyClick(w.get(), Qt::Key_F1);
        auto* handbook = w->findChild<QDialog*>(QStringLiteral("Handbook"));
        QVERIFY(handbook && handbook->isVisible());
        QAccessibleInterface* text =
            QAccessible::queryAccessibleInterface(handbook->findChild<QTextBrowser*>(QStringLiteral("HandbookText")));
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Handbook"));
        const QString shown = text->textInterface()->text(0, text->textInterface()->characterCount());
        QVERIFY2(shown.startsWith(QStringLiteral("The window")), qPrintable(shown.left(80)));
        QVERIFY(shown.contains(QStringLiteral("Try it yourself")));
        const auto page = [text] { return text->textInterface()->text(0, 40); };
        // Its contents open another page; Back and Forward go through the pages seen, as a screen reader
        // presses them.
        auto* contents = handbook->findChild<QComboBox*>(QStringLiteral("HandbookContents"));
        const auto labels = QAccessible::queryAccessibleInterface(contents)->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Contents:"));
        QVERIFY(contents->count() >= 3);
        contents->setCurrentIndex(1);
        emit contents->activated(1);
        QVERIFY2(page().startsWith(QStringLiteral("Board files")), qPrintable(page()));
        const auto press = [handbook](const char* name) {
            QAccessibleInterface* button =
                QAccessible::queryAccessibleInterface(handbook->findChild<QPushButton*>(QLatin1String(name)));
            QVERIFY(button->state().disabled == false);
            button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        press("HandbookBack");  // a press is an animated click: it lands a moment later
        QTRY_VERIFY2(page().startsWith(QStringLiteral("The window")), qPrintable(page()));
        QCOMPARE(contents->currentIndex(), 0);
        press("HandbookForward");
        QTRY_VERIFY2(page().startsWith(QStringLiteral("Board files")), qPrintable(page()));
        QVERIFY(!handbook->findChild<QPushButton*>(QStringLiteral("HandbookForward"))->isEnabled());
        // The page has the keys: Ctrl+End goes to its end.
        auto* browser = handbook->findChild<QTextBrowser*>(QStringLiteral("HandbookText"));
        QTest::keyClick(browser, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(browser->verticalScrollBar()->maximum() > 0);
        QVERIFY(browser->verticalScrollBar()->value() >= browser->verticalScrollBar()->maximum()
                    - 2 * browser->fontMetrics().height());  // the last line shown
        handbook->close();
    }
};

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
