// Counting by the walk through every tour (see WalkCounter.h).
#include "WalkCounter.h"

#include "BoardRules.h"
#include "TourExplorer.h"

// Runs one full search per start, one after the other, and adds up their tours and placements.
// Complete is set only after the last start has run through; an early return hands back the sums
// so far.
TourCounter::Answer WalkCounter::Count(const TourCounter::Question& q)
{
    TourCounter::Answer answer;
    answer.Used = TourCounter::Method::Walk;
    // Without AllStarts both ranges hold a single value, so the loops run once; with it, an 8 by 8
    // board gives 64 searches, less the blocked squares.
    const int32_t firstRow = q.AllStarts ? 0 : q.StartRow, lastRow = q.AllStarts ? q.Rows - 1 : q.StartRow;
    const int32_t firstColumn = q.AllStarts ? 0 : q.StartColumn,
                  lastColumn = q.AllStarts ? q.Columns - 1 : q.StartColumn;
    for (int32_t row = firstRow; row <= lastRow; ++row)
        for (int32_t column = firstColumn; column <= lastColumn; ++column) {
            TourExplorer::Settings s;
            s.Rows = q.Rows;
            s.Columns = q.Columns;
            s.StartRow = row;
            s.StartColumn = column;
            s.Heuristics = q.Heuristics;
            s.Closed = q.Closed;
            s.Shape = q.Shape;
            if (q.Shape && q.Shape->IsBlocked(row * q.Columns + column))
                continue;  // no tour starts on a blocked square
            s.EndRow = q.EndRow;
            s.EndColumn = q.EndColumn;
            s.CountAll = true;
            // One bound over all the starts.
            s.MaxPlacements = q.MaxPlacements > 0 ? q.MaxPlacements - answer.Placements : 0;
            s.Interrupt = q.Interrupt;
            // Each search counts its placements from zero, so the earlier starts' total is added:
            // after 500 placements, a report of 20 reaches the asker as 520.
            const int64_t before = answer.Placements;
            if (q.PlacementProgress)
                s.Progress = [&q, before](int64_t placements) { q.PlacementProgress(before + placements); };
            const TourExplorer::Result result = TourExplorer(s).Run();
            answer.Placements += result.Placements;
            answer.Tours += TourCount(result.Tours);
            // Checked after the sums, so a start cut short still adds what it found. Interrupted
            // stays false when the search stopped by itself.
            if (result.Ending == TourExplorer::Outcome::Interrupted
                || result.Ending == TourExplorer::Outcome::Stopped) {
                answer.Interrupted = result.Ending == TourExplorer::Outcome::Interrupted;
                return answer;
            }
        }
    answer.Complete = true;
    return answer;
}
