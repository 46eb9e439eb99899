// Writing a file without harming what is already there (see SafeFile.h).
#include "SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int MaxLinkHops = 40;  // the kernel's own limit before ELOOP

std::string DirectoryOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links to the path the bytes should end up at; a dangling
// link gives the path it points at, which is then written as a new file.
bool ResolveLinks(const std::string& path, std::string& resolved, int& cause)
{
    resolved = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat status {};
        if (lstat(resolved.c_str(), &status) != 0) {
            cause = errno;
            return cause == ENOENT;
        }
        if (!S_ISLNK(status.st_mode))
            return true;
        std::string target(size_t(status.st_size > 0 ? status.st_size : 256) + 1, '\0');
        const ssize_t length = readlink(resolved.c_str(), target.data(), target.size());
        if (length < 0) {
            cause = errno;
            return false;
        }
        target.resize(size_t(length));
        resolved = target.starts_with('/') ? target : DirectoryOf(resolved) + "/" + target;
    }
    cause = ELOOP;
    return false;
}

// A fresh file beside the target, created with 0666 so that the umask applies.
int CreateTemporary(const std::string& directory, std::string& name)
{
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", unsigned(random()));
        name = directory + "/.knights-" + suffix + ".tmp";
        const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    errno = EEXIST;
    return -1;
}

// Moves the finished temporary file into place; without permission to replace,
// an existing target makes it fail with EEXIST, atomically.
bool MoveIntoPlace(const std::string& temporary, const std::string& target, bool replace)
{
    if (replace)
        return rename(temporary.c_str(), target.c_str()) == 0;
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without the no-replace rename still make a hard link atomically.
    if (link(temporary.c_str(), target.c_str()) != 0)
        return false;
    unlink(temporary.c_str());
    return true;
}

// The rename is only durable once the directory that holds it is synced.
void SyncDirectory(const std::string& directory)
{
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

SafeFile::~SafeFile() { Abandon(); }

void SafeFile::Abandon()
{
    if (FDescriptor >= 0)
        close(FDescriptor);
    FDescriptor = -1;
    if (!FTemporary.empty())
        unlink(FTemporary.c_str());
    FTemporary.clear();
}

SafeFile::Status SafeFile::Fail(const std::string& path, int cause)
{
    Abandon();
    if (cause == EEXIST) {
        FError = path + " exists";
        return Status::Exists;
    }
    FError = "cannot write " + path + ": " + std::strerror(cause);
    return Status::Failed;
}

SafeFile::Status SafeFile::Check(const std::string& path, Replace replace, std::string& error)
{
    SafeFile probe;
    std::string target;
    int cause = 0;
    struct stat status {};
    Status result = Status::Ok;
    if (!ResolveLinks(path, target, cause))
        result = probe.Fail(path, cause);
    else if (stat(target.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            result = probe.Fail(path, EISDIR);
        else if (S_ISREG(status.st_mode) && replace == Replace::Never)
            result = probe.Fail(path, EEXIST);
    } else if (errno != ENOENT)
        result = probe.Fail(path, errno);
    else if (const std::string directory = DirectoryOf(target); stat(directory.c_str(), &status) != 0)
        result = probe.Fail(path, errno);
    else if (!S_ISDIR(status.st_mode))
        result = probe.Fail(path, ENOTDIR);
    else if (access(directory.c_str(), W_OK | X_OK) != 0)
        result = probe.Fail(path, errno);
    error = probe.FError;
    return result;
}

SafeFile::Status SafeFile::Open(const std::string& path, Replace replace)
{
    Abandon();
    FError.clear();
    FPath = path;
    FMayReplace = replace == Replace::Allowed;
    int cause = 0;
    if (!ResolveLinks(path, FTarget, cause))
        return Fail(path, cause);

    struct stat status {};
    const bool exists = stat(FTarget.c_str(), &status) == 0;
    if (!exists && errno != ENOENT)
        return Fail(path, errno);
    if (exists && S_ISDIR(status.st_mode))
        return Fail(path, EISDIR);
    if (exists && !S_ISREG(status.st_mode)) {
        // A device, FIFO or socket has no content to lose: write into it
        // (a FIFO's open waits for its reader, as with a shell's redirection).
        FDescriptor = open(FTarget.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        return FDescriptor < 0 ? Fail(path, errno) : Status::Ok;
    }
    if (exists && replace == Replace::Never)
        return Fail(path, EEXIST);
    if (exists && access(FTarget.c_str(), W_OK) != 0)
        return Fail(path, errno);  // a file its owner made read-only is not replaced behind its back
    FReplacing = exists;
    FOldMode = status.st_mode & 07777;
    FOldOwner = status.st_uid;
    FOldGroup = status.st_gid;
    FDescriptor = CreateTemporary(DirectoryOf(FTarget), FTemporary);
    if (FDescriptor < 0) {
        FTemporary.clear();
        return Fail(path, errno);
    }
    return Status::Ok;
}

bool SafeFile::Write(std::string_view bytes)
{
    if (FDescriptor < 0)
        return false;
    while (!bytes.empty()) {
        const ssize_t written = write(FDescriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            Fail(FPath, written < 0 ? errno : EIO);
            return false;
        }
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

SafeFile::Status SafeFile::Commit()
{
    if (FDescriptor < 0)
        return FError.empty() ? Fail(FPath, EBADF) : Status::Failed;
    const std::string path = FPath;
    if (FTemporary.empty()) {  // a special file, written in place
        const int result = close(FDescriptor);
        FDescriptor = -1;
        if (result != 0)
            return Fail(path, errno);
        return Status::Ok;
    }
    if (fsync(FDescriptor) != 0)
        return Fail(path, errno);
    if (FReplacing) {
        // Owner first: changing it clears the set-id bits the mode then restores.
        if (fchown(FDescriptor, FOldOwner, FOldGroup) != 0)
            (void)!fchown(FDescriptor, uid_t(-1), FOldGroup);  // the group alone, where only that is allowed
        if (fchmod(FDescriptor, FOldMode) != 0)
            return Fail(path, errno);
    }
    const int result = close(FDescriptor);
    FDescriptor = -1;
    if (result != 0)
        return Fail(path, errno);
    if (!MoveIntoPlace(FTemporary, FTarget, FMayReplace))
        return Fail(path, errno);
    FTemporary.clear();
    SyncDirectory(DirectoryOf(FTarget));
    return Status::Ok;
}

SafeFile::Status SafeFile::WriteAll(const std::string& path, std::string_view bytes, Replace replace,
                                    std::string& error)
{
    SafeFile file;
    Status status = file.Open(path, replace);
    if (status == Status::Ok)
        status = file.Write(bytes) ? file.Commit() : Status::Failed;
    error = file.Error();
    return status;
}
