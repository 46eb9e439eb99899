// What a screen reader gets from the window, through Qt's accessibility
// interfaces: roles, names, values, the status bar's texts and the log's text.
// (The change events reach a handler only where a platform bridge is active,
// which the offscreen platform never is.)
#include "KnightsMain.h"
#include "WindowFixture.h"
#include "RunReplay.h"
#include "Timeline.h"
#include "VisualBoard.h"
#include "WindowMenu.h"

#include <QAccessible>
#include <QMenuBar>
#include <QtTest>

#include <map>

class AccessibilityTest : public QObject, public TWindowFixture {
    Q_OBJECT

    static QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

private slots:
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { w.reset(); }

    void theWindowIsAWindowAndEveryControlHasItsName()
    {
        QAccessibleInterface* window = Of(w.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Knight's Tour Vantor"));
        const struct {
            QWidget* Control;
            const char* Name;
            QAccessible::Role Role;
        } controls[] = {
            {w->spnRows, "Rows", QAccessible::SpinBox},
            {w->spnColumns, "Columns", QAccessible::SpinBox},
            {w->spnStartRow, "Row", QAccessible::SpinBox},
            {w->spnStartColumn, "Column", QAccessible::SpinBox},
            {w->barDelay, "Speed", QAccessible::Slider},
            {w->chkLockRC, "Lock", QAccessible::CheckBox},
        };
        for (const auto& c : controls) {
            QAccessibleInterface* control = Of(c.Control);
            QCOMPARE(control->text(QAccessible::Name), QString::fromLatin1(c.Name));
            QCOMPARE(control->role(), c.Role);
        }
        QCOMPARE(Of(w->barDelay)->valueInterface()->currentValue().toInt(), 100);
    }

    void aScreenReaderPressesPlayAndStop()
    {
        // Their one action is the press: Play runs a search as a click does,
        // from the event loop, so that the call returns at once.
        QAccessibleInterface* play = Of(w->btnPlay);
        QCOMPARE(play->role(), QAccessible::Button);
        QVERIFY(play->state().checkable);
        QCOMPARE(play->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        w->chkAnimatePlacements->setChecked(false);
        play->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(w->Run()->Board() == nullptr);
        QTRY_VERIFY(w->Run()->Board() != nullptr && w->Run()->Board()->GetPlacementCount() == 64);
        QVERIFY(Of(w->btnStop)->state().checked);  // the end puts Stop down
    }

    void theStatusBarIsThreeLabelsWithTheirTexts()
    {
        QAccessibleInterface* bar = Of(w->barStatus);
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        QCOMPARE(bar->childCount(), 3);
        QStringList texts;
        for (int i = 0; i < bar->childCount(); ++i) {
            QCOMPARE(bar->child(i)->role(), QAccessible::StaticText);
            texts << bar->child(i)->text(QAccessible::Name);
        }
        QCOMPARE(texts, QStringList({" Ready.", " Moves: 0", " Version 0.13a     "}));

        // Inside a search the panel tells what it shows, which lags the count
        // by at most a frame; at the end it tells the final texts.
        w->chkAnimatePlacements->setChecked(false);
        QString told;
        QTimer::singleShot(0, w.get(), [&] { told = bar->child(1)->text(QAccessible::Name); });
        w->btnPlay->click();
        QVERIFY(told.startsWith(QStringLiteral(" Moves: ")));
        QCOMPARE(bar->child(1)->text(QAccessible::Name), QStringLiteral(" Moves: 64"));
        QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral(" Ready."));
    }

    void theLogIsAReadOnlyMultiLineTextServedOnRequest()
    {
        w->chkShowTextMessages->setChecked(true);
        w->chkLockRC->setChecked(false);
        w->spnRows->setValue(3);
        w->spnColumns->setValue(4);
        w->btnPlay->click();
        QAccessibleInterface* log = Of(w->mmoInfo);
        QCOMPARE(log->role(), QAccessible::EditableText);
        QCOMPARE(log->text(QAccessible::Name), QStringLiteral("Log"));
        QVERIFY(log->state().readOnly);
        QVERIFY(log->state().multiLine);
        QAccessibleTextInterface* text = log->textInterface();
        QVERIFY(text);
        const QString all = w->mmoInfo->toPlainText();
        QCOMPARE(text->characterCount(), all.size());
        QCOMPARE(text->text(0, text->characterCount()), all);
        int start = 0, end = 0;
        QCOMPARE(text->textAtOffset(3, QAccessible::LineBoundary, &start, &end), QStringLiteral("Move: 1, Placing at 1,1.\n"));
        QCOMPARE(text->textAfterOffset(3, QAccessible::LineBoundary, &start, &end), w->mmoInfo->LineText(1) + QLatin1Char('\n'));
        QCOMPARE(text->textAtOffset(1, QAccessible::WordBoundary, &start, &end), QStringLiteral("Move"));

        text->setSelection(0, 0, 30);  // touches the first two lines
        QCOMPARE(w->mmoInfo->SelectedText(), w->mmoInfo->LineText(0) + QLatin1Char('\n') + w->mmoInfo->LineText(1));
        QCOMPARE(text->selectionCount(), 1);
    }

    void theBoardIsATableOfSquaresNamedByWhatStandsOnThem()
    {
        w->chkLockRC->setChecked(false);
        w->spnRows->setValue(3);
        w->spnColumns->setValue(4);
        w->rbStatic->setChecked(true);
        w->btnPlay->click();  // the tour 1 4 7 10 / 8 11 2 5 / 3 6 9 12
        QAccessibleInterface* board = Of(w->GetVisualBoard());
        QCOMPARE(board->role(), QAccessible::Table);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
        QAccessibleTableInterface* table = board->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->columnCount(), 4);
        QCOMPARE(board->childCount(), 12);
        QAccessibleInterface* cell = table->cellAt(1, 2);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Row 2, column 3: move 2"));
        QCOMPARE(cell->tableCellInterface()->rowIndex(), 1);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), 2);
        QCOMPARE(board->indexOfChild(cell), 6);
        QCOMPARE(board->child(6), cell);
        QCOMPARE(cell->rect(), QRect(w->GetVisualBoard()->mapToGlobal(QPoint(80, 40)), QSize(40, 40)));
        QCOMPARE(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        // The end of a tour draws the knight where the count (62) lands:
        // nowhere, so it stays where the last step drew it.
        QCOMPARE(table->cellAt(2, 3)->text(QAccessible::Name), QStringLiteral("Row 3, column 4: knight, move 12"));

        // A board before any search: every square free; the knight once placed.
        w->spnRows->setValue(5);
        board = Of(w->GetVisualBoard());
        QCOMPARE(board->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
                 QStringLiteral("Row 1, column 1: free"));
        w->chkSingleStep->setChecked(true);
        QString knight;
        QTimer::singleShot(0, w.get(), [&] {
            knight = Of(w->GetVisualBoard())->tableInterface()->cellAt(0, 0)->text(QAccessible::Name);
            w->btnStop->click();
        });
        w->btnPlay->click();
        QCOMPARE(knight, QStringLiteral("Row 1, column 1: knight, move 1"));
    }

    void theKeyboardsSquareIsTheFocusedCellAndEnterChoosesIt()
    {
        TVisualBoard* view = w->GetVisualBoard();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Right);
        QAccessibleInterface* board = Of(view);
        QAccessibleInterface* focused = board->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("Row 2, column 3: free"));
        QVERIFY(focused->state().focused);
        QTest::keyClick(view, Qt::Key_Return);  // the next search starts there, as a click would
        QCOMPARE(w->spnStartRow->value(), 2);
        QCOMPARE(w->spnStartColumn->value(), 3);
        // A screen reader presses a cell.
        board->tableInterface()->cellAt(4, 6)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w->spnStartRow->value(), 5);
        QCOMPARE(w->spnStartColumn->value(), 7);
        // The focused square is outlined on the screen.
        const QImage shown = view->grab().toImage();
        const QRect square = view->SquareRect(1, 2);
        QVERIFY(shown.copy(square) != view->SquareImage(1, 2).convertToFormat(shown.format()));
    }

    void aWaitingSearchAnnouncesTheKnight()
    {
        // The board's description is what a screen reader hears of when the
        // search waits: paused, single-stepped or ended.
        QStringList described;
        w->chkSingleStep->setChecked(true);
        int pauses = 0;
        std::function<void()> step = [&] {
            if (w->Run()->State() != rsPaused) {
                QTimer::singleShot(0, w.get(), step);
                return;
            }
            described << Of(w->GetVisualBoard())->text(QAccessible::Description);
            if (++pauses == 3) {
                w->chkSingleStep->setChecked(false);
                w->chkAnimatePlacements->setChecked(false);
            } else
                QTimer::singleShot(0, w.get(), step);
            w->btnPlay->click();
        };
        QTimer::singleShot(0, w.get(), step);
        w->btnPlay->click();
        described << Of(w->GetVisualBoard())->text(QAccessible::Description);
        QCOMPARE(described.size(), 4);
        QCOMPARE(described[0], QStringLiteral("8 by 8 board. Paused, knight on row 1, column 1, move 1"));
        QCOMPARE(described[1], QStringLiteral("8 by 8 board. Paused, knight on row 3, column 2, move 2"));
        QVERIFY2(described[3].startsWith(QStringLiteral("8 by 8 board. Tour found in 64 moves. Knight on row ")),
                 qPrintable(described[3]));
        QVERIFY(described[3].endsWith(QStringLiteral(", move 64")));
    }

    void theTimelineIsASliderOverTheEvents()
    {
        w->chkAnimatePlacements->setChecked(false);
        w->btnPlay->click();  // 64 placements, no take-back
        QAccessibleInterface* timeline = Of(w->Parts().Timeline);
        QCOMPARE(timeline->role(), QAccessible::Slider);
        QCOMPARE(timeline->text(QAccessible::Name), QStringLiteral("Timeline"));
        QAccessibleValueInterface* value = timeline->valueInterface();
        QCOMPARE(value->minimumValue().toLongLong(), 0);
        QCOMPARE(value->maximumValue().toLongLong(), 64);
        QCOMPARE(value->currentValue().toLongLong(), 64);
        value->setCurrentValue(10);
        QCOMPARE(w->Parts().Timeline->MomentEvents(), 10);
        QVERIFY(w->GetVisualBoard()->ShowsMoment());
        QVERIFY(timeline->text(QAccessible::Description).startsWith(QStringLiteral("Event 10 of 64: move 10")));
    }

    void everyMenuCommandHasANameAndAShortcut()
    {
        QAccessibleInterface* bar = Of(w->Menu()->Bar());
        QCOMPARE(bar->role(), QAccessible::MenuBar);
        QStringList menus, faults;
        int commands = 0;
        for (int i = 0; i < bar->childCount(); ++i) {
            QAccessibleInterface* item = bar->child(i);
            menus << item->text(QAccessible::Name);
            // A menu's commands, and those of its submenus (a submenu's own
            // entry opens it, as on every desktop, and needs no shortcut).
            QList<QMenu*> open{w->Menu()->Bar()->actions().at(i)->menu()};
            while (!open.isEmpty()) {
                QMenu* menu = open.takeFirst();
                for (QAction* action : menu->actions()) {
                    if (action->isSeparator())
                        continue;
                    QAccessibleInterface* entry = Of(menu)->child(int(menu->actions().indexOf(action)));
                    if (!entry || entry->text(QAccessible::Name).isEmpty())
                        faults << action->text() + QStringLiteral(" has no name");
                    else if (action->menu())
                        open << action->menu();
                    else if (++commands && entry->text(QAccessible::Accelerator).isEmpty()
                             && menu != w->Menu()->RecentMenu)  // the files opened lately: a list, not commands
                        faults << entry->text(QAccessible::Name) + QStringLiteral(" has no shortcut");
                }
            }
        }
        QCOMPARE(menus, QStringList({"File", "Edit", "Board", "Search", "Try", "View", "Puzzle", "Help"}));
        QVERIFY(commands >= 15);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // What a few of them are called and bound to.
        QCOMPARE(w->Menu()->ShowPath->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
        QCOMPARE(w->Menu()->Print->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(w->Menu()->ShowCandidates->text(), QStringLiteral("Show &candidate moves"));
        QCOMPARE(w->Menu()->ZoomToFit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    }

    void eachKeyDoesOneThing()
    {
        // A key given to two commands does neither (Qt calls it ambiguous):
        // every shortcut of the window's actions belongs to one of them.
        int keys = 0;
        const QStringList faults = KeysGivenTwice(w.get(), keys);
        QVERIFY(keys >= 40);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void valuesFollowTheControls()
    {
        QAccessibleInterface* rows = Of(w->spnRows);
        w->spnRows->setValue(6);
        QCOMPARE(rows->valueInterface()->currentValue().toInt(), 6);
        QCOMPARE(Of(w->spnColumns)->valueInterface()->currentValue().toInt(), 6);  // locked
        rows->valueInterface()->setCurrentValue(12);  // a screen reader may set it too
        QCOMPARE(w->spnRows->value(), 12);
        QCOMPARE(w->GetVisualBoard()->GetRows(), 12);
        QCOMPARE(Of(w->spnStartRow)->valueInterface()->maximumValue().toInt(), 12);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
