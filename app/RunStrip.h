// The run strip under the form's panels: the run's figures on the left, and
// under the board the caption of the moment shown with the timeline of the
// search's depth. It also tells a screen reader what the board now says,
// and names a mode of the Board menu while one is on.
#pragma once

#include <QObject>
#include <QString>

class TWindowHost;

class TRunStrip : public QObject {
    Q_OBJECT
public:
    // Makes the strip's widgets (the window's pnlRun and lblMoment, the
    // figures, the timeline and its replay) into `parts`.
    explicit TRunStrip(TWindowHost& window, struct TWindowParts& parts);

    // The timeline starts where the board panel does.
    void LayOut();
    void ShowStatistics();
    // The board's description with `what` it says now, told to a screen reader.
    void Announce(const QString& what);
    // The timeline may be dragged: not in a tour by hand nor while a search plays.
    bool MayBrowse() const;
    // The caption's place: a mode's instruction while one is on, else the moment's caption.
    void ShowCaption();

private:
    TWindowHost& FWindow;
};
