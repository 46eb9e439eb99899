// Where the log's lines and characters stand in its view: the one layout the
// painting, the mouse and a screen reader's character rectangles share. The
// face is monospaced, so a character's place is its column times one width.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>

#include <algorithm>
#include <cmath>

struct TLogLayout {
    static constexpr int Left = 2;  // before the first character of a line
    static constexpr int Top = 1;   // above the first line in view

    explicit TLogLayout(const QFont& font)
        : LineHeight(std::max(1, QFontMetrics(font).height())),
          CharacterWidth(std::max(1, QFontMetrics(font).horizontalAdvance(QLatin1Char('M')))),
          Ascent(QFontMetrics(font).ascent())
    {
    }

    // In the viewport's coordinates, with the first line in view and the
    // horizontal scroll given.
    int LineTop(qsizetype line, qsizetype firstInView) const { return Top + int(line - firstInView) * LineHeight; }
    int ColumnLeft(int column, int scrolled) const { return Left - scrolled + column * CharacterWidth; }
    QRect CharacterRect(qsizetype line, int column, qsizetype firstInView, int scrolled) const
    {
        return QRect(ColumnLeft(column, scrolled), LineTop(line, firstInView), CharacterWidth, LineHeight);
    }
    // The line and column under a point; the line may lie past the last.
    // The margin above the first line belongs to it.
    qsizetype LineAt(int y, qsizetype firstInView) const
    {
        return firstInView + qsizetype(std::floor(double(std::max(0, y - Top)) / LineHeight));
    }
    int ColumnAt(int x, int scrolled) const { return (x - Left + scrolled) / CharacterWidth; }
    int VisibleLines(int height) const { return std::max(1, height / LineHeight); }

    int LineHeight;
    int CharacterWidth;
    int Ascent;
};
