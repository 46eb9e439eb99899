// The kept regions of huge pages and the buddy blocks carved from them (see TablePool.h).
#include "TablePool.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace Counting {

namespace {

// Memory for a table. A count takes and frees small tables many times a
// second, and on a small board fresh pages cost more than the counting done
// in them; so where the program asks for it (TourCounter::KeepFreedMemory),
// tables under LargeTable are carved from regions of huge pages that the
// process keeps. Sizes are powers of two, and a block is split in halves for
// a smaller table and joined again with its other half when both are free
// (a buddy allocator), so the regions hold little more than the tables in
// use. Large tables are pages straight from the kernel (also asked for as
// huge pages: a layer of millions of states is a walk of random addresses).
class TablePool {
public:
    static constexpr size_t Unit = 4096;
    // How much a table of this many bytes is given.
    static size_t Rounded(size_t bytes) { return bytes >= LargeTable ? bytes : std::bit_ceil(std::max(bytes, Unit)); }

    void Enable() { FEnabled = true; }
    bool Enabled() const { return FEnabled; }
    // Zeroed memory of a rounded size; the heap's when the regions are used
    // up. A count bounded to `limit` bytes of tables (0: unbounded) does not
    // make the regions larger than that: what they keep is memory too.
    void* Take(size_t bytes, uint64_t limit)
    {
        const int order = Order(bytes);
        {
            const std::lock_guard<std::mutex> hold(FLock);
            int from = order;
            while (from <= RegionOrder && FFree[size_t(from)].empty())
                ++from;
            if (from > RegionOrder && Map(limit))
                from = RegionOrder;
            if (from <= RegionOrder) {
                const uint32_t unit = FFree[size_t(from)].back();
                FFree[size_t(from)].pop_back();
                FFreeOrder[unit] = 0;
                while (from > order) {  // the upper halves stay free
                    --from;
                    Free(unit + (uint32_t(1) << from), from);
                }
                return Zeroed(unit, bytes);
            }
        }
        return Fresh(bytes);
    }
    void Give(void* block, size_t bytes)
    {
        const std::lock_guard<std::mutex> hold(FLock);
        for (size_t r = 0; r < FRegions.size(); ++r) {
            const char* region = FRegions[r];
            if (block < region || block >= region + Region)
                continue;
            uint32_t unit = uint32_t(r << RegionOrder) + uint32_t((static_cast<char*>(block) - region) / Unit);
            int order = Order(bytes);
            for (; order < RegionOrder; ++order) {
                const uint32_t buddy = unit ^ (uint32_t(1) << order);
                if (FFreeOrder[buddy] != order + 1)
                    break;  // the other half is in use, or split
                auto& list = FFree[size_t(order)];
                *std::find(list.begin(), list.end(), buddy) = list.back();
                list.pop_back();
                FFreeOrder[buddy] = 0;
                unit &= ~(uint32_t(1) << order);
            }
            Free(unit, order);
            return;
        }
        if (bytes >= FreshPages)
            munmap(block, bytes);
        else
            std::free(block);
    }

private:
    // Past the kept regions: pages from the kernel, which go back to it when
    // freed, rather than the heap's, which the heap may keep.
    static constexpr size_t FreshPages = size_t(64) << 10;
    static void* Fresh(size_t bytes)
    {
        if (bytes < FreshPages)
            return std::calloc(1, bytes);
        void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return memory == MAP_FAILED ? nullptr : memory;
    }

    static constexpr int RegionOrder = 13;  // a region of 32 MB is 2^13 units
    static constexpr size_t Region = Unit << RegionOrder, MaxMapped = size_t(256) << 20;
    static int Order(size_t bytes) { return std::countr_zero(bytes / Unit); }

    void Free(uint32_t unit, int order)
    {
        FFree[size_t(order)].push_back(unit);
        FFreeOrder[unit] = uint8_t(order + 1);
    }
    bool Map(uint64_t limit)
    {
        const size_t mapped = FRegions.size() * Region;
        // What the regions keep is the process's memory whether in use or
        // not: a bounded count keeps a quarter of its bound at most there.
        if (mapped >= MaxMapped || (limit != 0 && mapped + Region > limit / 4))
            return false;
        void* region = mmap(nullptr, Region, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (region == MAP_FAILED)
            return false;
        madvise(region, Region, MADV_HUGEPAGE);  // a hint; without huge pages it still works
        FRegions.push_back(static_cast<char*>(region));
        FTouched.push_back(0);
        FFreeOrder.resize(FRegions.size() << RegionOrder);
        Free(uint32_t((FRegions.size() - 1) << RegionOrder), RegionOrder);
        return true;
    }
    // A region's memory past the furthest it has handed out is still the
    // kernel's zeroed pages, untouched: only what lies below is cleared.
    void* Zeroed(uint32_t unit, size_t bytes)
    {
        const size_t r = unit >> RegionOrder, at = (unit & ((uint32_t(1) << RegionOrder) - 1)) * Unit;
        char* block = FRegions[r] + at;
        if (at < FTouched[r])
            std::memset(block, 0, std::min(bytes, FTouched[r] - at));
        FTouched[r] = std::max(FTouched[r], at + bytes);
        return block;
    }

    std::atomic<bool> FEnabled = false;
    std::mutex FLock;
    std::array<std::vector<uint32_t>, RegionOrder + 1> FFree;  // free blocks of each size, by first unit
    std::vector<uint8_t> FFreeOrder;                           // a free block's size plus one at its first unit
    std::vector<char*> FRegions;
    std::vector<size_t> FTouched;  // how far into each region blocks have been handed out
};
TablePool& Pool()
{
    static TablePool pool;
    return pool;
}

}  // namespace

size_t TableBytes(size_t bytes) { return Pool().Enabled() ? TablePool::Rounded(bytes) : bytes; }
void* AllocateZeroed(size_t bytes, uint64_t limit)
{
    if (bytes < LargeTable)
        return Pool().Enabled() ? Pool().Take(bytes, limit) : std::calloc(1, bytes);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return nullptr;
    madvise(memory, bytes, MADV_HUGEPAGE);
    // A bounded count measures what the process holds: a table's pages are
    // held from the start, not as it fills, so that the measure is not behind.
#ifdef MADV_POPULATE_WRITE
    if (limit != 0 && madvise(memory, bytes, MADV_POPULATE_WRITE) != 0 && errno == ENOMEM) {
        munmap(memory, bytes);
        return nullptr;
    }
#endif
    return memory;
}
void Release(void* memory, size_t bytes)
{
    if (!memory)
        return;
    if (bytes >= LargeTable)
        munmap(memory, bytes);
    else if (Pool().Enabled())
        Pool().Give(memory, bytes);
    else
        std::free(memory);
}

void KeepFreedTables() { Pool().Enable(); }

uint64_t ResidentBytes()
{
    static const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    static const uint64_t page = uint64_t(sysconf(_SC_PAGESIZE));
    char text[128];
    const ssize_t length = statm < 0 ? -1 : pread(statm, text, sizeof text - 1, 0);
    if (length <= 0)
        return 0;
    text[length] = '\0';
    unsigned long long size = 0, resident = 0;
    return std::sscanf(text, "%llu %llu", &size, &resident) == 2 ? resident * page : 0;
}

}  // namespace Counting
