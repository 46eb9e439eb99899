// libFuzzer's entry for the puzzle-code reader: any text is read without a
// crash, an overrun or undefined behaviour; a code that reads is written to
// the same code's contents again, its board file reads back as the same
// board, and a short search on its board stays within the engine's bounds
// (a piece the reader takes never has more moves than the engine holds).
#include "BoardFile.h"
#include "GameBoard.h"
#include "PuzzleCode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool StopSoon(GameBoard* board, int32_t*, int32_t event, int32_t, int32_t, int32_t, int32_t, int32_t)
{
    return event == GameBoard::QueryAbort && board->GetPlacementCount() > 2000;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    BoardFile::Contents read;
    std::string error;
    if (!PuzzleCode::Decode(text, read, error)) {
        if (error.empty())
            std::abort();
        return 0;
    }
    if (read.Shape.Mover.MoveCount() > BoardRules::MaxMoves)
        std::abort();
    BoardFile::Contents again;
    if (!PuzzleCode::Decode(PuzzleCode::Encode(read), again, error) || !(again.Shape == read.Shape)
        || again.Numbers != read.Numbers || again.EndRow != read.EndRow || again.EndColumn != read.EndColumn)
        std::abort();
    const BoardFile::Reading file = BoardFile::Read(BoardFile::Write(read));
    if (!file.Error.empty() || !(file.File.Shape == read.Shape))
        std::abort();
    GameBoard board(read.Shape, StopSoon);
    for (int32_t cell = 0; cell < read.Shape.Cells(); ++cell)
        if (!read.Shape.IsBlocked(cell)) {
            (void)board.Solve(cell / read.Shape.Columns, cell % read.Shape.Columns, 1);
            break;
        }
    return 0;
}
