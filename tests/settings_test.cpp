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
#include "SettingsStore.h"
#include "TryTour.h"
#include "WindowSettings.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QProcess>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <sys/stat.h>
#include <QTemporaryDir>

#include <csignal>

class SettingsTest : public QObject, TWindowFixture {
    Q_OBJECT

    QTemporaryDir FConfig;

    // The file the program writes, read by a reader of its own: what is on disk.
    QString SettingsFolder() const { return FConfig.path() + QStringLiteral("/knights-tour"); }
    QString SettingsFile() const { return SettingsFolder() + QStringLiteral("/settings.json"); }
    QVariant OnDisk(const QString& key) const
    {
        QFile file(SettingsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QJsonValue value = QJsonDocument::fromJson(file.readAll()).object().value(key);
        return value.isUndefined() ? QVariant() : value.toVariant();
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FConfig.isValid());
        qputenv("XDG_CONFIG_HOME", FConfig.path().toLocal8Bit());
        QCoreApplication::setApplicationName(QStringLiteral("knights-tour"));
        TWindowSettings::Enable();
        QVERIFY2(TSettingsStore::Shared().FilePath() == SettingsFile(),
                 qPrintable(TSettingsStore::Shared().FilePath()));
    }
    void cleanupTestCase()
    {
        // The store's file as the other tests of this suite left it.
        QFile::remove(SettingsFile());
        TWindowSettings::Enable();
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
        // It asks first; Cancel keeps everything.
        const QString recent = FConfig.filePath(QStringLiteral("kept.board"));
        {
            QFile file(recent);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(". .\n");
        }
        TWindowSettings::AddRecent(recent);
        QString asked;
        const auto answer = [this, &asked](QMessageBox::StandardButton button) {
            QTimer::singleShot(50, w.get(), [&asked, button] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    asked = box->text();
                    box->button(button)->click();
                }
            });
        };
        // The screen reader's action returns at once; the question is open beside the window.
        answer(QMessageBox::Cancel);
        entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(asked.isEmpty());  // not answered inside the action: it did not wait for the question
        QTRY_VERIFY2(asked.contains(QStringLiteral("files opened lately")), qPrintable(asked));
        QVERIFY(w->Menu()->ShowCandidates->isChecked());
        QCOMPARE(OnDisk(QStringLiteral("view/showCandidates")).toBool(), true);

        answer(QMessageBox::Reset);
        entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!w->Menu()->ShowCandidates->isChecked());
        QVERIFY(!w->Menu()->ShowPath->isChecked());
        QVERIFY(!OnDisk(QStringLiteral("view/showCandidates")).isValid());
        QCOMPARE(w->CountDialog()->MemoryBound(), TourCounter::DefaultMaxMegabytes);
        // What it reset is said, and the files opened lately stay.
        QVERIFY2(MemoLines().last().startsWith(QStringLiteral("Settings reset:")), qPrintable(MemoLines().last()));
        QCOMPARE(TWindowSettings::Recent(), QStringList{recent});
    }

    // Moves made by hand are work of the user's: closing asks first, and
    // Cancel keeps the window and the moves.
    void closingWithMovesByHandAsks()
    {
        w->show();
        w->Menu()->TryYourself->setChecked(true);
        w->Parts().Try->Choose(0, 0);
        w->Parts().Try->Choose(1, 2);
        QString asked;
        auto* poll = new QTimer(w.get());
        connect(poll, &QTimer::timeout, poll, [poll, &asked] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = box->text();
                poll->deleteLater();
                box->button(QMessageBox::Cancel)->click();
            }
        });
        poll->start(5);
        QVERIFY(!w->close());  // the question first
        QTRY_VERIFY2(asked.contains(QStringLiteral("Save it first?")), qPrintable(asked));
        QVERIFY(w->isVisible());
        QCOMPARE(w->Document().HandMoves(), (std::vector<int32_t>{0, 10}));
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
        w->Parts().Settings->Reset();
        QVERIFY(w->Menu()->Languages->checkedAction()->data().toString().isEmpty());
        QVERIFY(!OnDisk(QStringLiteral("window/language")).isValid());
    }
    // Where the settings file is not the program's to write, the window
    // opens at once on its defaults, says why in one line of its log, and
    // leaves the file (and what a link points at) as it was.
    void aSettingsFileThatIsNotOursIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("a link to another file") << "link"
                                                << "symbolic link";
        QTest::newRow("a FIFO") << "fifo"
                                << "FIFO";
        QTest::newRow("a folder") << "folder"
                                  << "folder";
        QTest::newRow("damaged") << "damaged"
                                 << "not a settings file";
        QTest::newRow("too large") << "large"
                                   << "at most 1 MiB";
    }
    void aSettingsFileThatIsNotOursIsLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        w.reset();
        QDir().mkpath(SettingsFolder());
        QFile::remove(SettingsFile());
        const QString elsewhere = FConfig.filePath(QStringLiteral("someone-elses"));
        {
            QFile other(elsewhere);
            QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
            other.write("not the window's\n");
        }
        const QByteArray path = QFile::encodeName(SettingsFile());
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere, SettingsFile()));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(mkfifo(path.constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(SettingsFile()));
        else {
            QFile file(SettingsFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kind == QLatin1String("damaged") ? QByteArray("{\"view/showPath\": tr")
                                                        : QByteArray(2 << 20, ' '));
        }
        const QByteArray before =
            kind == QLatin1String("fifo") || kind == QLatin1String("folder") ? QByteArray() : Bytes(SettingsFile());

        QElapsedTimer clock;
        clock.start();
        TWindowSettings::Enable();
        QVERIFY(OpenWindow());
        w->Menu()->ShowPath->trigger();  // a change that would be kept
        w->move(w->pos() + QPoint(5, 5));
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        const QStringList told = MemoLines().filter(QStringLiteral("Settings will not be kept this time"));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.front().contains(why), qPrintable(told.front()));

        QCOMPARE(Bytes(elsewhere), QByteArray("not the window's\n"));
        struct stat status {};
        QCOMPARE(lstat(path.constData(), &status), 0);
        if (kind == QLatin1String("link"))
            QVERIFY(S_ISLNK(status.st_mode));
        else if (kind == QLatin1String("fifo"))
            QVERIFY(S_ISFIFO(status.st_mode));
        else if (kind == QLatin1String("folder"))
            QVERIFY(S_ISDIR(status.st_mode));
        else
            QCOMPARE(Bytes(SettingsFile()), before);
        // Kept for this run all the same.
        QVERIFY(w->Menu()->ShowPath->isChecked());

        w.reset();
        if (kind == QLatin1String("folder"))
            QDir(SettingsFile()).removeRecursively();
        else
            QFile::remove(SettingsFile());
        TWindowSettings::Enable();
    }

    // The settings of the place the program used before its own folder come
    // along once; the old file stays as it was.
    void settingsOfTheOldPlaceAreCarriedOver()
    {
        w.reset();
        QFile::remove(SettingsFile());
        const QString old = FConfig.path() + QStringLiteral("/Unknown Organization/knights-tour.conf");
        QDir().mkpath(QFileInfo(old).path());
        {
            QSettings before(old, QSettings::IniFormat);
            before.setValue(QStringLiteral("view/showCandidates"), true);
            before.setValue(QStringLiteral("window/position"), QPoint(40, 30));
        }
        const QByteArray oldBytes = Bytes(old);
        TWindowSettings::Enable();
        QVERIFY(OpenWindow());
        QVERIFY(w->Menu()->ShowCandidates->isChecked());
        QCOMPARE(OnDisk(QStringLiteral("view/showCandidates")).toBool(), true);
        QCOMPARE(OnDisk(QStringLiteral("window/position")).toList().size(), 2);
        QCOMPARE(Bytes(old), oldBytes);
        QFile::remove(old);
        w->Parts().Settings->Reset();
    }

    // A recent list edited by hand is shown at its length, without the files gone since.
    void theRecentListKeepsEightFilesThatExist()
    {
        QStringList recent;
        for (int i = 0; i < 200; ++i) {
            const QString path = FConfig.filePath(QStringLiteral("recent-%1.board").arg(i));
            if (i % 2 == 0) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(". . .\n");
            }
            recent << path;
        }
        TSettingsStore::Shared().SetValue(QStringLiteral("files/recent"), recent);
        const QStringList shown = TWindowSettings::Recent();
        QCOMPARE(shown.size(), 8);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(QFileInfo(shown[i]).fileName(), QStringLiteral("recent-%1.board").arg(2 * i));
        w->Parts().Settings->Reset();
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
