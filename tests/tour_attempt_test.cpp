// A tour made by hand: the legal moves on every board up to 8x8 from every
// square, taking moves back and putting them back, dead ends and complete
// tours, and the hint as the heuristic search's own choice.
#include "GameBoard.h"
#include "TourAttempt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The squares a knight's move from `cell`, found the long way round.
std::vector<int32_t> KnightTargets(int32_t rows, int32_t columns, int32_t cell)
{
    std::vector<int32_t> targets;
    for (int32_t other = 0; other < rows * columns; ++other) {
        const int32_t dr = std::abs(other / columns - cell / columns), dc = std::abs(other % columns - cell % columns);
        if ((dr == 1 && dc == 2) || (dr == 2 && dc == 1))
            targets.push_back(other);
    }
    return targets;
}

}  // namespace

TEST(TourAttempt, TheLegalMovesAreTheFreeKnightTargetsOnEveryBoardUpTo8x8)
{
    for (int32_t rows = 1; rows <= 8; ++rows)
        for (int32_t columns = 1; columns <= 8; ++columns)
            for (int32_t start = 0; start < rows * columns; ++start) {
                TourAttempt attempt(rows, columns);
                EXPECT_EQ(attempt.LegalMoves().size(), size_t(rows * columns));  // the first move: anywhere
                ASSERT_TRUE(attempt.Move(start));
                std::vector<int32_t> legal = attempt.LegalMoves();
                std::sort(legal.begin(), legal.end());
                ASSERT_EQ(legal, KnightTargets(rows, columns, start)) << rows << "x" << columns << " from " << start;
                for (int32_t cell = 0; cell < rows * columns; ++cell)
                    EXPECT_EQ(attempt.IsLegal(cell), std::binary_search(legal.begin(), legal.end(), cell));
                // A move to a square already on the path, or off the board, is refused.
                EXPECT_FALSE(attempt.Move(start));
                EXPECT_FALSE(attempt.Move(-1));
                EXPECT_FALSE(attempt.Move(rows * columns));
                EXPECT_EQ(attempt.Path(), std::vector<int32_t>{start});
            }
}

TEST(TourAttempt, MovesAreTakenBackAndPutBackInOrder)
{
    // 5x5 cells: 0 (1,1), 7 (2,3), 14 (3,5), 3 (1,4), 10 (3,1).
    struct Step {
        char Do;  // m move, u undo, r redo
        int32_t Cell;
        bool Accepted;
        std::vector<int32_t> Path;
    };
    const std::vector<Step> steps = {
        {'u', 0, false, {}},            // nothing to take back
        {'m', 0, true, {0}},
        {'m', 7, true, {0, 7}},
        {'m', 14, true, {0, 7, 14}},
        {'m', 13, false, {0, 7, 14}},   // not a knight's move
        {'u', 0, true, {0, 7}},
        {'u', 0, true, {0}},
        {'r', 0, true, {0, 7}},
        {'r', 0, true, {0, 7, 14}},
        {'r', 0, false, {0, 7, 14}},    // nothing left to put back
        {'u', 0, true, {0, 7}},
        {'m', 10, true, {0, 7, 10}},    // another move: what was taken back is gone
        {'r', 0, false, {0, 7, 10}},
        {'u', 0, true, {0, 7}},
        {'u', 0, true, {0}},
        {'u', 0, true, {}},
        {'m', 24, true, {24}},          // a new first square anywhere
    };
    TourAttempt attempt(5, 5);
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        const bool accepted = step.Do == 'm' ? attempt.Move(step.Cell) : step.Do == 'u' ? attempt.Undo() : attempt.Redo();
        EXPECT_EQ(accepted, step.Accepted) << "step " << i;
        EXPECT_EQ(attempt.Path(), step.Path) << "step " << i;
        for (size_t move = 0; move < step.Path.size(); ++move)
            EXPECT_EQ(attempt.Grid()[size_t(step.Path[move])], int32_t(move) + 1);
        EXPECT_EQ(std::count(attempt.Grid().begin(), attempt.Grid().end(), -1), 25 - int64_t(step.Path.size()));
    }
}

TEST(TourAttempt, ADeadEndAndACompleteTourAreToldAtOnce)
{
    struct Case {
        int32_t Rows, Columns;
        std::vector<int32_t> Path;
        TourAttempt::State State;
        int32_t Unvisited;
        bool Closed;
    } cases[] = {
        {1, 1, {0}, TourAttempt::State::Complete, 0, false},
        {3, 3, {4}, TourAttempt::State::DeadEnd, 8, false},          // the centre reaches nothing
        {2, 2, {0}, TourAttempt::State::DeadEnd, 3, false},
        {3, 4, {0, 6, 8, 1, 7, 9}, TourAttempt::State::Going, 6, false},
        // The static tour of 3x4: 1 4 7 10 / 8 11 2 5 / 3 6 9 12.
        {3, 4, {0, 6, 8, 1, 7, 9, 2, 4, 10, 3, 5, 11}, TourAttempt::State::Complete, 0, false},
        // knights-solve --rows 5 --columns 6 --closed, in move order.
        {5, 6, {0, 13, 24, 20, 28, 17, 4, 15, 11, 3, 7, 18, 26, 22, 9, 5, 16, 29, 21, 25, 12, 1, 14, 6, 2, 10, 23, 27, 19, 8},
         TourAttempt::State::Complete, 0, true},
        // Always the first free move in the table's order, until none is left.
        {5, 5, {0, 11, 8, 1, 10, 7, 4, 13, 2, 5, 16, 23, 14, 3, 6, 15, 12, 9, 18, 21}, TourAttempt::State::DeadEnd, 5, false},
    };
    for (const Case& c : cases) {
        TourAttempt attempt(c.Rows, c.Columns);
        for (const int32_t cell : c.Path)
            ASSERT_TRUE(attempt.Move(cell)) << c.Rows << "x" << c.Columns << " to " << cell;
        EXPECT_EQ(attempt.GetState(), c.State) << c.Rows << "x" << c.Columns;
        EXPECT_EQ(attempt.Unvisited(), c.Unvisited);
        EXPECT_EQ(attempt.IsClosed(), c.Closed);
        if (c.State == TourAttempt::State::DeadEnd) {
            EXPECT_TRUE(attempt.LegalMoves().empty());
        }
    }
}

namespace {

std::vector<int32_t> Placed;
bool RecordPlacements(GameBoard*, int32_t*, int32_t event, int32_t number, int32_t, int32_t columns, int32_t row,
                      int32_t column)
{
    if (event == GameBoard::Placed)
        Placed.push_back(number << 16 | (row * columns + column));
    return false;
}

}  // namespace

TEST(TourAttempt, TheHintIsTheHeuristicSearchsNextSquare)
{
    // Where the heuristic search goes straight to its tour, every square it
    // takes is the hint given on the path before it.
    for (const auto& [size, start] : {std::pair(8, 0), std::pair(8, 27), std::pair(6, 14), std::pair(12, 5), std::pair(5, 0)}) {
        Placed.clear();
        GameBoard board(size, size, RecordPlacements);
        ASSERT_TRUE(board.Solve(start / size, start % size, 1));
        ASSERT_EQ(Placed.size(), size_t(size * size)) << "no take-back on " << size << "x" << size;
        TourAttempt attempt(size, size);
        for (size_t i = 0; i < Placed.size(); ++i) {
            const int32_t cell = Placed[i] & 0xFFFF;
            if (i > 0) {
                const GameBoard::CandidateList candidates = attempt.Candidates();
                ASSERT_GT(candidates.size(), 0);
                EXPECT_EQ(candidates[0].Row * size + candidates[0].Column, cell) << size << "x" << size << " move " << i + 1;
                EXPECT_EQ(candidates[0].Accessibility, attempt.OnwardMoves(cell));
            }
            ASSERT_TRUE(attempt.Move(cell));
        }
        EXPECT_EQ(attempt.GetState(), TourAttempt::State::Complete);
    }
}

TEST(TourAttempt, APuzzlesGivenMovesAreKept)
{
    // A 5x5 tour, square by move (the heuristic tour from the corner), with
    // moves 12, 21 and 25 given.
    const std::vector<int32_t> tour = {0,  11, 20, 17, 24, 13, 4, 7, 10, 1,  8,  19, 22,
                                       15, 6,  3,  14, 23, 16, 5, 2, 9,  18, 21, 12};
    std::vector<int32_t> givens(25, 0);
    givens[19] = 12;
    givens[2] = 21;
    givens[12] = 25;
    TourAttempt attempt(5, 5);
    attempt.SetGivens(givens);
    // The first move anywhere but on a square given another move.
    EXPECT_EQ(attempt.LegalMoves().size(), 22u);
    EXPECT_FALSE(attempt.Move(19));
    for (size_t i = 0; i < tour.size(); ++i) {
        const int32_t move = int32_t(i) + 1;
        if (move == 12) {
            // The given move is the only one, and the hint.
            EXPECT_EQ(attempt.NextGiven(), 19);
            EXPECT_EQ(attempt.LegalMoves(), std::vector<int32_t>{19});
            ASSERT_EQ(attempt.Candidates().size(), 1);
            EXPECT_EQ(attempt.Candidates()[0].Row * 5 + attempt.Candidates()[0].Column, 19);
        }
        if (move == 11) {
            EXPECT_FALSE(attempt.IsLegal(12)) << "a knight's move away, but given as move 25";
        }
        ASSERT_TRUE(attempt.Move(tour[i])) << "move " << move;
    }
    EXPECT_EQ(attempt.GetState(), TourAttempt::State::Complete);

    // A given move out of the knight's reach is a dead end at once.
    std::vector<int32_t> far(25, 0);
    far[24] = 2;
    TourAttempt blocked(5, 5);
    blocked.SetGivens(far);
    ASSERT_TRUE(blocked.Move(0));
    EXPECT_EQ(blocked.NextGiven(), 24);
    EXPECT_EQ(blocked.GetState(), TourAttempt::State::DeadEnd);
}
