// The frontier counter's layers: hash tables from packed states to their
// counts, split into shards that threads fill a batch at a time, and the
// budget of memory and overflow that every table of a count shares.
// Plain C++, no Qt.
#pragma once

#include "FrontierCodes.h"
#include "TablePool.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace Counting {

using FrontierCodes::Wide;

// What stops a count before its end; shared by every table of a count.
struct Budget {
    uint64_t Limit = 0;                       // bytes of the process's memory; 0: no bound
    uint64_t Beside = 0;                      // the process's memory beside the tables when the count began
    std::atomic<uint64_t> Used = 0;           // bytes of tables
    std::atomic<uint64_t> Pending = 0;        // bytes of tables taken and not yet in memory
    std::atomic<bool> TooLarge = false;       // the bound was reached
    std::atomic<bool> SystemRefused = false;  // the system gave no more memory, below the bound
    std::atomic<bool> Overflow = false;

    // The tables are nearly all of a count's memory, but not all: freed
    // memory the process keeps, the program and its buffers are memory too.
    // Once the tables near the bound, what the process really holds decides.
    // Tables taken but not yet in memory count too: threads take at once.
    bool Take(uint64_t bytes)
    {
        const uint64_t now = Used.fetch_add(bytes) + bytes;
        const uint64_t pending = Pending.fetch_add(bytes) + bytes;
        if (Limit && (now + Beside > Limit || (now > Limit / 2 && ResidentBytes() + pending > Limit))) {
            Used.fetch_sub(bytes);
            Pending.fetch_sub(bytes);
            TooLarge = true;
            return false;
        }
        return true;
    }
    // A taken table is in memory (or was refused).
    void Landed(uint64_t bytes) { Pending.fetch_sub(bytes); }
    void Give(uint64_t bytes) { Used.fetch_sub(bytes); }
    bool Stopped() const
    {
        return TooLarge.load(std::memory_order_relaxed) || Overflow.load(std::memory_order_relaxed)
            || SystemRefused.load(std::memory_order_relaxed);
    }
};

inline uint64_t Mix(uint64_t h)
{
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}
inline uint64_t Hash(uint64_t key) { return Mix(key); }
inline uint64_t Hash(Wide key) { return Mix(uint64_t(key) ^ (uint64_t(key >> 64) * 0x9E3779B97F4A7C15ull)); }

// Open addressing; a slot holds its key plus one, so an empty slot is zero.
// Slots are packed (a 128-bit key with a 64-bit count takes 24 bytes, not
// 32) and tables grow by half at 80% full: memory is what bounds a count.
template <class Key, class Tally>
class Table {
public:
    struct [[gnu::packed]] Slot {
        Key Stored;
        Tally Count;
    };

    explicit Table(Budget& budget) : FBudget(budget) {}
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    ~Table() { Clear(); }

    bool Reserve(size_t states)
    {
        const size_t size = std::max<size_t>(64, states * LoadScale / MaxLoad + 1);
        return size <= FSize || Resize(size);
    }
    void Clear()
    {
        if (FSlots) {
            Release(FSlots, FBytes);
            FBudget.Give(FBytes);
        }
        FSlots = nullptr;
        FSize = FCount = FBytes = 0;
    }
    // Adds a batch; its slots are fetched from memory together. False when
    // the table may not grow or a count would pass its type's largest value.
    bool AddAll(const Slot* batch, const uint64_t* hashes, size_t n)
    {
        // Grown by half, or more where a batch would fill a small table:
        // a full table would leave a key no free slot to end its probe at.
        if ((FCount + n) * LoadScale > FSize * MaxLoad
            && !Resize(std::max({FSize + FSize / 2, size_t(64), (FCount + n) * LoadScale / MaxLoad + 1})))
            return false;
        for (size_t i = 0; i < n; ++i)
            __builtin_prefetch(&FSlots[Home(hashes[i], FSize)], 1);
        for (size_t i = 0; i < n; ++i)
            if (!Add(batch[i].Stored, hashes[i], batch[i].Count))
                return false;
        return true;
    }
    size_t Count() const { return FCount; }
    size_t Size() const { return FSize; }
    const Slot* Slots() const { return FSlots; }

private:
    static constexpr size_t MaxLoad = 8, LoadScale = 10;  // at most 80% full

    // A key's first slot, from the hash's bits below those that chose the shard.
    static size_t Home(uint64_t hash, size_t size)
    {
        const uint64_t turned = hash << 8 | hash >> 56;
        return size_t((Wide(turned) * size) >> 64);
    }

    bool Add(Key key, uint64_t hash, Tally tally)
    {
        const Key stored = key + 1;
        size_t at = Home(hash, FSize);
        while (FSlots[at].Stored != 0 && FSlots[at].Stored != stored)
            at = at + 1 == FSize ? 0 : at + 1;
        Slot& slot = FSlots[at];
        if (slot.Stored == 0) {
            slot.Stored = stored;
            slot.Count = tally;
            ++FCount;
            return true;
        }
        slot.Count += tally;
        if (slot.Count < tally) {
            FBudget.Overflow = true;
            return false;
        }
        return true;
    }
    bool Resize(size_t wanted)
    {
        const size_t bytes = TableBytes(wanted * sizeof(Slot)), size = bytes / sizeof(Slot);
        if (!FBudget.Take(bytes))
            return false;
        Slot* slots = static_cast<Slot*>(AllocateZeroed(bytes, FBudget.Limit));
        FBudget.Landed(bytes);
        if (!slots) {
            FBudget.Give(bytes);
            FBudget.SystemRefused = true;
            return false;
        }
        for (size_t i = 0; i < FSize; ++i)
            if (FSlots[i].Stored != 0) {
                size_t at = Home(Hash(FSlots[i].Stored - 1), size);
                while (slots[at].Stored != 0)
                    at = at + 1 == size ? 0 : at + 1;
                slots[at] = FSlots[i];
            }
        const size_t count = FCount;
        Clear();
        FSlots = slots;
        FSize = size;
        FCount = count;
        FBytes = bytes;
        return true;
    }

    Budget& FBudget;
    Slot* FSlots = nullptr;
    size_t FSize = 0;
    size_t FCount = 0;
    size_t FBytes = 0;  // what the slots were given: at least FSize slots' worth
};

// A layer's shards: a state goes to the shard named by the top bits of its hash.
template <class Key, class Tally>
struct Layer {
    struct Shard {
        explicit Shard(Budget& budget) : Entries(budget) {}
        Table<Key, Tally> Entries;
        std::mutex Lock;
    };
    std::vector<std::unique_ptr<Shard>> Shards;
    int ShardBits = 0;

    Layer(Budget& budget, int shardBits) : ShardBits(shardBits)
    {
        for (int i = 0; i < (1 << shardBits); ++i)
            Shards.push_back(std::make_unique<Shard>(budget));
    }
    size_t ShardOf(uint64_t hash) const { return ShardBits ? size_t(hash >> (64 - ShardBits)) : 0; }
    size_t Count() const
    {
        size_t count = 0;
        for (const auto& shard : Shards)
            count += shard->Entries.Count();
        return count;
    }
};

// The squares a thread has worked out, waiting to be added a batch at a time.
// Where the layer is shared among processes, a state whose shard is another
// process's is written down for it instead (see FrontierRun.h).
template <class Key, class Tally>
class Outbox {
public:
    using Slot = typename Table<Key, Tally>::Slot;
    // What a state sent to another process takes: its key, count and shard.
    static constexpr size_t SentBytes = sizeof(Key) + sizeof(Tally) + 1;

    explicit Outbox(Layer<Key, Tally>& layer, std::vector<std::vector<unsigned char>>* others = nullptr, int rank = 0,
                    int ranks = 1)
        : FLayer(layer), FBatches(layer.Shards.size()), FHashes(layer.Shards.size()), FFill(layer.Shards.size()),
          FOthers(others), FRank(size_t(rank)), FRanks(size_t(ranks))
    {
    }
    // `shape` names the shard: equal keys have equal shapes.
    bool Put(Key key, uint64_t shape, Tally tally) { return PutInShard(key, FLayer.ShardOf(shape), tally); }
    bool PutInShard(Key key, size_t shard, Tally tally)
    {
        if (FOthers && shard % FRanks != FRank) {
            std::vector<unsigned char>& to = (*FOthers)[shard % FRanks];
            const size_t at = to.size();
            to.resize(at + SentBytes);
            std::memcpy(&to[at], &key, sizeof key);
            std::memcpy(&to[at + sizeof key], &tally, sizeof tally);
            to[at + sizeof key + sizeof tally] = static_cast<unsigned char>(shard);
            return true;
        }
        const size_t at = FFill[shard]++;
        FBatches[shard][at] = {key, tally};
        FHashes[shard][at] = Hash(key);
        return FFill[shard] < Batch || Send(shard);
    }
    bool SendAll()
    {
        bool ok = true;
        for (size_t shard = 0; shard < FBatches.size(); ++shard)
            ok = Send(shard) && ok;
        return ok;
    }

private:
    // Each batch takes the shard's lock once, a lock the other threads
    // touch too: 64 states a batch halves what 32 cost in locking.
    static constexpr size_t Batch = 64;
    bool Send(size_t shard)
    {
        auto& target = *FLayer.Shards[shard];
        const std::lock_guard<std::mutex> hold(target.Lock);
        const bool ok = target.Entries.AddAll(FBatches[shard].data(), FHashes[shard].data(), FFill[shard]);
        FFill[shard] = 0;
        return ok;
    }
    Layer<Key, Tally>& FLayer;
    std::vector<std::array<Slot, Batch>> FBatches;
    std::vector<std::array<uint64_t, Batch>> FHashes;
    std::vector<size_t> FFill;
    std::vector<std::vector<unsigned char>>* FOthers;
    size_t FRank, FRanks;
};

}  // namespace Counting
