// The board view: square pictures, numbers written onto the squares' own
// copies, and repaints paced to the display.
#include "VisualBoard.h"

#include "Checks.h"

#include <QCoreApplication>
#include <QPainter>
#include <QMouseEvent>
#include <QPaintEvent>

#include <cstdio>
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
          // A board is never painted half drawn: what changes during a redraw
          // reaches the screen once the redraw is complete.
          if (FDrawingDepth > 0 || FDirty.isEmpty())
              return;
          update(FDirty);
          FDirty = QRect();
          FUpdatePosted = true;
      })
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setMouseTracking(true);  // the square under the mouse is the one a click would choose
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
    KNIGHTS_CHECK(FDrawingDepth == 0, "a board view is deleted while it draws");
    FImages.reset();
}

const QImage& TVisualBoard::SquareImage(int32_t row, int32_t column) const
{
    static const QImage none;
    const TSquareImage& square = FImages[size_t(row) * FColumns + column];
    return square.Placed ? square.Shown() : none;
}

void TVisualBoard::GiveCopy(int32_t index, const QImage& bitmap)
{
    // Any text on the square's own pixels is gone with the new copy.
    FImages[index].Source = &bitmap;
    FImages[index].Written = false;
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
    FDirty = QRect(0, 0, FColumns * FSquareSize, FRows * FSquareSize);
    FRepaintPacer.Request();
}

void TVisualBoard::ShowMoves(const int32_t* grid, const int32_t* values, int32_t knightMove, int32_t otherMove,
                             bool takingBack, bool repaintAll)
{
    // An update asked for before this redraw is painted now, from the
    // complete board it was asked for: the pumps between rows must not paint
    // the rows drawn so far next to the ones not yet drawn.
    if (FUpdatePosted)
        QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
    const DrawingScope drawing(FDrawingDepth);
    bool white = true;
    for (int32_t r = 0; r < FRows; ++r) {
        for (int32_t c = 0; c < FColumns; ++c) {
            const int32_t index = r * FColumns + c;
            const int32_t v = grid[index];
            TSquareImage& square = FImages[index];
            const bool redraw = v == knightMove || v == otherMove || (repaintAll && v != -1);
            if (redraw) {
                if (v == knightMove)
                    GiveCopy(index, white ? *FKnightOnWhite : *FKnightOnBlack);
                else
                    GiveCopy(index, white ? *FWhiteSquare : *FBlackSquare);
                if (!(takingBack && v != knightMove && !repaintAll))
                    WriteNumber(square, 2, 1, v);
            }
            if (values) {
                const QSize size = square.Source->deviceIndependentSize().toSize();
                WriteNumber(square, size.width() - 8, size.height() - 15, values[index]);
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
    if (!FDirty.isEmpty())
        FRepaintPacer.Request();
}

void TVisualBoard::MarkDirty(int32_t row, int32_t column)
{
    MarkDirty(QRect(column * FSquareSize, row * FSquareSize, FSquareSize, FSquareSize));
}

void TVisualBoard::MarkDirty(const QRect& area)
{
    // One rectangle around everything changed this frame: cheap to grow at
    // every step, and a frame repaints at most the whole board once.
    FDirty = FDirty.united(area);
    FRepaintPacer.Request();
}

void TVisualBoard::FlushRepaint() { FRepaintPacer.Flush(); }

const QImage& TVisualBoard::GlyphImage(QChar character, qreal ratio)
{
    if (ratio != FGlyphRatio) {
        FGlyphs.clear();
        FGlyphRatio = ratio;
    }
    auto found = FGlyphs.constFind(character);
    if (found != FGlyphs.constEnd())
        return *found;
    // One character on an opaque white box as wide as its advance and as high
    // as the font: numbers are rows of these, digits having equal advances.
    const QString text(character);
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
    return *FGlyphs.insert(character, image);
}

void TVisualBoard::WriteNumber(TSquareImage& square, int32_t x, int32_t y, int32_t value)
{
    if (!square.Written) {
        const QImage& source = *square.Source;
        if (square.Own.size() != source.size() || square.Own.format() != source.format()) {
            square.Own = QImage(source.size(), source.format());
            square.Own.setDevicePixelRatio(source.devicePixelRatio());
        }
        std::memcpy(square.Own.bits(), source.constBits(), size_t(source.sizeInBytes()));
        square.Written = true;
    }
    // The characters' pixels go straight onto the square's own pixels, clipped to them.
    QImage& picture = square.Own;
    const qreal ratio = picture.devicePixelRatio();
    uchar* const pixels = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%d", int(value));
    int left = qRound(x * ratio);
    const int top = qRound(y * ratio);
    for (int i = 0; i < length && left < picture.width(); ++i) {
        const QImage& glyph = GlyphImage(QLatin1Char(digits[i]), ratio);
        const int width = std::min(glyph.width(), picture.width() - left);
        const int height = std::min(glyph.height(), picture.height() - top);
        if (left >= 0 && top >= 0 && width > 0 && height > 0) {
            Q_ASSERT(picture.format() == glyph.format());
            const uchar* from = glyph.constBits();
            for (int row = 0; row < height; ++row)
                std::memcpy(pixels + (top + row) * stride + left * 4, from + row * glyph.bytesPerLine(), size_t(width) * 4);
        }
        left += glyph.width();
    }
}

QImage TVisualBoard::Picture() const
{
    if (!FImages || FRows == 0 || FColumns == 0)
        return {};
    const qreal ratio = FImages[0].Placed ? FImages[0].Shown().devicePixelRatio() : 1.0;
    QImage picture(QSize(FColumns * FSquareSize, FRows * FSquareSize) * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(palette().color(QPalette::Window));
    QPainter painter(&picture);
    for (int32_t r = 0; r < FRows; ++r)
        for (int32_t c = 0; c < FColumns; ++c)
            if (const TSquareImage& square = FImages[size_t(r) * FColumns + c]; square.Placed)
                painter.drawImage(QPoint(c * FSquareSize, r * FSquareSize), square.Shown());
    return picture;
}

QPoint TVisualBoard::SquareAt(const QPoint& point) const
{
    if (!FImages || FSquareSize <= 0 || point.x() < 0 || point.y() < 0)
        return {-1, -1};
    const int32_t row = point.y() / FSquareSize, column = point.x() / FSquareSize;
    if (row >= FRows || column >= FColumns)
        return {-1, -1};
    return {column, row};
}

void TVisualBoard::SetHover(const QPoint& square)
{
    if (square == FHover)
        return;
    for (const QPoint& old : {FHover, square})
        if (old.x() >= 0)
            update(old.x() * FSquareSize, old.y() * FSquareSize, FSquareSize, FSquareSize);
    FHover = square;
    setCursor(square.x() >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TVisualBoard::mousePressEvent(QMouseEvent* event)
{
    const QPoint square = SquareAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && square.x() >= 0) {
        emit SquareClicked(square.y(), square.x());
        return;
    }
    QFrame::mousePressEvent(event);
}

void TVisualBoard::mouseMoveEvent(QMouseEvent* event)
{
    SetHover(SquareAt(event->position().toPoint()));
    QFrame::mouseMoveEvent(event);
}

void TVisualBoard::leaveEvent(QEvent* event)
{
    SetHover({-1, -1});
    QFrame::leaveEvent(event);
}

void TVisualBoard::paintEvent(QPaintEvent* event)
{
    FUpdatePosted = false;
    if (FDrawingDepth > 0)  // the system asked (an expose): paint again once the redraw is complete
        FDirty = FDirty.united(event->rect());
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
                painter.drawImage(QPoint(c * FSquareSize, r * FSquareSize), square.Shown());
        }
    if (FHover.x() >= 0) {
        // Drawn over the square, never onto its picture.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(FHover.x() * FSquareSize + 1, FHover.y() * FSquareSize + 1, FSquareSize - 2, FSquareSize - 2));
    }
}
