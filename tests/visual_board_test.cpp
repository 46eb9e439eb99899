// The board view's squares, read back from each square's own picture and from
// the painted widget: colouring, knight, numbers, take-backs, full redraws,
// heuristic values.
#include "VisualBoard.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

namespace {

QImage Plain(QColor colour)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Four distinct, flat pictures make every square's state easy to tell apart.
struct Pictures {
    QImage White = Plain(QColor(200, 200, 200));
    QImage Black = Plain(QColor(100, 150, 250));
    QImage KnightWhite = Plain(QColor(250, 250, 150));
    QImage KnightBlack = Plain(QColor(150, 100, 50));
};

bool SamePixels(const QImage& a, const QImage& b) { return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32); }

// Pixels of `image` outside `box` equal those of `picture`; inside, some differ.
bool TextOnlyIn(const QImage& image, const QImage& picture, const QRect& box)
{
    bool changedInside = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool same = image.pixel(x, y) == picture.pixel(x, y);
            if (box.contains(x, y))
                changedInside |= !same;
            else if (!same)
                return false;
        }
    return changedInside;
}

} // namespace

class VisualBoardTest : public QObject {
    Q_OBJECT

    Pictures pictures;

    std::unique_ptr<TVisualBoard> MakeView(int rows, int columns)
    {
        auto view = std::make_unique<TVisualBoard>(nullptr, rows, columns, 40);
        view->SetBlackSquare(&pictures.Black);
        view->SetWhiteSquare(&pictures.White);
        view->SetKnightOnBlack(&pictures.KnightBlack);
        view->SetKnightOnWhite(&pictures.KnightWhite);
        view->resize(columns * 40, rows * 40);
        view->ResetSquares();
        return view;
    }

    QRect NumberBox(int value) const
    {
        const QFontMetrics metrics(QApplication::font());
        return QRect(2, 1, metrics.horizontalAdvance(QString::number(value)), metrics.height()) & QRect(0, 0, 40, 40);
    }

private slots:
    void viewWithoutSquaresIgnoresReset()
    {
        TVisualBoard view(nullptr);
        view.ResetSquares();
        QCOMPARE(view.GetRows(), 0);
        QCOMPARE(view.GetColumns(), 0);
    }

    void squaresAreColouredLikeAChessBoard_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("1x1") << 1 << 1;
        QTest::newRow("odd width 3x3") << 3 << 3;
        QTest::newRow("even width 4x8") << 4 << 8;
    }

    void squaresAreColouredLikeAChessBoard()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        auto view = MakeView(rows, columns);
        const QImage shown = view->grab().toImage();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const QImage& expected = (r + c) % 2 == 0 ? pictures.White : pictures.Black;
                QVERIFY2(SamePixels(view->SquareImage(r, c), expected), qPrintable(QString("%1,%2").arg(r).arg(c)));
                QCOMPARE(shown.pixel(c * 40 + 20, r * 40 + 20), expected.pixel(20, 20));
            }
    }

    void placementShowsKnightAndNumbersTakeBackClearsTheSquare()
    {
        auto view = MakeView(3, 4);
        std::vector<int32_t> grid(12, -1);
        grid[0] = 1;          // (0,0) white
        grid[1 * 4 + 2] = 2;  // (1,2) black
        view->ShowMoves(grid.data(), nullptr, 2, 1, false, false);
        QVERIFY(TextOnlyIn(view->SquareImage(1, 2), pictures.KnightBlack, NumberBox(2)));
        QVERIFY(TextOnlyIn(view->SquareImage(0, 0), pictures.White, NumberBox(1)));
        QVERIFY(SamePixels(view->SquareImage(2, 3), pictures.Black));  // untouched
        QVERIFY(SamePixels(view->grab().toImage().copy(80, 40, 40, 40), view->SquareImage(1, 2)));

        // The take-back of move 2 is reported while the grid still holds it.
        view->ShowMoves(grid.data(), nullptr, 1, 2, true, false);
        QVERIFY(SamePixels(view->SquareImage(1, 2), pictures.Black));
        QVERIFY(TextOnlyIn(view->SquareImage(0, 0), pictures.KnightWhite, NumberBox(1)));

        // The take-back of the start square leaves no knight anywhere.
        grid[1 * 4 + 2] = -1;
        view->ShowMoves(grid.data(), nullptr, 0, 1, true, false);
        QVERIFY(SamePixels(view->SquareImage(0, 0), pictures.White));

        // The shared pictures were never drawn on.
        QVERIFY(SamePixels(pictures.White, Plain(QColor(200, 200, 200))));
        QVERIFY(SamePixels(pictures.KnightBlack, Plain(QColor(150, 100, 50))));
    }

    void repaintAllRedrawsVisitedSquaresOnly()
    {
        auto view = MakeView(2, 2);
        std::vector<int32_t> values = {7, 7, 7, 7};
        std::vector<int32_t> grid = {1, -1, -1, 2};
        view->ShowMoves(grid.data(), values.data(), 99, 98, false, false);  // values only
        const QImage freeBefore = view->SquareImage(0, 1);
        view->ShowMoves(grid.data(), nullptr, 2, 98, false, true);
        QVERIFY(TextOnlyIn(view->SquareImage(0, 0), pictures.White, NumberBox(1)));
        QVERIFY(TextOnlyIn(view->SquareImage(1, 1), pictures.KnightWhite, NumberBox(2)));
        QCOMPARE(view->SquareImage(0, 1), freeBefore);  // a free square keeps what it showed
    }

    void valuesGoOnEverySquareAndOverwriteWithoutClearing()
    {
        auto view = MakeView(1, 2);
        std::vector<int32_t> grid = {1, -1};
        std::vector<int32_t> values = {12, 3};
        view->ShowMoves(grid.data(), values.data(), 1, 0, false, false);
        const QRect valueCorner(32, 25, 8, 15);
        // A free square shows its value but no number.
        QVERIFY(TextOnlyIn(view->SquareImage(0, 1), pictures.Black, valueCorner));
        const QImage withTwelve = view->SquareImage(0, 0);

        // A shorter value written over a longer one leaves the longer one's right edge.
        values[0] = 3;
        view->ShowMoves(grid.data(), values.data(), 99, 98, false, false);
        const QImage withThree = view->SquareImage(0, 0);
        QVERIFY(withThree != withTwelve);
        const int threeWidth = QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("3"));
        for (int y = 25; y < 40; ++y)
            for (int x = 32 + threeWidth; x < 40; ++x)
                QCOMPARE(withThree.pixel(x, y), withTwelve.pixel(x, y));

        view->ResetSquares();
        QVERIFY(SamePixels(view->SquareImage(0, 0), pictures.White));
        QVERIFY(SamePixels(view->SquareImage(0, 1), pictures.Black));
    }

    void rowsPumpMessagesDuringARedraw()
    {
        auto view = MakeView(4, 4);
        std::vector<int32_t> grid(16, -1);
        grid[0] = 1;
        int pumpedWhileDrawing = 0;
        QTimer probe;
        connect(&probe, &QTimer::timeout, this, [&] { pumpedWhileDrawing += view->IsDrawing(); });
        probe.start(0);
        view->ShowMoves(grid.data(), nullptr, 1, 0, false, false);
        QVERIFY(pumpedWhileDrawing > 0);
        QVERIFY(!view->IsDrawing());
    }
};

QTEST_MAIN(VisualBoardTest)
#include "visual_board_test.moc"
