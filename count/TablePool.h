// Memory for the frontier counter's tables. A count takes and frees small
// tables many times a second, and on a small board fresh pages cost more than
// the counting done in them; so where the program asks for it
// (TourCounter::KeepFreedMemory), tables under LargeTable are carved from
// regions of huge pages that the process keeps. Large tables are pages
// straight from the kernel. Plain C++, no Qt.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Counting {

constexpr size_t LargeTable = size_t(4) << 20;

// Small tables from kept regions from now on, for the whole process.
void KeepFreedTables();
// How many bytes a table that needs this many is given.
size_t TableBytes(size_t bytes);
// Zeroed memory of a size TableBytes gave, for a count bounded to `limit`
// bytes of tables (0: unbounded); null when there is none.
void* AllocateZeroed(size_t bytes, uint64_t limit);
void Release(void* memory, size_t bytes);
// The memory the process holds now (its resident set), in bytes.
uint64_t ResidentBytes();

}  // namespace Counting
