// The engine's counts, grids, tables, candidate orders and event protocol.
#include "GameBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Grid = std::vector<int32_t>;

// Holds the callback arguments that the tests compare; the board's size is dropped. The defaulted
// comparison covers all four fields, so whole event lists can be checked with one EXPECT_EQ.
struct Recorded {
    int32_t Event, Number, Row, Column;
    bool operator==(const Recorded&) const = default;
};

// The callback has no context, so the recorder is file-wide.
std::vector<Recorded> Events;
int32_t AbortAtQuery = 0;  // answer true to this QueryAbort (1-based); 0 never
int32_t Queries = 0;
std::vector<Grid> AccessibilityAtRemoved;

// Logs every event and doubles as the stop switch: its return value ends the search when true, and
// it can be true only for a QueryAbort.
bool Record(GameBoard* board, int32_t*, int32_t event, int32_t number, int32_t, int32_t,
            int32_t row, int32_t column)
{
    Events.push_back({event, number, row, column});
    // A failing search can send thousands of Removed events, so only the first four tables are
    // copied. The copy is needed because the engine goes on changing the table after the callback
    // returns.
    if (event == GameBoard::Removed && AccessibilityAtRemoved.size() < 4) {
        const int32_t* a = board->GetAccessibility();
        AccessibilityAtRemoved.emplace_back(a, a + board->GetRows() * board->GetColumns());
    }
    // Queries is raised before the comparison, so it is at least 1 here and an AbortAtQuery of 0
    // can never match. With AbortAtQuery at 500, the 500th query gets the answer true.
    if (event == GameBoard::QueryAbort)
        return ++Queries == AbortAtQuery;
    return false;
}

// Tests that use the recorder take this fixture because its state is file-wide and would otherwise
// carry over from one test to the next, including a pending stop.
class EngineEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        Events.clear();
        AccessibilityAtRemoved.clear();
        AbortAtQuery = 0;
        Queries = 0;
    }
    // Adds each comparison as 0 or 1 over the events recorded since the last clear.
    static int64_t CountOf(int32_t event)
    {
        int64_t n = 0;
        for (const Recorded& e : Events)
            n += e.Event == event;
        return n;
    }
};

// Returns a copy in row-major order, so the result stays valid after the board changes or is
// destroyed. That is what allows the helpers to be used on a temporary board.
Grid GridOf(const GameBoard& b) { return Grid(b.GetGrid(), b.GetGrid() + b.GetRows() * b.GetColumns()); }
Grid AccessibilityOf(const GameBoard& b)
{
    return Grid(b.GetAccessibility(), b.GetAccessibility() + b.GetRows() * b.GetColumns());
}
Grid Filled(int32_t cells, int32_t value) { return Grid(size_t(cells), value); }

// ---- Whole searches ----

struct SearchCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* Name;
    int32_t Rows, Columns, StartRow, StartColumn;
    uint8_t Policy;
    bool Found;
    // Squares marked over the whole search, counting those later taken back; 0 means the count is
    // not checked.
    int32_t Placements;
    Grid Final;  // empty: not checked
};

// A count equal to the number of squares means that no move was taken back, as with 25 on the
// heuristic 5x5. A larger one shows backtracking: static_3x4 marks 62 squares to fill 12. Searches
// that fail by running out of paths end with every cell back at -1, and a start with no legal move
// counts as one placement.
const SearchCase SearchCases[] = {
    {"static_3x3", 3, 3, 0, 0, 0, false, 15, Filled(9, -1)},
    {"static_3x4", 3, 4, 0, 0, 0, true, 62, {1, 4, 7, 10, 8, 11, 2, 5, 3, 6, 9, 12}},
    {"static_4x4", 4, 4, 0, 0, 0, false, 2223, Filled(16, -1)},
    {"static_5x5", 5, 5, 0, 0, 0, true, 14009,
     {1, 4, 9, 18, 21, 10, 17, 20, 3, 8, 5, 2, 13, 22, 19, 16, 11, 24, 7, 14, 25, 6, 15, 12, 23}},
    {"policy_2_is_static", 3, 4, 0, 0, 2, true, 62, {1, 4, 7, 10, 8, 11, 2, 5, 3, 6, 9, 12}},
    {"heuristic_5x5", 5, 5, 0, 0, 1, true, 25,
     {1, 10, 21, 16, 7, 20, 15, 8, 11, 22, 9, 2, 25, 6, 17, 14, 19, 4, 23, 12, 3, 24, 13, 18, 5}},
    {"heuristic_3x4", 3, 4, 0, 0, 1, true, 12, {1, 4, 7, 10, 12, 9, 2, 5, 3, 6, 11, 8}},
    {"heuristic_3x7_corner", 3, 7, 0, 0, 1, true, 3736,
     {1, 14, 17, 20, 9, 4, 7, 16, 21, 12, 3, 6, 19, 10, 13, 2, 15, 18, 11, 8, 5}},
    {"heuristic_3x7_far_corner", 3, 7, 2, 6, 1, true, 3736,
     {7, 4, 9, 18, 15, 2, 13, 10, 19, 6, 3, 12, 21, 16, 5, 8, 11, 20, 17, 14, 1}},
    {"heuristic_4x6", 4, 6, 3, 0, 1, true, 7124,
     {16, 7, 24, 3, 14, 11, 23, 2, 15, 12, 19, 4, 8, 17, 6, 21, 10, 13, 1, 22, 9, 18, 5, 20}},
    {"heuristic_5x7", 5, 7, 4, 2, 1, true, 738, {}},
    {"heuristic_4x4_no_tour", 4, 4, 0, 0, 1, false, 0, Filled(16, -1)},
    {"one_by_one", 1, 1, 0, 0, 1, true, 1, {1}},
    {"two_by_two", 2, 2, 1, 1, 1, false, 1, Filled(4, -1)},
    {"single_row", 1, 6, 0, 3, 0, false, 1, Filled(6, -1)},
    {"centre_of_3x3", 3, 3, 1, 1, 0, false, 1, Filled(9, -1)},
};

class WholeSearch : public ::testing::TestWithParam<SearchCase> {};

// Runs each case without a callback and again with the recorder, since listening to the events
// must not alter the outcome, the count or the grid.
TEST_P(WholeSearch, FindsTheExpectedOutcomeCountAndGrid)
{
    const SearchCase& c = GetParam();
    for (GameBoard::Callback callback : {GameBoard::Callback(nullptr), GameBoard::Callback(Record)}) {
        // This suite does not use the EngineEvents fixture, so it clears the shared state itself;
        // a stop left set by another test could otherwise end the search early.
        Events.clear();
        AbortAtQuery = 0;
        GameBoard board(c.Rows, c.Columns, callback);
        EXPECT_EQ(board.Solve(c.StartRow, c.StartColumn, c.Policy), c.Found);
        if (c.Placements > 0) {
            EXPECT_EQ(board.GetPlacementCount(), c.Placements);
        }
        if (!c.Final.empty()) {
            EXPECT_EQ(GridOf(board), c.Final);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Searches, WholeSearch, ::testing::ValuesIn(SearchCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(WholeSearch, HeuristicEightByEightNeedsNoTakeBack)
{
    GameBoard board(8, 8, nullptr);
    ASSERT_TRUE(board.Solve(0, 0, 1));
    // 64 placements for 64 squares means that the first path tried was already a tour. The rows
    // compared below, the first and the last, pin down which tour it was.
    EXPECT_EQ(board.GetPlacementCount(), 64);
    const Grid g = GridOf(board);
    EXPECT_EQ(Grid(g.begin(), g.begin() + 8), (Grid{1, 34, 3, 18, 37, 32, 13, 16}));
    EXPECT_EQ(Grid(g.end() - 8, g.end()), (Grid{22, 7, 44, 55, 24, 9, 28, 61}));
}

// ---- The event protocol and the three endings ----

TEST_F(EngineEvents, OneByOneBoardSendsQueryPlacedTourFound)
{
    GameBoard board(1, 1, Record);
    EXPECT_TRUE(board.Solve(0, 0, 1));
    // The query comes before Placed, so a listener can stop a move before it is announced.
    // TourFound carries the placement count and the last square of the tour.
    EXPECT_EQ(Events, (std::vector<Recorded>{{GameBoard::QueryAbort, 1, 0, 0},
                                             {GameBoard::Placed, 1, 0, 0},
                                             {GameBoard::TourFound, 1, 0, 0}}));
}

TEST_F(EngineEvents, DeadStartIsPlacedTakenBackAndReported)
{
    // The centre of a 3x3 board has no knight move, so the search marks it, finds no candidates
    // and takes it back. NoTourFound carries the placement count, with 0,0 in place of a square.
    GameBoard board(3, 3, Record);
    EXPECT_FALSE(board.Solve(1, 1, 0));
    EXPECT_EQ(Events, (std::vector<Recorded>{{GameBoard::QueryAbort, 1, 1, 1},
                                             {GameBoard::Placed, 1, 1, 1},
                                             {GameBoard::Removed, 1, 1, 1},
                                             {GameBoard::NoTourFound, 1, 0, 0}}));
}

// When no tour exists, each square marked is asked about, announced and later taken back, so all
// three events occur exactly as often as the placement count. The start square is the last to go,
// just before NoTourFound.
TEST_F(EngineEvents, EveryPathTriedCountsEachEventOncePerPlacement)
{
    GameBoard board(4, 4, Record);
    EXPECT_FALSE(board.Solve(0, 0, 0));
    const int32_t p = board.GetPlacementCount();
    EXPECT_EQ(p, 2223);
    EXPECT_EQ(CountOf(GameBoard::QueryAbort), p);
    EXPECT_EQ(CountOf(GameBoard::Placed), p);
    EXPECT_EQ(CountOf(GameBoard::Removed), p);
    ASSERT_GE(Events.size(), 2u);
    EXPECT_EQ(Events[Events.size() - 2], (Recorded{GameBoard::Removed, 1, 0, 0}));
    EXPECT_EQ(Events.back(), (Recorded{GameBoard::NoTourFound, p, 0, 0}));
    EXPECT_EQ(GridOf(board), Filled(16, -1));
}

TEST_F(EngineEvents, TourFoundIsTheLastEventAndNothingIsTakenBackAfterIt)
{
    GameBoard board(3, 4, Record);
    EXPECT_TRUE(board.Solve(0, 0, 0));
    const int32_t p = board.GetPlacementCount();
    EXPECT_EQ(CountOf(GameBoard::QueryAbort), p);
    EXPECT_EQ(CountOf(GameBoard::Placed), p);
    // The 12 squares of the tour stay on the board, so of 62 placements only 50 are taken back.
    EXPECT_EQ(CountOf(GameBoard::Removed), p - 12);
    EXPECT_EQ(CountOf(GameBoard::NoTourFound), 0);
    // The number is the placement count, not the move number 12; square 2,3 is where move 12
    // stands.
    EXPECT_EQ(Events.back(), (Recorded{GameBoard::TourFound, 62, 2, 3}));
}

TEST_F(EngineEvents, StopAtFirstQueryLeavesTheStartSquareMarked)
{
    AbortAtQuery = 1;
    GameBoard board(5, 5, Record);
    EXPECT_FALSE(board.Solve(2, 3, 1));
    // A stop at the query leaves neither a Placed nor a Removed for that square, though it has
    // been marked and counted.
    EXPECT_EQ(Events, (std::vector<Recorded>{{GameBoard::QueryAbort, 1, 2, 3}, {GameBoard::NoTourFound, 1, 0, 0}}));
    Grid expected = Filled(25, -1);
    // The square is marked before the query is sent, so cell 13 of the row-major grid already
    // holds move 1.
    expected[2 * 5 + 3] = 1;
    EXPECT_EQ(GridOf(board), expected);
}

TEST_F(EngineEvents, StopLaterUnwindsWithoutTakeBacksAndKeepsThePath)
{
    AbortAtQuery = 500;
    GameBoard board(5, 5, Record);
    EXPECT_FALSE(board.Solve(0, 1, 0));
    const int32_t p = board.GetPlacementCount();
    // The stopped move is included in the count, because a square is counted before its query is
    // answered.
    EXPECT_EQ(p, 500);
    // The stopped move m is the last QueryAbort's number.
    const Recorded& stopped = Events[Events.size() - 2];
    ASSERT_EQ(stopped.Event, GameBoard::QueryAbort);
    const int32_t m = stopped.Number;
    EXPECT_EQ(CountOf(GameBoard::QueryAbort), p);
    // The stopped move was never announced, so there are 499 Placed events for 500 placements.
    // Removed falls short by m, the moves still standing: a stop at move 20 would mean 480
    // take-backs.
    EXPECT_EQ(CountOf(GameBoard::Placed), p - 1);
    EXPECT_EQ(CountOf(GameBoard::Removed), p - m);
    EXPECT_EQ(Events.back(), (Recorded{GameBoard::NoTourFound, p, 0, 0}));
    // Moves 1..m stand in the grid, each exactly once.
    const Grid g = GridOf(board);
    for (int32_t move = 1; move <= m; ++move)
        EXPECT_EQ(std::count(g.begin(), g.end(), move), 1) << "move " << move;
    EXPECT_EQ(std::count(g.begin(), g.end(), -1), 25 - m);
    EXPECT_EQ(g[stopped.Row * 5 + stopped.Column], m);
}

TEST_F(EngineEvents, CellsHoldTheirMoveDuringQueryPlacedAndRemoved)
{
    // A callback that checks the grid as each event arrives.
    static bool consistent;
    consistent = true;
    auto check = [](GameBoard* board, int32_t* grid, int32_t event, int32_t number, int32_t, int32_t columns,
                    int32_t row, int32_t column) -> bool {
        // This depends on the order of the event values. NoTourFound must lie below QueryAbort,
        // since it carries a placement count and square 0,0 rather than a move and its cell. For
        // Removed, the check means that the cell is cleared only after the callback returns.
        if (event >= GameBoard::QueryAbort)
            consistent &= grid[row * columns + column] == number && board->GetGrid() == grid;
        return false;
    };
    GameBoard board(4, 4, check);
    board.Solve(0, 0, 1);
    EXPECT_TRUE(consistent);
}

// Without a fresh start, the second search would find the squares of the first tour occupied, or
// report 124 placements instead of 62.
TEST_F(EngineEvents, SolveStartsAfreshOnTheSameInstance)
{
    GameBoard board(3, 4, Record);
    EXPECT_TRUE(board.Solve(0, 0, 0));
    EXPECT_TRUE(board.Solve(0, 0, 0));
    EXPECT_EQ(board.GetPlacementCount(), 62);
    EXPECT_EQ(GridOf(board), (Grid{1, 4, 7, 10, 8, 11, 2, 5, 3, 6, 9, 12}));
}

// ---- Accessibility through a search ----

TEST_F(EngineEvents, HeuristicAccessibilityLowersAtPlacementAndRisesAfterRemoved)
{
    GameBoard board(4, 4, Record);
    const Grid built = AccessibilityOf(board);
    EXPECT_EQ(built, (Grid{2, 3, 3, 2, 3, 4, 4, 3, 3, 4, 4, 3, 2, 3, 3, 2}));
    EXPECT_FALSE(board.Solve(0, 0, 1));
    // The search fails after taking back every move, so each lowering must have been matched by
    // one rise; a single missed restore would leave an entry too small.
    EXPECT_EQ(AccessibilityOf(board), built);
    // At a Removed the square still counts as occupied: its neighbours are still lowered.
    ASSERT_FALSE(AccessibilityAtRemoved.empty());
    EXPECT_NE(AccessibilityAtRemoved.front(), built);
}

TEST(Accessibility, TourLeavesAllZeroAndStaticSearchNeverTouchesTheTable)
{
    GameBoard heuristic(5, 5, nullptr);
    ASSERT_TRUE(heuristic.Solve(0, 0, 1));
    // An entry is the square's count of knight moves less its occupied neighbours. A full board
    // brings each to 0, which requires lowering squares already visited too: the start corner has
    // 2 neighbours, and both are placed after it.
    EXPECT_EQ(AccessibilityOf(heuristic), Filled(25, 0));

    // Every event of a static search sees the table exactly as built.
    static Grid built;
    static int64_t mismatches;
    // The expected table comes from a separate board, so a search that altered its own table could
    // not hide the change.
    built = AccessibilityOf(GameBoard(4, 4, nullptr));
    mismatches = 0;
    // Compares the whole table at every event and counts the differences, so even a change that is
    // undone before the search ends would show up.
    auto watch = [](GameBoard* board, int32_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) -> bool {
        mismatches += AccessibilityOf(*board) != built;
        return false;
    };
    GameBoard board(4, 4, watch);
    EXPECT_FALSE(board.Solve(0, 0, 0));
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(AccessibilityOf(board), built);
}

TEST(Accessibility, CornerPlacementLowersTwoNeighboursAndTakeBackRestoresThem)
{
    GameBoard board(5, 5, nullptr);
    const GameBoard::Position corner(0, 0);
    // Called without a search, so only the table changes and the grid stays empty. The corner's
    // neighbours 1,2 and 2,1 drop from 6 to 5, while its own entry keeps its 2.
    board.UpdateAccessibility(corner, true);
    EXPECT_EQ(board.GetAccessibility()[1 * 5 + 2], 5);
    EXPECT_EQ(board.GetAccessibility()[2 * 5 + 1], 5);
    EXPECT_EQ(board.GetAccessibility()[0], 2);
    board.UpdateAccessibility(corner, false);
    EXPECT_EQ(AccessibilityOf(board), (Grid{2, 3, 4, 3, 2, 3, 4, 6, 4, 3, 4, 6, 8, 6, 4, 3, 4, 6, 4, 3, 2, 3, 4, 3, 2}));
}

// ---- Built tables ----

TEST(Tables, AccessibilityAsBuilt)
{
    struct Case { int32_t Rows, Columns; Grid Expected; };
    // Each entry is the number of knight moves that stay on the board. A 2x2 or single-row board
    // has none, the centre of 3x3 has none either, and the centre of 5x5 has all 8.
    const Case cases[] = {
        {1, 1, {0}},
        {2, 2, Filled(4, 0)},
        {1, 7, Filled(7, 0)},
        {3, 3, {2, 2, 2, 2, 0, 2, 2, 2, 2}},
        {5, 5, {2, 3, 4, 3, 2, 3, 4, 6, 4, 3, 4, 6, 8, 6, 4, 3, 4, 6, 4, 3, 2, 3, 4, 3, 2}},
    };
    for (const Case& c : cases) {
        GameBoard board(c.Rows, c.Columns, nullptr);
        EXPECT_EQ(AccessibilityOf(board), c.Expected) << c.Rows << "x" << c.Columns;
    }
}

TEST(Tables, CentreDistanceOnOddAndEvenBoards)
{
    const double r2 = std::sqrt(2.0), r5 = std::sqrt(5.0), r8 = std::sqrt(8.0);
    GameBoard five(5, 5, nullptr);
    // Distances are straight lines from the middle of the board. On 5x5 the middle is square 2,2,
    // so a corner is 2 rows and 2 columns away: the root of 4 + 4.
    const std::vector<double> expected5 = {r8, r5, 2, r5, r8, r5, r2, 1, r2, r5, 2, 1, 0,
                                           1,  2,  r5, r2, 1, r2, r5, r8, r5, 2, r5, r8};
    for (int i = 0; i < 25; ++i)
        EXPECT_DOUBLE_EQ(five.GetCentreDistance()[i], expected5[i]) << i;

    GameBoard fourBySix(4, 6, nullptr);
    // These are squared distances. With even sides the middle falls between squares, here at row
    // 1.5 and column 2.5, so square 0,0 gives 2.25 + 6.25 = 8.5 and square 1,0 gives 0.25 + 6.25 =
    // 6.5.
    const std::vector<double> row0 = {8.5, 4.5, 2.5, 2.5, 4.5, 8.5};
    const std::vector<double> row1 = {6.5, 2.5, 0.5, 0.5, 2.5, 6.5};
    for (int c = 0; c < 6; ++c) {
        EXPECT_DOUBLE_EQ(fourBySix.GetCentreDistance()[0 * 6 + c], std::sqrt(row0[c]));
        EXPECT_DOUBLE_EQ(fourBySix.GetCentreDistance()[1 * 6 + c], std::sqrt(row1[c]));
        // Mirrored rows are compared exactly, not approximately. The distance breaks ties between
        // candidates, so a rounding difference between mirrored squares would change the order in
        // which they are tried.
        EXPECT_EQ(fourBySix.GetCentreDistance()[2 * 6 + c], fourBySix.GetCentreDistance()[1 * 6 + c]);
        EXPECT_EQ(fourBySix.GetCentreDistance()[3 * 6 + c], fourBySix.GetCentreDistance()[0 * 6 + c]);
    }
    GameBoard one(1, 1, nullptr);
    EXPECT_EQ(one.GetCentreDistance()[0], 0.0);
}

TEST(Tables, ResetRebuildsTheTablesAndEmptiesTheGrid)
{
    GameBoard board(5, 5, nullptr);
    board.Solve(0, 0, 1);
    // Confirms that the tour really emptied the table; otherwise the checks after Reset would pass
    // even if it rebuilt nothing.
    ASSERT_EQ(AccessibilityOf(board), Filled(25, 0));
    board.Reset();
    EXPECT_EQ(GridOf(board), Filled(25, -1));
    EXPECT_EQ(AccessibilityOf(board), AccessibilityOf(GameBoard(5, 5, nullptr)));
}

// ---- Board queries and move table ----

TEST(Board, QueriesAndMoveTable)
{
    GameBoard one(1, 1, nullptr);
    EXPECT_TRUE(one.IsOnBoard({0, 0}));
    EXPECT_EQ(GridOf(one), Grid{-1});

    GameBoard board(4, 6, nullptr);
    // One square beyond each of the four sides. CanVisit has to reject these too, so callers can
    // pass it any knight move without a bounds check of their own.
    for (const GameBoard::Position p : {GameBoard::Position(-1, 0), GameBoard::Position(4, 0),
                                        GameBoard::Position(0, -1), GameBoard::Position(0, 6)}) {
        EXPECT_FALSE(board.IsOnBoard(p));
        EXPECT_FALSE(board.CanVisit(p));
    }
    EXPECT_TRUE(board.CanVisit({3, 5}));

    // The order is part of the engine's behaviour, not just the set of moves: the static policy
    // tries squares in this order and the heuristic falls back on it for ties, so a reordering
    // would change the expected grids and counts.
    const int32_t expected[8][2] = {{-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}};
    for (int k = 0; k < GameBoard::KnightMoveCount; ++k) {
        EXPECT_EQ(board.GetKnightMoves()[k].Row, expected[k][0]);
        EXPECT_EQ(board.GetKnightMoves()[k].Column, expected[k][1]);
    }
    // From a corner only moves 6 and 7 stay on the board, in that order.
    std::vector<int> onBoard;
    // From square 0,0 the offset is itself the target square, so the table entries can be tested
    // directly.
    for (int k = 0; k < GameBoard::KnightMoveCount; ++k)
        if (board.IsOnBoard({expected[k][0], expected[k][1]}))
            onBoard.push_back(k);
    EXPECT_EQ(onBoard, (std::vector<int>{6, 7}));
}

TEST_F(EngineEvents, CanVisitIsFalseForAMarkedSquare)
{
    // Stopping at the first query is how the test gets a board with exactly one marked square,
    // since a search that ran to its end here would clear it again.
    AbortAtQuery = 1;
    GameBoard board(3, 3, Record);
    board.Solve(0, 0, 0);
    EXPECT_FALSE(board.CanVisit({0, 0}));
    EXPECT_TRUE(board.CanVisit({0, 1}));
}

// ---- Candidate order ----

struct CandidateCase {
    const char* Name;
    int32_t Rows, Columns, Row, Column;
    uint8_t Policy;
    // The expected squares, in the order in which the search would try them.
    std::vector<std::pair<int32_t, int32_t>> Ordered;
};

// Fewest onward moves come first, then the greater distance from the centre, then move order. From
// 0,3 on 5x5, squares 1,1 and 2,4 both have 3 moves left and 2,2 has 7; 2,4 is 2 from the centre
// and 1,1 only about 1.41, so the order is 2,4, then 1,1, then 2,2. Policy 0 leaves the same
// squares in move order.
const CandidateCase CandidateCases[] = {
    {"corner_tie_keeps_move_order", 5, 5, 0, 0, 1, {{2, 1}, {1, 2}}},
    {"fewest_moves_first", 5, 5, 0, 2, 1, {{1, 0}, {1, 4}, {2, 1}, {2, 3}}},
    {"farther_first_among_equals", 5, 5, 0, 3, 1, {{2, 4}, {1, 1}, {2, 2}}},
    {"eight_by_eight", 8, 8, 0, 5, 1, {{1, 7}, {2, 6}, {1, 3}, {2, 4}}},
    {"static_keeps_collection_order", 5, 5, 0, 3, 0, {{1, 1}, {2, 2}, {2, 4}}},
};

class CandidateOrder : public ::testing::TestWithParam<CandidateCase> {};

TEST_P(CandidateOrder, AfterTheStartPlacement)
{
    const CandidateCase& c = GetParam();
    // Stop at the first QueryAbort: the start square is marked and its neighbours lowered.
    static int32_t stopAtOnce;
    // The counter makes the answer true for the first query only. It is static because the lambda
    // cannot capture, and it is reset before each case since every case shares it.
    auto stop = [](GameBoard*, int32_t*, int32_t event, int32_t, int32_t, int32_t, int32_t, int32_t) {
        return event == GameBoard::QueryAbort && ++stopAtOnce == 1;
    };
    stopAtOnce = 0;
    GameBoard board(c.Rows, c.Columns, stop);
    board.Solve(c.Row, c.Column, c.Policy);
    GameBoard::CandidateList list;
    // No policy is passed here, so the ordering follows the one given to the Solve call before it.
    board.CollectCandidates({c.Row, c.Column}, list);
    std::vector<std::pair<int32_t, int32_t>> got;
    for (const GameBoard::Position& p : list) {
        got.emplace_back(p.Row, p.Column);
        const size_t cell = size_t(p.Row) * c.Columns + p.Column;
        // The sort keys in each candidate must match the board's tables for that very square,
        // which would fail if sorting moved the squares without their keys.
        EXPECT_EQ(p.Accessibility, board.GetAccessibility()[cell]);
        EXPECT_EQ(p.CentreDistance, board.GetCentreDistance()[cell]);
    }
    EXPECT_EQ(got, c.Ordered);
}

INSTANTIATE_TEST_SUITE_P(Orders, CandidateOrder, ::testing::ValuesIn(CandidateCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CandidateOrder, KeysCopiedAtCollection)
{
    GameBoard board(5, 5, nullptr);
    // Lowers the neighbours of 0,2 without marking it, so the collected keys must show the lowered
    // values: 1,0 goes from 3 to 2, and 2,3 from 6 to 5.
    board.UpdateAccessibility({0, 2}, true);
    GameBoard::CandidateList list;
    board.CollectCandidates({0, 2}, list);
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0].Accessibility, 2);
    EXPECT_DOUBLE_EQ(list[0].CentreDistance, std::sqrt(5.0));
    EXPECT_EQ(list[2].Accessibility, 5);
    EXPECT_DOUBLE_EQ(list[2].CentreDistance, 1.0);

    // Two different squares with equal keys must compare as equivalent both ways. The comparison
    // therefore ignores row and column, which leaves ties to the order of collection.
    GameBoard::Position a(0, 0), b(1, 1);
    a.Accessibility = b.Accessibility = 3;
    a.CentreDistance = b.CentreDistance = 2.0;
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
}

}  // namespace
