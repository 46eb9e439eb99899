// What knights-solve's options ask of the search and the counting door:
// the placement bound, the board, the counting question, and the door's
// refusals in the command line's words.
#include "SolveArguments.h"

int64_t PlacementBound(const SolveOptions& o)
{
    int64_t limit = o.MaxPlacements;
    if (o.StopAfter > 0 && (limit == 0 || o.StopAfter < limit))
        limit = o.StopAfter;
    return limit;
}

BoardRules::Board SolveOptions::Shape() const
{
    BoardRules::Board board(Rows, Columns);
    board.Mover = Mover;
    board.Edges = Edges;
    for (const int32_t cell : BlockedCells)
        board.Block(cell);
    return board;
}

TourCounter::Question CountQuestion(const SolveOptions& o, const BoardRules::Board* shape)
{
    TourCounter::Question q;
    if (o.IsVariant()) {
        q.Shape = shape;
        q.EndRow = o.EndRow - 1;
        q.EndColumn = o.EndColumn - 1;
    }
    q.Rows = o.Rows;
    q.Columns = o.Columns;
    q.StartRow = o.StartRow - 1;
    q.StartColumn = o.StartColumn - 1;
    q.Closed = o.Closed;
    q.AllStarts = o.AllStarts;
    q.Using = o.Method;
    q.Heuristics = o.Heuristics;
    // The counter's tables are nearly all of its memory; it counts them.
    q.MaxBytes = uint64_t(o.MaxMemoryMegabytes) * 1024 * 1024;
    q.Threads = o.Threads;
    q.MaxPlacements = PlacementBound(o);
    q.Saving.Directory = o.CheckpointDirectory;
    q.Saving.EverySeconds = double(o.CheckpointEverySeconds);
    q.Saving.Resume = o.Resume;
    return q;
}

std::string CountRefusal(TourCounter::Refusal refusal)
{
    using Refusal = TourCounter::Refusal;
    switch (refusal) {
    case Refusal::None: break;
    case Refusal::BoundIsTheWalks: return "--max-placements and --stop-after bound the walk: add --method walk";
    case Refusal::CheckpointsAreFrontiers:
        return "checkpoints save the frontier's layers: leave out --method or give --method frontier";
    case Refusal::PrunedTooLarge:
        return "--method pruned takes boards up to " + std::to_string(TourCounter::PrunedMaxSide) + " by "
            + std::to_string(TourCounter::PrunedMaxSide) + " (--method walk walks any board)";
    case Refusal::FrontierTooWide:
        return "--count by the frontier takes boards whose shorter side is at most "
            + std::to_string(TourCounter::FrontierMaxWidth) + " (--method walk walks any board)";
    case Refusal::SharedIsFrontiers:
        return "knights-solve-mpi shares the frontier's count: leave out --method or give --method frontier";
    case Refusal::SharedUnbounded:
        return "knights-solve-mpi shares the frontier's count: --max-placements and --stop-after bound the walk";
    case Refusal::FrontierWindow:
        return "this board's moves reach too far across its rows for the frontier (--method walk walks any board)";
    case Refusal::ClosedHasNoEnd: return "a closed tour ends next to its start: leave out --end or --closed";
    }
    return {};
}
