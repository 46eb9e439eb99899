// knights-solve --output against every kind of target a user may name: the
// real program, run as a user would, and the target inspected afterwards.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string TourLine = "Tour found in 64 moves.\n";

struct Outcome {
    int Code = -1;
    std::string Err;
};

// Root may write into a read-only directory: such cases run as "nobody".
const std::vector<std::string> AsNobody = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
// A file size limit makes the disk "full" after a few bytes.
const std::vector<std::string> WithTinyDisk = {"prlimit", "--fsize=10", "--"};

// Runs knights-solve with `arguments`, under `wrapper` where one is given;
// with `stdoutToo`, what it prints on stdout is read as its stderr is.
Outcome RunSolver(const std::vector<std::string>& arguments, const std::vector<std::string>& wrapper = {},
                  bool stdoutToo = false)
{
    std::vector<std::string> words = wrapper;
    words.push_back(KNIGHTS_SOLVE_PATH);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int errPipe[2];
    if (pipe(errPipe) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    if (stdoutToo)
        posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(errPipe[1]);
    Outcome outcome;
    char buffer[512];
    for (ssize_t n; (n = read(errPipe[0], buffer, sizeof buffer)) > 0;)
        outcome.Err.append(buffer, size_t(n));
    close(errPipe[0]);
    int status = 0;
    if (spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        outcome.Code = WEXITSTATUS(status);
    return outcome;
}

std::string Contents(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

unsigned ModeOf(const fs::path& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

class SafeOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/knights-output-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        Dir = pattern;
        // Traversable but not listable by others: "nobody" must reach its directory.
        fs::permissions(Dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        PreviousUmask = umask(027);
    }
    void TearDown() override
    {
        umask(PreviousUmask);
        for (const auto& entry : fs::recursive_directory_iterator(Dir))
            if (entry.is_directory() && !entry.is_symlink())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(Dir);
    }
    // No temporary file may stay behind, whatever happened.
    void ExpectNoLeftovers(const fs::path& directory)
    {
        for (const auto& entry : fs::recursive_directory_iterator(directory))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
    fs::path Dir;
    mode_t PreviousUmask = 0;
};

TEST_F(SafeOutput, RegularFilesNewReplacedAndRefused)
{
    const fs::path file = Dir / "tour.txt";
    Outcome o = RunSolver({"--output", file});
    EXPECT_EQ(o.Code, 0) << o.Err;
    EXPECT_EQ(Contents(file).substr(0, TourLine.size()), TourLine);
    EXPECT_EQ(ModeOf(file), 0640u) << "a new file gets 0666 less the umask";

    std::ofstream(file) << "keep me";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    o = RunSolver({"--output", file, "--quiet"});
    EXPECT_EQ(o.Code, 2);
    EXPECT_EQ(o.Err, "knights-solve: " + file.string() + " exists; add --force to replace it\n");
    EXPECT_EQ(Contents(file), "keep me");

    o = RunSolver({"--output", file, "--quiet", "--force"});
    EXPECT_EQ(o.Code, 0) << o.Err;
    EXPECT_EQ(Contents(file), TourLine);
    EXPECT_EQ(ModeOf(file), 0600u) << "a private file stays private";
    ExpectNoLeftovers(Dir);
}

TEST_F(SafeOutput, LinksAreFollowedToWhatTheyPointAt)
{
    const fs::path target = Dir / "real.txt", link = Dir / "link.txt";
    std::ofstream(target) << "old";
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real.txt", link);
    Outcome o = RunSolver({"--output", link, "--quiet"});
    EXPECT_EQ(o.Code, 2) << "an existing file behind a link still needs --force";
    o = RunSolver({"--output", link, "--quiet", "--force"});
    EXPECT_EQ(o.Code, 0) << o.Err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(target), TourLine);
    EXPECT_EQ(ModeOf(target), 0600u);

    const fs::path dangling = Dir / "dangling.txt";
    fs::create_symlink(Dir / "sub" / "made.txt", dangling);
    fs::create_directory(Dir / "sub");
    o = RunSolver({"--output", dangling, "--quiet"});
    EXPECT_EQ(o.Code, 0) << o.Err;
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(Contents(Dir / "sub" / "made.txt"), TourLine);
    ExpectNoLeftovers(Dir);
}

TEST_F(SafeOutput, AFifoIsWrittenIntoNotReplaced)
{
    const fs::path fifo = Dir / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] {
        std::ifstream in(fifo);
        std::stringstream text;
        text << in.rdbuf();
        received = text.str();
    });
    const Outcome o = RunSolver({"--output", fifo, "--quiet"});
    reader.join();
    EXPECT_EQ(o.Code, 0) << o.Err;
    EXPECT_EQ(received, TourLine);
    EXPECT_TRUE(fs::is_fifo(fifo));
    ExpectNoLeftovers(Dir);
}

TEST_F(SafeOutput, DevicesStayDevices)
{
    Outcome o = RunSolver({"--output", "/dev/null", "--quiet"});
    EXPECT_EQ(o.Code, 0) << o.Err;
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    o = RunSolver({"--output", "/dev/full", "--quiet", "--force"});
    EXPECT_EQ(o.Code, 2);
    EXPECT_EQ(o.Err, "knights-solve: cannot write /dev/full: No space left on device\n");
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(SafeOutput, AWriteThatRunsOutOfSpaceLeavesTheEarlierFile)
{
    const fs::path file = Dir / "tour.txt";
    std::ofstream(file) << "earlier";
    std::signal(SIGXFSZ, SIG_IGN);  // inherited: the write fails with EFBIG instead of killing
    const Outcome o = RunSolver({"--output", file, "--force"}, WithTinyDisk);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(o.Code, 2);
    EXPECT_EQ(o.Err, "knights-solve: cannot write " + file.string() + ": File too large\n");
    EXPECT_EQ(Contents(file), "earlier");
    ExpectNoLeftovers(Dir);
}

TEST_F(SafeOutput, FailuresNameTheFileAndTheReasonAndLeaveNothing)
{
    fs::create_directory(Dir / "folder");
    fs::create_directory(Dir / "locked");
    fs::permissions(Dir / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                        | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // A file its user may not write, in a directory they may: --force may
    // replace files, not this one.
    fs::create_directory(Dir / "open");
    fs::permissions(Dir / "open", fs::perms::all);
    std::ofstream(Dir / "open" / "kept.txt") << "earlier";
    fs::permissions(Dir / "open" / "kept.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string longName(300, 'n');
    struct Case {
        fs::path Target;
        bool Force, Unprivileged;
        std::string Reason;
    };
    const Case cases[] = {
        {Dir / "folder", true, false, "Is a directory"},
        {Dir / "missing" / "tour.txt", false, false, "No such file or directory"},
        {Dir / longName, false, false, "File name too long"},
        {Dir / "locked" / "tour.txt", false, true, "Permission denied"},
        {Dir / "open" / "kept.txt", true, true, "Permission denied"},
    };
    const bool canDropPrivileges = geteuid() != 0 || RunSolver({"--help"}, AsNobody).Code == 0;
    for (const Case& c : cases) {
        if (c.Unprivileged && geteuid() == 0 && !canDropPrivileges)
            continue;  // no setpriv here: root would write into the read-only directory
        // The events of a search print on stdout as it runs: a failure found
        // only after the run would follow them.
        std::vector<std::string> arguments = {"--quiet", "--events", "--output", c.Target};
        if (c.Force)
            arguments.push_back("--force");
        const Outcome o =
            RunSolver(arguments, c.Unprivileged && geteuid() == 0 ? AsNobody : std::vector<std::string>{}, true);
        EXPECT_EQ(o.Code, 2) << c.Target;
        EXPECT_EQ(o.Err, "knights-solve: cannot write " + c.Target.string() + ": " + c.Reason + "\n");
    }
    EXPECT_EQ(Contents(Dir / "open" / "kept.txt"), "earlier");
    EXPECT_TRUE(fs::is_directory(Dir / "folder"));
    EXPECT_TRUE(fs::is_empty(Dir / "folder"));
    EXPECT_TRUE(fs::is_empty(Dir / "locked"));
    ExpectNoLeftovers(Dir);
}

}  // namespace
