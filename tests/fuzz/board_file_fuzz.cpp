// libFuzzer's entry for the board-file reader: any bytes are read without a
// crash, an overrun or undefined behaviour; what reads is written and read
// back to the same contents, and its tour check never fails to answer.
// `make fuzz [SECONDS=60]` builds it with clang and runs it.
#include "BoardFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const BoardFile::Reading read = BoardFile::Read(text);
    if (!read.Error.empty())
        return 0;
    const BoardFile::Reading again = BoardFile::Read(BoardFile::Write(read.File));
    if (!again.Error.empty() || again.File.Numbers != read.File.Numbers || again.File.EndRow != read.File.EndRow
        || again.File.Shape.Cells() != read.File.Shape.Cells()
        || again.File.Shape.FreeSquares() != read.File.Shape.FreeSquares() || again.File.Moves != read.File.Moves)
        std::abort();
    if (read.File.IsFilled())
        (void)BoardFile::CheckTour(read.File);
    return 0;
}
