// The frontier counter against the walk that visits every tour, and against
// the published counts.
#include "TourCounter.h"
#include "TourExplorer.h"

#include <gtest/gtest.h>

#include <map>

namespace {

int64_t Walk(int32_t rows, int32_t columns, int32_t row, int32_t column, bool closed)
{
    TourExplorer::Settings s;
    s.Rows = rows;
    s.Columns = columns;
    s.StartRow = row;
    s.StartColumn = column;
    s.Heuristics = false;
    s.Closed = closed;
    s.CountAll = true;
    return TourExplorer(s).Run().Tours;
}

std::string Counted(int32_t rows, int32_t columns, TourCounter::Kind kind, int32_t row = 0, int32_t column = 0,
                    int32_t threads = 0)
{
    TourCounter::Settings s;
    s.Threads = threads;
    s.Rows = rows;
    s.Columns = columns;
    s.Count = kind;
    s.StartRow = row;
    s.StartColumn = column;
    const TourCounter::Result result = TourCounter::Count(s);
    EXPECT_TRUE(result.Complete);
    return TourCounter::ToString(result.Tours);
}

} // namespace

TEST(TourCounter, AgreesWithTheWalkOnEverySmallBoardFromEverySquare)
{
    // Both sides 1 to 6, at most 30 squares: open tours from every square,
    // their sum (twice the undirected paths), and closed ones. The board's
    // mirror images give equal counts, so the walk runs once per class.
    for (int32_t rows = 1; rows <= 6; ++rows)
        for (int32_t columns = 1; columns <= 6; ++columns) {
            if (rows * columns > 30)
                continue;
            SCOPED_TRACE(testing::Message() << rows << "x" << columns);
            std::map<std::pair<int32_t, int32_t>, int64_t> walked;
            int64_t allStarts = 0;
            for (int32_t r = 0; r < rows; ++r)
                for (int32_t c = 0; c < columns; ++c) {
                    const std::pair<int32_t, int32_t> mirror(std::min(r, rows - 1 - r), std::min(c, columns - 1 - c));
                    if (!walked.count(mirror))
                        walked[mirror] = Walk(rows, columns, mirror.first, mirror.second, false);
                    allStarts += walked[mirror];
                    ASSERT_EQ(Counted(rows, columns, TourCounter::Kind::OpenFromSquare, r, c), std::to_string(walked[mirror]))
                        << "from " << r << "," << c;
                }
            if (rows * columns > 1) {
                EXPECT_EQ(Counted(rows, columns, TourCounter::Kind::OpenUndirected), std::to_string(allStarts / 2));
            }
            const int64_t closedFromCorner = Walk(rows, columns, 0, 0, true);
            EXPECT_EQ(Counted(rows, columns, TourCounter::Kind::ClosedUndirected), std::to_string(closedFromCorner / 2));
        }
}

TEST(TourCounter, PublishedCounts)
{
    EXPECT_EQ(Counted(5, 5, TourCounter::Kind::OpenFromSquare, 0, 0), "304");
    EXPECT_EQ(Counted(5, 5, TourCounter::Kind::OpenFromSquare, 0, 2), "56");
    EXPECT_EQ(Counted(5, 5, TourCounter::Kind::OpenFromSquare, 2, 2), "64");
    EXPECT_EQ(Counted(5, 5, TourCounter::Kind::ClosedUndirected), "0");
    EXPECT_EQ(Counted(5, 5, TourCounter::Kind::OpenUndirected), "864");           // 1,728 directed
    EXPECT_EQ(Counted(6, 6, TourCounter::Kind::ClosedUndirected), "9862");
    // Layers shared out between threads add up to the same.
    EXPECT_EQ(Counted(6, 6, TourCounter::Kind::ClosedUndirected, 0, 0, 1), "9862");
    EXPECT_EQ(Counted(6, 6, TourCounter::Kind::ClosedUndirected, 0, 0, 3), "9862");
    EXPECT_EQ(Counted(5, 6, TourCounter::Kind::OpenFromSquare, 2, 3, 2), Counted(5, 6, TourCounter::Kind::OpenFromSquare, 2, 3, 1));
#if !defined(__SANITIZE_ADDRESS__)  // seconds here, minutes under the sanitizers
    EXPECT_EQ(Counted(6, 6, TourCounter::Kind::OpenUndirected), "3318960");       // 6,637,920 directed
    EXPECT_EQ(Counted(6, 6, TourCounter::Kind::OpenFromSquare, 0, 0), "524486");
#endif
}
