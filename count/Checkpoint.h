// A frontier count's checkpoints: a layer of states with their counts, the
// square it was reached at and the question it answers, written through the
// one file writer (synced, renamed into place) so that a crash leaves the
// last whole checkpoint. A count on many processes writes one file a process;
// each file's name says its count, process and square, and a file is deleted only
// once every process has written the next, so the processes always share one
// square to go on from. A file is read only whole and checked (its header,
// its length, a checksum over every byte): a damaged or foreign one is
// refused, never used. Plain C++, no Qt.
#pragma once

#include "CountTypes.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class SafeFile;

namespace Counting {

// What a checkpoint is of: the count's question and how its states are kept.
struct CheckpointHeader {
    int32_t Rows = 0, Columns = 0;
    int32_t Kind = 0;  // TourCounter::Kind
    int32_t StartRow = 0, StartColumn = 0;
    int32_t KeyBytes = 0, TallyBytes = 0;
    int32_t Codec = 0;  // 0 as worked on, 1 closed tours packed
    int32_t Rank = 0, Ranks = 1;
    int32_t Square = 0;  // squares decided
    uint64_t States = 0;
    uint64_t LargestLayer = 0;  // over the whole count so far, every process
    uint64_t BoardKey = 0;      // 0: the plain knight's board; else its holes', piece's and wrap's fingerprint
};

// Whether two headers are of one count (the square, states and tally aside).
bool SameCount(const CheckpointHeader& a, const CheckpointHeader& b);
// "open tours of 8 by 8 over all starts", for messages.
std::string Describe(const CheckpointHeader& h);
// How a checkpoint's header differs from the count's that would resume from
// it: "it is a checkpoint of X, not of Y", "it was written by 2 processes, not
// 1"; empty when it is of this count.
std::string Difference(const CheckpointHeader& found, const CheckpointHeader& wanted);

// A checksum of a stream of bytes, eight at a time: one multiply-and-mix a
// word, so that a checkpoint of gigabytes is checked at the disk's speed.
class Checksum {
public:
    void Add(const unsigned char* bytes, size_t n);
    uint64_t Value() const;

private:
    uint64_t FState = 0x6B6E696768747321ull;
    unsigned char FWord[8] = {};
    size_t FFill = 0;
};

// Writes one checkpoint file: the header, the states a record at a time, then
// the checksum; Commit puts it in place.
class CheckpointWriter {
public:
    CheckpointWriter();
    ~CheckpointWriter();  // an uncommitted file is abandoned
    CheckpointWriter(const CheckpointWriter&) = delete;
    CheckpointWriter& operator=(const CheckpointWriter&) = delete;

    bool Open(const std::string& directory, const CheckpointHeader& header, size_t recordBytes);
    bool Add(const void* record);  // recordBytes of it
    bool Commit();
    const std::string& Error() const { return FError; }

private:
    bool Flush();
    std::unique_ptr<SafeFile> FFile;
    std::vector<unsigned char> FBuffer;
    size_t FRecordBytes = 0, FFill = 0;
    Checksum FSum;
    uint64_t FWritten = 0, FExpected = 0;
    std::string FError;
};

// Reads one checkpoint file. Open reads it all once to check it (header,
// length, checksum); only then are its records read, one after another.
class CheckpointReader {
public:
    CheckpointReader() = default;
    ~CheckpointReader();
    CheckpointReader(const CheckpointReader&) = delete;
    CheckpointReader& operator=(const CheckpointReader&) = delete;

    // False with Error() when the file is missing, damaged, not a regular
    // file (a link, a FIFO), or not a checkpoint.
    bool Open(const std::string& path);
    // The header alone, unchecked beyond its form: which count a file is of.
    static bool PeekHeader(const std::string& path, CheckpointHeader& header);
    const CheckpointHeader& Header() const { return FHeader; }
    bool Next(void* record, size_t recordBytes);
    const std::string& Error() const { return FError; }

private:
    bool Fail(const std::string& path, const std::string& why);
    static std::FILE* OpenRegular(const std::string& path, std::string& why);
    std::FILE* FFile = nullptr;
    size_t FRecordBytes = 0;
    CheckpointHeader FHeader;
    std::string FError;
};

// A count's checkpoints are named by its question ("checkpoint.6x8-open-all.
// 0-of-1.23": the count, the process of how many, the squares decided), so
// that counts sharing a folder never take each other's files.
std::string CountTag(const CheckpointHeader& count);
std::string CheckpointPath(const std::string& directory, const CheckpointHeader& count, int square);

struct CheckpointFile {
    int Square = 0;
    std::string Path;
};
// What a folder holds for a count (its question and process in `count`):
// its own checkpoints, newest first (with those of the earlier naming whose
// header shows they are this count's); the process counts of its own
// written by another number of processes; and the names of other counts'
// checkpoints, which it leaves alone.
struct CheckpointListing {
    std::vector<CheckpointFile> Own;
    std::vector<int> OtherRanks;
    std::vector<std::string> Others;
};
CheckpointListing ListCheckpoints(const std::string& directory, const CheckpointHeader& count);
// Deletes this count's and process's checkpoints older than `square`.
void DropOlderCheckpoints(const std::string& directory, const CheckpointHeader& count, int square);
// Makes the directory if it is not there and checks that a checkpoint can be
// written there; false with a message otherwise.
bool PrepareCheckpointDirectory(const std::string& directory, std::string& error);
// Removes what this count's writers killed mid-write left behind (where the
// file system made them name their files while writing).
void RemoveUnfinishedCheckpoints(const std::string& directory, const CheckpointHeader& count);

// A count holds its folder for as long as it runs: a second count on the
// same folder is refused rather than let the two delete each other's files.
class CheckpointLock {
public:
    CheckpointLock() = default;
    ~CheckpointLock();
    CheckpointLock(const CheckpointLock&) = delete;
    CheckpointLock& operator=(const CheckpointLock&) = delete;
    // False with a message when another count holds the folder or the lock
    // cannot be made; `warning` gets a word where the folder's file system
    // takes no locks (the count goes on).
    bool Take(const std::string& directory, std::string& error, std::string& warning);

private:
    int FDescriptor = -1;
};

}  // namespace Counting
