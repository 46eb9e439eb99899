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
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Counting {
namespace {

// The array's closing zero byte is part of the magic: sizeof gives 30, and all 30 bytes are
// written and compared.
constexpr char Magic[] = "knights-tour count checkpoint";
// Version 2 adds the board's fingerprint; version 1's files (the plain
// board's) are still read.
constexpr uint32_t Version = 2;
// 30 magic bytes, 4 of version, 11 fields of 4 and 2 of 8 make 94; the fingerprint makes the
// present header 102. A field added to the header must change these sums, HeaderBytesOf and
// ReadHeader together.
constexpr size_t HeaderBytesV1 = sizeof Magic + 4 + 11 * 4 + 2 * 8;
constexpr size_t HeaderBytes = HeaderBytesV1 + 8;
constexpr size_t BufferBytes = size_t(4) << 20;

// Moves the caller's pointer on past what it wrote, so calls in a row lay fields end to end. The
// shifts put the low byte first on any machine: 0x01020304 becomes 04 03 02 01.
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
// The inverse of Put32, moving the pointer on in the same way. Each byte is widened to unsigned
// before its shift, so a high top byte is not shifted into the sign of an int.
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

// Writes the present layout even for a plain board, whose key is then a stored 0. The order of the
// fields is the file format and must stay the one ReadHeader takes them in; negative fields pass
// through uint32_t and come back unchanged.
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
    Put64(at, h.BoardKey);
    return bytes;
}

// A file's header: its bytes (for the checksum) and the fields; the reason
// when it is not one of this program's.
bool ReadHeader(std::FILE* file, CheckpointHeader& h, std::vector<unsigned char>& bytes, std::string& why)
{
    // Both layouts begin with the same 94 bytes, so these are read first and the version among
    // them tells whether eight more follow. The size `bytes` ends with, 94 or 102, is what
    // CheckpointReader::Open takes as the place of the first record.
    bytes.assign(HeaderBytesV1, 0);
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()
        || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0) {
        why = "not a checkpoint of this program's counts";
        return false;
    }
    const unsigned char* at = bytes.data() + sizeof Magic;
    const uint32_t version = Get32(at);
    if (version != 1 && version != Version) {
        why = "a checkpoint of another version of this program";
        return false;
    }
    for (int32_t* field : {&h.Rows, &h.Columns, &h.Kind, &h.StartRow, &h.StartColumn, &h.KeyBytes, &h.TallyBytes,
                           &h.Codec, &h.Rank, &h.Ranks, &h.Square})
        *field = int32_t(Get32(at));
    h.States = Get64(at);
    h.LargestLayer = Get64(at);
    // The first layout has no fingerprint, and 0 is the value that stands for the plain board.
    h.BoardKey = 0;
    if (version == Version) {
        // Growing the vector keeps the bytes already read but may move them, so `at` is not used
        // after this; the key is read through a fresh pointer.
        bytes.resize(HeaderBytes);
        if (std::fread(bytes.data() + HeaderBytesV1, 1, 8, file) != 8) {
            why = "the checkpoint is damaged (its header)";
            return false;
        }
        const unsigned char* key = bytes.data() + HeaderBytesV1;
        h.BoardKey = Get64(key);
    }
    return true;
}

// "checkpoint.TAG.R-of-N.S", or the earlier "checkpoint.R-of-N.S" (no tag).
bool ParseName(std::string_view name, std::string& tag, int& rank, int& ranks, int& square)
{
    constexpr std::string_view Prefix = "checkpoint.";
    if (!name.starts_with(Prefix))
        return false;
    name.remove_prefix(Prefix.size());
    // The name is split from its right end. "6x8-open-all.0-of-1.23" gives the tag "6x8-open-all",
    // the process "0-of-1" and the square "23"; with only one dot left, as in "0-of-1.23", there
    // is no tag.
    const size_t lastDot = name.rfind('.');
    if (lastDot == std::string_view::npos)
        return false;
    const size_t tagDot = name.rfind('.', lastDot - 1);
    const std::string_view process = name.substr(tagDot == std::string_view::npos ? 0 : tagDot + 1,
                                                 lastDot - (tagDot == std::string_view::npos ? 0 : tagDot + 1));
    tag = tagDot == std::string_view::npos ? std::string() : std::string(name.substr(0, tagDot));
    const std::string numbers = std::string(process) + "." + std::string(name.substr(lastDot + 1));
    // %n stores how many characters were matched and is not counted in the 3 that sscanf returns.
    // The character at that place must be the closing zero, so "0-of-1.23x" is refused. An empty
    // tag before a dot is refused too, since callers take an empty tag for the earlier naming.
    int used = 0;
    return !name.empty() && std::sscanf(numbers.c_str(), "%d-of-%d.%d%n", &rank, &ranks, &square, &used) == 3
        && numbers[size_t(used)] == '\0' && rank >= 0 && ranks > 0 && rank < ranks && square >= 0
        && (tagDot == std::string_view::npos || tagDot > 0);
}

std::string Plural(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

}  // namespace

// Bytes gather in FWord until there are eight, and only a full word changes FState. How the stream
// is cut into calls therefore makes no difference: 3 bytes and then 5 give the same as 8 at once.
// The writer and the reader rely on this, as the one sums the header with the first records and
// the other sums it alone.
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

// Leaves the state as it is, so more bytes may still be added. At most seven bytes can be waiting;
// they are padded with zeros, and their number is mixed in so that a last 01 and a last 01 00
// differ.
uint64_t Checksum::Value() const
{
    uint64_t tail = 0;
    std::memcpy(&tail, FWord, FFill);
    return Mix(FState ^ tail ^ (uint64_t(FFill) << 56));
}

// As the tally's width is left out, two headers that match here can still have records of
// different sizes. The reader takes the record size from the file's own header for that reason.
bool SameCount(const CheckpointHeader& a, const CheckpointHeader& b)
{
    return a.Rows == b.Rows && a.Columns == b.Columns && a.Kind == b.Kind && a.StartRow == b.StartRow
        && a.StartColumn == b.StartColumn && a.KeyBytes == b.KeyBytes && a.Codec == b.Codec && a.Rank == b.Rank
        && a.Ranks == b.Ranks && a.BoardKey == b.BoardKey;
}

// The tests go from the question down to the form of the states, and the first difference found is
// the one reported. A file of another board is thus called that, even when its process and square
// differ as well.
std::string Difference(const CheckpointHeader& found, const CheckpointHeader& wanted)
{
    if (Describe(found) != Describe(wanted))
        return "it is a checkpoint of " + Describe(found) + ", not of " + Describe(wanted);
    if (found.BoardKey != wanted.BoardKey)
        return "it is a checkpoint of another board of that size (its blocked squares, piece or wrap)";
    if (found.Ranks != wanted.Ranks)
        return "it was written by a count on " + Plural(found.Ranks, "process", "processes") + ", not on "
            + std::to_string(wanted.Ranks);
    if (found.Rank != wanted.Rank)
        return "it is process " + std::to_string(found.Rank) + "'s, not process " + std::to_string(wanted.Rank) + "'s";
    if (found.Square != wanted.Square)
        return "it holds the count at square " + std::to_string(found.Square) + ", not at square "
            + std::to_string(wanted.Square) + " as its name says";
    if (!SameCount(found, wanted))
        return "it keeps its states in another form (" + std::to_string(found.KeyBytes) + "-byte states, codec "
            + std::to_string(found.Codec) + ")";
    return {};
}

// The text also serves as a comparison in Difference and ListCheckpoints, so a part dropped from
// it would make different counts look alike. Squares are shown from one: a start at 0,2 reads
// "1,3". The fingerprint is not in it and has to be compared apart.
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
    // The kind may come straight from a file, so a value outside the enum can arrive here.
    return "an unknown count of " + board;
}

// The constructor and destructor are defined here because the class header only declares SafeFile,
// and unique_ptr needs the whole type to delete it.
CheckpointWriter::CheckpointWriter() : FFile(std::make_unique<SafeFile>()) {}
CheckpointWriter::~CheckpointWriter() = default;

// header.States must already be the exact number of records to come, since it goes into the file
// ahead of them, and recordBytes must not be 0. The header only waits in the buffer here; the
// first Flush writes it.
bool CheckpointWriter::Open(const std::string& directory, const CheckpointHeader& header, size_t recordBytes)
{
    // The name is this count's own: a link or a FIFO someone left there is
    // not written through, and a file of this count at that square is replaced.
    const std::string path = CheckpointPath(directory, header, header.Square);
    if (FFile->Open(path, SafeFile::Replace::Allowed, SafeFile::Links::OwnName) != SafeFile::Status::Ok) {
        FError = FFile->Error();
        return false;
    }
    FRecordBytes = recordBytes;
    FExpected = header.States;
    FWritten = 0;
    FSum = Checksum();
    // The buffer is cut to a multiple of the record, 4194288 bytes for records of 24, and is never
    // smaller than the header. The first batch shares it with the 102 header bytes and so holds
    // 174757 such records, later ones 174762.
    FBuffer.resize(std::max(BufferBytes - BufferBytes % recordBytes, HeaderBytes));
    const std::vector<unsigned char> head = HeaderBytesOf(header);
    std::memcpy(FBuffer.data(), head.data(), head.size());
    FFill = head.size();
    return true;
}

// Makes room before it copies, so a record is never split between two writes. The last records
// stay in the buffer until Commit.
bool CheckpointWriter::Add(const void* record)
{
    if (FFill + FRecordBytes > FBuffer.size() && !Flush())
        return false;
    std::memcpy(FBuffer.data() + FFill, record, FRecordBytes);
    FFill += FRecordBytes;
    ++FWritten;
    return true;
}

// Sums the bytes in the order they go to the file. After a failed write the buffer stays full
// although it is already summed, so a writer that has failed must be given up: another Flush would
// sum the same bytes twice.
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
    // The header has promised this many states, and the reader works out the file's length from
    // it. A wrong number is caught here, before the file is put in place.
    if (FWritten != FExpected) {
        FError = "a checkpoint of " + std::to_string(FExpected) + " states was given " + std::to_string(FWritten);
        return false;
    }
    if (!Flush())
        return false;
    // The last records must be flushed before the sum is taken. The sum itself is written
    // directly, as Flush would add it to what it covers.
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

// Always returns false, so a caller can return its result. Clearing FFile makes Next refuse from
// then on and keeps the destructor from closing the stream twice.
bool CheckpointReader::Fail(const std::string& path, const std::string& why)
{
    FError = "cannot resume from " + path + ": " + why;
    if (FFile)
        std::fclose(FFile);
    FFile = nullptr;
    return false;
}

// Opens a checkpoint for reading without following a link and without
// waiting on a FIFO: anything but a regular file is refused.
std::FILE* CheckpointReader::OpenRegular(const std::string& path, std::string& why)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        why = errno == ELOOP ? "it is a symbolic link, not a checkpoint" : std::strerror(errno);
        return nullptr;
    }
    // The open descriptor is examined rather than the path, so what is checked is the very file
    // that will be read.
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        why = "it is not a regular file, not a checkpoint";
        close(descriptor);
        return nullptr;
    }
    // Not blocking was wanted only for the opening; the reads that follow are ordinary ones.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = fdopen(descriptor, "rb");
    if (!file) {
        // The reason is taken before close, which may change errno. Until fdopen succeeds the
        // descriptor is still this function's to close; after that fclose closes it.
        why = std::strerror(errno);
        close(descriptor);
    }
    return file;
}

bool CheckpointReader::PeekHeader(const std::string& path, CheckpointHeader& header)
{
    std::string why;
    std::FILE* file = OpenRegular(path, why);
    if (!file)
        return false;
    std::vector<unsigned char> bytes;
    const bool read = ReadHeader(file, header, bytes, why);
    std::fclose(file);
    return read;
}

// On success the stream stays open at the first record. Checking and reading share that one
// stream, so a file renamed over the path in between is not read in place of the checked one.
bool CheckpointReader::Open(const std::string& path)
{
    std::string why;
    FFile = OpenRegular(path, why);
    if (!FFile)
        return Fail(path, why);
    std::vector<unsigned char> head;
    CheckpointHeader& h = FHeader;
    if (!ReadHeader(FFile, h, head, why))
        return Fail(path, why);
    // This leaves records of 16, 24 or 32 bytes, so the divisions below never meet a 0 and
    // negative sizes go no further.
    if ((h.KeyBytes != 8 && h.KeyBytes != 16) || (h.TallyBytes != 8 && h.TallyBytes != 16))
        return Fail(path, "the checkpoint is damaged (its header)");
    FRecordBytes = size_t(h.KeyBytes + h.TallyBytes);
    // The length first: a file cut short or run on is damaged, whatever its checksum.
    struct stat status {};
    if (fstat(fileno(FFile), &status) != 0)
        return Fail(path, std::strerror(errno));
    // States is bounded by a division first, because a damaged number could overflow the product
    // after it. Ten records of 24 bytes under a 102-byte header need 102 + 240 + 8 = 350 bytes;
    // (350 - 102) / 24 is 10, so both tests pass.
    if (uint64_t(status.st_size) < head.size() || h.States > (uint64_t(status.st_size) - head.size()) / FRecordBytes
        || uint64_t(status.st_size) != head.size() + h.States * FRecordBytes + 8)
        return Fail(path, "the checkpoint is damaged (its length)");
    Checksum sum;
    sum.Add(head.data(), head.size());
    std::vector<unsigned char> buffer(BufferBytes - BufferBytes % FRecordBytes);
    // `left` counts bytes. With no states the loop is skipped, and the checksum covers the header
    // alone.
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
    // Back to the first record, at byte 94 or 102 by the file's version, for Next to read from.
    if (std::fseek(FFile, long(head.size()), SEEK_SET) != 0)
        return Fail(path, std::strerror(errno));
    return true;
}

// The caller's record size must be the file's. After the last record only the 8 checksum bytes
// remain, fewer than any record, so one more call returns false. A read error looks the same, so
// the caller should count the records against Header().States.
bool CheckpointReader::Next(void* record, size_t recordBytes)
{
    return FFile && recordBytes == FRecordBytes && std::fread(record, 1, recordBytes, FFile) == recordBytes;
}

std::string CountTag(const CheckpointHeader& count)
{
    // Another board than the plain one of its size is told apart by its fingerprint.
    char key[24] = "";
    // Only the low 32 bits go into the name, as eight hex digits: 0x123456789ABCDEF0 gives
    // "-9abcdef0". Two boards could share them, which is why the headers are compared by the whole
    // key.
    if (count.BoardKey != 0)
        std::snprintf(key, sizeof key, "-%08llx", static_cast<unsigned long long>(count.BoardKey & 0xFFFFFFFFull));
    // The tag must hold no dot, since ParseName finds its end by one. A 6 by 8 count from 0,2 on
    // the plain board is "6x8-open-from-1-3".
    const std::string board = std::to_string(count.Rows) + "x" + std::to_string(count.Columns) + key;
    switch (TourCounter::Kind(count.Kind)) {
    case TourCounter::Kind::OpenFromSquare:
        return board + "-open-from-" + std::to_string(count.StartRow + 1) + "-" + std::to_string(count.StartColumn + 1);
    case TourCounter::Kind::OpenUndirected: return board + "-open-all";
    case TourCounter::Kind::ClosedUndirected: return board + "-closed";
    }
    return board + "-kind-" + std::to_string(count.Kind);
}

// The square is given apart from the header, whose own Square is not looked at. ParseName and
// RemoveUnfinishedCheckpoints depend on this form of name and must change with it.
std::string CheckpointPath(const std::string& directory, const CheckpointHeader& count, int square)
{
    return directory + "/checkpoint." + CountTag(count) + "." + std::to_string(count.Rank) + "-of-"
        + std::to_string(count.Ranks) + "." + std::to_string(square);
}

// A folder that cannot be opened gives an empty listing, not an error. Files with a tag are sorted
// by name alone and not opened, so one in Own may still turn out damaged when it is read.
CheckpointListing ListCheckpoints(const std::string& directory, const CheckpointHeader& count)
{
    CheckpointListing listing;
    DIR* folder = opendir(directory.c_str());
    if (!folder)
        return listing;
    const std::string ownTag = CountTag(count);
    std::vector<std::string> legacy;
    while (const dirent* entry = readdir(folder)) {
        std::string tag;
        int rank = 0, ranks = 0, square = 0;
        if (!ParseName(entry->d_name, tag, rank, ranks, square))
            continue;
        // A file of this count and number of processes but of another rank falls through every
        // branch: it belongs to a fellow process and is not listed. Another number of processes is
        // noted once, however many files show it.
        if (tag.empty())
            legacy.emplace_back(entry->d_name);
        else if (tag != ownTag)
            listing.Others.emplace_back(entry->d_name);
        else if (ranks != count.Ranks) {
            if (std::find(listing.OtherRanks.begin(), listing.OtherRanks.end(), ranks) == listing.OtherRanks.end())
                listing.OtherRanks.push_back(ranks);
        } else if (rank == count.Rank)
            listing.Own.push_back({square, directory + "/" + entry->d_name});
    }
    closedir(folder);
    // The earlier naming said no count: the header tells whose a file is.
    for (const std::string& name : legacy) {
        CheckpointHeader found;
        const std::string path = directory + "/" + name;
        // A file whose header cannot be read goes to the others, so it is neither resumed from nor
        // deleted as this count's own.
        if (!CheckpointReader::PeekHeader(path, found) || Describe(found) != Describe(count)) {
            listing.Others.push_back(name);
        } else if (found.Ranks != count.Ranks) {
            if (std::find(listing.OtherRanks.begin(), listing.OtherRanks.end(), found.Ranks)
                == listing.OtherRanks.end())
                listing.OtherRanks.push_back(found.Ranks);
        } else if (found.Rank == count.Rank) {
            std::string tag;
            int rank = 0, ranks = 0, square = 0;
            // The name passed this same parse in the loop above, so the result needs no test. The
            // square is the one in the name; Difference reports a header that says another.
            ParseName(name, tag, rank, ranks, square);
            listing.Own.push_back({square, path});
        }
    }
    // The furthest square comes first. The others are sorted as well, because readdir promises no
    // order.
    std::sort(listing.Own.begin(), listing.Own.end(),
              [](const CheckpointFile& a, const CheckpointFile& b) { return a.Square > b.Square; });
    std::sort(listing.Others.begin(), listing.Others.end());
    return listing;
}

// The file at `square` and any further on are kept: with 21, 22 and 23 on disk and 23 given, 21
// and 22 go. Files of the earlier naming that are this count's go too. A failed unlink is passed
// over, leaving an old file behind.
void DropOlderCheckpoints(const std::string& directory, const CheckpointHeader& count, int square)
{
    for (const CheckpointFile& older : ListCheckpoints(directory, count).Own)
        if (older.Square < square)
            unlink(older.Path.c_str());
}

bool PrepareCheckpointDirectory(const std::string& directory, std::string& error)
{
    // Only the last part of the path is made; its parent must exist. A name already there is
    // accepted for now, and the stat below finds out whether it is a directory.
    if (mkdir(directory.c_str(), 0777) != 0 && errno != EEXIST) {
        error = "cannot make the checkpoint directory " + directory + ": " + std::strerror(errno);
        return false;
    }
    struct stat status {};
    if (stat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        error = "cannot use " + directory + " for checkpoints: " + std::strerror(errno ? errno : ENOTDIR);
        return false;
    }
    // Files are made, renamed and deleted in the directory, which takes the right to write to it
    // and to search it.
    if (access(directory.c_str(), W_OK | X_OK) != 0) {
        error = "cannot write checkpoints into " + directory + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// Call this before this process's own writer starts, as a file being written has the same form of
// name and would be removed as well.
void RemoveUnfinishedCheckpoints(const std::string& directory, const CheckpointHeader& count)
{
    // The closing dot matters: without it "0-of-1" would also match the files of "0-of-12".
    const std::string own =
        "checkpoint." + CountTag(count) + "." + std::to_string(count.Rank) + "-of-" + std::to_string(count.Ranks) + ".";
    DIR* folder = opendir(directory.c_str());
    if (!folder)
        return;
    std::vector<std::string> unfinished;
    while (const dirent* entry = readdir(folder)) {
        // The view points into the directory entry, which the next readdir may overwrite, so a
        // match is copied out. Besides `own` and the square, a temporary name has 14 characters:
        // the leading dot and the 13 of ".XXXXXXXX.tmp". A longer name thus has at least one
        // character for the square.
        const std::string_view name = entry->d_name;
        // ".checkpoint.TAG.R-of-N.S.XXXXXXXX.tmp": a hidden name of one of this count's files.
        if (name.size() > own.size() + 14 && name.substr(1, own.size()) == own
            && SafeFile::IsTemporaryOf(name, name.substr(1, name.size() - 14)))
            unfinished.emplace_back(name);
    }
    closedir(folder);
    // Deleting waits until the folder has been read through, so that the listing does not change
    // under readdir.
    for (const std::string& name : unfinished)
        unlink((directory + "/" + name).c_str());
}

// The lock file stays in the folder. Were it deleted, a count could lock a new file of that name
// while another still held the old one.
CheckpointLock::~CheckpointLock()
{
    if (FDescriptor >= 0)
        close(FDescriptor);  // the lock goes with it
}

// Meant to be called once an object, since FDescriptor holds one lock and a second success would
// overwrite it.
bool CheckpointLock::Take(const std::string& directory, std::string& error, std::string& warning)
{
    const std::string path = directory + "/checkpoints.lock";
    // A write lock needs the file open for writing, though nothing is written to it.
    // "checkpoints.lock" lacks the "checkpoint." prefix, so ParseName passes it over.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        error = errno == ELOOP
            ? "cannot lock " + directory + " for this count: " + path + " is a symbolic link, left as it is"
            : "cannot lock " + directory + " for this count: " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        error = "cannot lock " + directory + " for this count: " + path + " is not a regular file, left as it is";
        return false;
    }
    // A lock of the open file, not of the process: another count, even in
    // this process, is refused; the lock ends with the count.
    struct flock whole {};
    // The start and length stay 0, which covers the whole file even when it is empty; the process
    // field must also be 0 for this kind of lock.
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (fcntl(descriptor, F_OFD_SETLK, &whole) != 0) {
        // Kept at once, since close and the building of the message may change errno. EAGAIN and
        // EACCES mean that someone holds the lock; any other cause only sets the warning, and Take
        // still returns true.
        const int cause = errno;
        if (cause == EAGAIN || cause == EACCES) {
            close(descriptor);
            error = directory + " is in use by another count (it holds " + path
                + "); let that count end, or give this one another directory";
            return false;
        }
        warning = "cannot lock " + directory + " (" + std::strerror(cause)
            + "): make sure no other count uses it while this one runs";
    }
    FDescriptor = descriptor;
    return true;
}

}  // namespace Counting
