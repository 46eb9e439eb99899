// What a screen reader gets from the window, through Qt's accessibility
// interfaces: roles, names, values, the status bar's texts and the log's text.
// (The change events reach a handler only where a platform bridge is active,
// which the offscreen platform never is.)
#include "KnightsMain.h"
#include "VisualBoard.h"

#include <QAccessible>
#include <QtTest>

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmKnightsMain> w;

    static QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

private slots:
    void init()
    {
        StopRequested = 0;
        w = std::make_unique<TfrmKnightsMain>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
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
        // Their one action is the press: Play runs a search as a click does.
        QAccessibleInterface* play = Of(w->btnPlay);
        QCOMPARE(play->role(), QAccessible::Button);
        QVERIFY(play->state().checkable);
        QCOMPARE(play->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        w->chkAnimatePlacements->setChecked(false);
        play->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w->GetBoard()->GetPlacementCount(), 64);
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
