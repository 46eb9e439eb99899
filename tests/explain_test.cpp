// What the window adds to explain a search, as the user meets it: the path
// and the candidate marks on the screen at every delay, the candidates in the
// order the engine then takes them, the timeline's moments shown on the board
// as the engine's grid stood after that event, and the zoom.
#include "GameBoard.h"
#include "KnightsMain.h"
#include "WindowFixture.h"
#include "RunReplay.h"
#include "Timeline.h"
#include "VisualBoard.h"
#include "WindowMenu.h"

#include <QAction>
#include <QBackingStore>
#include <QtTest>

#include <functional>
#include <map>

namespace {

// The engine's grid after chosen events of a search, from a search of its own
// (the same search the window runs: it is deterministic).
struct GridRecorder {
    std::map<int64_t, std::vector<int32_t>> Wanted;  // events before the moment -> grid then
    int64_t Events = 0;
};
GridRecorder Recorder;

bool RecordGrids(GameBoard*, int32_t* grid, int32_t event, int32_t, int32_t rows, int32_t columns, int32_t row,
                 int32_t column)
{
    if (event != GameBoard::Placed && event != GameBoard::Removed)
        return false;
    ++Recorder.Events;
    if (auto wanted = Recorder.Wanted.find(Recorder.Events); wanted != Recorder.Wanted.end()) {
        wanted->second.assign(grid, grid + size_t(rows) * size_t(columns));
        if (event == GameBoard::Removed)
            wanted->second[size_t(row) * columns + column] = -1;  // freed right after the event
    }
    return false;
}

}  // namespace

class ExplainTest : public QObject, public TWindowFixture {
    Q_OBJECT

    std::function<void()> atDelay;
    static inline ExplainTest* current = nullptr;
    static void AtDelay(unsigned long) { current->atDelay(); }

    void SetUp(int rows, int columns, int startRow, int startColumn, bool heuristics)
    {
        w->chkLockRC->setChecked(false);
        w->spnRows->setValue(rows);
        w->spnColumns->setValue(columns);
        w->spnStartRow->setValue(startRow);
        w->spnStartColumn->setValue(startColumn);
        (heuristics ? w->rbHeuristics2 : w->rbStatic)->setChecked(true);
    }

    QImage Screen() const
    {
        QPaintDevice* device = w->backingStore()->paintDevice();
        return static_cast<QImage*>(device)->copy().convertToFormat(QImage::Format_RGB32);
    }

    // The view's own painting is what the screen shows at its place.
    bool OnScreen(const QImage& screen, QWidget* widget) const
    {
        const qreal ratio = qreal(screen.width()) / w->width();
        const QImage painted = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint origin = widget->mapTo(w.get(), QPoint(0, 0));
        return screen.copy(QRect(origin * ratio, widget->size() * ratio)) == painted;
    }

    // The grid of the moment after `events` events of a search from this square.
    std::vector<int32_t> EngineGrid(int rows, int columns, int startRow, int startColumn, bool heuristics,
                                    int64_t events)
    {
        Recorder = GridRecorder{};
        Recorder.Wanted[events] = {};
        GameBoard board(rows, columns, RecordGrids);
        board.Solve(startRow - 1, startColumn - 1, heuristics ? 1 : 0);
        return Recorder.Wanted[events];
    }

    std::vector<int32_t> ShownGrid() const
    {
        const TVisualBoard* view = w->GetVisualBoard();
        std::vector<int32_t> grid;
        for (int r = 0; r < view->GetRows(); ++r)
            for (int c = 0; c < view->GetColumns(); ++c)
                grid.push_back(view->ShownNumber(r, c));
        return grid;
    }

private slots:
    void init()
    {
        current = this;
        atDelay = [] {};
        QVERIFY(OpenWindow());
        w->Run()->SetDelayWait(AtDelay);
    }
    void cleanup() { w.reset(); }

    // ---- The path ----

    void thePathOnScreenIsThePathOfTheGridAtEveryDelay_data()
    {
        QTest::addColumn<bool>("heuristics");
        QTest::newRow("heuristics, 6x6") << true;
        QTest::newRow("static, take-backs, 5x5") << false;
    }

    void thePathOnScreenIsThePathOfTheGridAtEveryDelay()
    {
        QFETCH(bool, heuristics);
        SetUp(heuristics ? 6 : 5, heuristics ? 6 : 5, 1, 1, heuristics);
        w->Menu()->ShowPath->setChecked(true);
        w->barDelay->setValue(99);
        QStringList failures;
        int delays = 0;
        atDelay = [&] {
            ++delays;
            const TVisualBoard* view = w->GetVisualBoard();
            const RunHistory::Moment& now = w->Parts().Replay->History().Present();
            // The path drawn is the path of moves 1 to the knight's, in order.
            if (view->PathLength() != now.Depth)
                failures << QStringLiteral("delay %1: a path of %2 moves for a knight at move %3")
                                .arg(delays)
                                .arg(view->PathLength())
                                .arg(now.Depth);
            for (int move = 1; move <= std::min(now.Depth, view->PathLength()); ++move)
                if (view->PathCell(move) != now.Path[size_t(move)])
                    failures << QStringLiteral("delay %1: move %2 drawn on the wrong square").arg(delays).arg(move);
            // What the view paints is on the screen, the path with it.
            if (!OnScreen(Screen(), w->GetVisualBoard()))
                failures << QStringLiteral("delay %1: the board on screen is not what the view paints").arg(delays);
            if (delays == 400)
                w->btnStop->click();
        };
        w->btnPlay->click();
        QVERIFY(delays > 20);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 6).join(QLatin1Char('\n'))));
        // At the end the tour's whole path, closed where the tour is.
        if (heuristics) {
            const TVisualBoard* view = w->GetVisualBoard();
            QCOMPARE(view->PathLength(), 36);
            const int first = view->PathCell(1), last = view->PathCell(36);
            const int dr = std::abs(first / 6 - last / 6), dc = std::abs(first % 6 - last % 6);
            QCOMPARE(view->PathClosed(), (dr == 1 && dc == 2) || (dr == 2 && dc == 1));
        }
    }

    // ---- Candidates ----

    void theCandidatesMarkedAreWhatTheEngineTriesNext_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("startColumn");
        QTest::addColumn<bool>("heuristics");
        QTest::newRow("heuristics, 8x8") << 8 << 1 << true;
        QTest::newRow("heuristics, 5x5 from 1,3") << 5 << 3 << true;
        QTest::newRow("static, 5x5 from 1,2") << 5 << 2 << false;
        QTest::newRow("static, 6x6") << 6 << 1 << false;
    }

    void theCandidatesMarkedAreWhatTheEngineTriesNext()
    {
        QFETCH(int, size);
        QFETCH(int, startColumn);
        QFETCH(bool, heuristics);
        SetUp(size, size, 1, startColumn, heuristics);
        w->Menu()->ShowCandidates->setChecked(true);
        w->barDelay->setValue(99);
        struct Look {
            int64_t Events;
            int32_t Depth;
            std::vector<int32_t> Order;
        };
        std::vector<Look> looks;
        int misdrawn = 0;
        atDelay = [&] {
            const TVisualBoard* view = w->GetVisualBoard();
            Look look{w->Parts().Replay->History().EventCount(), w->Parts().Replay->History().Present().Depth, {}};
            for (const TCandidateMark& mark : view->Candidates())
                look.Order.push_back(mark.Cell);
            for (size_t i = 0; i < view->Candidates().size(); ++i) {
                const TCandidateMark& mark = view->Candidates()[i];
                misdrawn += mark.Order != int(i) + 1 || mark.Next != (i == 0) || (mark.Onward >= 0) != heuristics;
            }
            // The next one is marked on the screen: its disc is orange.
            if (!view->Candidates().empty()) {
                const TCandidateMark& next = view->Candidates().front();
                const QImage screen = Screen();
                const qreal ratio = qreal(screen.width()) / w->width();
                const QRect square = view->SquareRect(next.Cell / size, next.Cell % size);
                const QPoint inDisc =
                    view->mapTo(w.get(), square.topLeft() + QPoint(square.width() / 2 - 7, square.height() * 2 / 5));
                const QRgb pixel = screen.pixel(inDisc * ratio);
                misdrawn += !(qRed(pixel) > 200 && qGreen(pixel) > 120 && qBlue(pixel) < 100);
            }
            looks.push_back(std::move(look));
            if (looks.size() == 600)
                w->btnStop->click();
        };
        w->btnPlay->click();
        QCOMPARE(misdrawn, 0);
        QVERIFY(looks.size() > 20);
        // From each delay on, the squares the engine places as the knight's
        // next move, until it takes the knight back, are the marks in order.
        const RunHistory& history = w->Parts().Replay->History();
        RunHistory::Moment later;
        int compared = 0;
        for (const Look& look : looks) {
            if (look.Depth == 0)
                continue;
            std::vector<int32_t> placed;
            bool cameBack = false;
            for (int64_t i = look.Events; i < history.EventCount() && !cameBack; ++i) {
                const int32_t depth = history.DepthAfter(i);
                if (depth == look.Depth + 1 && history.DepthAfter(i - 1) == look.Depth) {
                    history.MomentAfter(i + 1, later);
                    placed.push_back(later.KnightCell());
                }
                cameBack = depth < look.Depth;
            }
            QVERIFY(placed.size() <= look.Order.size());
            QVERIFY(std::equal(placed.begin(), placed.end(), look.Order.begin()));
            if (cameBack)
                QCOMPARE(placed.size(), look.Order.size());
            compared += int(placed.size());
        }
        QVERIFY(compared > 10);
    }

    // ---- The timeline ----

    void aMomentChosenOnTheTimelineIsTheEnginesGridAfterThatEvent()
    {
        // Static 5x5 from 1,1: a tour after 14,009 placements and many take-backs.
        SetUp(5, 5, 1, 1, false);
        w->Menu()->ShowPath->setChecked(true);
        w->chkAnimatePlacements->setChecked(false);
        w->btnPlay->click();
        const RunHistory& history = w->Parts().Replay->History();
        QCOMPARE(history.Present().Placements, 14009);
        TTimeline* timeline = w->Parts().Timeline;
        // Under a dark palette the plot stays readable: its line stands out from the dark base.
        {
            QPalette dark = timeline->palette();
            dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x24));
            dark.setColor(QPalette::Mid, QColor(0x50, 0x50, 0x58));
            const QPalette kept = timeline->palette();
            timeline->setPalette(dark);
            const QImage shown = timeline->grab().toImage();
            int readable = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    readable += shown.pixelColor(x, y).lightness() - QColor(0x20, 0x20, 0x24).lightness() > 90;
            QVERIFY2(readable > shown.width(), qPrintable(QString::number(readable)));
            timeline->setPalette(kept);
        }
        QVERIFY(timeline->IsBrowsable());
        timeline->setFocus();
        auto expectMoment = [&](int64_t events, const char* how) {
            QCoreApplication::processEvents();  // the next pass of the event loop paints it
            QCOMPARE(timeline->MomentEvents(), events);
            const std::vector<int32_t> grid = EngineGrid(5, 5, 1, 1, false, events);
            QVERIFY2(ShownGrid() == grid, how);
            const RunHistory::Moment& moment = *[&] {
                static RunHistory::Moment m;
                history.MomentAfter(events, m);
                return &m;
            }();
            QCOMPARE(w->GetVisualBoard()->PathLength(), moment.Depth);
            QVERIFY2(OnScreen(Screen(), w->GetVisualBoard()), how);
            QVERIFY(w->lblMoment->text().contains(QLocale().toString(qlonglong(events))));
        };
        QTest::keyClick(timeline, Qt::Key_Home);
        QCOMPARE(timeline->MomentEvents(), 0);
        QTest::keyClick(timeline, Qt::Key_Right);
        QTest::keyClick(timeline, Qt::Key_Right);
        expectMoment(2, "two events in");
        QTest::keyClick(timeline, Qt::Key_PageDown);
        expectMoment(2 + history.EventCount() / 100, "a per cent further");
        // A drag to the middle of the plot.
        const QPoint middle(timeline->width() / 2, timeline->height() / 2);
        QTest::mousePress(timeline, Qt::LeftButton, {}, QPoint(10, middle.y()));
        QTest::mouseMove(timeline, middle);
        QMouseEvent drag(QEvent::MouseMove, middle, timeline->mapToGlobal(middle), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(timeline, &drag);
        QTest::mouseRelease(timeline, Qt::LeftButton, {}, middle);
        const int64_t dragged = timeline->MomentEvents();
        QVERIFY(dragged > history.EventCount() / 3 && dragged < history.EventCount() * 2 / 3);
        expectMoment(dragged, "dragged to the middle");
        QTest::keyClick(timeline, Qt::Key_Left);
        expectMoment(dragged - 1, "one back");
        // End is the present: the tour as found.
        QTest::keyClick(timeline, Qt::Key_End);
        QVERIFY(!w->GetVisualBoard()->ShowsMoment());
        QCOMPARE(w->GetVisualBoard()->ShownNumber(4, 4), 23);
    }

    void aPausedSearchCanBeRewoundAndPlayGoesOnFromWhereItIs()
    {
        SetUp(5, 5, 1, 2, false);
        w->chkSingleStep->setChecked(true);
        int pauses = 0;
        int64_t pausedAt = 0;
        std::function<void()> look = [&] {
            if (w->Run()->State() != rsPaused) {
                QTimer::singleShot(0, w.get(), look);
                return;
            }
            if (++pauses < 30) {  // let thirty steps through
                QTimer::singleShot(0, w.get(), look);
                w->btnPlay->click();
                return;
            }
            pausedAt = w->Parts().Replay->History().EventCount();
            QVERIFY(w->Parts().Timeline->IsBrowsable());
            w->Parts().Timeline->ChooseMoment(10);
            QVERIFY(w->GetVisualBoard()->ShowsMoment());
            QVERIFY(w->lblMoment->text().startsWith(QStringLiteral("Event 10 of ")));
            w->chkSingleStep->setChecked(false);
            w->btnStop->click();
        };
        QTimer::singleShot(0, w.get(), look);
        w->btnPlay->click();
        QCOMPARE(pauses, 30);
        QVERIFY(!w->GetVisualBoard()->ShowsMoment());  // the stopped search's last events brought the present back
        QVERIFY(w->Parts().Replay->History().EventCount() >= pausedAt);
        // While a search plays, the timeline shows it but chooses nothing.
        bool browsable = true;
        QTimer::singleShot(20, w.get(), [&] {
            browsable = w->Parts().Timeline->IsBrowsable();
            w->Parts().Timeline->ChooseMoment(5);
            browsable = browsable || w->GetVisualBoard()->ShowsMoment();
            w->btnStop->click();
        });
        w->chkAnimatePlacements->setChecked(false);
        w->btnPlay->click();
        QVERIFY(!browsable);
    }

    // ---- The board that fits ----

    void theBoardZoomsToFitAndByStepsWithTheSizeNotFitted()
    {
        w->chkSizeWindowToBoard->setChecked(false);
        w->chkLockRC->setChecked(true);
        w->spnRows->setValue(40);  // 13 by 7 of its squares show at 40 pixels
        TVisualBoard* view = w->GetVisualBoard();
        QCOMPARE(view->Zoom(), TVisualBoard::TZoom::Actual);
        QVERIFY(!view->rect().contains(view->SquareRect(39, 39)));
        QTest::keyClick(w.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(view->Zoom(), TVisualBoard::TZoom::Fit);
        QVERIFY(view->rect().contains(view->SquareRect(39, 39)));
        const qreal fitted = view->Scale();
        QTest::keyClick(w.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(view->Scale(), fitted * 1.25);
        QTest::keyClick(w.get(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(view->Scale(), fitted);
        // Ctrl and the wheel over the board zoom around the mouse.
        QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
        QCOMPARE(view->Scale(), fitted * 1.25);
        // A larger window fits more of the board.
        w->Menu()->ZoomToFit->trigger();
        w->resize(w->width() + 200, w->height() + 200);
        QTRY_VERIFY(view->Scale() > fitted);
        // A click on a scaled square chooses that square.
        QTest::mouseClick(view, Qt::LeftButton, {}, view->SquareRect(20, 7).center());
        QCOMPARE(w->spnStartRow->value(), 21);
        QCOMPARE(w->spnStartColumn->value(), 8);
        // The zoom stays with the board as its size changes.
        w->spnRows->setValue(30);
        QCOMPARE(w->GetVisualBoard()->Zoom(), TVisualBoard::TZoom::Fit);
        w->Menu()->ActualSize->trigger();
        QCOMPARE(w->GetVisualBoard()->Scale(), 1.0);
    }
};

QTEST_MAIN(ExplainTest)
#include "explain_test.moc"
