// A frontier count's checkpoint files (see Checkpoint.h).
//
// A file is the header (a magic text, the layout's version, the question's
// numbers as little-endian 32-bit fields, the states and largest layer as
// 64-bit ones), then one record a state (the packed state, then its count,
// as the tables hold them), then a 64-bit checksum of every byte before it.
#include "Checkpoint.h"

#include "SafeFile.h"
#include "StateTable.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Counting {
namespace {

constexpr char Magic[] = "knights-tour count checkpoint";
constexpr uint32_t Version = 1;
constexpr size_t HeaderBytes = sizeof Magic + 4 + 11 * 4 + 2 * 8;
constexpr size_t BufferBytes = size_t(4) << 20;

void Put32(unsigned char*& at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        *at++ = static_cast<unsigned char>(value >> (8 * i));
}
void Put64(unsigned char*& at, uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        *at++ = static_cast<unsigned char>(value >> (8 * i));
}
uint32_t Get32(const unsigned char*& at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= uint32_t(*at++) << (8 * i);
    return value;
}
uint64_t Get64(const unsigned char*& at)
{
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value |= uint64_t(*at++) << (8 * i);
    return value;
}

std::vector<unsigned char> HeaderBytesOf(const CheckpointHeader& h)
{
    std::vector<unsigned char> bytes(HeaderBytes);
    unsigned char* at = bytes.data();
    std::memcpy(at, Magic, sizeof Magic);
    at += sizeof Magic;
    Put32(at, Version);
    for (const int32_t field : {h.Rows, h.Columns, h.Kind, h.StartRow, h.StartColumn, h.KeyBytes, h.TallyBytes, h.Codec,
                                h.Rank, h.Ranks, h.Square})
        Put32(at, uint32_t(field));
    Put64(at, h.States);
    Put64(at, h.LargestLayer);
    return bytes;
}

bool ParseName(const char* name, int& rank, int& ranks, int& square)
{
    int used = 0;
    return std::sscanf(name, "checkpoint.%d-of-%d.%d%n", &rank, &ranks, &square, &used) == 3 && name[used] == '\0'
        && rank >= 0 && ranks > 0 && rank < ranks && square >= 0;
}

}  // namespace

void Checksum::Add(const unsigned char* bytes, size_t n)
{
    while (n > 0) {
        const size_t take = std::min(n, size_t(8) - FFill);
        std::memcpy(FWord + FFill, bytes, take);
        FFill += take;
        bytes += take;
        n -= take;
        if (FFill == 8) {
            uint64_t word;
            std::memcpy(&word, FWord, 8);
            FState = Mix(FState ^ word) + 0x9E3779B97F4A7C15ull;
            FFill = 0;
        }
    }
}

uint64_t Checksum::Value() const
{
    uint64_t tail = 0;
    std::memcpy(&tail, FWord, FFill);
    return Mix(FState ^ tail ^ (uint64_t(FFill) << 56));
}

bool SameCount(const CheckpointHeader& a, const CheckpointHeader& b)
{
    return a.Rows == b.Rows && a.Columns == b.Columns && a.Kind == b.Kind && a.StartRow == b.StartRow
        && a.StartColumn == b.StartColumn && a.KeyBytes == b.KeyBytes && a.Codec == b.Codec && a.Rank == b.Rank
        && a.Ranks == b.Ranks;
}

std::string Describe(const CheckpointHeader& h)
{
    const std::string board = std::to_string(h.Rows) + " by " + std::to_string(h.Columns);
    switch (TourCounter::Kind(h.Kind)) {
    case TourCounter::Kind::OpenFromSquare:
        return "open tours of " + board + " from " + std::to_string(h.StartRow + 1) + ","
            + std::to_string(h.StartColumn + 1);
    case TourCounter::Kind::OpenUndirected: return "open tours of " + board + " over all starts";
    case TourCounter::Kind::ClosedUndirected: return "closed tours of " + board;
    }
    return "an unknown count of " + board;
}

CheckpointWriter::CheckpointWriter() : FFile(std::make_unique<SafeFile>()) {}
CheckpointWriter::~CheckpointWriter() = default;

bool CheckpointWriter::Open(const std::string& directory, const CheckpointHeader& header, size_t recordBytes)
{
    const std::string path = CheckpointPath(directory, header.Rank, header.Ranks, header.Square);
    if (FFile->Open(path, SafeFile::Replace::Allowed) != SafeFile::Status::Ok) {
        FError = FFile->Error();
        return false;
    }
    FRecordBytes = recordBytes;
    FExpected = header.States;
    FWritten = 0;
    FSum = Checksum();
    FBuffer.resize(std::max(BufferBytes - BufferBytes % recordBytes, HeaderBytes));
    const std::vector<unsigned char> head = HeaderBytesOf(header);
    std::memcpy(FBuffer.data(), head.data(), head.size());
    FFill = head.size();
    return true;
}

bool CheckpointWriter::Add(const void* record)
{
    if (FFill + FRecordBytes > FBuffer.size() && !Flush())
        return false;
    std::memcpy(FBuffer.data() + FFill, record, FRecordBytes);
    FFill += FRecordBytes;
    ++FWritten;
    return true;
}

bool CheckpointWriter::Flush()
{
    FSum.Add(FBuffer.data(), FFill);
    if (!FFile->Write(std::string_view(reinterpret_cast<const char*>(FBuffer.data()), FFill))) {
        FError = FFile->Error();
        return false;
    }
    FFill = 0;
    return true;
}

bool CheckpointWriter::Commit()
{
    if (FWritten != FExpected) {
        FError = "a checkpoint of " + std::to_string(FExpected) + " states was given " + std::to_string(FWritten);
        return false;
    }
    if (!Flush())
        return false;
    unsigned char tail[8];
    unsigned char* at = tail;
    Put64(at, FSum.Value());
    if (!FFile->Write(std::string_view(reinterpret_cast<const char*>(tail), sizeof tail))
        || FFile->Commit() != SafeFile::Status::Ok) {
        FError = FFile->Error();
        return false;
    }
    return true;
}

CheckpointReader::~CheckpointReader()
{
    if (FFile)
        std::fclose(FFile);
}

bool CheckpointReader::Fail(const std::string& path, const std::string& why)
{
    FError = "cannot resume from " + path + ": " + why;
    if (FFile)
        std::fclose(FFile);
    FFile = nullptr;
    return false;
}

bool CheckpointReader::Open(const std::string& path)
{
    FFile = std::fopen(path.c_str(), "rb");
    if (!FFile)
        return Fail(path, std::strerror(errno));
    unsigned char head[HeaderBytes];
    if (std::fread(head, 1, sizeof head, FFile) != sizeof head || std::memcmp(head, Magic, sizeof Magic) != 0)
        return Fail(path, "not a checkpoint of this program's counts");
    const unsigned char* at = head + sizeof Magic;
    if (Get32(at) != Version)
        return Fail(path, "a checkpoint of another version of this program");
    CheckpointHeader& h = FHeader;
    for (int32_t* field : {&h.Rows, &h.Columns, &h.Kind, &h.StartRow, &h.StartColumn, &h.KeyBytes, &h.TallyBytes,
                           &h.Codec, &h.Rank, &h.Ranks, &h.Square})
        *field = int32_t(Get32(at));
    h.States = Get64(at);
    h.LargestLayer = Get64(at);
    if ((h.KeyBytes != 8 && h.KeyBytes != 16) || (h.TallyBytes != 8 && h.TallyBytes != 16))
        return Fail(path, "the checkpoint is damaged (its header)");
    FRecordBytes = size_t(h.KeyBytes + h.TallyBytes);
    // The length first: a file cut short or run on is damaged, whatever its checksum.
    struct stat status {};
    if (fstat(fileno(FFile), &status) != 0)
        return Fail(path, std::strerror(errno));
    if (h.States > (uint64_t(status.st_size) - HeaderBytes) / FRecordBytes
        || uint64_t(status.st_size) != HeaderBytes + h.States * FRecordBytes + 8)
        return Fail(path, "the checkpoint is damaged (its length)");
    Checksum sum;
    sum.Add(head, sizeof head);
    std::vector<unsigned char> buffer(BufferBytes - BufferBytes % FRecordBytes);
    for (uint64_t left = h.States * FRecordBytes; left > 0;) {
        const size_t take = size_t(std::min<uint64_t>(left, buffer.size()));
        if (std::fread(buffer.data(), 1, take, FFile) != take)
            return Fail(path, "the checkpoint could not be read");
        sum.Add(buffer.data(), take);
        left -= take;
    }
    unsigned char tail[8];
    const unsigned char* t = tail;
    if (std::fread(tail, 1, sizeof tail, FFile) != sizeof tail || Get64(t) != sum.Value())
        return Fail(path, "the checkpoint is damaged (its checksum)");
    if (std::fseek(FFile, long(HeaderBytes), SEEK_SET) != 0)
        return Fail(path, std::strerror(errno));
    return true;
}

bool CheckpointReader::Next(void* record, size_t recordBytes)
{
    return FFile && recordBytes == FRecordBytes && std::fread(record, 1, recordBytes, FFile) == recordBytes;
}

std::string CheckpointPath(const std::string& directory, int rank, int ranks, int square)
{
    return directory + "/checkpoint." + std::to_string(rank) + "-of-" + std::to_string(ranks) + "."
        + std::to_string(square);
}

std::vector<int> CheckpointSquares(const std::string& directory, int rank, int ranks, std::vector<int>* others)
{
    std::vector<int> squares;
    DIR* folder = opendir(directory.c_str());
    if (!folder)
        return squares;
    while (const dirent* entry = readdir(folder)) {
        int r = 0, n = 0, square = 0;
        if (!ParseName(entry->d_name, r, n, square))
            continue;
        if (n == ranks && r == rank)
            squares.push_back(square);
        else if (n != ranks && others && std::find(others->begin(), others->end(), n) == others->end())
            others->push_back(n);
    }
    closedir(folder);
    std::sort(squares.rbegin(), squares.rend());
    return squares;
}

void DropOlderCheckpoints(const std::string& directory, int rank, int ranks, int square)
{
    for (const int older : CheckpointSquares(directory, rank, ranks))
        if (older < square)
            unlink(CheckpointPath(directory, rank, ranks, older).c_str());
}

bool PrepareCheckpointDirectory(const std::string& directory, std::string& error)
{
    if (mkdir(directory.c_str(), 0777) != 0 && errno != EEXIST) {
        error = "cannot make the checkpoint directory " + directory + ": " + std::strerror(errno);
        return false;
    }
    std::string why;
    if (SafeFile::Check(CheckpointPath(directory, 0, 1, 0), SafeFile::Replace::Allowed, why) != SafeFile::Status::Ok) {
        error = why;
        return false;
    }
    return true;
}

void RemoveUnfinishedCheckpoints(const std::string& directory)
{
    DIR* folder = opendir(directory.c_str());
    if (!folder)
        return;
    std::vector<std::string> unfinished;
    while (const dirent* entry = readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name.starts_with(".knights-") && name.ends_with(".tmp"))
            unfinished.emplace_back(name);
    }
    closedir(folder);
    for (const std::string& name : unfinished)
        unlink((directory + "/" + name).c_str());
}

}  // namespace Counting
