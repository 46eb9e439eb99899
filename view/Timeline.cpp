// The run's depth plotted against its events, and the moment chosen on it.
#include "Timeline.h"

#include "RunHistory.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int Margin = 3;  // between the widget's edge and the plot
const QColor PlotColour(0x1f, 0x5f, 0xa8);
const QColor PlotColourOnDark(0x7a, 0xb4, 0xff);  // the same blue, light enough on a dark palette's base
const QColor MomentColour(0xe0, 0x70, 0x00);

}  // namespace

// The pacer's flush is a plain update(), so however often HistoryGrew is called, new events ask
// for a repaint at most once per RepaintMilliseconds. Marking a moment goes round the pacer and
// updates at once.
TTimeline::TTimeline(QWidget* parent) : QWidget(parent), FPacer([this] { update(); }, RepaintMilliseconds)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before painting, so paintEvent must fill the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void TTimeline::SetHistory(const RunHistory* history, int32_t fullDepth)
{
    FHistory = history;
    // At least 1, as paintEvent divides by it.
    FFullDepth = std::max(1, fullDepth);
    FMoment = Present;
    // Comes after the new history and moment are set: it may emit StretchChanged, and a handler
    // that asks this timeline must find the new state.
    ClearStretch();
    update();
}

void TTimeline::SetBrowsable(bool browsable)
{
    FBrowsable = browsable;
    setCursor(browsable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

int64_t TTimeline::MomentEvents() const
{
    if (!FHistory)
        return 0;
    return FMoment == Present ? FHistory->EventCount() : FMoment;
}

int64_t TTimeline::FirstEvents() const { return FHistory ? FHistory->FirstKept() : 0; }

int64_t TTimeline::LastEvents() const { return FHistory ? FHistory->EventCount() : 0; }

void TTimeline::MarkMoment(int64_t events)
{
    if (!FHistory)
        return;
    events = std::clamp(events, FHistory->FirstKept(), FHistory->EventCount());
    // A moment at the newest event is kept as Present, not as its number. With 500 events, marking
    // 500 stores Present, and MomentEvents answers 600 once there are 600; a mark at 499 stays at
    // 499.
    FMoment = events == FHistory->EventCount() ? Present : events;
    MomentMoved();
}

void TTimeline::MarkPresent()
{
    FMoment = Present;
    MomentMoved();
}

void TTimeline::MomentMoved()
{
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, QVariant::fromValue(qlonglong(MomentEvents())));
        QAccessible::updateAccessibility(&changed);
    }
}

void TTimeline::ChooseMoment(int64_t events, bool stretching)
{
    if (!FHistory || !FBrowsable)
        return;
    // Both are read before they change. From moment 100, stretching to 150 sets the anchor to 100;
    // stretching on to 80 keeps it there, so the span becomes 80 to 100. A choice without
    // stretching drops the anchor to -1.
    const int64_t was = MomentEvents(), anchor = FAnchor;
    FAnchor = stretching ? (FAnchor >= 0 ? FAnchor : was) : -1;
    MarkMoment(events);
    // While stretching, the far end can move though the anchor stays, so comparing anchors alone
    // would miss it.
    if (FAnchor != anchor || stretching)
        emit StretchChanged();
    emit MomentChosen(MomentEvents());
}

bool TTimeline::Stretch(int64_t& from, int64_t& to) const
{
    if (!FHistory || FAnchor < 0 || FAnchor == MomentEvents())
        return false;
    // The anchor is a stored number and may lie before the first kept event: anchor 100, moment
    // 150 and first kept 120 give 120 to 150. If nothing is left after trimming, the answer is
    // false and from and to mean nothing.
    from = std::max(std::min(FAnchor, MomentEvents()), FHistory->FirstKept());
    to = std::min(std::max(FAnchor, MomentEvents()), FHistory->EventCount());
    return from < to;
}

void TTimeline::ClearStretch()
{
    if (FAnchor < 0)
        return;
    FAnchor = -1;
    update();
    emit StretchChanged();
}

QRect TTimeline::PlotRect() const { return rect().adjusted(Margin, Margin, -Margin, -Margin); }

int64_t TTimeline::EventsAt(int x) const
{
    const QRect plot = PlotRect();
    const int64_t first = FHistory->FirstKept(), span = FHistory->EventCount() - first;
    // The inverse of XOf, rounded to the nearest event. In a plot 101 pixels wide with 1000 events
    // from 0, pixel 50 gives (50 * 1000 + 50) / 100 = 500 and the last pixel gives 1000, the
    // present. A drag past either edge is clamped.
    const int64_t at = first + (int64_t(x - plot.left()) * span + plot.width() / 2) / std::max(1, plot.width() - 1);
    return std::clamp(at, first, first + span);
}

int TTimeline::XOf(int64_t events) const
{
    const QRect plot = PlotRect();
    const int64_t first = FHistory->FirstKept(), span = std::max<int64_t>(1, FHistory->EventCount() - first);
    return plot.left() + int((events - first) * (plot.width() - 1) / span);
}

void TTimeline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!FHistory || FHistory->EventCount() == 0)
        return;
    const QRect plot = PlotRect();
    const int64_t first = FHistory->FirstKept(), end = FHistory->EventCount(), span = end - first;
    auto yOf = [&](int32_t depth) { return plot.bottom() - int(int64_t(depth) * (plot.height() - 1) / FFullDepth); };
    // A full tour's depth, for scale.
    painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
    painter.drawLine(plot.left(), yOf(FFullDepth), plot.right(), yOf(FFullDepth));
    // Each pixel column: the lowest and highest depth of its events.
    painter.setPen(palette().color(QPalette::Base).lightnessF() < 0.5 ? PlotColourOnDark : PlotColour);
    for (int x = 0; x < plot.width(); ++x) {
        int64_t from = first + int64_t(x) * span / plot.width();
        const int64_t to = std::max(from + 1, first + int64_t(x + 1) * span / plot.width());
        if (from >= end)
            break;
        int32_t low = 0, high = 0;
        FHistory->DepthEnvelope(from, std::min(to, end), low, high);
        painter.drawLine(plot.left() + x, yOf(low), plot.left() + x, yOf(high));
    }
    // The stretch chosen, shaded behind the moment's line.
    if (int64_t from = 0, to = 0; Stretch(from, to)) {
        QColor shade = palette().color(QPalette::Highlight);
        shade.setAlpha(70);
        painter.fillRect(QRect(QPoint(XOf(from), plot.top()), QPoint(XOf(to), plot.bottom())), shade);
    }
    // The moment the board shows.
    const int x = XOf(MomentEvents());
    painter.setPen(QPen(MomentColour, FMoment == Present ? 1 : 2));
    painter.drawLine(x, plot.top(), x, plot.bottom());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void TTimeline::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !FHistory)
        return QWidget::mousePressEvent(event);
    ChooseMoment(EventsAt(event->position().toPoint().x()), event->modifiers() & Qt::ShiftModifier);
}

void TTimeline::mouseMoveEvent(QMouseEvent* event)
{
    // A move event names no button of its own, so the buttons held down are asked.
    if (!(event->buttons() & Qt::LeftButton) || !FHistory)
        return QWidget::mouseMoveEvent(event);
    ChooseMoment(EventsAt(event->position().toPoint().x()), event->modifiers() & Qt::ShiftModifier);
}

void TTimeline::keyPressEvent(QKeyEvent* event)
{
    if (!FHistory || FHistory->EventCount() == 0)
        return QWidget::keyPressEvent(event);
    const int64_t at = MomentEvents();
    // At least one event, or Page Up and Page Down would stand still on a short run: 50 kept
    // events give 1, 2000 give 20. Steps past either end are clamped by MarkMoment.
    const int64_t percent = std::max<int64_t>(1, (FHistory->EventCount() - FHistory->FirstKept()) / 100);
    const bool stretching = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Left: ChooseMoment(at - 1, stretching); return;
    case Qt::Key_Right: ChooseMoment(at + 1, stretching); return;
    case Qt::Key_PageUp: ChooseMoment(at - percent, stretching); return;
    case Qt::Key_PageDown: ChooseMoment(at + percent, stretching); return;
    case Qt::Key_Home: ChooseMoment(FHistory->FirstKept(), stretching); return;
    case Qt::Key_End: ChooseMoment(FHistory->EventCount(), stretching); return;
    default: break;
    }
    QWidget::keyPressEvent(event);
}
