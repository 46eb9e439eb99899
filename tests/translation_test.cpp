// The window in German, French and Spanish (the language from
// KNIGHTS_TEST_LANGUAGE, one run each, at 1x and 2x): every entry of the
// translation files is finished and keeps its placeholders and accelerator,
// the window's texts are the translations, and every text fits its control
// with nothing overlapping, as the English form's do.
#include "KnightsMain.h"
#include "RunStatistics.h"
#include "Translations.h"
#include "WindowMenu.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolButton>
#include <QXmlStreamReader>
#include "FitCheck.h"

#include <QtTest>

#include <map>
#include <memory>

namespace {

struct Entry {
    QString Context, Source, Translation;
    bool Finished = true;
};

std::vector<Entry> ReadTs(const QString& path)
{
    std::vector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            entries.push_back(Entry{context, {}, {}, true});
        else if (xml.name() == QLatin1String("source") && !entries.empty())
            entries.back().Source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && !entries.empty()) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            entries.back().Finished = type.isEmpty();
            entries.back().Translation = xml.readElementText();
        }
    }
    return entries;
}

QStringList Placeholders(const QString& text)
{
    QStringList found;
    for (const auto& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

    QString FLanguage = qEnvironmentVariable("KNIGHTS_TEST_LANGUAGE");
    std::vector<Entry> FEntries;
    std::unique_ptr<TfrmKnightsMain> w;

private slots:
    void initTestCase()
    {
        QVERIFY2(!FLanguage.isEmpty(), "KNIGHTS_TEST_LANGUAGE names the language");
        FEntries = ReadTs(QStringLiteral(KNIGHTS_TRANSLATIONS_DIR "/knights_%1.ts").arg(FLanguage));
        QVERIFY(FEntries.size() > 150);
        QVERIFY(InstallTranslations(FLanguage).startsWith(FLanguage));
        w = std::make_unique<TfrmKnightsMain>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    void everyEntryIsFinishedAndKeepsItsPlaceholders()
    {
        QStringList faults;
        for (const Entry& e : FEntries) {
            if (!e.Finished || e.Translation.isEmpty())
                faults << QStringLiteral("untranslated: %1 '%2'").arg(e.Context, e.Source);
            else if (Placeholders(e.Source) != Placeholders(e.Translation))
                faults << QStringLiteral("placeholders differ: '%1' -> '%2'").arg(e.Source, e.Translation);
            else if (e.Source.contains(QRegularExpression(QStringLiteral("&[^ &]")))
                     && !e.Translation.contains(QRegularExpression(QStringLiteral("&[^ &]"))))
                faults << QStringLiteral("no accelerator: '%1' -> '%2'").arg(e.Source, e.Translation);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void theWindowSpeaksTheLanguage()
    {
        // Each text the window shows that has a translation shows the translation.
        std::map<QString, QString> translated;
        for (const Entry& e : FEntries)
            translated[Plain(e.Source)] = Plain(e.Translation);
        QStringList shown, faults;
        for (QLabel* label : w->findChildren<QLabel*>())
            shown << label->text();
        for (QAbstractButton* button : w->findChildren<QAbstractButton*>())
            shown << button->text() << button->toolTip() << button->accessibleName();
        for (QGroupBox* group : w->findChildren<QGroupBox*>())
            shown << group->title();
        for (QAction* action : w->Menu()->Bar()->actions()) {
            shown << action->text();
            if (action->menu())
                for (QAction* entry : action->menu()->actions())
                    shown << entry->text();
        }
        shown << w->windowTitle() << w->StatusText(0).trimmed();
        for (const QString& text : shown) {
            const auto found = translated.find(Plain(text));
            if (found == translated.end())
                continue;
            if (found->second != found->first)
                faults << QStringLiteral("'%1' is shown in English").arg(text);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // What it shows instead: the translations themselves.
        int matched = 0;
        for (const QString& text : shown)
            for (const Entry& e : FEntries)
                if (!text.isEmpty() && Plain(text) == Plain(e.Translation))
                    ++matched;
        QVERIFY2(matched >= 30, qPrintable(QString::number(matched)));
    }

    void everyTextFitsAndNoControlsOverlap()
    {
        QStringList faults = TextFitFaults({w->pnlBoardControls, w->pnlInfo, w->grpSearchPolicy, w->Statistics()});
        // The policy box's title within its frame.
        QGroupBox* policy = w->grpSearchPolicy;
        if (policy->fontMetrics().horizontalAdvance(policy->title()) + 16 > policy->width())
            faults << QStringLiteral("the title '%1' is wider than its box").arg(policy->title());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
