// The run's log as lines: a search writes millions of them, so a step line is
// kept as its four numbers (eight bytes) and becomes text only where it is
// painted, copied, saved or read out; other lines are kept as text. Up to a
// bound it keeps every line; beyond it the oldest go and the first line says
// how many. Character offsets over all lines (for a screen reader's text)
// are found from a start kept every 4,096 lines. No widgets: TInfoMemo shows it.
#pragma once

#include <QString>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

class TLogLines {
public:
    static constexpr qsizetype DefaultMaximumLines = 10'000'000;

    // Gives how many of the oldest lines went to keep within the new bound.
    qsizetype SetMaximum(qsizetype lines);
    // "Move: N, Placing at R,C." or "Move: N, Removing from R,C.", row and
    // column as shown. Each append gives whether the oldest line went to make room.
    bool AppendStep(bool placing, int32_t number, int32_t shownRow, int32_t shownColumn);
    bool AppendText(const QString& line);
    void Clear();  // and gives the memory back

    // The lines as the user sees them, the note of dropped lines first.
    qsizetype Count() const { return qsizetype(FLines.size()) + (FDropped > 0 ? 1 : 0); }
    QString LineText(qsizetype index) const;
    int LengthOf(qsizetype index) const;
    int LongestLine() const { return FLongestLine; }  // in characters
    qint64 Dropped() const { return FDropped; }
    QString PlainText() const;
    template <class Sink>
    void ForEachLine(qsizetype first, qsizetype last, Sink&& sink) const
    {
        for (qsizetype i = std::max<qsizetype>(0, first); i <= last && i < Count(); ++i)
            sink(LineText(i));
    }

    // Writes every line to `path` through the one file writer; on failure
    // gives false and the reason, and any earlier file stays.
    bool SaveTo(const QString& path, QString& error) const;

    // The text of [start, end) in characters, a line break between lines.
    qint64 CharacterCount() const;
    QString TextRange(qint64 start, qint64 end) const;
    qsizetype LineAtCharacter(qint64 offset) const;
    qint64 LineStartCharacter(qsizetype line) const;

private:
    static int StepLength(uint64_t line);
    qint64 AbsoluteStart(qint64 absoluteLine) const;
    bool Append(uint64_t line, int length);
    void DropOldest();

    std::deque<uint64_t> FLines;  // a step's four numbers, or an index into FTexts
    std::vector<QString> FTexts;  // the lines that are not steps (few: the ends)
    qsizetype FMaximumLines = DefaultMaximumLines;
    qint64 FDropped = 0;
    qint64 FFirstLine = 0;            // absolute number of FLines.front()
    std::deque<qint64> FBlockStarts;  // absolute character offset of every 4096th absolute line
    qint64 FBlockBase = 0;            // absolute block number of FBlockStarts.front()
    qint64 FCharactersTotal = 0;      // absolute offset after the last line
    int FLongestLine = 0;
};
