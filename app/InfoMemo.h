// The run's log behind mmoInfo: a read-only list of lines with both scroll
// bars. A search writes millions of lines, so a step line is kept as its four
// numbers (eight bytes) and becomes text only where it is painted, copied,
// saved or read out; other lines are kept as text. Up to a bound it keeps
// every line; beyond it the oldest go and the first line says how many.
// Lines are painted only where in view, and the view catches up with new
// lines at most once per display frame.
#pragma once

#include "FramePacer.h"

#include <QAbstractScrollArea>
#include <QString>

#include <cstdint>
#include <deque>
#include <vector>

class TInfoMemo : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr qsizetype DefaultMaximumLines = 10'000'000;

    explicit TInfoMemo(QWidget* parent = nullptr);

    void setMaximumBlockCount(qsizetype lines);
    // "Move: N, Placing at R,C." or "Move: N, Removing from R,C.", row and column as shown.
    void AppendStep(bool placing, int32_t number, int32_t shownRow, int32_t shownColumn);
    void AppendText(const QString& line);
    void clear();  // and gives the memory back

    // The lines as the user sees them, the note of dropped lines first.
    qsizetype blockCount() const { return qsizetype(FLines.size()) + (FDropped > 0 ? 1 : 0); }
    QString LineText(qsizetype index) const;
    QString toPlainText() const;
    qint64 DroppedLines() const { return FDropped; }

    // Whole lines are selected, from the anchor to the cursor line.
    bool HasSelection() const { return FAnchor >= 0; }
    qsizetype SelectionStart() const { return std::min(FAnchor, FCursor); }
    qsizetype SelectionEnd() const { return std::max(FAnchor, FCursor); }  // inclusive
    void SelectLines(qsizetype anchor, qsizetype cursor);
    void selectAll();
    QString SelectedText() const;
    void CopySelection() const;
    void CopyAll() const;

    // Writes every line to `path` through a temporary file renamed into place;
    // on failure gives false and the reason, and any earlier file stays.
    bool SaveTo(const QString& path, QString& error) const;
    // "Save log...": asks for a name with the standard dialog and says so when the write fails.
    void SaveWithDialog();
    void AddActionsTo(class QMenu* menu);

    // The view catches up with the lines now instead of at the next frame.
    void FlushRepaint() { FPacer.Flush(); }

    // For the accessible text: the text of [start, end) in characters.
    qint64 CharacterCount() const;
    QString TextRange(qint64 start, qint64 end) const;
    qsizetype LineAtCharacter(qint64 offset) const;
    qint64 LineStartCharacter(qsizetype line) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    static int StepLength(uint64_t line);
    int LengthOf(qsizetype index) const;
    qint64 AbsoluteStart(qint64 absoluteLine) const;
    void Append(uint64_t line, int length);
    void DropOldest();
    void CatchUp();
    void AnnounceNewLines();
    int LineHeight() const;
    int VisibleLines() const;
    qsizetype LineAt(int y) const;
    void MoveCursor(qsizetype line, bool extend);
    template <class Sink> void ForEachLine(qsizetype first, qsizetype last, Sink&& sink) const;

    std::deque<uint64_t> FLines;     // a step's four numbers, or an index into FTexts
    std::vector<QString> FTexts;     // the lines that are not steps (few: the ends)
    qsizetype FMaximumLines = DefaultMaximumLines;
    qint64 FDropped = 0;
    qint64 FFirstLine = 0;           // absolute number of FLines.front()
    // Absolute character offset of every 4096th absolute line: finds the line
    // of a character offset without a table a line.
    std::deque<qint64> FBlockStarts;
    qint64 FBlockBase = 0;           // absolute block number of FBlockStarts.front()
    qint64 FCharactersTotal = 0;     // absolute offset after the last line
    int FLongestLine = 0;            // in characters; the face is monospaced
    qsizetype FAnchor = -1, FCursor = -1;
    bool FSaving = false;
    qsizetype FAnnouncedLines = 0;
    qint64 FAnnouncedDropped = 0;
    TFramePacer FPacer;
};
