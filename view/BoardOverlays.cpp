// What TVisualBoard draws over its squares: the path so far, read off the
// grids it is shown and repainted a move at a time, its moves copied from
// eight sprites smoothed once; the marks of the knight's candidate moves; a
// puzzle's given moves.
#include "VisualBoard.h"

#include "BoardRules.h"

#include <QPainter>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Slightly translucent, so that what lies under the path still shows through.
const QColor PathColour(32, 32, 32, 215);
const QColor StartColour(0x2e, 0x8b, 0x3a);
const QColor CandidateRing(0x1f, 0x5f, 0xa8);
const QColor NextFill(0xff, 0xaa, 0x28);
const QColor NextRing(0x96, 0x3c, 0x00);
const QColor MoveRing(0x2e, 0x8b, 0x3a);
const QColor GivenInk(0x12, 0x2f, 0x7a);

// A knight's move as one of eight directions: down or up, right or left, two rows or one.
int DirectionOf(int32_t dr, int32_t dc) { return (dr > 0) * 4 + (dc > 0) * 2 + (std::abs(dr) == 2); }

}  // namespace

// ---- The path ----

bool TVisualBoard::IsKnightMove(int32_t from, int32_t to) const
{
    // With lines or holes the plain knight's rule is not enough and FShape decides, provided it
    // was made for the size now shown; a shape of another size gives no moves at all. Otherwise
    // the two cells' rows and columns settle it.
    if (FDrawnAsLines || FShape.BlockedCount() > 0)
        return FShape.Rows == FRows && FShape.Columns == FColumns && FShape.IsMove(from, to);
    return BoardRules::IsKnightMove(from / FColumns, from % FColumns, to / FColumns, to % FColumns);
}

const QColor TVisualBoard::PieceColour(0x2c, 0x3e, 0x50);

const QImage& TVisualBoard::PieceOn(bool white)
{
    if (FShape.Mover.IsKnight())
        return white ? *FKnightOnWhite : *FKnightOnBlack;
    QImage& piece = white ? FPieceOnWhite : FPieceOnBlack;
    if (piece.isNull()) {
        // The square's own picture, and on it a disc with the piece's letter: the king K, the wazir W,
        // the fers F, the camel C, the zebra Z, the giraffe G, any other leaper L.
        piece = (white ? *FWhiteSquare : *FBlackSquare).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const std::string name = FShape.Mover.Name();
        const char letter = name.find(' ') != std::string::npos ? 'L' : char(std::toupper(name.front()));
        QPainter painter(&piece);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area(0, 0, piece.width() / piece.devicePixelRatio(), piece.height() / piece.devicePixelRatio());
        const QRectF disc =
            area.adjusted(area.width() * 0.16, area.height() * 0.16, -area.width() * 0.16, -area.height() * 0.16);
        painter.setPen(QPen(Qt::white, std::max(1.0, area.width() / 24)));
        painter.setBrush(PieceColour);
        painter.drawEllipse(disc);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(std::max(6, int(disc.height() * 0.6)));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(disc, Qt::AlignCenter, QString(QLatin1Char(letter)));
    }
    return piece;
}

void TVisualBoard::SetShape(const BoardRules::Board& shape, int32_t endCell)
{
    if (!(shape.Mover == FShape.Mover)) {
        FPieceOnWhite = QImage();
        FPieceOnBlack = QImage();
    }
    FShape = shape;
    FEndCell = endCell;
    FDrawnAsLines = !shape.Mover.IsKnight() || shape.Edges != BoardRules::Wrap::None;
    MarkAllDirty();
}

// Draws one move between square centres, in one piece or, across a wrapped edge, in two. The parts
// outside the board are cut off by the clip that PaintPath sets.
void TVisualBoard::PaintLine(QPainter& painter, int32_t from, int32_t to) const
{
    const int32_t width = FColumns * FSquareSize, height = FRows * FSquareSize;
    const QPointF a((from % FColumns + 0.5) * FSquareSize, (from / FColumns + 0.5) * FSquareSize);
    const QPointF b((to % FColumns + 0.5) * FSquareSize, (to / FColumns + 0.5) * FSquareSize);
    // The shorter way round is the move made; where it crosses an edge the
    // line runs off the board there and in again from the opposite edge.
    QPointF step = b - a;
    // With 8 columns of 40 pixels the width is 320. A move from column 7 to column 0 has a step of
    // -280, more than half the width, so 320 is added and the line goes 40 to the right. Every
    // wrap joins the left and right edges, but only the torus joins top and bottom as well.
    if (FShape.Edges != BoardRules::Wrap::None && 2 * std::abs(step.x()) > width)
        step.rx() -= step.x() > 0 ? width : -width;
    if (FShape.Edges == BoardRules::Wrap::Torus && 2 * std::abs(step.y()) > height)
        step.ry() -= step.y() > 0 ? height : -height;
    painter.drawLine(a, a + step);
    // Without a wrap the first line already ends at b. The coordinates are whole or half pixels,
    // which floating point holds exactly, so the comparison is reliable.
    if (a + step != b)
        painter.drawLine(b - step, b);
}

void TVisualBoard::PaintHoles(QPainter& painter, const QRect& area) const
{
    // Cell numbers depend on the column count, so a shape of another size would put its holes on
    // the wrong squares.
    const bool shaped = FShape.Rows == FRows && FShape.Columns == FColumns;
    if (!shaped || (FShape.BlockedCount() == 0 && FEndCell < 0))
        return;
    painter.save();
    for (int32_t cell = 0; cell < FRows * FColumns; ++cell) {
        const QRect square((cell % FColumns) * FSquareSize, (cell / FColumns) * FSquareSize, FSquareSize, FSquareSize);
        if (!square.intersects(area))
            continue;
        // Tested before the end square, so a cell that is both is drawn as a hole.
        if (FShape.IsBlocked(cell)) {
            // A hole: plain grey, in neither square colour, with a darker rim.
            painter.fillRect(square, palette().color(QPalette::Dark));
            painter.setPen(QPen(palette().color(QPalette::Shadow), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(square.adjusted(0, 0, -1, -1));
        } else if (cell == FEndCell) {
            // Where an open tour must end: a bold red frame inside the square.
            const int32_t inset = std::max(2, FSquareSize / 12);
            // The pen straddles the rectangle, and the inset keeps its outer half within the
            // square: at 56 pixels both are 4, so the frame covers pixels 2 to 6 from the edge.
            painter.setPen(QPen(QColor(0xc0, 0x39, 0x2b), std::max(2, FSquareSize / 14)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(square.adjusted(inset, inset, -inset, -inset));
        }
    }
    painter.restore();
}

// ---- A puzzle's givens ----

void TVisualBoard::SetGivens(std::vector<int32_t> givens)
{
    FGivens = std::move(givens);
    MarkAllDirty();
}

// Gives 0, the same as for a square without a given, when the list is empty or too short. The
// column must lie on the board, since one beyond it would reach into the next row.
int32_t TVisualBoard::GivenAt(int32_t row, int32_t column) const
{
    const size_t cell = size_t(row) * size_t(FColumns) + size_t(column);
    return cell < FGivens.size() ? FGivens[cell] : 0;
}

void TVisualBoard::PaintGivens(QPainter& painter, const QRect& area) const
{
    // A list made for another board size is not drawn, and this also covers the empty list.
    if (FGivens.size() != size_t(FRows) * size_t(FColumns))
        return;
    painter.save();
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    const QFontMetrics metrics(bold);
    const int32_t frame = std::max(2, FSquareSize / 16);
    for (int32_t cell = 0; cell < FRows * FColumns; ++cell) {
        const int32_t given = FGivens[size_t(cell)];
        const QRect square((cell % FColumns) * FSquareSize, (cell / FColumns) * FSquareSize, FSquareSize, FSquareSize);
        if (given <= 0 || !square.intersects(area))
            continue;
        // A frame round the square, and the number where a move's stands,
        // bold in the frame's ink on its own white box: set before the tour
        // is made, never the user's or the search's.
        painter.setPen(QPen(GivenInk, frame));
        painter.setBrush(Qt::NoBrush);
        // Moved in by half the pen, so that the whole stroke stays inside the square and a repaint
        // of that square covers it.
        painter.drawRect(QRectF(square).adjusted(frame / 2.0, frame / 2.0, -frame / 2.0, -frame / 2.0));
        const QString text = QString::number(given);
        const QRect box(square.left() + 2, square.top() + 1, metrics.horizontalAdvance(text), metrics.height());
        painter.fillRect(box, Qt::white);
        painter.setPen(GivenInk);
        // drawText places text by its baseline, so the ascent is added to bring the digits down
        // into the box.
        painter.drawText(box.left(), box.top() + metrics.ascent(), text);
    }
    painter.restore();
}

// The two centres come in any order, and normalized() turns them into a proper rectangle. At 40
// pixels the margin is 7, wider than the 4 that the sprites keep round their line.
QRect TVisualBoard::SegmentRect(int32_t from, int32_t to) const
{
    // Between the two centres, widened by the pen and its smoothing.
    const int32_t half = FSquareSize / 2, margin = FSquareSize / 8 + 2;
    const QPoint a(from % FColumns * FSquareSize + half, from / FColumns * FSquareSize + half);
    const QPoint b(to % FColumns * FSquareSize + half, to / FColumns * FSquareSize + half);
    return QRect(a, b).normalized().adjusted(-margin, -margin, margin, margin);
}

// Marks the segments into and out of one move, because a move that changes square bends both.
// TakePath calls it for the old path and the new one, so a move beyond this path's length is
// simply ignored.
void TVisualBoard::MarkPathDirty(const std::vector<int32_t>& path, int32_t length, int32_t move)
{
    if (FDrawnAsLines) {
        MarkAllDirty();  // a line may cross the whole board
        return;
    }
    // The length is tested first, which keeps the index within the path.
    if (move > length || path[size_t(move)] < 0)
        return;
    const int32_t cell = path[size_t(move)];
    if (move == 1)
        MarkDirty(cell / FColumns, cell % FColumns);  // the start's mark
    if (move > 1 && path[size_t(move) - 1] >= 0)
        MarkDirty(SegmentRect(path[size_t(move) - 1], cell));
    if (move < length && path[size_t(move) + 1] >= 0)
        MarkDirty(SegmentRect(cell, path[size_t(move) + 1]));
}

// Makes the path waiting in FNextPath the current one. Entries 1 to length must be filled
// beforehand, with -1 where a move has no square. FMoveOfCell is kept up even while the path is
// hidden, so that showing it later needs no more than a repaint.
void TVisualBoard::TakePath(int32_t length)
{
    // Only the moves whose square changed are repainted: a step changes one.
    const int32_t cells = FRows * FColumns;
    bool changed = false;
    // Runs to the longer of the two lengths, with moves past either end taken as -1, so that both
    // added and withdrawn moves count as changes.
    for (int32_t move = 1; move <= std::max(length, FPathLength); ++move) {
        const int32_t before = move <= FPathLength ? FPath[size_t(move)] : -1;
        const int32_t after = move <= length ? FNextPath[size_t(move)] : -1;
        if (before == after)
            continue;
        changed = true;
        if (FShowPath) {
            // The old segments must be repainted to vanish and the new ones to appear.
            MarkPathDirty(FPath, FPathLength, move);
            MarkPathDirty(FNextPath, length, move);
        }
    }
    if (changed) {
        // The squares given up first, then those taken: a square may change its move.
        for (int32_t move = 1; move <= FPathLength; ++move)
            if (const int32_t cell = FPath[size_t(move)];
                cell >= 0 && (move > length || FNextPath[size_t(move)] != cell))
                FMoveOfCell[size_t(cell)] = -1;
        // In a single pass, a square going from move 7 to move 5 would be set at 5 and then wiped
        // at 7, and its move would be lost from the painting.
        for (int32_t move = 1; move <= length; ++move)
            if (const int32_t cell = FNextPath[size_t(move)]; cell >= 0)
                FMoveOfCell[size_t(cell)] = move;
    }
    // The length test stands first, so entries 1 and length are read when the path is known to
    // have them.
    const bool closed = length == cells && cells > 1 && FNextPath[1] >= 0 && FNextPath[size_t(length)] >= 0
        && IsKnightMove(FNextPath[size_t(length)], FNextPath[1]);
    // The closing line joins the last move to the first, which MarkPathDirty does not cover. It
    // may come or go with no move changed, as after a new shape. The old one is read from FPath,
    // so this has to happen before the swap.
    if (FShowPath && (changed || closed != FPathClosed)) {
        if (FDrawnAsLines)
            MarkAllDirty();
        else if (FPathClosed)
            MarkDirty(SegmentRect(FPath[size_t(FPathLength)], FPath[1]));
        if (closed && !FDrawnAsLines)
            MarkDirty(SegmentRect(FNextPath[size_t(length)], FNextPath[1]));
    }
    // Swapping reuses both buffers without a copy. Afterwards FNextPath holds the old path, and
    // the length and closed flag must follow at once, since PaintPath indexes FPath by them.
    std::swap(FPath, FNextPath);
    FPathLength = length;
    FPathClosed = closed;
}

void TVisualBoard::SetShowPath(bool show)
{
    if (show == FShowPath)
        return;
    FShowPath = show;
    MarkAllDirty();
}

// The old marks are made dirty before they are replaced, as their squares are not known
// afterwards, and the new ones after.
void TVisualBoard::SetCandidates(std::vector<TCandidateMark> marks)
{
    if (marks.empty() && FCandidates.empty())
        return;
    for (const TCandidateMark& mark : FCandidates)
        MarkDirty(mark.Cell / FColumns, mark.Cell % FColumns);
    FCandidates = std::move(marks);
    for (const TCandidateMark& mark : FCandidates)
        MarkDirty(mark.Cell / FColumns, mark.Cell % FColumns);
}


// Called from PaintPath when the scale differs from FSpriteRatio. The sprites also depend on
// FSquareSize, which is not compared there, so code that changes the square size must make the
// stored ratio differ as well.
void TVisualBoard::MakePathSprites(qreal ratio) const
{
    // PaintPath works out the same margin to place the sprites, and the two formulas must stay
    // equal. At 40 pixels the line is about 2.7 wide and the margin 4.
    const qreal width = std::max(2.0, FSquareSize / 15.0), margin = std::ceil(width / 2 + 2);
    for (const auto& [dr, dc] : {std::pair(1, 2), std::pair(2, 1), std::pair(-1, 2), std::pair(-2, 1), std::pair(1, -2),
                                 std::pair(2, -1), std::pair(-1, -2), std::pair(-2, -1)}) {
        const QSizeF logical(std::abs(dc) * FSquareSize + 2 * margin, std::abs(dr) * FSquareSize + 2 * margin);
        // The extra pixel each way keeps rounding from cutting off the edge. At 40 pixels the move
        // (1, 2) needs 88 x 48 before scaling.
        QImage sprite((logical * ratio).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
        // Set before the painter is opened, so that the drawing below is in board units whatever
        // the scale.
        sprite.setDevicePixelRatio(ratio);
        sprite.fill(Qt::transparent);
        QPainter painter(&sprite);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(PathColour, width, Qt::SolidLine, Qt::RoundCap));
        // A move to the left starts at the right side, and one upwards at the bottom. For (-1, 2)
        // at 40 pixels the line goes from (4, 44) to (84, 4).
        const QPointF from(margin + (dc < 0 ? -dc * FSquareSize : 0), margin + (dr < 0 ? -dr * FSquareSize : 0));
        painter.drawLine(from, from + QPointF(dc * FSquareSize, dr * FSquareSize));
        FMoveSprites[DirectionOf(dr, dc)] = sprite;
    }
    // The white outline reaches a quarter of the width beyond the radius, so a full width on each
    // side leaves room for smoothing.
    const qreal radius = FSquareSize * 0.16, side = 2 * (radius + width);
    FStartSprite = QImage((QSizeF(side, side) * ratio).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    FStartSprite.setDevicePixelRatio(ratio);
    FStartSprite.fill(Qt::transparent);
    QPainter painter(&FStartSprite);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, width / 2));
    painter.setBrush(StartColour);
    painter.drawEllipse(QPointF(side / 2, side / 2), radius, radius);
    FSpriteRatio = ratio;
}

void TVisualBoard::PaintPath(QPainter& painter, const QRect& area) const
{
    // Device pixels a board unit, here: the sprites are made for exactly that.
    const qreal ratio = painter.device()->devicePixelRatioF() * painter.worldTransform().m11();
    // Sprites made for another scale would be resampled at each drawing and blur, so they are made
    // again when the scale changes, as on a move to another screen or when printing.
    if (ratio != FSpriteRatio)
        MakePathSprites(ratio);
    const qreal width = std::max(2.0, FSquareSize / 15.0), margin = std::ceil(width / 2 + 2);
    const int32_t half = FSquareSize / 2;
    if (FDrawnAsLines) {
        // Another piece's moves or a wrapped edge: lines, not the knight's sprites.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        // Cuts off the ends of wrapped lines that run past the board, within whatever clip the
        // painter already had.
        painter.setClipRect(QRect(0, 0, FColumns * FSquareSize, FRows * FSquareSize), Qt::IntersectClip);
        painter.setPen(QPen(PathColour, width, Qt::SolidLine, Qt::RoundCap));
        // Every move is drawn whatever the area, because a line may cross the whole board and its
        // end squares do not tell whether it touches the area.
        for (int32_t move = 1; move < FPathLength; ++move)
            if (FPath[size_t(move)] >= 0 && FPath[size_t(move) + 1] >= 0)
                PaintLine(painter, FPath[size_t(move)], FPath[size_t(move) + 1]);
        if (FPathClosed)
            PaintLine(painter, FPath[size_t(FPathLength)], FPath[1]);
        painter.restore();
    }
    // Does nothing when lines were drawn above, so the loop below adds no sprites then, while the
    // start mark is still painted for both styles.
    auto segment = [&](int32_t from, int32_t to) {
        if (FDrawnAsLines)
            return;
        if (from < 0 || to < 0)
            return;
        const int32_t dr = to / FColumns - from / FColumns, dc = to % FColumns - from % FColumns;
        // The upper left of the two centres, less the sprite's own margin. From row 3, column 3 to
        // row 2, column 5 at 40 pixels this is (136, 96); the sprite's line starts at (4, 44) in
        // it, which lands on the centre (140, 140).
        const QPointF corner(std::min(from % FColumns, to % FColumns) * FSquareSize + half - margin,
                             std::min(from / FColumns, to / FColumns) * FSquareSize + half - margin);
        const QImage& sprite = FMoveSprites[DirectionOf(dr, dc)];
        if (QRectF(corner, sprite.deviceIndependentSize()).intersects(area))
            painter.drawImage(corner, sprite);
    };
    // Every move that reaches into the area starts within two squares of it.
    const int32_t firstRow = std::max(0, area.top() / FSquareSize - 2);
    const int32_t lastRow = std::min(FRows - 1, area.bottom() / FSquareSize + 2);
    const int32_t firstColumn = std::max(0, area.left() / FSquareSize - 2);
    const int32_t lastColumn = std::min(FColumns - 1, area.right() / FSquareSize + 2);
    // Looking moves up by square makes the work depend on the area and not on the length of the
    // path, which matters when a step repaints a few squares.
    for (int32_t r = firstRow; r <= lastRow; ++r)
        for (int32_t c = firstColumn; c <= lastColumn; ++c)
            if (const int32_t move = FMoveOfCell[size_t(r) * FColumns + c]; move >= 1 && move < FPathLength)
                segment(FPath[size_t(move)], FPath[size_t(move) + 1]);
    // The loop stops short of the last move, which has no successor, so the closing segment is
    // drawn separately.
    if (FPathClosed)
        segment(FPath[size_t(FPathLength)], FPath[1]);
    // Painted last, so the disc lies over the lines that meet there. FPath must have an entry 1
    // even when the path is empty.
    if (const int32_t start = FPath[1]; start >= 0) {
        const QPointF centre((start % FColumns + 0.5) * FSquareSize, (start / FColumns + 0.5) * FSquareSize);
        const QSizeF size = FStartSprite.deviceIndependentSize();
        painter.drawImage(centre - QPointF(size.width() / 2, size.height() / 2), FStartSprite);
    }
}

void TVisualBoard::PaintCandidates(QPainter& painter, const QRect& area) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont orderFont = font();
    orderFont.setBold(true);
    // The lower limits keep the digits from vanishing on tiny squares; Qt also needs a pixel size
    // above zero.
    orderFont.setPixelSize(std::max(6, int(FSquareSize * 0.3)));
    QFont countFont = font();
    countFont.setPixelSize(std::max(5, int(FSquareSize * 0.22)));
    for (const TCandidateMark& mark : FCandidates) {
        const QRect square((mark.Cell % FColumns) * FSquareSize, (mark.Cell / FColumns) * FSquareSize, FSquareSize,
                           FSquareSize);
        if (!square.intersects(area))
            continue;
        if (mark.Order == 0) {
            // A move the user may make: a ring, its count of onward moves inside.
            const qreal radius = FSquareSize * (mark.Onward >= 0 || mark.Next ? 0.22 : 0.12);
            // QRect::center() is a whole pixel, rounded down, and the half brings it to the
            // middle: exactly for odd sizes, half a pixel short for even ones.
            const QPointF centre(square.center().x() + 0.5, square.center().y() + 0.5);
            painter.setPen(QPen(mark.Next ? NextRing : MoveRing, 2.0));
            painter.setBrush(mark.Next ? NextFill : QColor(255, 255, 255, 200));
            painter.drawEllipse(centre, radius, radius);
            // A negative count means there is none to show. Zero is a real count and is drawn.
            if (mark.Onward >= 0) {
                painter.setFont(orderFont);
                painter.setPen(Qt::black);
                painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                                 Qt::AlignCenter, QString::number(mark.Onward));
            }
            continue;
        }
        // The order in a disc, the count of onward moves under it; the next
        // square to be tried filled in.
        const qreal radius = FSquareSize * 0.24;
        // Raised when a count goes underneath. At 40 pixels the disc is centred at 16 and ends at
        // 25.6, which leaves 14.4 for digits 8 high.
        const QPointF centre(square.center().x() + 0.5, square.top() + FSquareSize * (mark.Onward >= 0 ? 0.4 : 0.5));
        painter.setPen(QPen(mark.Next ? NextRing : CandidateRing, mark.Next ? 2.5 : 1.5));
        painter.setBrush(mark.Next ? NextFill : QColor(255, 255, 255, 235));
        painter.drawEllipse(centre, radius, radius);
        painter.setFont(orderFont);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                         QString::number(mark.Order));
        if (mark.Onward >= 0) {
            painter.setFont(countFont);
            // bottom() of a QRect is its last pixel row, so one is added to reach the true lower
            // edge.
            const QRectF below(square.left(), centre.y() + radius, FSquareSize,
                               square.bottom() + 1 - centre.y() - radius);
            const QString text = QString::number(mark.Onward);
            // Measured with the same rectangle and alignment as the drawing below, so the pale box
            // fits the digits, with 2 pixels more at each side.
            const QRectF box =
                QFontMetricsF(countFont).boundingRect(below, Qt::AlignCenter, text).adjusted(-2, 0, 2, 0);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 220));
            painter.drawRoundedRect(box, 2, 2);
            // The pen was switched off for the box, and text drawn without one would not appear.
            painter.setPen(mark.Next ? NextRing : CandidateRing);
            painter.drawText(below, Qt::AlignCenter, text);
        }
    }
    painter.restore();
}

