// The window's document: its commands and what Save writes.
#include "BoardDocument.h"

#include <algorithm>

namespace {

std::string Stem(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (const size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0)
        name.resize(dot);
    return name;
}

}  // namespace

BoardDocument::BoardDocument() { F.Shape = BoardRules::Board(8, 8); }

BoardDocument::Kind BoardDocument::What() const
{
    if (!F.Givens.empty())
        return F.Numbers.empty() ? Kind::Puzzle : Kind::Solution;
    return F.Numbers.empty() ? Kind::Board : Kind::Tour;
}

bool BoardDocument::Modified() const
{
    if (!FModified)
        return false;
    return !FPath.empty() || What() != Kind::Board || !F.Shape.IsPlain() || F.EndCell >= 0 || !F.HandMoves.empty();
}

std::string BoardDocument::SuggestedName() const
{
    switch (What()) {
    case Kind::Puzzle: return "puzzle.board";
    case Kind::Solution: return (FSolutionOf.empty() ? std::string("puzzle") : FSolutionOf) + "-solution.board";
    case Kind::Tour: return "tour.board";
    case Kind::Board: break;
    }
    return "board.board";
}

BoardFile::Contents BoardDocument::Contents() const
{
    BoardFile::Contents c;
    c.Shape = F.Shape;
    if (F.EndCell >= 0) {
        c.EndRow = F.EndCell / F.Shape.Columns;
        c.EndColumn = F.EndCell % F.Shape.Columns;
    }
    c.Numbers = !F.Numbers.empty() ? F.Numbers
        : !F.Givens.empty()        ? F.Givens
                                   : std::vector<int32_t>(size_t(F.Shape.Cells()), 0);
    c.Title = F.Title;
    c.Moves = F.HandMoves;
    c.Closed = ClosedPuzzle();
    return c;
}

void BoardDocument::Open(const BoardFile::Contents& file, const std::string& path)
{
    F.Shape = file.Shape;
    F.EndCell = file.EndRow >= 0 ? file.EndRow * file.Shape.Columns + file.EndColumn : -1;
    F.Numbers.clear();
    F.Givens.clear();
    if (file.IsFilled())
        F.Numbers = file.Numbers;
    else if (file.HasNumbers())
        F.Givens = file.Numbers;
    F.Title = file.Title;
    F.HandMoves = file.Moves;
    F.Closed = file.Closed && !F.Givens.empty();
    FPath = path;
    ++FGeneration;
    FSolutionOf.clear();
    FModified = path.empty();  // from a code: a new document, not kept anywhere yet
    Tell();
}

void BoardDocument::New(const BoardRules::Board& shape)
{
    Renew();
    F = State{};
    F.Shape = shape;
    FModified = false;
    Tell();
}

void BoardDocument::SetShape(const BoardRules::Board& shape, int32_t endCell)
{
    if (shape == F.Shape && endCell == F.EndCell)
        return;
    // A puzzle's givens stay on a board of the same size (the commands refuse a hole on a
    // given's square); a tour does not survive another board.
    const bool keepGivens = !F.Givens.empty() && shape.Rows == F.Shape.Rows && shape.Columns == F.Shape.Columns;
    F.Shape = shape;
    F.EndCell = endCell;
    F.Numbers.clear();
    F.HandMoves.clear();
    if (!keepGivens) {
        F.Givens.clear();
        F.Title.clear();
        F.Closed = false;
    }
    FModified = true;
    Tell();
}

bool BoardDocument::BeginSearch()
{
    const bool puzzle = !F.Givens.empty();
    if (puzzle)
        Renew();
    if (!F.Numbers.empty() || !F.HandMoves.empty() || puzzle) {
        F.Numbers.clear();
        F.HandMoves.clear();
        F.Givens.clear();
        F.Title.clear();
        F.Closed = false;
        FModified = true;
        Tell();
    }
    return puzzle;
}

void BoardDocument::TakeTour(std::vector<int32_t> numbers, std::string title)
{
    if (!F.Givens.empty())
        Renew();
    F.Givens.clear();
    F.Closed = false;
    F.HandMoves.clear();
    F.Numbers = std::move(numbers);
    F.Title = std::move(title);
    FModified = true;
    Tell();
}

void BoardDocument::TakeSolution(std::vector<int32_t> numbers)
{
    if (!FPath.empty())
        FSolutionOf = Stem(FPath);
    FPath.clear();
    ++FGeneration;
    F.HandMoves.clear();
    F.Numbers = std::move(numbers);
    F.Title = "solution" + (FSolutionOf.empty() ? std::string() : " of " + FSolutionOf);
    FModified = true;
    Tell();
}

void BoardDocument::TakePuzzle(std::vector<int32_t> givens, std::string title, bool closed)
{
    Renew();
    F.Numbers.clear();
    F.HandMoves.clear();
    F.Givens = std::move(givens);
    F.Closed = closed;
    F.Title = std::move(title);
    FModified = true;
    Tell();
}

void BoardDocument::SetHandMoves(std::vector<int32_t> cells)
{
    if (cells == F.HandMoves)
        return;
    F.HandMoves = std::move(cells);
    FModified = true;
    Tell();
}

void BoardDocument::Saved(const std::string& path)
{
    FPath = path;
    FModified = false;
    Tell();
}

BoardDocument::State BoardDocument::Snapshot() const { return F; }

void BoardDocument::Restore(const State& state)
{
    F = state;
    Tell();
}

void BoardDocument::SetModified(bool modified)
{
    if (modified == FModified)
        return;
    FModified = modified;
    Tell();
}

void BoardDocument::Renew()
{
    FPath.clear();
    FSolutionOf.clear();
    ++FGeneration;
}

void BoardDocument::Tell()
{
    for (const std::function<void()>& listener : FListeners)
        listener();
}
