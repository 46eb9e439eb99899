// Settings kept across starts, as the user meets them: a View toggle and the
// Count dialog's memory bound on disk the moment they change, kept when the
// program is killed, back in the next window; the form's own controls
// untouched; Reset settings through the menu as a screen reader presses it;
// a language chosen in the window spoken from the next start.
#include "CountDialog.h"
#include "TourCounter.h"
#include "KnightsMain.h"
#include "WindowFixture.h"
#include "WindowMenu.h"
#include "WindowSettings.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>

class SettingsTest : public QObject, TWindowFixture {
    Q_OBJECT

    QTemporaryDir FConfig;

    // The file the program writes, read by a reader of its own: what is on disk.
    static QString SettingsFile() { return QSettings().fileName(); }
    QVariant OnDisk(const QString& key) const { return QSettings(SettingsFile(), QSettings::IniFormat).value(key); }

private slots:
    void initTestCase()
    {
        QVERIFY(FConfig.isValid());
        qputenv("XDG_CONFIG_HOME", FConfig.path().toLocal8Bit());
        QCoreApplication::setApplicationName(QStringLiteral("knights-tour"));
        QCoreApplication::setOrganizationName(QString());
        TWindowSettings::Enable();
        QVERIFY2(SettingsFile().startsWith(FConfig.path()), qPrintable(SettingsFile()));
    }
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { w.reset(); }

    void aChangeIsOnDiskAtOnceAndSurvivesAKill()
    {
        w->Menu()->ShowPath->trigger();
        w->Menu()->CountTours->trigger();
        w->CountDialog()->SetMemoryBound(1234);
        w->CountDialog()->close();
        QCOMPARE(OnDisk(QStringLiteral("view/showPath")).toBool(), true);
        QCOMPARE(OnDisk(QStringLiteral("count/memoryMegabytes")).toLongLong(), 1234);

        // The real program, started on the same settings and killed: nothing lost.
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FConfig.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KNIGHTS_TOUR_PATH), {});
        QVERIFY(program.waitForStarted());
        QTest::qWait(1500);
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(OnDisk(QStringLiteral("view/showPath")).toBool(), true);

        // The next window starts with them; the form's controls as the form has them.
        w.reset();
        QVERIFY(OpenWindow());
        QVERIFY(w->Menu()->ShowPath->isChecked());
        QVERIFY(View()->ShowsPath());
        QCOMPARE(w->spnRows->value(), 8);
        QCOMPARE(w->spnColumns->value(), 8);
        QCOMPARE(w->spnStartRow->value(), 1);
        w->Menu()->CountTours->trigger();
        QCOMPARE(w->CountDialog()->MemoryBound(), 1234);
        w->CountDialog()->close();
    }

    void resetSettingsPutsTheDefaultsBack()
    {
        w->Menu()->ShowCandidates->trigger();
        QCOMPARE(OnDisk(QStringLiteral("view/showCandidates")).toBool(), true);
        QMenu* view = qobject_cast<QMenu*>(w->Menu()->ResetSettings->associatedObjects().value(0));
        QVERIFY(view);
        QAccessibleInterface* entry =
            QAccessible::queryAccessibleInterface(view)->child(int(view->actions().indexOf(w->Menu()->ResetSettings)));
        QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Reset settings"));
        QCOMPARE(entry->text(QAccessible::Accelerator),
                 QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R).toString(QKeySequence::NativeText));
        entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!w->Menu()->ShowCandidates->isChecked());
        QVERIFY(!w->Menu()->ShowPath->isChecked());
        QVERIFY(!OnDisk(QStringLiteral("view/showCandidates")).isValid());
        QCOMPARE(w->CountDialog()->MemoryBound(), TourCounter::DefaultMaxMegabytes);
    }

    void aLanguageChosenInTheWindowIsTheNextStartsLanguage()
    {
        // View > Language > Deutsch, as a screen reader presses it.
        QMenu* languages = w->Menu()->LanguageMenu;
        QAction* german = nullptr;
        for (QAction* choice : w->Menu()->Languages->actions())
            german = choice->data().toString() == QLatin1String("de") ? choice : german;
        QVERIFY(german);
        QAccessibleInterface* entry =
            QAccessible::queryAccessibleInterface(languages)->child(int(languages->actions().indexOf(german)));
        QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Deutsch"));
        QVERIFY(!entry->text(QAccessible::Accelerator).isEmpty());
        entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(OnDisk(QStringLiteral("window/language")).toString(), QStringLiteral("de"));
        QVERIFY2(w->lblMoment->text().contains(QStringLiteral("Deutsch")), qPrintable(w->lblMoment->text()));

        // The real program, started on these settings, speaks German; --lang still wins.
        auto help = [this](const QStringList& arguments) {
            QProcess program;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FConfig.path());
            program.setProcessEnvironment(environment);
            program.start(QStringLiteral(KNIGHTS_TOUR_PATH), arguments + QStringList{QStringLiteral("--help")});
            program.waitForFinished(10000);
            return QString::fromUtf8(program.readAllStandardOutput());
        };
        QVERIFY2(help({}).contains(QStringLiteral("Springertour")), qPrintable(help({})));
        QVERIFY(help({QStringLiteral("--lang"), QStringLiteral("en")}).contains(QStringLiteral("knight's tour")));

        // The next window has it checked; Reset settings goes back to the system's.
        w.reset();
        QVERIFY(OpenWindow());
        QVERIFY(w->Menu()->Languages->checkedAction()->data().toString() == QLatin1String("de"));
        w->Menu()->ResetSettings->trigger();
        QVERIFY(w->Menu()->Languages->checkedAction()->data().toString().isEmpty());
        QVERIFY(!OnDisk(QStringLiteral("window/language")).isValid());
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
