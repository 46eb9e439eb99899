// What the window holds and keeps: a board (its size, holes, piece, wrap and
// end square), what stands on it (a tour, a puzzle's givens, or a puzzle's
// solution with its givens), the file it came from and whether it changed
// since. The window's commands change it; Save writes it as it stands, and
// never a search's path (a search gives the document its tour only once
// found). A search or a solution over an opened puzzle makes a new, unnamed
// document, so a puzzle's file is never written over by what was done to it.
// Whoever shows it listens. Plain C++, no Qt.
#pragma once

#include "BoardFile.h"
#include "BoardRules.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BoardDocument {
public:
    enum class Kind { Board, Tour, Puzzle, Solution };

    BoardDocument();

    const BoardRules::Board& Shape() const { return F.Shape; }
    int32_t EndCell() const { return F.EndCell; }
    // Each cell's move of the tour or solution, 0 where none; empty: none.
    const std::vector<int32_t>& Numbers() const { return F.Numbers; }
    // Each cell's given move, 0 where none; empty: no puzzle.
    const std::vector<int32_t>& Givens() const { return F.Givens; }
    // The moves made by hand (Try it yourself), their cells in order: the
    // document's like its givens, saved with it and read back.
    const std::vector<int32_t>& HandMoves() const { return F.HandMoves; }
    Kind What() const;
    // The file it came from or was saved to; empty: a new document.
    const std::string& Path() const { return FPath; }
    // Changed since opened or saved, and holding something worth keeping (a
    // new plain board with nothing on it is not).
    bool Modified() const;
    // The name Save as offers: by kind ("puzzle.board", "tour.board",
    // "board.board"), a solution after its puzzle ("easy-solution.board").
    std::string SuggestedName() const;
    // As Save writes it.
    BoardFile::Contents Contents() const;

    // A board file read from `path`: its board, and its tour or givens
    // (`path` empty: from a code, a new document not yet kept).
    void Open(const BoardFile::Contents& file, const std::string& path);
    // A new document of this board, with nothing on it and no file.
    void New(const BoardRules::Board& shape);
    // A board of another size or shape: what stood on the old one is
    // forgotten, but a puzzle's givens on a board of the same size.
    void SetShape(const BoardRules::Board& shape, int32_t endCell);
    // A search takes the board: what stood on it goes. From a puzzle (its
    // givens, or its solution) the document is a new one, and true is
    // returned: the caller says that the search keeps no givens.
    bool BeginSearch();
    // A whole tour found or built (move numbers by cell, 1 to N).
    void TakeTour(std::vector<int32_t> numbers, std::string title);
    // The puzzle's solution, through every given: a new document beside the puzzle's file.
    void TakeSolution(std::vector<int32_t> numbers);
    // A puzzle made on the board (`closed`: its solution a closed tour): a new document.
    void TakePuzzle(std::vector<int32_t> givens, std::string title, bool closed = false);
    // A closed puzzle: Solve and Count look for closed tours.
    bool ClosedPuzzle() const { return F.Closed && !F.Givens.empty(); }
    // The tour by hand as it now stands.
    void SetHandMoves(std::vector<int32_t> cells);
    // Written to `path`: named by it, unmodified.
    void Saved(const std::string& path);

    // `listener` is told after every change.
    void Listen(std::function<void()> listener) { FListeners.push_back(std::move(listener)); }

    // What the document holds, as an undo keeps it: a change is the state
    // before and after, and undoing it puts the one before back. Its file
    // is not part of it: undo stays within one document.
    struct State {
        BoardRules::Board Shape;
        int32_t EndCell = -1;
        std::vector<int32_t> Numbers, Givens, HandMoves;
        std::string Title;
        bool Closed = false;  // a closed puzzle: its solutions closed tours
        bool operator==(const State&) const = default;
    };
    State Snapshot() const;
    void Restore(const State& state);
    // Whether it differs from what was last opened or saved, as the undo
    // history knows it (back at the saved state: clean).
    void SetModified(bool modified);
    // Counts the documents begun (opened, entered, made, or a new one from
    // a puzzle): an undo history ends where its document does.
    uint64_t Generation() const { return FGeneration; }

private:
    void Renew();  // a new, unnamed document from here on
    void Tell();

    State F;
    std::string FPath;
    std::string FSolutionOf;  // the puzzle file's name, without its suffix
    bool FModified = false;
    uint64_t FGeneration = 0;
    std::vector<std::function<void()>> FListeners;
};
