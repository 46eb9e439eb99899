// Settings kept across starts, written as they change.
#include "WindowSettings.h"

#include "CountDialog.h"
#include "SettingsStore.h"
#include "TourCounter.h"
#include "WindowHost.h"
#include "VisualBoard.h"
#include "WindowMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFileInfo>
#include <QPoint>

namespace {

// Moves the user's choices between the live widgets and QSettings. Restore puts stored values into
// the menu, the board and the window first and only then connects their change signals, which from
// there on write through Keep. The count dialog gets the same treatment later, in
// WatchCountDialog. KeepingOn switches storing for the whole process, while FRestoring marks the
// spells in which the code itself sets widgets. The static functions for the folder and the recent
// files read and write the store without a window.
bool KeepingOn = false;

const QString ShowPathKey = QStringLiteral("view/showPath");
const QString ShowCandidatesKey = QStringLiteral("view/showCandidates");
const QString ZoomKey = QStringLiteral("view/zoom");  // "actual", "fit" or a scale
const QString CountWhatKey = QStringLiteral("count/what");
const QString CountMemoryKey = QStringLiteral("count/memoryMegabytes");
const QString FolderKey = QStringLiteral("files/folder");
const QString PositionKey = QStringLiteral("window/position");
const QString RecentKey = QStringLiteral("files/recent");
const QString LanguageKey = QStringLiteral("window/language");
constexpr qsizetype MostRecent = 8;
QStringList RecentHere;  // while nothing is kept: this run's own

TSettingsStore& Store() { return TSettingsStore::Shared(); }

}  // namespace

void TWindowSettings::Enable(bool enabled)
{
    KeepingOn = enabled;
    if (enabled)
        Store().Open();
}
bool TWindowSettings::Enabled() { return KeepingOn; }

TWindowSettings::TWindowSettings(TWindowHost* window)
    : QObject(window->Widget()), FWindow(window), FWatched(window->Widget())
{
}

void TWindowSettings::Keep(const QString& key, const QVariant& value)
{
    if (!KeepingOn || FRestoring)
        return;
    Store().SetValue(key, value);  // on disk now: a kill a moment later keeps it
}

void TWindowSettings::Restore()
{
    TWindowMenu* menu = FWindow->Menu();
    if (KeepingOn) {
        FRestoring = true;
        const TSettingsStore& settings = Store();
        menu->ShowPath->setChecked(settings.Value(ShowPathKey, false).toBool());
        menu->ShowCandidates->setChecked(settings.Value(ShowCandidatesKey, false).toBool());
        const QString zoom = settings.Value(ZoomKey).toString();
        if (TVisualBoard* view = FWindow->GetVisualBoard(); view && !zoom.isEmpty()) {
            bool isScale = false;
            const double scale = zoom.toDouble(&isScale);
            if (zoom == QLatin1String("fit"))
                view->SetZoom(TVisualBoard::TZoom::Fit);
            else if (isScale && scale > 0.05 && scale < 20 && view->Scale() > 0)
                view->ZoomBy(scale / view->Scale());
        }
        if (const QVariantList at = settings.Value(PositionKey).toList(); at.size() == 2)
            FWindow->Widget()->move(QPoint(at[0].toInt(), at[1].toInt()));
        const QString language = settings.Value(LanguageKey).toString();
        for (QAction* choice : menu->Languages->actions())
            if (choice->data().toString() == language)
                choice->setChecked(true);
        FRestoring = false;
        if (!settings.Problem().isEmpty())
            FWindow->AddInfoLine(settings.Problem(), true);
    }
    connect(menu->ShowPath, &QAction::toggled, this, [this](bool on) { Keep(ShowPathKey, on); });
    connect(menu->ShowCandidates, &QAction::toggled, this, [this](bool on) { Keep(ShowCandidatesKey, on); });
    for (QAction* zoom : {menu->ZoomIn, menu->ZoomOut, menu->ZoomToFit, menu->ActualSize})
        connect(zoom, &QAction::triggered, this, &TWindowSettings::KeepZoom);
    connect(menu->CountTours, &QAction::triggered, this, &TWindowSettings::WatchCountDialog);
    FWindow->Widget()->installEventFilter(this);
}

void TWindowSettings::KeepZoom()
{
    const TVisualBoard* view = FWindow->GetVisualBoard();
    if (!view)
        return;
    // A scale is kept with six significant digits: 1.23456789 becomes "1.23457".
    Keep(ZoomKey,
         view->Zoom() == TVisualBoard::TZoom::Fit          ? QStringLiteral("fit")
             : view->Zoom() == TVisualBoard::TZoom::Actual ? QStringLiteral("actual")
                                                           : QString::number(view->Scale()));
}

void TWindowSettings::WatchCountDialog()
{
    // The dialog is made when first asked for: its kept choices go in then.
    TCountDialog* dialog = FWindow->CountDialog();
    if (dialog->property("knightsKept").toBool())
        return;
    dialog->setProperty("knightsKept", true);
    if (KeepingOn && !dialog->IsCounting()) {
        FRestoring = true;
        const TSettingsStore& settings = Store();
        if (settings.Contains(CountMemoryKey))
            dialog->SetMemoryBound(settings.Value(CountMemoryKey).toLongLong());
        const int what = settings.Value(CountWhatKey, -1).toInt();
        if (what >= 0 && what <= int(TCountDialog::TWhat::Closed))
            dialog->SetWhat(TCountDialog::TWhat(what));
        FRestoring = false;
    }
    connect(dialog, &TCountDialog::ChoicesChanged, this, [this, dialog] {
        Keep(CountWhatKey, int(dialog->What()));
        Keep(CountMemoryKey, qlonglong(dialog->MemoryBound()));
    });
}

bool TWindowSettings::eventFilter(QObject* watched, QEvent* event)
{
    // The widget, not the host: events still come while the window is taken down, its host part gone first.
    if (watched == FWatched && event->type() == QEvent::Move && FWatched->isVisible())
        Keep(PositionKey, QVariantList{FWatched->pos().x(), FWatched->pos().y()});
    return QObject::eventFilter(watched, event);
}

void TWindowSettings::Reset()
{
    if (KeepingOn)
        Store().Clear({RecentKey, FolderKey});  // what the user opened stays within reach
    FRestoring = true;
    TWindowMenu* menu = FWindow->Menu();
    menu->ShowPath->setChecked(false);
    menu->ShowCandidates->setChecked(false);
    menu->Languages->actions().front()->setChecked(true);
    if (TVisualBoard* view = FWindow->GetVisualBoard())
        view->SetZoom(TVisualBoard::TZoom::Actual);
    if (TCountDialog* dialog = FWindow->CountDialog(); dialog && !dialog->IsCounting()) {
        dialog->SetWhat(TCountDialog::TWhat::FromStart);
        dialog->SetMemoryBound(TourCounter::DefaultMaxMegabytes);
    }
    FRestoring = false;
}

QString TWindowSettings::KeptLanguage() { return Store().Value(LanguageKey).toString(); }

void TWindowSettings::KeepLanguage(const QString& code) { Keep(LanguageKey, code); }

QString TWindowSettings::Folder() { return KeepingOn ? Store().Value(FolderKey).toString() : QString(); }

void TWindowSettings::KeepFolder(const QString& path)
{
    if (!KeepingOn || path.isEmpty())
        return;
    Store().SetValue(FolderKey, QFileInfo(path).absolutePath());
}

QStringList TWindowSettings::Recent()
{
    // A list edited by hand may be long, and a file may have gone since.
    QStringList recent = KeepingOn ? Store().Value(RecentKey).toStringList() : RecentHere;
    recent.removeIf([](const QString& path) { return !QFileInfo(path).isFile(); });
    recent.removeDuplicates();
    if (recent.size() > MostRecent)
        recent.resize(MostRecent);
    return recent;
}

void TWindowSettings::AddRecent(const QString& path)
{
    QStringList recent = Recent();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    if (recent.size() > MostRecent)
        recent.resize(MostRecent);
    if (!KeepingOn) {
        RecentHere = recent;
        return;
    }
    Store().SetValue(RecentKey, recent);
    KeepFolder(path);
}
