// Packing a board and its givens into a code, and back.
//
// The bits, most significant first: the version (4); rows - 1 and columns
// - 1 (6 each); the piece: 0 for the knight, else 1, the number of leaps
// (3) and each leap's sides (6 each); the wrap (2); an end square: 0, or 1
// and its cell (11); the holes: 0, or 1 and then 0, their count (11) and
// each one's cell (11), or 1 and a bit a square, whichever is shorter; the
// givens: 0 for none, or 1, a bit a free square, then each given's number
// in as many bits as the free squares need; a closed puzzle then a 1 (codes
// of open ones end without it, as they did before). Then two characters of check: a CRC-16 of the packed
// characters, its top ten bits.
#include "PuzzleCode.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace PuzzleCode {

namespace {

constexpr char Alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::string_view Prefix = "KT1";
constexpr uint32_t Version = 1;

int32_t ValueOf(char c)
{
    if (c >= 'a' && c <= 'z')
        c = char(c - 'a' + 'A');
    if (c == 'O')
        return 0;
    if (c == 'I' || c == 'L')
        return 1;
    for (int32_t i = 0; i < 32; ++i)
        if (Alphabet[i] == c)
            return i;
    return -1;
}

int32_t BitsFor(int64_t count)
{
    int32_t bits = 1;
    while ((int64_t(1) << bits) < count)
        ++bits;
    return bits;
}

uint16_t Crc16(std::string_view text)
{
    uint16_t crc = 0xFFFF;
    for (const char c : text) {
        crc ^= uint16_t(uint8_t(c) << 8);
        for (int i = 0; i < 8; ++i)
            crc = uint16_t(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

struct BitWriter {
    std::vector<uint8_t> Bits;
    void Put(uint32_t value, int32_t width)
    {
        for (int32_t i = width - 1; i >= 0; --i)
            Bits.push_back(uint8_t(value >> i & 1));
    }
};

struct BitReader {
    const std::vector<uint8_t>& Bits;
    size_t At = 0;
    bool Short = false;
    uint32_t Get(int32_t width)
    {
        uint32_t value = 0;
        for (int32_t i = 0; i < width; ++i) {
            if (At >= Bits.size()) {
                Short = true;
                return 0;
            }
            value = value << 1 | Bits[At++];
        }
        return value;
    }
};

}  // namespace

std::string Encode(const BoardFile::Contents& c)
{
    const BoardRules::Board& board = c.Shape;
    if (board.Rows < 1 || board.Columns < 1 || board.Rows > MaxSide || board.Columns > MaxSide)
        return {};
    BitWriter out;
    out.Put(Version, 4);
    out.Put(uint32_t(board.Rows - 1), 6);
    out.Put(uint32_t(board.Columns - 1), 6);
    out.Put(board.Mover.IsKnight() ? 0 : 1, 1);
    if (!board.Mover.IsKnight()) {
        out.Put(uint32_t(board.Mover.Leaps.size()), 3);
        for (const BoardRules::Leap& leap : board.Mover.Leaps) {
            out.Put(uint32_t(leap.A), 6);
            out.Put(uint32_t(leap.B), 6);
        }
    }
    out.Put(uint32_t(board.Edges), 2);
    out.Put(c.EndRow >= 0 ? 1 : 0, 1);
    if (c.EndRow >= 0)
        out.Put(uint32_t(c.EndRow * board.Columns + c.EndColumn), 11);
    out.Put(board.BlockedCount() > 0 ? 1 : 0, 1);
    if (board.BlockedCount() > 0) {
        const bool listed = 11 + 11 * int64_t(board.BlockedCount()) < board.Cells();
        out.Put(listed ? 0 : 1, 1);
        if (listed)
            out.Put(uint32_t(board.BlockedCount()), 11);
        for (int32_t cell = 0; cell < board.Cells(); ++cell)
            if (listed && board.IsBlocked(cell))
                out.Put(uint32_t(cell), 11);
            else if (!listed)
                out.Put(board.IsBlocked(cell) ? 1 : 0, 1);
    }
    const int32_t numberBits = BitsFor(int64_t(board.FreeSquares()) + 1);
    const bool anyGiven = std::any_of(c.Numbers.begin(), c.Numbers.end(), [](int32_t n) { return n > 0; });
    out.Put(anyGiven ? 1 : 0, 1);
    std::vector<int32_t> givens;
    for (int32_t cell = 0; cell < board.Cells() && anyGiven; ++cell) {
        if (board.IsBlocked(cell))
            continue;
        const int32_t n = c.Numbers.empty() ? 0 : c.Numbers[size_t(cell)];
        out.Put(n > 0 ? 1 : 0, 1);
        if (n > 0)
            givens.push_back(n);
    }
    for (const int32_t n : givens)
        out.Put(uint32_t(n), numberBits);
    if (c.Closed)
        out.Put(1, 1);
    while (out.Bits.size() % 5 != 0)
        out.Bits.push_back(0);
    std::string code(Prefix);
    for (size_t at = 0; at < out.Bits.size(); at += 5) {
        uint32_t value = 0;
        for (size_t i = 0; i < 5; ++i)
            value = value << 1 | out.Bits[at + i];
        code += Alphabet[value];
    }
    const uint16_t check = Crc16(code) >> 6;
    code += Alphabet[check >> 5];
    code += Alphabet[check & 31];
    return code;
}

bool Decode(std::string_view code, BoardFile::Contents& c, std::string& error)
{
    // Spaces and dashes a person may have put in are let be.
    std::string clean;
    for (const char ch : code)
        if (ch != ' ' && ch != '-' && ch != '\t' && ch != '\n' && ch != '\r')
            clean += ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch;
    if (clean.substr(0, 2) != "KT") {
        error = "not a board code (a code starts with KT)";
        return false;
    }
    if (clean.size() < Prefix.size() + 4) {
        error = "the code is cut short: a board code has " + std::to_string(Prefix.size() + 4)
            + " characters or more, this one " + std::to_string(clean.size());
        return false;
    }
    if (clean[2] != Prefix[2]) {
        error = "a board code of another version (this program reads KT1)";
        return false;
    }
    std::string normal(Prefix);
    for (size_t i = Prefix.size(); i < clean.size(); ++i) {
        const int32_t value = ValueOf(clean[i]);
        if (value < 0) {
            error = "not a board code: '" + std::string(1, clean[i]) + "' is none of its letters and digits";
            return false;
        }
        normal += Alphabet[value];
    }
    const std::string body = normal.substr(0, normal.size() - 2);
    const uint16_t check = Crc16(body) >> 6;
    if (normal[normal.size() - 2] != Alphabet[check >> 5] || normal.back() != Alphabet[check & 31]) {
        error = "the code is damaged: its check does not match (a character mistyped, or the code cut short)";
        return false;
    }
    std::vector<uint8_t> bits;
    for (size_t i = Prefix.size(); i < body.size(); ++i)
        for (int b = 4; b >= 0; --b)
            bits.push_back(uint8_t(ValueOf(body[i]) >> b & 1));
    BitReader in{bits};
    const auto damaged = [&error] {
        error = "the code is damaged: it does not hold a whole board";
        return false;
    };
    if (in.Get(4) != Version)
        return damaged();
    const int32_t rows = int32_t(in.Get(6)) + 1, columns = int32_t(in.Get(6)) + 1;
    if (rows > MaxSide || columns > MaxSide) {
        // Six bits hold up to 64, but a code is written of boards up to MaxSide only.
        error = "the code is damaged: it holds a board of " + std::to_string(rows) + " by " + std::to_string(columns)
            + ", and a code holds boards of up to " + std::to_string(MaxSide) + " by " + std::to_string(MaxSide);
        return false;
    }
    BoardRules::Board board(rows, columns);
    if (in.Get(1)) {
        const uint32_t count = in.Get(3);
        if (count == 0)
            return damaged();
        std::vector<BoardRules::Leap> leaps;
        for (uint32_t i = 0; i < count; ++i) {
            const int32_t a = int32_t(in.Get(6)), b = int32_t(in.Get(6));
            if (a > BoardRules::MaxLeap || b > BoardRules::MaxLeap || (a == 0 && b == 0))
                return damaged();
            leaps.push_back({a, b});
        }
        board.Mover = BoardRules::Piece::OfLeaps(std::move(leaps));
        if (board.Mover.MoveCount() > BoardRules::MaxMoves) {
            error = "a board this program cannot search: " + BoardRules::TooManyMoves(board.Mover);
            return false;
        }
    }
    const uint32_t wrap = in.Get(2);
    if (wrap > 2)
        return damaged();
    board.Edges = BoardRules::Wrap(wrap);
    c = BoardFile::Contents{};
    if (in.Get(1)) {
        const int32_t end = int32_t(in.Get(11));
        if (end >= rows * columns)
            return damaged();
        c.EndRow = end / columns;
        c.EndColumn = end % columns;
    }
    if (in.Get(1)) {
        if (in.Get(1) == 0) {
            const int32_t holes = int32_t(in.Get(11));
            for (int32_t i = 0; i < holes && !in.Short; ++i) {
                const int32_t cell = int32_t(in.Get(11));
                if (cell >= rows * columns)
                    return damaged();
                board.Block(cell);
            }
        } else {
            for (int32_t cell = 0; cell < rows * columns; ++cell)
                if (in.Get(1))
                    board.Block(cell);
        }
    }
    if (board.FreeSquares() == 0 || (c.EndRow >= 0 && board.IsBlocked(c.EndRow * columns + c.EndColumn)))
        return damaged();
    c.Numbers.assign(size_t(board.Cells()), 0);
    std::vector<int32_t> given;
    const bool anyGiven = in.Get(1) != 0;
    for (int32_t cell = 0; cell < board.Cells() && anyGiven; ++cell)
        if (!board.IsBlocked(cell) && in.Get(1))
            given.push_back(cell);
    const int32_t numberBits = BitsFor(int64_t(board.FreeSquares()) + 1);
    std::vector<uint8_t> seen(size_t(board.FreeSquares()) + 1, 0);
    for (const int32_t cell : given) {
        const int32_t n = int32_t(in.Get(numberBits));
        if (n < 1 || n > board.FreeSquares() || seen[size_t(n)])
            return damaged();
        seen[size_t(n)] = 1;
        c.Numbers[size_t(cell)] = n;
    }
    if (in.Short)
        return damaged();
    if (in.At < bits.size() && bits[in.At] == 1) {
        c.Closed = true;
        ++in.At;
    }
    if (bits.size() - in.At >= 5 || (c.Closed && c.EndRow >= 0))
        return damaged();
    c.Shape = board;
    return true;
}

}  // namespace PuzzleCode
