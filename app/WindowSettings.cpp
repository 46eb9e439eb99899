// Settings kept across starts, written as they change.
#include "WindowSettings.h"

#include "CountDialog.h"
#include "TourCounter.h"
#include "KnightsMain.h"
#include "VisualBoard.h"
#include "WindowMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFileInfo>
#include <QSettings>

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
QStringList RecentHere;  // while nothing is kept: this run's own

}  // namespace

void TWindowSettings::Enable(bool enabled) { KeepingOn = enabled; }
bool TWindowSettings::Enabled() { return KeepingOn; }

TWindowSettings::TWindowSettings(TfrmKnightsMain* window) : QObject(window), FWindow(window) {}

void TWindowSettings::Keep(const QString& key, const QVariant& value)
{
    // Reset fires the same toggled signals as a user's click. Without the FRestoring test the
    // defaults would be written back into the store it has just cleared.
    if (!KeepingOn || FRestoring)
        return;
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();  // on disk now: a kill a moment later keeps it
}

void TWindowSettings::Restore()
{
    TWindowMenu* menu = FWindow->Menu();
    if (KeepingOn) {
        FRestoring = true;
        const QSettings settings;
        menu->ShowPath->setChecked(settings.value(ShowPathKey, false).toBool());
        menu->ShowCandidates->setChecked(settings.value(ShowCandidatesKey, false).toBool());
        const QString zoom = settings.value(ZoomKey).toString();
        if (TVisualBoard* view = FWindow->GetVisualBoard(); view && !zoom.isEmpty()) {
            bool isScale = false;
            // Only a number sets isScale, so the word "actual" passes both branches below and
            // leaves the view as it is. A kept 1.5 with the view at 0.75 asks ZoomBy for a factor
            // of 2; the test on view->Scale() keeps that division from zero.
            const double scale = zoom.toDouble(&isScale);
            if (zoom == QLatin1String("fit"))
                view->SetZoom(TVisualBoard::TZoom::Fit);
            else if (isScale && scale > 0.05 && scale < 20 && view->Scale() > 0)
                view->ZoomBy(scale / view->Scale());
        }
        // A missing key would read as the point 0,0 and push the window into the corner.
        if (settings.contains(PositionKey))
            FWindow->move(settings.value(PositionKey).toPoint());
        const QString language = settings.value(LanguageKey).toString();
        // A code that matches no action leaves the checked choice alone.
        for (QAction* choice : menu->Languages->actions())
            if (choice->data().toString() == language)
                choice->setChecked(true);
        FRestoring = false;
    }
    // Connected even while keeping is off; Keep then drops the value.
    connect(menu->ShowPath, &QAction::toggled, this, [this](bool on) { Keep(ShowPathKey, on); });
    connect(menu->ShowCandidates, &QAction::toggled, this, [this](bool on) { Keep(ShowCandidatesKey, on); });
    // KeepZoom reads the view after the fact. Slots run in the order they were connected, so
    // whatever applies the zoom has to be connected before Restore runs.
    for (QAction* zoom : {menu->ZoomIn, menu->ZoomOut, menu->ZoomToFit, menu->ActualSize})
        connect(zoom, &QAction::triggered, this, &TWindowSettings::KeepZoom);
    connect(menu->CountTours, &QAction::triggered, this, &TWindowSettings::WatchCountDialog);
    FWindow->installEventFilter(this);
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
    // The action fires at each opening. The mark keeps a second one from connecting again and from
    // putting stored values over the dialog's present choices.
    if (dialog->property("knightsKept").toBool())
        return;
    dialog->setProperty("knightsKept", true);
    if (KeepingOn && !dialog->IsCounting()) {
        FRestoring = true;
        const QSettings settings;
        if (settings.contains(CountMemoryKey))
            dialog->SetMemoryBound(settings.value(CountMemoryKey).toLongLong());
        // A missing key gives -1, which the range test turns away, so the dialog's own choice
        // stays.
        const int what = settings.value(CountWhatKey, -1).toInt();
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
    // Moves made before the window shows, Restore's own among them, are not the user's and are not
    // kept. pos() and move() both include the frame, so the place does not drift from start to
    // start.
    if (watched == FWindow && event->type() == QEvent::Move && FWindow->isVisible())
        Keep(PositionKey, FWindow->pos());
    return QObject::eventFilter(watched, event);
}

void TWindowSettings::Reset()
{
    if (KeepingOn) {
        QSettings settings;
        // Takes the recent files and the folder with it, not just the settings put back below.
        settings.clear();
        settings.sync();
    }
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

// Does not ask KeepingOn, because main calls this before Enable. The application's name must be
// set by then, since QSettings finds its store by it.
QString TWindowSettings::KeptLanguage() { return QSettings().value(LanguageKey).toString(); }

void TWindowSettings::KeepLanguage(const QString& code) { Keep(LanguageKey, code); }

QString TWindowSettings::Folder() { return KeepingOn ? QSettings().value(FolderKey).toString() : QString(); }

void TWindowSettings::KeepFolder(const QString& path)
{
    if (!KeepingOn || path.isEmpty())
        return;
    QSettings settings;
    settings.setValue(FolderKey, QFileInfo(path).absolutePath());
    settings.sync();
}

QStringList TWindowSettings::Recent() { return KeepingOn ? QSettings().value(RecentKey).toStringList() : RecentHere; }

void TWindowSettings::AddRecent(const QString& path)
{
    QStringList recent = Recent();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removed before it is put in front, so a file opened again moves up instead of standing
    // twice: a, b, c with c added becomes c, a, b.
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > 8)
        recent.removeLast();
    if (!KeepingOn) {
        RecentHere = recent;
        return;
    }
    QSettings settings;
    settings.setValue(RecentKey, recent);
    settings.sync();
    KeepFolder(path);
}
