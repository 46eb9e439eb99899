// TRunStatistics: the figures of the current or last run, beside the
// timeline: placements, take-backs, the deepest move reached, dead ends met,
// placements a second and the time it took. Its context menu's "Copy all"
// copies them as text.
#pragma once

#include <QWidget>

#include <cstdint>

class QLabel;

struct TRunFigures {
    int64_t Placements = 0;
    int64_t TakeBacks = 0;
    int32_t Deepest = 0;
    int64_t DeadEnds = 0;
    double Seconds = 0;
};

class TRunStatistics : public QWidget {
    Q_OBJECT
public:
    explicit TRunStatistics(QWidget* parent);

    void Show(const TRunFigures& figures);
    void Clear();
    // "Placements: 5,608" and the rest, a line each.
    QString Text() const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SetValue(int index, const QString& value);
    QLabel* FNames[6];
    QLabel* FValues[6];
    bool FShown = false;
};
