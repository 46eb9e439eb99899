// Figures for the board view on a 40 x 40 board: building and showing it, one
// ShowMoves step with and without heuristic values, and the memory its squares
// take. Prints figures; passes or fails nothing.
#include "GameBoard.h"
#include "VisualBoard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

QImage Picture(QColor colour)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

size_t HeapInUse() { return mallinfo2().uordblks; }

double MicrosecondsPer(qint64 nanoseconds, int count) { return double(nanoseconds) / 1000.0 / count; }

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QImage white = Picture(QColor(235, 235, 235)), black = Picture(QColor(141, 195, 252));
    const QImage knightWhite = Picture(QColor(255, 255, 205)), knightBlack = Picture(QColor(200, 200, 160));
    constexpr int Side = 40, Cells = Side * Side;

    // The view lives in a shown window, as in the program.
    QWidget window;
    window.resize(Side * 40, Side * 40);
    window.show();
    QCoreApplication::processEvents();
    auto build = [&] {
        auto view = std::make_unique<TVisualBoard>(&window, Side, Side, 40);
        view->SetWhiteSquare(&white);
        view->SetBlackSquare(&black);
        view->SetKnightOnWhite(&knightWhite);
        view->SetKnightOnBlack(&knightBlack);
        view->resize(Side * 40, Side * 40);
        view->ResetSquares();
        view->show();
        view->FlushRepaint();
        QCoreApplication::processEvents();
        return view;
    };

    // Build and show, warm once.
    build();
    QElapsedTimer clock;
    constexpr int Builds = 20;
    clock.start();
    for (int i = 0; i < Builds; ++i)
        build();
    const double buildMs = double(clock.nsecsElapsed()) / 1e6 / Builds;

    auto view = build();
    // The backing store of the shown window is the window's, not the board's.
    QCoreApplication::processEvents();
    const size_t heapBefore = HeapInUse();
    std::vector<int32_t> grid(Cells, -1), values(Cells, 8);

    // Steps along a path: place move n, the previous square keeps its number.
    // The 40 row pumps of each step are taken out by timing 40 bare pumps
    // right beside every step.
    auto measure = [&](int steps, const int32_t* shownValues, double& pumpUs) {
        qint64 stepNs = 0, pumpNs = 0;
        QElapsedTimer clock;
        for (int n = 1; n <= steps; ++n) {
            grid[(n - 1) % Cells] = n;
            if (shownValues)
                values[n % Cells] = n % 9;
            clock.start();
            view->ShowMoves(grid.data(), shownValues, n, n - 1, false, false);
            stepNs += clock.nsecsElapsed();
            clock.start();
            for (int row = 0; row < Side; ++row)
                QCoreApplication::processEvents();
            pumpNs += clock.nsecsElapsed();
        }
        pumpUs = MicrosecondsPer(pumpNs, steps * Side);
        return MicrosecondsPer(stepNs - pumpNs, steps);
    };
    double pumpUs = 0, valuePumpUs = 0;
    // The first pass gives every square its own pixels (first-touch page
    // faults included); a search then keeps coming back to the same squares.
    const double firstStepUs = measure(1600, nullptr, pumpUs);
    std::fill(grid.begin(), grid.end(), -1);
    const double stepUs = measure(1600, nullptr, pumpUs);
    const double valueStepUs = measure(200, values.data(), valuePumpUs);
    view->FlushRepaint();
    QCoreApplication::processEvents();
    const size_t boardBytes = HeapInUse() - heapBefore;

    // The path: steps along a real tour (heuristics from the corner), each
    // step painted at once as at a speed delay, with the path off and on.
    GameBoard tour(Side, Side, nullptr);
    tour.Solve(0, 0, 1);
    std::vector<int32_t> cellOfMove(Cells + 1);
    for (int cell = 0; cell < Cells; ++cell)
        cellOfMove[size_t(tour.GetGrid()[cell])] = cell;
    auto pathSteps = [&](bool path) {
        view->ResetSquares();
        view->SetShowPath(path);
        view->FlushRepaint();
        QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
        std::vector<int32_t> walk(Cells, -1);
        QElapsedTimer clock;
        clock.start();
        for (int n = 1; n <= Cells; ++n) {
            walk[size_t(cellOfMove[size_t(n)])] = n;
            view->ShowMoves(walk.data(), nullptr, n, n - 1, false, false);
            view->FlushRepaint();
            QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
        }
        return MicrosecondsPer(clock.nsecsElapsed(), Cells);
    };
    double pathOff = 1e18, pathOn = 1e18;
    for (int round = 0; round < 3; ++round) {  // interleaved, best of each: a busy machine only slows
        pathOff = std::min(pathOff, pathSteps(false));
        pathOn = std::min(pathOn, pathSteps(true));
    }

    std::printf("platform:                                    %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("build and show a 40x40 view:                 %.2f ms   (goal <= 10 ms)\n", buildMs);
    std::printf("one empty message pump:                      %.2f us\n", pumpUs);
    std::printf("ShowMoves step, no values (pumps excluded):  %.2f us   (goal <= 15 us offscreen)\n", stepUs);
    std::printf("  the same on squares never written before:  %.2f us\n", firstStepUs);
    std::printf("ShowMoves step, values on every square:      %.3f ms   (goal <= 5 ms)\n", valueStepUs / 1000.0);
    std::printf("board memory, every square with its own copy: %.2f MB  (goal <= 12 MB)\n",
                double(boardBytes) / (1024.0 * 1024.0));
    std::printf("step along a tour, painted at once, path off: %.1f us\n", pathOff);
    std::printf("                                    path on:  %.1f us   (%.2f x off; goal <= 2)\n", pathOn,
                pathOn / pathOff);
    return 0;
}
