// A frontier state as the counter works on it: its window packed four bits a
// square, with masks of its free, loose and open squares, and the room its
// squares have. Plain C++, no Qt.
#pragma once

#include "FrontierCodes.h"

#include <bit>
#include <cstdint>

namespace Counting {

using namespace FrontierCodes;

constexpr int MaxWindow = 26;  // 25 stored squares and the flags fit 128 bits
constexpr int MaxAlong = 16;   // distances along the window between a square's neighbours

// Nibble arithmetic on a packed window, for either width of key.
template <class Key>
constexpr Key Repeat(uint8_t nibble, int count)
{
    Key out = 0;
    for (int i = 0; i < count; ++i)
        out |= Key(nibble) << (4 * i);
    return out;
}
inline int LowestBit(uint64_t x) { return std::countr_zero(x); }
inline int LowestBit(Wide x)
{
    return uint64_t(x) ? std::countr_zero(uint64_t(x)) : 64 + std::countr_zero(uint64_t(x >> 64));
}

// A state being worked on: the window packed four bits a square, with masks
// of its free, loose and still open (not full) squares, one bit a square.
template <class Key>
struct Work {
    Key Codes;
    uint32_t Open, Free, Loose;
    int Ends;   // path ends decided: 0 none, 1 one on the corners' colour, 3 one on the other, 2 two
    bool Done;  // the path or cycle is complete: nothing more may join it

    int Code(int i) const { return int(Codes >> (4 * i)) & 0xF; }
    void Set(int i, int code) { Codes = (Codes & ~(Key(0xF) << (4 * i))) | (Key(code) << (4 * i)); }
    void MakeFull(int i)
    {
        Set(i, FrontierCodes::Full);
        Open &= ~(uint32_t(1) << i);
        Loose &= ~(uint32_t(1) << i);
        Free &= ~(uint32_t(1) << i);
    }
    void MakeLoose(int i)
    {
        Set(i, FrontierCodes::Loose);
        Loose |= uint32_t(1) << i;
    }
};

// How a state is kept in the tables: as it is worked on, or smaller.
template <class Key>
struct AsIs {
    using Stored = Key;
    explicit AsIs(int) {}
    Key Pack(Key key) const { return key; }
    Key Unpack(Key key) const { return key; }
};

// How much room the window's squares and the squares past it have, one bit
// plane each for "at least one, two, three" neighbours still open.
struct Room {
    uint32_t One, Two, Three, OutOne, OutTwo, OutThree;
};

}  // namespace Counting
