// A puzzle or a tour as a printed sheet (see PrintSheet.h).
#include "PrintSheet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

// Ink for paper: black lines and figures, the dark squares a grey that
// copies well, holes a darker one.
const QColor Ink(0, 0, 0);
const QColor DarkSquare(0xe4, 0xe4, 0xe4);
const QColor Hole(0x70, 0x70, 0x70);

QFont SheetFont(qreal pixels, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}

}  // namespace

QRectF TPrintSheet::BoardRect(const QRectF& page) const
{
    // Under a title and a caption; the board as large as the width and
    // three fifths of the height allow, centred.
    const qreal top = page.top() + page.height() * 0.16, room = page.height() * 0.6;
    const qreal square = std::min(page.width() * 0.86 / std::max(1, Shape.Columns), room / std::max(1, Shape.Rows));
    const qreal width = square * Shape.Columns, height = square * Shape.Rows;
    return {page.left() + (page.width() - width) / 2, top, width, height};
}

QRectF TPrintSheet::SquareRect(const QRectF& page, int32_t row, int32_t column) const
{
    const QRectF board = BoardRect(page);
    const qreal square = board.width() / std::max(1, Shape.Columns);
    return {board.left() + column * square, board.top() + row * square, square, square};
}

void TPrintSheet::Paint(QPainter& painter, const QRectF& page) const
{
    painter.save();
    painter.fillRect(page, Qt::white);
    painter.setPen(Ink);
    const qreal unit = std::min(page.width(), page.height());

    // The title and the board's caption above it.
    painter.setFont(SheetFont(unit * 0.045, true));
    const QRectF title(page.left(), page.top() + page.height() * 0.03, page.width(), unit * 0.07);
    painter.drawText(title, Qt::AlignCenter, Title);
    painter.setFont(SheetFont(unit * 0.025, false));
    painter.drawText(QRectF(page.left(), title.bottom(), page.width(), unit * 0.045), Qt::AlignCenter, Caption);

    const QRectF board = BoardRect(page);
    const qreal side = board.width() / std::max(1, Shape.Columns);
    const QFont plain = SheetFont(side * 0.36, false), bold = SheetFont(side * 0.40, true);
    for (int32_t cell = 0; cell < Shape.Cells(); ++cell) {
        const int32_t row = cell / Shape.Columns, column = cell % Shape.Columns;
        const QRectF square(board.left() + column * side, board.top() + row * side, side, side);
        if (Shape.IsBlocked(cell)) {
            painter.fillRect(square, Hole);
            continue;
        }
        if ((row + column) % 2 == 1)
            painter.fillRect(square, DarkSquare);
        const int32_t given = cell < int32_t(Givens.size()) ? Givens[size_t(cell)] : 0;
        const int32_t number = given > 0 ? given : cell < int32_t(Numbers.size()) ? Numbers[size_t(cell)] : 0;
        if (number > 0) {
            painter.setFont(given > 0 ? bold : plain);
            painter.drawText(square, Qt::AlignCenter, QString::number(number));
        }
        if (cell == EndCell) {
            // Where the tour must end: a second frame inside the square.
            painter.setPen(QPen(Ink, std::max<qreal>(1, side * 0.04)));
            painter.drawRect(square.adjusted(side * 0.08, side * 0.08, -side * 0.08, -side * 0.08));
        }
    }
    // The lines over the shading: thin between squares, bold round the board.
    painter.setPen(QPen(Ink, std::max<qreal>(0.5, side * 0.015)));
    for (int32_t r = 1; r < Shape.Rows; ++r)
        painter.drawLine(QPointF(board.left(), board.top() + r * side), QPointF(board.right(), board.top() + r * side));
    for (int32_t c = 1; c < Shape.Columns; ++c)
        painter.drawLine(QPointF(board.left() + c * side, board.top()),
                         QPointF(board.left() + c * side, board.bottom()));
    painter.setPen(QPen(Ink, std::max<qreal>(1, side * 0.05)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(board);

    // What the sheet asks or shows, under the board.
    painter.setFont(SheetFont(unit * 0.025, false));
    painter.drawText(QRectF(page.left() + page.width() * 0.07, board.bottom() + unit * 0.04, page.width() * 0.86,
                            page.bottom() - board.bottom()),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, Instruction);
    painter.restore();
}
