// How the frontier counter writes down a state's window (see TourCounter.h):
// four bits a square, and a closed tour's window packed smaller. Kept apart
// from the counter so that the packing can be checked on its own: the only
// boards that need it are eight wide, whose closed counts take minutes.
#pragma once

#include <cstdint>

namespace FrontierCodes {

__extension__ typedef unsigned __int128 Wide;

// A window square's code: no move yet, two moves, one move with the other end
// of its piece already a tour's end ("loose"), or one move with a label that
// the other end of its piece, also in the window, shares.
constexpr uint8_t Empty = 0, Full = 1, Loose = 2, FirstLabel = 3, LabelLimit = 16;

// Closed tours: a window of 17 stored squares (boards eight wide) takes 68
// bits at four a square, but a closed tour's window has no loose ends and
// its labels come in order of first appearance. So each square is kept as
// one of four kinds (free, full, a piece's first end, its second end), each
// second end as the piece it closes (three bits: eight pieces at most), and
// the done flag: at most 59 bits, a table slot of 16 bytes instead of 24.
// The flag sits two bits past the squares, where the counter keeps it.
template <class Key>
struct ClosedPacked {
    using Stored = uint64_t;
    static constexpr int MaxSquares = 17, PackedDone = 58;
    explicit ClosedPacked(int window) : Squares(window - 1), DoneBit(4 * (window - 1) + 2) {}
    const int Squares, DoneBit;

    uint64_t Pack(Key key) const
    {
        uint64_t packed = uint64_t(key >> DoneBit & 1) << PackedDone;
        int labels = 0, closeAt = 2 * Squares;
        for (int i = 0; i < Squares; ++i) {
            const int code = int(key >> (4 * i)) & 0xF;
            int kind = code;
            if (code >= FirstLabel) {
                if (code - FirstLabel == labels) {
                    kind = 2;
                    ++labels;
                } else {
                    kind = 3;
                    packed |= uint64_t(code - FirstLabel) << closeAt;
                    closeAt += 3;
                }
            }
            packed |= uint64_t(kind) << (2 * i);
        }
        return packed;
    }
    Key Unpack(uint64_t packed) const
    {
        Key key = Key((packed >> PackedDone) & 1) << DoneBit;
        int labels = 0, closeAt = 2 * Squares;
        for (int i = 0; i < Squares; ++i) {
            int code = int(packed >> (2 * i)) & 3;
            if (code == 2) {
                code = FirstLabel + labels++;
            } else if (code == 3) {
                code = FirstLabel + int((packed >> closeAt) & 7);
                closeAt += 3;
            }
            key |= Key(code) << (4 * i);
        }
        return key;
    }
};

}  // namespace FrontierCodes
