// Events per second of a whole search in the real window: static 5 x 5 from
// 1,2, every path (1,829,421 placements), under four settings, against the
// floor of the same search with one empty message pump per event, measured in
// the same run. Prints figures; passes or fails nothing.
#include "GameBoard.h"
#include "InfoMemo.h"
#include "KnightsMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

int PumpsPerEvent = 1;

bool PumpingCallback(GameBoard*, int32_t*, int32_t event, int32_t, int32_t, int32_t, int32_t, int32_t)
{
    if (event == GameBoard::QueryAbort)
        return false;
    for (int i = 0; i < PumpsPerEvent; ++i)
        QCoreApplication::processEvents();
    return false;
}

// Step events (Placed and Removed) per second of one engine search with pumps.
double Floor(int pumps)
{
    PumpsPerEvent = pumps;
    GameBoard board(5, 5, PumpingCallback);
    QElapsedTimer clock;
    clock.start();
    board.Solve(0, 1, 0);
    return 2.0 * board.GetPlacementCount() / (double(clock.nsecsElapsed()) / 1e9);
}

double Window(TfrmKnightsMain& window, bool animate, bool text, bool progress)
{
    window.chkAnimatePlacements->setChecked(animate);
    window.chkShowTextMessages->setChecked(text);
    window.chkShowProgress->setChecked(progress);
    QElapsedTimer clock;
    clock.start();
    window.btnPlay->click();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    return 2.0 * window.GetBoard()->GetPlacementCount() / seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TfrmKnightsMain window;
    window.show();
    window.chkLockRC->setChecked(true);
    window.spnRows->setValue(5);
    window.spnStartColumn->setValue(2);
    window.rbStatic->setChecked(true);
    window.barDelay->setValue(100);

    // Two rounds, floors and window runs interleaved, best of each: a shared
    // machine slows some runs down, never speeds one up.
    double floor = 0, floorRows = 0, a = 0, b = 0, c = 0, d = 0;
    for (int round = 0; round < 2; ++round) {
        floor = std::max(floor, Floor(1));
        a = std::max(a, Window(window, false, false, false));
        b = std::max(b, Window(window, false, false, true));
        c = std::max(c, Window(window, false, true, false));
        floorRows = std::max(floorRows, Floor(1 + 5));
        d = std::max(d, Window(window, true, false, false));
    }

    std::printf("platform: %s; static 5x5 from 1,2, 3,658,842 step events a search\n",
                qPrintable(QGuiApplication::platformName()));
    std::printf("floor, one pump an event:            %8.0f events/s\n", floor);
    std::printf("floor, one pump an event and a row:  %8.0f events/s\n", floorRows);
    std::printf("(a) all off:          %8.0f events/s  %.2f of floor (goal >= 0.8)\n", a, a / floor);
    std::printf("(b) progress only:    %8.0f events/s  %.2f of floor (goal >= 0.6)\n", b, b / floor);
    std::printf("(c) text only:        %8.0f events/s  %.2f of floor (goal >= 0.25)\n", c, c / floor);
    std::printf("(d) animation only:   %8.0f events/s  %.2f of the row floor (goal >= 0.5)\n", d, d / floorRows);

    // The log of a text-only run: jump to its top, middle and end and paint
    // what is in view, as the scroll bar or Ctrl+Home would.
    Window(window, false, true, false);
    window.chkSizeWindowToBoard->setChecked(false);
    window.resize(800, 700);  // a log with room for its lines
    QCoreApplication::processEvents();
    TInfoMemo* log = window.mmoInfo;
    std::printf("log lines kept: %lld of a run that wrote them all (bound %lld)\n",
                static_cast<long long>(log->blockCount()), static_cast<long long>(TfrmKnightsMain::MaxInfoLines));
    for (const int where : {0, log->verticalScrollBar()->maximum() / 2, log->verticalScrollBar()->maximum()}) {
        QElapsedTimer clock;
        clock.start();
        log->verticalScrollBar()->setValue(where);
        log->viewport()->repaint();
        std::printf("scroll to line %8d and paint %d lines: %.3f ms\n", where, log->verticalScrollBar()->pageStep(),
                    double(clock.nsecsElapsed()) / 1e6);
    }
    return 0;
}
