// The board view: square pictures, numbers written onto the squares' own
// copies, and repaints paced to the display.
#include "VisualBoard.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPaintEvent>

#include <cstring>

namespace {

// Keeps the drawing count right however ShowMoves is left.
struct DrawingScope {
    explicit DrawingScope(int& depth) : Depth(depth) { ++Depth; }
    ~DrawingScope() { --Depth; }
    int& Depth;
};

} // namespace

TVisualBoard::TVisualBoard(QWidget* owner)
    : QFrame(owner), FRepaintPacer([this] {
          if (!FDirty.isEmpty())
              update(FDirty);
          FDirty = QRegion();
      })
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

TVisualBoard::TVisualBoard(QWidget* owner, int32_t rows, int32_t columns, int32_t squareSize)
    : TVisualBoard(owner)
{
    SetRows(rows);
    SetColumns(columns);
    SetSquareSize(squareSize);
    FImages = std::make_unique<TSquareImage[]>(size_t(rows) * size_t(columns));
}

TVisualBoard::~TVisualBoard()
{
    Q_ASSERT_X(FDrawingDepth == 0, "TVisualBoard", "deleted while drawing");
    FImages.reset();
}

const QImage& TVisualBoard::SquareImage(int32_t row, int32_t column) const
{
    return FImages[size_t(row) * FColumns + column].Picture;
}

void TVisualBoard::GiveCopy(int32_t index, const QImage& bitmap)
{
    // QImage shares the pixels until the square writes on its copy.
    FImages[index].Picture = bitmap;
}

void TVisualBoard::ResetSquares()
{
    if (!FImages)
        return;
    bool white = true;
    for (int32_t r = 0; r < FRows; ++r) {
        for (int32_t c = 0; c < FColumns; ++c) {
            const int32_t index = r * FColumns + c;
            FImages[index].Placed = true;
            GiveCopy(index, white ? *FWhiteSquare : *FBlackSquare);
            white = !white;
        }
        // Row r + 1 begins white exactly when r + 1 is even, whatever the width.
        white = (r % 2 == 1);
    }
    FDirty = QRegion(0, 0, FColumns * FSquareSize, FRows * FSquareSize);
    FRepaintPacer.Request();
}

void TVisualBoard::ShowMoves(const int32_t* grid, const int32_t* values, int32_t knightMove, int32_t otherMove,
                             bool takingBack, bool repaintAll)
{
    const DrawingScope drawing(FDrawingDepth);
    bool white = true;
    for (int32_t r = 0; r < FRows; ++r) {
        for (int32_t c = 0; c < FColumns; ++c) {
            const int32_t index = r * FColumns + c;
            const int32_t v = grid[index];
            QImage& picture = FImages[index].Picture;
            const bool redraw = v == knightMove || v == otherMove || (repaintAll && v != -1);
            if (redraw) {
                if (v == knightMove)
                    GiveCopy(index, white ? *FKnightOnWhite : *FKnightOnBlack);
                else
                    GiveCopy(index, white ? *FWhiteSquare : *FBlackSquare);
                if (!(takingBack && v != knightMove && !repaintAll))
                    WriteNumber(picture, 2, 1, v);
            }
            if (values) {
                const QSize size = picture.deviceIndependentSize().toSize();
                WriteNumber(picture, size.width() - 8, size.height() - 15, values[index]);
            }
            if (redraw && !values)
                MarkDirty(r, c);
            white = !white;
        }
        white = (r % 2 == 1);
        if (values)  // every square of the row changed
            MarkDirty(QRect(0, r * FSquareSize, FColumns * FSquareSize, FSquareSize));
        // Handlers of the window may run here, in the middle of a redraw.
        QCoreApplication::processEvents();
    }
}

void TVisualBoard::MarkDirty(int32_t row, int32_t column)
{
    MarkDirty(QRect(column * FSquareSize, row * FSquareSize, FSquareSize, FSquareSize));
}

void TVisualBoard::MarkDirty(const QRect& area)
{
    FDirty += area;
    FRepaintPacer.Request();
}

void TVisualBoard::FlushRepaint() { FRepaintPacer.Flush(); }

const QImage& TVisualBoard::NumberImage(int32_t value, qreal ratio)
{
    const qint64 key = (qint64(value) << 8) | qint64(ratio * 16);
    auto found = FNumberImages.constFind(key);
    if (found != FNumberImages.constEnd())
        return *found;
    // The text on an opaque white box as large as the text, in the view's font.
    const QString text = QString::number(value);
    const QFontMetrics metrics(font());
    const QSize box(metrics.horizontalAdvance(text), metrics.height());
    QImage image(box * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QPoint(0, metrics.ascent()), text);
    painter.end();
    return *FNumberImages.insert(key, image);
}

void TVisualBoard::WriteNumber(QImage& picture, int32_t x, int32_t y, int32_t value)
{
    // Copies the text box's pixels straight onto the square's own picture,
    // clipped to it; scanLine() gives the square its own copy on first write.
    const qreal ratio = picture.devicePixelRatio();
    const QImage& text = NumberImage(value, ratio);
    const int left = qRound(x * ratio), top = qRound(y * ratio);
    const int width = std::min(text.width(), picture.width() - left);
    const int height = std::min(text.height(), picture.height() - top);
    if (width <= 0 || height <= 0 || left < 0 || top < 0)
        return;
    Q_ASSERT(picture.format() == text.format());
    for (int row = 0; row < height; ++row)
        std::memcpy(picture.scanLine(top + row) + left * 4, text.constScanLine(row), size_t(width) * 4);
}

void TVisualBoard::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!FImages)
        return;
    QPainter painter(this);
    const QRect area = event->rect();
    const int32_t firstRow = std::max(0, area.top() / FSquareSize);
    const int32_t lastRow = std::min(FRows - 1, area.bottom() / FSquareSize);
    const int32_t firstColumn = std::max(0, area.left() / FSquareSize);
    const int32_t lastColumn = std::min(FColumns - 1, area.right() / FSquareSize);
    for (int32_t r = firstRow; r <= lastRow; ++r)
        for (int32_t c = firstColumn; c <= lastColumn; ++c) {
            const TSquareImage& square = FImages[size_t(r) * FColumns + c];
            if (square.Placed)
                painter.drawImage(QPoint(c * FSquareSize, r * FSquareSize), square.Picture);
        }
}
