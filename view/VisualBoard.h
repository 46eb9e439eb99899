// TVisualBoard: the drawn board. Each square keeps its own copy of one of four
// square pictures; move numbers and heuristic values are written onto that copy,
// and a fresh copy clears them. One widget paints all squares, repainting only
// the squares that changed and at most once per display frame.
#pragma once

#include <QFrame>
#include <QHash>
#include <QImage>
#include <QRect>

#include "FramePacer.h"

#include <cstdint>
#include <memory>

class TVisualBoard : public QFrame {
    Q_OBJECT
public:
    explicit TVisualBoard(QWidget* owner = nullptr);  // a view without squares
    TVisualBoard(QWidget* owner, int32_t rows, int32_t columns, int32_t squareSize);
    ~TVisualBoard() override;

    int32_t GetRows() const { return FRows; }
    void SetRows(int32_t rows) { FRows = rows; }
    int32_t GetColumns() const { return FColumns; }
    void SetColumns(int32_t columns) { FColumns = columns; }
    void SetSquareSize(int32_t size) { FSquareSize = size; }

    // Borrowed: the pictures must outlive the view and are never drawn on.
    void SetBlackSquare(const QImage* bitmap) { FBlackSquare = bitmap; }
    void SetWhiteSquare(const QImage* bitmap) { FWhiteSquare = bitmap; }
    void SetKnightOnBlack(const QImage* bitmap) { FKnightOnBlack = bitmap; }
    void SetKnightOnWhite(const QImage* bitmap) { FKnightOnWhite = bitmap; }

    void ResetSquares();
    // grid and values (values may be null) hold GetRows() x GetColumns() cells, row-major.
    void ShowMoves(const int32_t* grid, const int32_t* values, int32_t knightMove, int32_t otherMove,
                   bool takingBack, bool repaintAll);

    // What a square shows now; a null image before ResetSquares has placed it.
    const QImage& SquareImage(int32_t row, int32_t column) const;
    // The whole board as drawn now, at the pictures' pixel density, even
    // where the window shows only part of it.
    QImage Picture() const;
    // The square under a point of the view, or (-1, -1).
    QPoint SquareAt(const QPoint& point) const;
    bool IsDrawing() const { return FDrawingDepth > 0; }
    // Hands what is pending to the window's next paint instead of waiting for
    // the next frame (TfrmKnightsMain::FlushDisplay then paints it at once).
    void FlushRepaint();

signals:
    // A left click on a square (zero-based row and column).
    void SquareClicked(int32_t row, int32_t column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The square's "image control". A fresh copy of a picture is taken
    // lazily: the square shows the borrowed picture until text is written,
    // then its own pixels, which start as a copy of that picture. The buffer
    // is kept and reused, so a step allocates nothing once a square has had
    // text.
    struct TSquareImage {
        const QImage* Source = nullptr;
        QImage Own;
        bool Written = false;
        bool Placed = false;
        const QImage& Shown() const { return Written ? Own : *Source; }
    };

    void GiveCopy(int32_t index, const QImage& bitmap);
    void WriteNumber(TSquareImage& square, int32_t x, int32_t y, int32_t value);
    const QImage& GlyphImage(QChar character, qreal ratio);
    void MarkDirty(int32_t row, int32_t column);
    void MarkDirty(const QRect& area);
    void SetHover(const QPoint& square);

    std::unique_ptr<TSquareImage[]> FImages;
    int32_t FColumns = 0;
    int32_t FRows = 0;
    const QImage* FBlackSquare = nullptr;
    const QImage* FWhiteSquare = nullptr;
    const QImage* FKnightOnBlack = nullptr;
    const QImage* FKnightOnWhite = nullptr;
    int32_t FSquareSize = 0;

    int FDrawingDepth = 0;
    QHash<QChar, QImage> FGlyphs;  // characters drawn once, blitted many times
    qreal FGlyphRatio = 0;
    QRect FDirty;
    bool FUpdatePosted = false;  // an update() whose paint has not run yet
    QPoint FHover{-1, -1};       // the square a click would choose: outlined, never written on
    TFramePacer FRepaintPacer;
};
