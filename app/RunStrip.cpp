// The run strip's widgets and what they show.
#include "RunStrip.h"

#include "Answers.h"

#include "BoardShape.h"
#include "SearchRun.h"
#include "WindowHost.h"
#include "RunReplay.h"
#include "RunStatistics.h"
#include "Timeline.h"
#include "TryTour.h"
#include "VisualBoard.h"
#include "WindowMenu.h"
#include "WindowShortcuts.h"

#include <QAccessible>
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int RunStripHeight = 72;  // the run's figures, and the timeline with its caption

}  // namespace

TRunStrip::TRunStrip(TWindowHost& window, TWindowParts& parts) : QObject(window.Widget()), FWindow(window)
{
    QWidget* strip = window.pnlRun = new QWidget(window.Widget());
    strip->setObjectName(QStringLiteral("pnlRun"));
    strip->resize(window.Widget()->width(), RunStripHeight);
    parts.Statistics = new TRunStatistics(strip);
    parts.Shortcuts->WatchMenuKey(parts.Statistics);
    auto* right = new QWidget(strip);
    QLabel* moment = window.lblMoment = new QLabel(right);
    moment->setObjectName(QStringLiteral("lblMoment"));
    moment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    moment->setWordWrap(true);
    moment->setContentsMargins(2, 2, 2, 0);
    TTimeline* timeline = parts.Timeline = new TTimeline(right);
    timeline->setObjectName(QStringLiteral("FTimeline"));
    timeline->setAccessibleName(tr("Timeline"));
    timeline->setToolTip(tr("The depth of the search at every event: paused or after the end, drag to see any moment"));
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(moment);
    column->addWidget(timeline, 1);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 2, 2);
    row->setSpacing(0);
    row->addWidget(parts.Statistics);
    row->addWidget(right, 1);
    connect(window.splitMain, &QSplitter::splitterMoved, this, &TRunStrip::LayOut);

    TRunReplay* replay = parts.Replay = new TRunReplay(timeline, window.Widget());
    replay->SetMayBrowse([this] { return MayBrowse(); });
    replay->SetValuesShown(
        [&window] { return window.rbHeuristics2->isChecked() && window.chkShowHeuristics->isChecked(); });
    connect(replay, &TRunReplay::CaptionChanged, this, [this, timeline](const QString& caption) {
        timeline->setAccessibleDescription(caption);
        ShowCaption();
        ShowStatistics();
    });

    parts.Try = new TTryTour(window.Widget());
    connect(parts.Try, &TTryTour::Said, this, [this](const QString& message) {
        FWindow.lblMoment->setText(message);
        Announce(message);
    });
}

void TRunStrip::LayOut()
{
    FWindow.Parts().Statistics->setFixedWidth(FWindow.pnlMain->frameWidth() + FWindow.pnlLeft->width()
                                              + FWindow.splitMain->handleWidth());
}

void TRunStrip::ShowCaption()
{
    const TWindowParts& parts = FWindow.Parts();
    if (parts.Try->IsActive())
        return;  // a tour by hand has the caption's place
    const TWindowMenu& menu = *parts.Menu;
    FWindow.lblMoment->setText(menu.BlockSquares->isChecked()
                                   ? tr("Block squares: a click or Enter on a square blocks it or frees it.")
                                   : menu.EndSquare->isChecked()
                                   ? tr("End square: a click or Enter on a square chooses where an open tour must end.")
                                   : parts.Replay->Caption());
}

void TRunStrip::ShowStatistics()
{
    const TWindowParts& parts = FWindow.Parts();
    const RunHistory& history = parts.Replay->History();
    if (history.EventCount() == 0 && history.Present().Depth == 0) {
        parts.Statistics->Clear();
        return;
    }
    TRunFigures figures;
    figures.Placements = history.Placements();
    figures.TakeBacks = history.TakeBacks();
    figures.Deepest = history.Deepest();
    figures.DeadEnds = history.DeadEnds();
    figures.Seconds = FWindow.Run()->Seconds();
    parts.Statistics->Show(figures);
}

bool TRunStrip::MayBrowse() const
{
    const TSearchRun* run = FWindow.Run();
    return !FWindow.Parts().Try->IsActive() && (!run->Searching() || run->State() == rsPaused);
}

void TRunStrip::Announce(const QString& what)
{
    // A screen reader hears of the board's new description (the setter
    // itself tells no one).
    // The board named as it is (its piece, wrap and holes), then what happened on it.
    TVisualBoard* view = FWindow.GetVisualBoard();
    const QString board = FWindow.Parts().Answers ? FWindow.Parts().Answers->BoardDescription()
                                                  : tr("%1 by %2 board").arg(view->GetRows()).arg(view->GetColumns());
    view->setAccessibleDescription(board + QStringLiteral(". ") + what);
    QAccessibleEvent changed(view, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}
