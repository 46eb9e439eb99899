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

}  // namespace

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

// What writing `path` meets, by the one rule the early check and the open
// share: the file the bytes end up at, whether it is there and whether it is
// a device, FIFO or other special file; 0, or the reason it may not be written.
int SafeFile::Plan(const std::string& path, Replace replace, Target& target)
{
    int cause = 0;
    if (!ResolveLinks(path, target.Path, cause))
        return cause;
    target.Exists = stat(target.Path.c_str(), &target.Status) == 0;
    if (!target.Exists && errno != ENOENT)
        return errno;
    if (target.Exists && S_ISDIR(target.Status.st_mode))
        return EISDIR;
    target.Special = target.Exists && !S_ISREG(target.Status.st_mode);
    if (target.Special)  // written into, not replaced
        return access(target.Path.c_str(), W_OK) != 0 ? errno : 0;
    if (target.Exists && replace == Replace::Never)
        return EEXIST;
    if (target.Exists && access(target.Path.c_str(), W_OK) != 0)
        return errno;  // a file its owner made read-only is not replaced behind its back
    // The bytes go to a new file beside it, renamed into place.
    struct stat directory {};
    const std::string folder = DirectoryOf(target.Path);
    if (stat(folder.c_str(), &directory) != 0)
        return errno;
    if (!S_ISDIR(directory.st_mode))
        return ENOTDIR;
    return access(folder.c_str(), W_OK | X_OK) != 0 ? errno : 0;
}

SafeFile::Status SafeFile::Check(const std::string& path, Replace replace, std::string& error)
{
    SafeFile probe;
    Target target;
    const int cause = Plan(path, replace, target);
    const Status status = cause == 0 ? Status::Ok : probe.Fail(path, cause);
    error = probe.FError;
    return status;
}

SafeFile::Status SafeFile::Open(const std::string& path, Replace replace)
{
    Abandon();
    FError.clear();
    FPath = path;
    FMayReplace = replace == Replace::Allowed;
    Target target;
    if (const int cause = Plan(path, replace, target); cause != 0)
        return Fail(path, cause);
    FTarget = target.Path;
    if (target.Special) {
        // A device, FIFO or socket has no content to lose: write into it
        // (a FIFO's open waits for its reader, as with a shell's redirection).
        FDescriptor = open(FTarget.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        return FDescriptor < 0 ? Fail(path, errno) : Status::Ok;
    }
    FReplacing = target.Exists;
    FOldMode = target.Status.st_mode & 07777;
    FOldOwner = target.Status.st_uid;
    FOldGroup = target.Status.st_gid;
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
