// The board view's zoom (to fit, by steps, by the wheel about the pointer)
// and the mouse and keys on it: a square under the pointer, the focused
// square moved by the arrow keys and told to a screen reader.
#include "VisualBoard.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal ZoomStep = 1.25;

}  // namespace

// ---- Zoom ----

void TVisualBoard::Relayout()
{
    if (!FImages || FSquareSize <= 0) {
        FHorizontal->hide();
        FVertical->hide();
        return;
    }
    const QSizeF board(FColumns * FSquareSize, FRows * FSquareSize);
    const qreal oldScale = FScale;
    const QPointF oldOrigin = FOrigin;
    bool horizontal = false, vertical = false;
    switch (FZoom) {
    case TZoom::Actual:
        FScale = 1.0;
        FOrigin = QPointF(0, 0);
        break;
    case TZoom::Fit: {
        FScale = std::clamp(std::min(width() / board.width(), height() / board.height()), 0.01, MaximumScale);
        FOrigin = QPointF(std::floor((width() - board.width() * FScale) / 2),
                          std::floor((height() - board.height() * FScale) / 2));
        break;
    }
    case TZoom::Custom: {
        FScale = FCustomScale;
        const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        QSizeF room = size();
        for (int pass = 0; pass < 2; ++pass) {
            horizontal = board.width() * FScale > room.width();
            vertical = board.height() * FScale > room.height();
            room = QSizeF(width() - (vertical ? extent : 0), height() - (horizontal ? extent : 0));
        }
        const QSignalBlocker holdH(FHorizontal), holdV(FVertical);
        FHorizontal->setRange(0, horizontal ? int(std::ceil(board.width() * FScale - room.width())) : 0);
        FHorizontal->setPageStep(int(room.width()));
        FHorizontal->setSingleStep(std::max(1, int(FSquareSize * FScale / 2)));
        FVertical->setRange(0, vertical ? int(std::ceil(board.height() * FScale - room.height())) : 0);
        FVertical->setPageStep(int(room.height()));
        FVertical->setSingleStep(std::max(1, int(FSquareSize * FScale / 2)));
        FHorizontal->setGeometry(0, height() - extent, int(room.width()), extent);
        FVertical->setGeometry(width() - extent, 0, extent, int(room.height()));
        FOrigin = QPointF(-FHorizontal->value(), -FVertical->value());
        break;
    }
    }
    FHorizontal->setVisible(horizontal);
    FVertical->setVisible(vertical);
    if (FScale != oldScale || FOrigin != oldOrigin) {
        FDirty = QRect();
        update();
    }
}

void TVisualBoard::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    Relayout();
}

void TVisualBoard::SetZoom(TZoom zoom)
{
    FZoom = zoom;
    if (zoom == TZoom::Custom)
        FCustomScale = FScale;
    Relayout();
    update();
    emit ZoomChanged();
}

void TVisualBoard::ZoomBy(qreal factor, QPointF anchor)
{
    if (!FImages)
        return;
    if (anchor.x() < 0)
        anchor = QPointF(width() / 2.0, height() / 2.0);
    const QPointF onBoard = BoardToView().inverted().map(anchor);
    FCustomScale = std::clamp(FScale * factor, MinimumScale, MaximumScale);
    FZoom = TZoom::Custom;
    Relayout();
    // The board point under the anchor stays there.
    FHorizontal->setValue(int(std::lround(onBoard.x() * FScale - anchor.x())));
    FVertical->setValue(int(std::lround(onBoard.y() * FScale - anchor.y())));
    Relayout();
    update();
    emit ZoomChanged();
}

void TVisualBoard::TakeZoomFrom(const TVisualBoard& other)
{
    FZoom = other.FZoom;
    FCustomScale = other.FCustomScale;
    Relayout();
}

// ---- Mouse and keys ----

QPoint TVisualBoard::SquareAt(const QPoint& point) const
{
    if (!FImages || FSquareSize <= 0)
        return {-1, -1};
    const QPointF onBoard = BoardToView().inverted().map(QPointF(point) + QPointF(0.5, 0.5));
    if (onBoard.x() < 0 || onBoard.y() < 0)
        return {-1, -1};
    const int32_t row = int32_t(onBoard.y()) / FSquareSize, column = int32_t(onBoard.x()) / FSquareSize;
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
            update(SquareRect(old.y(), old.x()));
    FHover = square;
    setCursor(square.x() >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TVisualBoard::SetFocusSquare(int32_t row, int32_t column)
{
    if (!FImages)
        return;
    row = std::clamp(row, 0, FRows - 1);
    column = std::clamp(column, 0, FColumns - 1);
    update(SquareRect(FFocus.y(), FFocus.x()));
    FFocus = QPoint(column, row);
    const QRect place = SquareRect(row, column);
    update(place);
    if (FZoom == TZoom::Custom) {  // scrolled into view
        if (place.left() < 0 || place.right() >= width() - (FVertical->isVisible() ? FVertical->width() : 0))
            FHorizontal->setValue(FHorizontal->value() + place.left() - width() / 2);
        if (place.top() < 0 || place.bottom() >= height() - (FHorizontal->isVisible() ? FHorizontal->height() : 0))
            FVertical->setValue(FVertical->value() + place.top() - height() / 2);
    }
    AnnounceFocus();
}

void TVisualBoard::AnnounceFocus()
{
    if (!QAccessible::isActive() || !hasFocus())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(FFocus.y() * FColumns + FFocus.x());
    QAccessible::updateAccessibility(&event);
}

void TVisualBoard::mousePressEvent(QMouseEvent* event)
{
    const QPoint square = SquareAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && square.x() >= 0) {
        update(SquareRect(FFocus.y(), FFocus.x()));
        FFocus = square;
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

void TVisualBoard::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y() / 120;
    if ((event->modifiers() & Qt::ControlModifier) && steps != 0) {
        ZoomBy(std::pow(ZoomStep, steps), event->position());
        event->accept();
        return;
    }
    if (FVertical->isVisible() || FHorizontal->isVisible()) {
        QScrollBar* bar = (event->modifiers() & Qt::ShiftModifier) || !FVertical->isVisible() ? FHorizontal : FVertical;
        QCoreApplication::sendEvent(bar, event);
        return;
    }
    QFrame::wheelEvent(event);
}

void TVisualBoard::keyPressEvent(QKeyEvent* event)
{
    if (!FImages)
        return QFrame::keyPressEvent(event);
    const int row = FFocus.y(), column = FFocus.x();
    switch (event->key()) {
    case Qt::Key_Left: SetFocusSquare(row, column - 1); return;
    case Qt::Key_Right: SetFocusSquare(row, column + 1); return;
    case Qt::Key_Up: SetFocusSquare(row - 1, column); return;
    case Qt::Key_Down: SetFocusSquare(row + 1, column); return;
    case Qt::Key_Home: SetFocusSquare(row, 0); return;
    case Qt::Key_End: SetFocusSquare(row, FColumns - 1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            emit SquareClicked(row, column);
            return;
        }
        break;
    default: break;
    }
    QFrame::keyPressEvent(event);
}

void TVisualBoard::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    if (FImages) {
        update(SquareRect(FFocus.y(), FFocus.x()));
        AnnounceFocus();
    }
}

void TVisualBoard::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    if (FImages)
        update(SquareRect(FFocus.y(), FFocus.x()));
}
