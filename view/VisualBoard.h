// TVisualBoard: the drawn board. Each square keeps its own copy of one of four
// square pictures; move numbers and heuristic values are written onto that copy,
// and a fresh copy clears them. One widget paints all squares, repainting only
// the squares that changed and at most once per display frame. Over the
// squares it can draw the path so far (under the numbers) and the knight's
// candidate moves; it can show a past moment of the search in place of the
// present and bring the present back; and it can be scaled to its area or
// zoomed, with scroll bars once zoomed past it.
#pragma once

#include <QFrame>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QTransform>

#include "BoardRules.h"
#include "FramePacer.h"

#include <cstdint>
#include <memory>
#include <vector>

class QScrollBar;

// A square the knight can go to next: the order in which the search tries
// it (1 first; 0 for a move the user may make, in no order), its count of
// onward moves (-1 where none is shown), and whether it is the one taken next
// (or hinted).
struct TCandidateMark {
    int32_t Cell = 0;
    int32_t Order = 0;
    int32_t Onward = -1;
    bool Next = false;
};

class TVisualBoard : public QFrame {
    Q_OBJECT
public:
    // Actual: 40-pixel squares from the top left, cut off where the view
    // ends. Fit: the whole board scaled to the view, centred. Custom: a
    // chosen scale, with scroll bars where the board is larger than the view.
    enum class TZoom { Actual, Fit, Custom };

    explicit TVisualBoard(QWidget* owner = nullptr);  // a view without squares
    TVisualBoard(QWidget* owner, int32_t rows, int32_t columns, int32_t squareSize);
    ~TVisualBoard() override;

    int32_t GetRows() const { return FRows; }
    void SetRows(int32_t rows) { FRows = rows; }
    int32_t GetColumns() const { return FColumns; }
    void SetColumns(int32_t columns) { FColumns = columns; }
    void SetSquareSize(int32_t size) { FSquareSize = size; }
    int32_t SquareSize() const { return FSquareSize; }

    // Borrowed: the pictures must outlive the view and are never drawn on.
    void SetBlackSquare(const QImage* bitmap)
    {
        FBlackSquare = bitmap;
        FPieceOnBlack = QImage();
    }
    void SetWhiteSquare(const QImage* bitmap)
    {
        FWhiteSquare = bitmap;
        FPieceOnWhite = QImage();
    }
    // The colour of the disc another piece is drawn as.
    static const QColor PieceColour;
    void SetKnightOnBlack(const QImage* bitmap) { FKnightOnBlack = bitmap; }
    void SetKnightOnWhite(const QImage* bitmap) { FKnightOnWhite = bitmap; }

    void ResetSquares();
    // grid and values (values may be null) hold GetRows() x GetColumns() cells, row-major.
    void ShowMoves(const int32_t* grid, const int32_t* values, int32_t knightMove, int32_t otherMove,
                   bool takingBack, bool repaintAll);

    // What a square shows now; a null image before ResetSquares has placed it.
    const QImage& SquareImage(int32_t row, int32_t column) const;
    // The move number written on a square (-1 none), whether the knight's
    // picture is on it, and the heuristic value written in its corner (false
    // when none has been).
    int32_t ShownNumber(int32_t row, int32_t column) const;
    bool ShowsKnight(int32_t row, int32_t column) const;
    bool ShownValue(int32_t row, int32_t column, int32_t& value) const;
    // The whole board as drawn now, path and candidates included, at the
    // pictures' pixel density and at full size, even where the window shows
    // only part of it or scales it.
    QImage Picture() const;
    // The square under a point of the view as x column and y row, or (-1, -1).
    QPoint SquareAt(const QPoint& point) const;
    // A square's place in the view's coordinates.
    QRect SquareRect(int32_t row, int32_t column) const;
    bool IsDrawing() const { return FDrawingDepth > 0; }
    // Hands what is pending to the window's next paint instead of waiting for
    // the next frame (TfrmKnightsMain::FlushDisplay then paints it at once).
    void FlushRepaint();

    // The path through the squares in move order, the start marked; a closed
    // tour's last move back to the start once the tour is complete.
    // The board beyond its size: blocked squares drawn as holes, an end
    // square marked, and the path of another piece or round a wrapped edge
    // drawn as lines (a move over an edge leaves the board there and comes
    // in at the opposite one). The knight's full board draws as ever.
    void SetShape(const BoardRules::Board& shape, int32_t endCell);
    const BoardRules::Board& Shape() const { return FShape; }
    int32_t EndCell() const { return FEndCell; }
    // A puzzle's given moves (a cell's number, 0 where none is given): each
    // drawn apart from the moves made, in a frame with its number in bold,
    // and shown before its move is reached. Empty: no puzzle.
    void SetGivens(std::vector<int32_t> givens);
    const std::vector<int32_t>& Givens() const { return FGivens; }
    int32_t GivenAt(int32_t row, int32_t column) const;
    void SetShowPath(bool show);
    bool ShowsPath() const { return FShowPath; }
    int32_t PathLength() const { return FPathLength; }
    int32_t PathCell(int32_t move) const { return FPath[size_t(move)]; }
    bool PathClosed() const { return FPathClosed; }

    // Marks on the squares the knight may go to next, until the next step.
    void SetCandidates(std::vector<TCandidateMark> marks);
    const std::vector<TCandidateMark>& Candidates() const { return FCandidates; }

    // A past moment of the search (the grid, the values, the knight's move)
    // in place of the present, which is kept and comes back with
    // ShowPresent or with the next step. Draws at once, without pumping.
    void ShowMoment(const int32_t* grid, const int32_t* values, int32_t knightMove);
    void ShowPresent();
    // A whole tour made without a search, as the present: every square's
    // number, the knight on `knightMove`. Draws at once, without pumping.
    void ShowTour(const int32_t* grid, int32_t knightMove);
    bool ShowsMoment() const { return FPresent != nullptr; }

    void SetZoom(TZoom zoom);
    // Zooms by a factor (a custom scale from then on), keeping the board point
    // under `anchor` (view coordinates) in place.
    void ZoomBy(qreal factor, QPointF anchor = QPointF(-1, -1));
    TZoom Zoom() const { return FZoom; }
    qreal Scale() const { return FScale; }
    // Takes over another view's zoom (a new view for a new board size).
    void TakeZoomFrom(const TVisualBoard& other);
    static constexpr qreal MinimumScale = 0.2, MaximumScale = 5.0;

    // The square the keyboard is on, as x column and y row: moved by the
    // arrow keys, outlined while the view has the focus; Enter chooses it as a
    // click does.
    QPoint FocusSquare() const { return FFocus; }
    void SetFocusSquare(int32_t row, int32_t column);
    // Chooses a square as a click on it does (for a screen reader's press).
    void ChooseSquare(int32_t row, int32_t column) { emit SquareClicked(row, column); }

signals:
    // A left click on a square, or Enter on the focused one (zero-based row and column).
    void SquareClicked(int32_t row, int32_t column);
    void ZoomChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The square's "image control". A fresh copy of a picture is taken
    // lazily: the square shows the borrowed picture until text is written,
    // then its own pixels, which start as a copy of that picture. The buffer
    // is kept and reused, so a step allocates nothing once a square has had
    // text. What it shows is noted beside it for readers of the board.
    struct TSquareImage {
        const QImage* Source = nullptr;
        QImage Own;
        bool Written = false;
        bool Placed = false;
        bool Knight = false;
        bool HasValue = false;
        int32_t Number = -1;
        int32_t Value = 0;
        // Where the number and the values went onto the copy, in the square's
        // own coordinates: the path passes under them.
        QRect NumberText, ValueText;
        const QImage& Shown() const { return Written ? Own : *Source; }
    };
    // The present, kept while a past moment is shown.
    struct TKeptPresent {
        std::unique_ptr<TSquareImage[]> Images;
        std::vector<int32_t> Path;
        int32_t PathLength = 0;
        bool PathClosed = false;
        std::vector<TCandidateMark> Candidates;
    };

    void GiveCopy(int32_t index, const QImage& bitmap);
    // Writes the digits of `value` onto the square's copy; gives where they went.
    QRect WriteNumber(TSquareImage& square, int32_t x, int32_t y, int32_t value);
    void WriteMove(TSquareImage& square, int32_t move);
    void WriteValue(TSquareImage& square, int32_t value);
    const QImage& GlyphImage(QChar character, qreal ratio);
    void MarkDirty(int32_t row, int32_t column);
    void MarkDirty(const QRect& area);  // board coordinates
    void MarkAllDirty();
    void PaintTexts(QPainter& painter, int32_t row, int32_t column) const;
    void SetHover(const QPoint& square);
    void TakePath(int32_t length);
    void MarkPathDirty(const std::vector<int32_t>& path, int32_t length, int32_t move);
    QRect SegmentRect(int32_t from, int32_t to) const;
    bool IsKnightMove(int32_t from, int32_t to) const;
    void PaintBoard(QPainter& painter, const QRect& area) const;
    void PaintPath(QPainter& painter, const QRect& area) const;
    void MakePathSprites(qreal ratio) const;
    void PaintCandidates(QPainter& painter, const QRect& area) const;
    QTransform BoardToView() const;
    QRect ToView(const QRect& board) const;
    void Relayout();
    void RestorePresent();
    void DrawGrid(const int32_t* grid, const int32_t* values, int32_t knightMove);
    void AnnounceFocus();

    std::unique_ptr<TSquareImage[]> FImages;
    int32_t FColumns = 0;
    int32_t FRows = 0;
    const QImage* FBlackSquare = nullptr;
    const QImage* FWhiteSquare = nullptr;
    const QImage* FKnightOnBlack = nullptr;
    const QImage* FKnightOnWhite = nullptr;
    // Another piece than the knight: its own picture on each colour, drawn
    // here from the squares' (a disc with the piece's letter); null images
    // for the knight, whose pictures are the window's.
    QImage FPieceOnBlack, FPieceOnWhite;
    const QImage& PieceOn(bool white);
    int32_t FSquareSize = 0;

    int FDrawingDepth = 0;
    QHash<QChar, QImage> FGlyphs;  // characters drawn once, blitted many times
    qreal FGlyphRatio = 0;
    QRect FDirty;                // view coordinates
    bool FUpdatePosted = false;  // an update() whose paint has not run yet
    QPoint FHover{-1, -1};       // the square a click would choose: outlined, never written on
    QPoint FFocus{0, 0};         // (column, row) of the keyboard's square
    TFramePacer FRepaintPacer;

    bool FShowPath = false;
    std::vector<int32_t> FPath;  // the square of each move, 1 to FPathLength
    std::vector<int32_t> FNextPath;
    std::vector<int32_t> FMoveOfCell;  // the path backwards: each square's move on it, -1 none
    int32_t FPathLength = 0;
    bool FPathClosed = false;
    std::vector<TCandidateMark> FCandidates;
    BoardRules::Board FShape;
    int32_t FEndCell = -1;
    bool FDrawnAsLines = false;  // a path of another piece, or round an edge
    void PaintHoles(QPainter& painter, const QRect& area) const;
    void PaintGivens(QPainter& painter, const QRect& area) const;
    std::vector<int32_t> FGivens;
    void PaintLine(QPainter& painter, int32_t from, int32_t to) const;
    std::unique_ptr<TKeptPresent> FPresent;
    // A move of the path drawn once for each of the eight directions, and the
    // start's mark, at the pixel density they are painted at: a path is then
    // a few copies of these, not smoothed strokes drawn over again.
    mutable QImage FMoveSprites[8];
    mutable QImage FStartSprite;
    mutable qreal FSpriteRatio = 0;

    TZoom FZoom = TZoom::Actual;
    qreal FCustomScale = 1.0;
    qreal FScale = 1.0;
    QPointF FOrigin{0, 0};  // where the board's top left lies in the view
    QScrollBar* FHorizontal = nullptr;
    QScrollBar* FVertical = nullptr;
};
