// TTimeline: the run at a glance, and a way back into it. It plots the
// search's depth (the knight's move number) against its events, the lowest
// and highest depth under each pixel column, so that millions of events draw
// in one paint, and marks the moment the board shows. A drag on it, or the
// arrow keys (one event), Page Up and Page Down (one per cent), Home and End,
// choose a moment; End, or a drag to the right end, is the present, which
// the timeline then follows as the search goes on. With Shift held, a click,
// a drag or a key stretches a span of events from the moment before it,
// shaded on the plot, as text is selected: a stretch to export.
#pragma once

#include "FramePacer.h"

#include <QWidget>

#include <cstdint>

class RunHistory;

class TTimeline : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t Present = -1;

    explicit TTimeline(QWidget* parent = nullptr);

    // The history to plot (borrowed; null for none) and the depth of a full tour.
    void SetHistory(const RunHistory* history, int32_t fullDepth);
    // The history has new events: they are plotted within a frame. Called at
    // every step of a search.
    void HistoryGrew() { FPacer.Request(); }
    // Whether a moment may be chosen now; the timeline shows it either way.
    void SetBrowsable(bool browsable);
    bool IsBrowsable() const { return FBrowsable; }

    // The moment marked: the number of events before it, or Present.
    int64_t Moment() const { return FMoment; }
    int64_t MomentEvents() const;  // the events before the moment marked, the present's too
    // The range a moment may be chosen from: the first kept event to the present.
    int64_t FirstEvents() const;
    int64_t LastEvents() const;
    // Marks a moment (clamped to what the history keeps) without asking for
    // it: the caller shows it.
    void MarkMoment(int64_t events);
    void MarkPresent();
    // Chooses a moment as the user does, if browsable: marks it and asks for
    // it. Stretching, the span runs from where the moment was.
    void ChooseMoment(int64_t events, bool stretching = false);
    // The stretch chosen: the events before its first moment and before its
    // last; false when none is.
    bool Stretch(int64_t& from, int64_t& to) const;
    void ClearStretch();

    void FlushRepaint() { FPacer.Flush(); }

signals:
    // The user chose a moment: the events before it (the present: all of them).
    void MomentChosen(int64_t events);
    // A stretch was chosen, changed or let go.
    void StretchChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect PlotRect() const;
    void MomentMoved();
    int64_t EventsAt(int x) const;
    int XOf(int64_t events) const;

    const RunHistory* FHistory = nullptr;
    int32_t FFullDepth = 1;
    int64_t FMoment = Present;
    int64_t FAnchor = -1;  // where a stretch began, -1 none
    bool FBrowsable = true;
    TFramePacer FPacer;
    static constexpr int RepaintMilliseconds = 40;  // a plot live enough, drawn a third as often as the board
};
