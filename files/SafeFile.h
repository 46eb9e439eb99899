// The one way this program writes a file. A regular file is written beside
// its target and renamed into place only when complete and synced, so a failed
// or interrupted write leaves any earlier file as it was; a replaced file keeps
// its mode, owner and group, a new one gets 0666 less the umask. A link is
// followed to what it points at. A device, FIFO or other special file is never
// renamed over: it is opened and written into, as a shell's `>` would.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <sys/stat.h>

class SafeFile {
public:
    enum class Replace { Never, Allowed };
    enum class Status { Ok, Exists, Failed };

    SafeFile() = default;
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;
    ~SafeFile();  // an uncommitted write is abandoned: its temporary file goes

    // What a write would meet, without writing: lets a long run fail before it starts.
    static Status Check(const std::string& path, Replace replace, std::string& error);

    Status Open(const std::string& path, Replace replace);
    bool Write(std::string_view bytes);
    Status Commit();

    // "cannot write PATH: reason", or "PATH exists" for Status::Exists.
    const std::string& Error() const { return FError; }

    // The whole write in one call.
    static Status WriteAll(const std::string& path, std::string_view bytes, Replace replace, std::string& error);

private:
    struct Target {
        std::string Path;
        bool Exists = false;
        bool Special = false;
        struct stat Status {};
    };
    static int Plan(const std::string& path, Replace replace, Target& target);
    Status Fail(const std::string& path, int cause);
    void Abandon();

    std::string FPath;       // as the caller named it, for the messages
    std::string FTarget;     // the resolved path the bytes end up at
    std::string FTemporary;  // empty when writing straight into a special file
    int FDescriptor = -1;
    bool FMayReplace = false;
    bool FReplacing = false;
    unsigned FOldMode = 0;
    unsigned FOldOwner = 0, FOldGroup = 0;
    std::string FError;
};
