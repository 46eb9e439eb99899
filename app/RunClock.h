// TRunClock: the time a search has run. It stands still while the search is
// held (paused, or waiting for the next single step), so that the figures
// beside the timeline say how long the search itself took.
#pragma once

#include <QElapsedTimer>

class TRunClock {
public:
    void Start()
    {
        FBefore = 0;
        FRunning.start();
    }
    void Hold()
    {
        if (FRunning.isValid())
            FBefore += FRunning.nsecsElapsed();
        FRunning.invalidate();
    }
    void Resume()
    {
        if (!FRunning.isValid())
            FRunning.start();
    }
    double Seconds() const { return double(FBefore + (FRunning.isValid() ? FRunning.nsecsElapsed() : 0)) / 1e9; }

private:
    QElapsedTimer FRunning;  // invalid while held
    qint64 FBefore = 0;      // nanoseconds run before the last hold
};
