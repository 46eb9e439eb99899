// A frontier count's checkpoints: a layer of states with their counts, the
// square it was reached at and the question it answers, written through the
// one file writer (synced, renamed into place) so that a crash leaves the
// last whole checkpoint. A count on many processes writes one file a process;
// each file's name says its process and square, and a file is deleted only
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
};

// Whether two headers are of one count (the square, states and tally aside).
bool SameCount(const CheckpointHeader& a, const CheckpointHeader& b);
// "8 by 8 open paths over all starts", for messages.
std::string Describe(const CheckpointHeader& h);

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

    // False with Error() when the file is missing, damaged, or not a checkpoint.
    bool Open(const std::string& path);
    const CheckpointHeader& Header() const { return FHeader; }
    bool Next(void* record, size_t recordBytes);
    const std::string& Error() const { return FError; }

private:
    bool Fail(const std::string& path, const std::string& why);
    std::FILE* FFile = nullptr;
    size_t FRecordBytes = 0;
    CheckpointHeader FHeader;
    std::string FError;
};

// The files of a directory's checkpoints, by process.
std::string CheckpointPath(const std::string& directory, int rank, int ranks, int square);
// The squares this process has a checkpoint at, newest first; `others` gets
// the process counts of checkpoints written by another number of processes.
std::vector<int> CheckpointSquares(const std::string& directory, int rank, int ranks,
                                   std::vector<int>* others = nullptr);
// Deletes this process's checkpoints older than `square`.
void DropOlderCheckpoints(const std::string& directory, int rank, int ranks, int square);
// Makes the directory if it is not there and checks that a checkpoint can be
// written there; false with a message otherwise.
bool PrepareCheckpointDirectory(const std::string& directory, std::string& error);
// Removes what writers killed mid-write left behind (their temporary files):
// the directory is the count's own.
void RemoveUnfinishedCheckpoints(const std::string& directory);

}  // namespace Counting
