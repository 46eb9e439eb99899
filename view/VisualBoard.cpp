// The board view: square pictures, numbers written onto the squares' own
// copies, past moments, and repaints paced to the display (the path and
// candidate marks are BoardOverlays.cpp's, the zoom and the mouse and keys
// BoardInput.cpp's).
#include "VisualBoard.h"

#include "Checks.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Keeps the drawing count right however ShowMoves is left.
struct DrawingScope {
    // Counts rather than sets a flag: ShowMoves runs event handlers between rows, and one of them
    // may start another redraw. The board counts as whole again when the outermost scope ends.
    explicit DrawingScope(int& depth) : Depth(depth) { ++Depth; }
    ~DrawingScope() { --Depth; }
    int& Depth;
};

}  // namespace

TVisualBoard::TVisualBoard(QWidget* owner)
    : QFrame(owner), FRepaintPacer([this] {
          // A board is never painted half drawn: what changes during a redraw
          // reaches the screen once the redraw is complete.
          if (FDrawingDepth > 0 || FDirty.isEmpty())
              return;
          // The area is handed to Qt and emptied, so the next frame collects afresh. FUpdatePosted
          // stays true until paintEvent runs, which tells ShowMoves that a paint is still waiting.
          update(FDirty);
          FDirty = QRect();
          FUpdatePosted = true;
      })
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setMouseTracking(true);  // the square under the mouse is the one a click would choose
    FHorizontal = new QScrollBar(Qt::Horizontal, this);
    FVertical = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {FHorizontal, FVertical}) {
        bar->hide();
        // A click on a scroll bar must not take the arrow keys away from the board.
        bar->setFocusPolicy(Qt::NoFocus);
        // A scroll bar holds the scroll position; Relayout turns its value into FOrigin, so
        // scrolling needs no other code.
        connect(bar, &QScrollBar::valueChanged, this, [this] { Relayout(); });
    }
}

TVisualBoard::TVisualBoard(QWidget* owner, int32_t rows, int32_t columns, int32_t squareSize)
    : TVisualBoard(owner)
{
    SetRows(rows);
    SetColumns(columns);
    SetSquareSize(squareSize);
    const size_t cells = size_t(rows) * size_t(columns);
    // A board made by the other constructor alone has no squares, which is why many methods first
    // test FImages.
    FImages = std::make_unique<TSquareImage[]>(cells);
    // The paths are indexed by move number, counted from 1, and hold cell indices; FMoveOfCell is
    // the reverse, from cell to move. An 8 by 8 board has 66 path entries, so move 64 fits and
    // entry 0 stays unused. -1 means none.
    FPath.assign(cells + 2, -1);
    FNextPath.assign(cells + 2, -1);
    FMoveOfCell.assign(cells, -1);
}

TVisualBoard::~TVisualBoard()
{
    // ShowMoves lets event handlers run, and one that deleted the view there would leave the loop
    // and its DrawingScope working on freed members.
    KNIGHTS_CHECK(FDrawingDepth == 0, "a board view is deleted while it draws");
    FImages.reset();
}

const QImage& TVisualBoard::SquareImage(int32_t row, int32_t column) const
{
    static const QImage none;
    const TSquareImage& square = FImages[size_t(row) * FColumns + column];
    return square.Placed ? square.Shown() : none;
}

int32_t TVisualBoard::ShownNumber(int32_t row, int32_t column) const
{
    return FImages[size_t(row) * FColumns + column].Number;
}

bool TVisualBoard::ShowsKnight(int32_t row, int32_t column) const
{
    const TSquareImage& square = FImages[size_t(row) * FColumns + column];
    return square.Placed && square.Knight;
}

bool TVisualBoard::ShownValue(int32_t row, int32_t column, int32_t& value) const
{
    const TSquareImage& square = FImages[size_t(row) * FColumns + column];
    value = square.Value;
    return square.HasValue;
}

void TVisualBoard::GiveCopy(int32_t index, const QImage& bitmap)
{
    // Any text on the square's own pixels is gone with the new copy.
    TSquareImage& square = FImages[index];
    square.Source = &bitmap;
    square.Written = false;
    square.Knight = &bitmap == FKnightOnWhite || &bitmap == FKnightOnBlack || &bitmap == &FPieceOnWhite
        || &bitmap == &FPieceOnBlack;
    square.Number = -1;
    square.HasValue = false;
    square.NumberText = square.ValueText = QRect();
}

void TVisualBoard::WriteMove(TSquareImage& square, int32_t move)
{
    // The box grows to cover what was written before as well, because PaintTexts puts back over
    // the path just what lies inside it.
    square.NumberText = square.NumberText.united(WriteNumber(square, 2, 1, move));
    square.Number = move;
}

void TVisualBoard::WriteValue(TSquareImage& square, int32_t value)
{
    // In the corner, over whatever was there: a shorter value leaves the end of a longer one.
    const QSize size = square.Source->deviceIndependentSize().toSize();
    // The text starts 8 from the right edge and 15 from the bottom, at (32, 25) on a square of 40,
    // and runs right; WriteNumber cuts off what passes the edge. The square needs its Source by
    // now.
    square.ValueText = square.ValueText.united(WriteNumber(square, size.width() - 8, size.height() - 15, value));
    square.HasValue = true;
    square.Value = value;
}

void TVisualBoard::ResetSquares()
{
    if (!FImages)
        return;
    FPresent.reset();  // a new search: the moment shown of the last one is gone
    FCandidates.clear();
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
    std::fill(FNextPath.begin(), FNextPath.end(), -1);
    // No move is on the path: FNextPath was emptied first and the length is 0.
    TakePath(0);
    MarkAllDirty();
}

void TVisualBoard::ShowMoves(const int32_t* grid, const int32_t* values, int32_t knightMove, int32_t otherMove,
                             bool takingBack, bool repaintAll)
{
    // An update asked for before this redraw is painted now, from the
    // complete board it was asked for: the pumps between rows must not paint
    // the rows drawn so far next to the ones not yet drawn.
    if (FUpdatePosted)
        QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
    if (FPresent)
        RestorePresent();  // the search goes on from the present
    SetCandidates({});     // a step moves the knight on: its old candidates go
    const DrawingScope drawing(FDrawingDepth);
    // The path is read off the grid as the squares go by; a square being
    // given up is no longer on it.
    std::fill(FNextPath.begin(), FNextPath.end(), -1);
    int32_t pathLength = 0;
    bool white = true;
    for (int32_t r = 0; r < FRows; ++r) {
        for (int32_t c = 0; c < FColumns; ++c) {
            const int32_t index = r * FColumns + c;
            const int32_t v = grid[index];
            TSquareImage& square = FImages[index];
            if (v > 0 && !(takingBack && v == otherMove) && size_t(v) < FNextPath.size()) {
                FNextPath[size_t(v)] = index;
                pathLength = std::max(pathLength, v);
            }
            const bool redraw =
                v == knightMove || v == otherMove || (repaintAll && v != -1 && v != BoardRules::BlockedSquare);
            if (redraw) {
                if (v == knightMove)
                    GiveCopy(index, PieceOn(white));
                else
                    GiveCopy(index, white ? *FWhiteSquare : *FBlackSquare);
                if (!(takingBack && v != knightMove && !repaintAll))
                    WriteMove(square, v);
            }
            if (values)
                WriteValue(square, values[index]);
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
    TakePath(pathLength);
    if (!FDirty.isEmpty())
        FRepaintPacer.Request();
}

void TVisualBoard::ShowMoment(const int32_t* grid, const int32_t* values, int32_t knightMove)
{
    if (!FImages)
        return;
    const size_t cells = size_t(FRows) * size_t(FColumns);
    // The present is kept once, on leaving it. Going from one past moment to another must not
    // overwrite it with the past board now on show.
    if (!FPresent) {
        // The squares share their pixels with the kept copy until written on.
        FPresent = std::make_unique<TKeptPresent>();
        FPresent->Images = std::make_unique<TSquareImage[]>(cells);
        std::copy(FImages.get(), FImages.get() + cells, FPresent->Images.get());
        FPresent->Path = FPath;
        FPresent->PathLength = FPathLength;
        FPresent->PathClosed = FPathClosed;
        FPresent->Candidates = FCandidates;
    }
    DrawGrid(grid, values, knightMove);
}

void TVisualBoard::ShowTour(const int32_t* grid, int32_t knightMove)
{
    if (!FImages)
        return;
    // With the kept copy gone, a later ShowPresent leaves this tour standing.
    FPresent.reset();  // this is the present now
    DrawGrid(grid, nullptr, knightMove);
}

void TVisualBoard::DrawGrid(const int32_t* grid, const int32_t* values, int32_t knightMove)
{
    FCandidates.clear();
    std::fill(FNextPath.begin(), FNextPath.end(), -1);
    int32_t pathLength = 0;
    for (int32_t r = 0; r < FRows; ++r)
        for (int32_t c = 0; c < FColumns; ++c) {
            const int32_t index = r * FColumns + c;
            const int32_t v = grid[index];
            const bool white = (r + c) % 2 == 0;
            TSquareImage& square = FImages[index];
            if (v != -1 && v == knightMove)
                GiveCopy(index, PieceOn(white));
            else
                GiveCopy(index, white ? *FWhiteSquare : *FBlackSquare);
            square.Placed = true;
            if (v > 0) {
                WriteMove(square, v);
                if (size_t(v) < FNextPath.size()) {
                    FNextPath[size_t(v)] = index;
                    pathLength = std::max(pathLength, v);
                }
            }
            if (values)
                WriteValue(square, values[index]);
        }
    TakePath(pathLength);
    MarkAllDirty();
}

void TVisualBoard::ShowPresent()
{
    if (FPresent)
        RestorePresent();
}

// Puts back what ShowMoment kept. FPresent must be set; its parts are moved out, so it is dropped
// once the last of them has been read.
void TVisualBoard::RestorePresent()
{
    FImages = std::move(FPresent->Images);
    FPath = std::move(FPresent->Path);
    FPathLength = FPresent->PathLength;
    FPathClosed = FPresent->PathClosed;
    FCandidates = std::move(FPresent->Candidates);
    FNextPath.assign(FPath.size(), -1);
    std::fill(FMoveOfCell.begin(), FMoveOfCell.end(), -1);
    // The kept copy has no cell-to-move table, so it is rebuilt from the path: if move 3 stands on
    // cell 17, entry 17 becomes 3.
    for (int32_t move = 1; move <= FPathLength; ++move)
        if (FPath[size_t(move)] >= 0)
            FMoveOfCell[size_t(FPath[size_t(move)])] = move;
    FPresent.reset();
    MarkAllDirty();
}

// ---- Drawing ----

void TVisualBoard::MarkDirty(int32_t row, int32_t column)
{
    MarkDirty(QRect(column * FSquareSize, row * FSquareSize, FSquareSize, FSquareSize));
}

void TVisualBoard::MarkDirty(const QRect& area)
{
    // One rectangle around everything changed this frame: cheap to grow at
    // every step, and a frame repaints at most the whole board once.
    FDirty = FDirty.united(ToView(area));
    FRepaintPacer.Request();
}

// Takes the widget's own rectangle, already in view coordinates, so the margin round the board is
// repainted too; MarkDirty is given board coordinates and converts them.
void TVisualBoard::MarkAllDirty()
{
    FDirty = rect();
    FRepaintPacer.Request();
}

void TVisualBoard::FlushRepaint() { FRepaintPacer.Flush(); }

QTransform TVisualBoard::BoardToView() const
{
    // Qt applies the last call first, so a board point is scaled and then moved: with origin (10,
    // 20) and scale 2, board point (5, 5) lands on (20, 30). Painting, hit testing and scrolling
    // all rely on this one mapping.
    QTransform transform;
    transform.translate(FOrigin.x(), FOrigin.y());
    transform.scale(FScale, FScale);
    return transform;
}

QRect TVisualBoard::ToView(const QRect& board) const
{
    // Relayout sets whole-numbered origins, so at scale 1 the area maps exactly and needs no extra
    // edge.
    if (FScale == 1.0)
        return board.translated(FOrigin.toPoint());
    // Scaled pictures are smoothed into their neighbours' edge pixels.
    return BoardToView().mapRect(QRectF(board)).toAlignedRect().adjusted(-1, -1, 1, 1);
}

QRect TVisualBoard::SquareRect(int32_t row, int32_t column) const
{
    return BoardToView()
        .mapRect(QRectF(column * FSquareSize, row * FSquareSize, FSquareSize, FSquareSize))
        .toAlignedRect();
}

const QImage& TVisualBoard::GlyphImage(QChar character, qreal ratio)
{
    // The pictures are made in device pixels, so a screen with another pixel ratio needs a new
    // set.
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
    // 32 bits a pixel, the layout WriteNumber relies on when it copies rows as 4 bytes per pixel.
    QImage image(box * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // Text drawn at a point sits on its baseline, so the baseline goes one ascent below the top of
    // the box.
    painter.drawText(QPoint(0, metrics.ascent()), text);
    painter.end();
    return *FGlyphs.insert(character, image);
}

// Writes a number at (x, y), in device-independent units, onto the square's own pixels and returns
// the box it covers in the same units. Copying ready-made glyph rows spares a QPainter for each
// number at each search step.
QRect TVisualBoard::WriteNumber(TSquareImage& square, int32_t x, int32_t y, int32_t value)
{
    if (!square.Written) {
        const QImage& source = *square.Source;
        // Own is kept when a square gets a new picture, so its memory is reused unless size or
        // format differ. The copy below needs both to match, as it takes the source's byte count.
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
    // bits() also detaches: if these pixels are still shared with the present kept by ShowMoment,
    // the board gets its own here and the kept copy stays unchanged.
    uchar* const pixels = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    // Room enough for a 32-bit number: the longest, -2147483648, takes 11 characters and the
    // ending zero.
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%d", int(value));
    const int first = qRound(x * ratio);
    int left = first, bottom = qRound(y * ratio);
    const int top = qRound(y * ratio);
    for (int i = 0; i < length && left < picture.width(); ++i) {
        const QImage& glyph = GlyphImage(QLatin1Char(digits[i]), ratio);
        const int width = std::min(glyph.width(), picture.width() - left);
        const int height = std::min(glyph.height(), picture.height() - top);
        // On a very small square WriteValue's start can be negative; a glyph that begins outside
        // is skipped, not partly copied, as the row copy would start before the square's pixels.
        if (left >= 0 && top >= 0 && width > 0 && height > 0) {
            Q_ASSERT(picture.format() == glyph.format());
            const uchar* from = glyph.constBits();
            for (int row = 0; row < height; ++row)
                std::memcpy(pixels + (top + row) * stride + left * 4, from + row * glyph.bytesPerLine(), size_t(width) * 4);
            bottom = std::max(bottom, top + height);
        }
        left += glyph.width();
    }
    // Back from pixels to device-independent units, rounded outwards. At ratio 2, x = 2 starts at
    // pixel 4; two glyphs of 16 pixels end at 36, which gives a width of (36 - 4) / 2 = 16.
    const QRect written =
        QRectF(first / ratio, top / ratio, (std::min(left, picture.width()) - first) / ratio, (bottom - top) / ratio)
            .toAlignedRect();
    return written & QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize());
}

void TVisualBoard::PaintBoard(QPainter& painter, const QRect& area) const
{
    // The area is in board units, and just the squares it touches are drawn: with squares of 40, a
    // top of 85 starts at row 2. FSquareSize must not be 0.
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
    PaintHoles(painter, area);
    if (FShowPath && FPathLength > 0) {
        PaintPath(painter, area);
        // The numbers stay readable: their boxes go back over the path.
        for (int32_t r = firstRow; r <= lastRow; ++r)
            for (int32_t c = firstColumn; c <= lastColumn; ++c)
                PaintTexts(painter, r, c);
    }
    // Givens and candidates come after the number boxes are put back, or those boxes would cover
    // them.
    PaintGivens(painter, area);
    if (!FCandidates.empty())
        PaintCandidates(painter, area);
}

void TVisualBoard::PaintTexts(QPainter& painter, int32_t r, int32_t c) const
{
    // paintEvent calls this with (-1, -1) when the mouse is over no square.
    if (r < 0 || r >= FRows || c < 0 || c >= FColumns)
        return;
    const TSquareImage& square = FImages[size_t(r) * FColumns + c];
    if (!square.Placed)
        return;
    const QImage& image = square.Shown();
    // Text boxes are in device-independent units, but drawImage takes its source rectangle in the
    // image's pixels, hence the ratio on that side alone.
    const qreal ratio = image.devicePixelRatio();
    for (const QRect& text : {square.NumberText, square.ValueText})
        if (!text.isEmpty())
            painter.drawImage(QRectF(text.translated(c * FSquareSize, r * FSquareSize)), image,
                              QRectF(text.x() * ratio, text.y() * ratio, text.width() * ratio, text.height() * ratio));
}

QImage TVisualBoard::Picture() const
{
    if (!FImages || FRows == 0 || FColumns == 0)
        return {};
    // The first square's pixel ratio is used, so the squares keep their full sharpness. The
    // picture has no zoom and no mouse or focus outline, as paintEvent adds those.
    const qreal ratio = FImages[0].Placed ? FImages[0].Shown().devicePixelRatio() : 1.0;
    QImage picture(QSize(FColumns * FSquareSize, FRows * FSquareSize) * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(palette().color(QPalette::Window));
    QPainter painter(&picture);
    PaintBoard(painter, QRect(0, 0, FColumns * FSquareSize, FRows * FSquareSize));
    return picture;
}

void TVisualBoard::paintEvent(QPaintEvent* event)
{
    // The waiting update is being served now, so ShowMoves need not push it through.
    FUpdatePosted = false;
    if (FDrawingDepth > 0)  // the system asked (an expose): paint again once the redraw is complete
        FDirty = FDirty.united(event->rect());
    QFrame::paintEvent(event);
    if (!FImages || FSquareSize <= 0)
        return;
    QPainter painter(this);
    const QTransform transform = BoardToView();
    painter.setTransform(transform);
    if (FScale != 1.0)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The exposed area goes back to board units, as PaintBoard chooses its squares in those.
    const QRect area = transform.inverted().mapRect(QRectF(event->rect())).toAlignedRect();
    PaintBoard(painter, area);
    // Drawn over the squares, never onto their pictures.
    const qreal pen = 2.0 / FScale;
    painter.setBrush(Qt::NoBrush);
    if (FHover.x() >= 0) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), pen));
        painter.drawRect(QRectF(FHover.x() * FSquareSize + pen / 2, FHover.y() * FSquareSize + pen / 2,
                                FSquareSize - pen, FSquareSize - pen));
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight).darker(150), pen, Qt::DashLine));
        // Inset by one and a half pens, the focus outline runs just inside the mouse's, so both
        // can be seen on the same square.
        painter.drawRect(QRectF(FFocus.x() * FSquareSize + 1.5 * pen, FFocus.y() * FSquareSize + 1.5 * pen,
                                FSquareSize - 3 * pen, FSquareSize - 3 * pen));
    }
    // The outlines frame the square; its number and value stay on top.
    PaintTexts(painter, FHover.y(), FHover.x());
    if (hasFocus())
        PaintTexts(painter, FFocus.y(), FFocus.x());
}
