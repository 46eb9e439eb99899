// How a frontier count is shared among processes. Each process owns some of
// every layer's shards (shard i is process i mod N's), works out the
// successors of its own states, and trades those that belong to the others
// once a shard of input is done; the count's sums and its decisions to stop
// are agreed on by all. The counter speaks to it a few times a shard, never a
// state at a time. The MPI build gives one (see mpi/); a count in one process
// has none. Plain C++, no Qt.
#pragma once

#include "CountTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Counting {

class Exchange {
public:
    virtual ~Exchange() = default;
    virtual int Rank() const = 0;
    virtual int Ranks() const = 0;
    // Sends out[r] to process r (out[Rank()] is empty) and fills `in` with
    // what every process sent this one, one after another. Every process calls it.
    virtual void Trade(const std::vector<std::vector<unsigned char>>& out, std::vector<unsigned char>& in) = 0;
    // Every process's value, in the order of their ranks. Every process calls it.
    virtual std::vector<TourCount> Gather(TourCount value) = 0;

    // Built on Gather: the sum (of values far from 2^128), whether any says yes, the least.
    TourCount Sum(TourCount value)
    {
        TourCount sum = 0;
        for (const TourCount each : Gather(value))
            sum += each;
        return sum;
    }
    bool Any(bool yes) { return Sum(yes ? 1 : 0) != 0; }
    // Every process's text, in the order of their ranks, for the first
    // process; the others get nothing. Every process calls it.
    std::vector<std::string> GatherText(const std::string& text)
    {
        std::vector<std::vector<unsigned char>> out(static_cast<size_t>(Ranks()));
        if (Rank() != 0) {
            // The sender's rank and the text's length first: trades arrive in no set order.
            const uint64_t head[2] = {uint64_t(Rank()), text.size()};
            for (const uint64_t word : head)
                for (size_t i = 0; i < sizeof word; ++i)
                    out[0].push_back(static_cast<unsigned char>(word >> (8 * i)));
            out[0].insert(out[0].end(), text.begin(), text.end());
        }
        std::vector<unsigned char> in;
        Trade(out, in);
        std::vector<std::string> texts;
        if (Rank() != 0)
            return texts;
        texts.resize(static_cast<size_t>(Ranks()));
        texts[0] = text;
        auto word = [&in](size_t at) {
            uint64_t value = 0;
            for (size_t i = 0; i < sizeof value; ++i)
                value |= uint64_t(in[at + i]) << (8 * i);
            return value;
        };
        for (size_t at = 0; at + 16 <= in.size();) {
            const uint64_t rank = word(at), length = word(at + 8);
            at += 16;
            if (rank < texts.size() && at + length <= in.size())
                texts[rank].assign(in.begin() + long(at), in.begin() + long(at + length));
            at += length;
        }
        return texts;
    }
    TourCount Least(TourCount value)
    {
        const std::vector<TourCount> all = Gather(value);
        TourCount least = all.front();
        for (const TourCount each : all)
            least = each < least ? each : least;
        return least;
    }
};

}  // namespace Counting
