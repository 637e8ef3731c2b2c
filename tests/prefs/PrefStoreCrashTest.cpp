// Saved progress survives the game being killed at any moment, and a disk that fills up during
// play costs nothing already saved. Each case runs the writer in a child process.

#include "platform/prefs/PrefStore.h"
#include "prefs/PrefTestSupport.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gb {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// A prefix and a number, appended: GCC 12 at -O3 warns falsely on "n" + std::to_string(i).
std::string named(std::string_view prefix, int n) {
    std::string text(prefix);
    return text.append(std::to_string(n));
}

// Runs `body` in a child whose stdout is a pipe back to the parent; returns the child's pid.
template <class Body> pid_t spawnWriter(int& readEnd, Body body) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        body(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    readEnd = fds[0];
    return pid;
}

void report(int fd, int n) {
    if (::write(fd, &n, sizeof n) != sizeof n) ::_exit(3);
}

// Reads reports until one reaches `atLeast` (or the pipe closes); returns the last one read.
int readReportsUntil(int fd, int atLeast) {
    int last = -1, n = 0;
    while (last < atLeast && ::read(fd, &n, sizeof n) == sizeof n)
        last = n;
    return last;
}

void killAndReap(pid_t pid) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";
}

std::unique_ptr<PrefStore> reopen(const fs::path& file) {
    PrefStore::OpenResult r = PrefStore::open(file);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.movedAsidePath, "") << "a killed writer must not leave a damaged file";
    EXPECT_EQ(r.strayLogPath, "") << "the killed writer's own log is folded in";
    return std::move(r.store);
}

TEST(PrefStoreCrash, KilledWriterLosesNoReportedWrite) {
    TempFolder dir;
    const fs::path file = dir / "progress.db";
    int fd = -1;
    const pid_t pid = spawnWriter(fd, [&](int out) {
        auto s = PrefStore::open(file).store;
        if (!s) ::_exit(2);
        for (int i = 0; i < 10000000; ++i) {
            s->setInt(named("n", i), i * 3 + 1);
            s->setString(named("slot", i % 50), named("v", i));
            s->setInt("counter", i);
            report(out, i); // every write of round i has returned
        }
    });
    ASSERT_GT(pid, 0);
    ASSERT_GE(readReportsUntil(fd, 3000), 3000);
    ::usleep(2000); // let the writer get well into its next rounds
    killAndReap(pid);
    const int last = std::max(3000, readReportsUntil(fd, INT32_MAX));
    ::close(fd);

    auto s = reopen(file);
    ASSERT_NE(s, nullptr);
    EXPECT_GE(s->getInt("counter"), last);
    int missing = 0;
    for (int i = 0; i <= last; ++i)
        missing += s->getInt(named("n", i)) != i * 3 + 1;
    EXPECT_EQ(missing, 0) << "of " << last + 1 << " reported rounds";
    for (int slot = 0; slot < 50; ++slot) {
        // The newest reported round that wrote this slot, or a later one.
        const int newest = last - ((last - slot) % 50 + 50) % 50;
        const std::string v = s->getString(named("slot", slot));
        ASSERT_GT(v.size(), 1u) << slot;
        const int round = std::stoi(v.substr(1));
        EXPECT_GE(round, newest) << slot;
        EXPECT_EQ(round % 50, slot);
    }
}

// Several writers in turn are killed at different moments after their last report, so the kill
// lands at varied points of a batch.
TEST(PrefStoreCrash, KilledBatchIsAllOrNothing) {
    TempFolder dir;
    const fs::path file = dir / "progress.db";
    constexpr int kPerBatch = 200;
    auto key = [](int b, int i) { return named("b", b).append(named("_", i)); };
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int first = round * 100000;
        int fd = -1;
        const pid_t pid = spawnWriter(fd, [&](int out) {
            auto s = PrefStore::open(file).store;
            if (!s) ::_exit(2);
            for (int b = first; b < first + 100000; ++b) {
                {
                    PrefStore::Batch batch = s->batch();
                    for (int i = 0; i < kPerBatch; ++i)
                        s->setInt(key(b, i), b);
                }
                report(out, b);
            }
        });
        ASSERT_GT(pid, 0);
        ASSERT_GE(readReportsUntil(fd, first + 20), first + 20);
        ::usleep(static_cast<useconds_t>(700 * round));
        killAndReap(pid);
        const int last = std::max(first + 20, readReportsUntil(fd, INT32_MAX));
        ::close(fd);

        auto s = reopen(file);
        ASSERT_NE(s, nullptr);
        for (int b = first; b <= last + 2; ++b) {
            int present = 0;
            for (int i = 0; i < kPerBatch; ++i)
                present += s->hasKey(key(b, i));
            if (b <= last) {
                EXPECT_EQ(present, kPerBatch) << "committed batch " << b;
            } else {
                EXPECT_TRUE(present == 0 || present == kPerBatch) << "batch " << b << " has " << present;
            }
        }
    }
}

// The file may not grow past a limit, as on a full disk: writes fail, the game goes on with the
// values in memory, says so once, and everything saved before is still there afterwards.
TEST(PrefStoreCrash, FullDiskKeepsValuesInMemoryAndSavedOnesOnDisk) {
    TempFolder dir;
    const fs::path file = dir / "progress.db";
    int errFds[2];
    ASSERT_EQ(::pipe(errFds), 0);
    int fd = -1;
    const pid_t pid = spawnWriter(fd, [&](int out) {
        ::dup2(errFds[1], STDERR_FILENO);
        ::close(errFds[0]);
        ::close(errFds[1]);
        auto s = PrefStore::open(file).store;
        if (!s) ::_exit(2);
        for (int i = 0; i < 20; ++i)
            s->setInt(named("saved", i), i);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{256 * 1024, 256 * 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(4);
        int wrong = 0;
        for (int i = 0; i < 100; ++i) {
            const std::string big(8000, static_cast<char>('a' + i % 26));
            s->setString(named("big", i), big);
            s->setInt("saved0", 1000 + i);
            wrong += s->getString(named("big", i)) != big || s->getInt("saved0") != 1000 + i;
        }
        {
            PrefStore::Batch batch = s->batch();
            for (int i = 0; i < 10; ++i)
                s->setString(named("late", i), std::string(8000, 'z'));
        }
        wrong += s->getString("late9") != std::string(8000, 'z');
        report(out, wrong);
        report(out, s->failedWrites());
    });
    ::close(errFds[1]);
    ASSERT_GT(pid, 0);
    int wrong = -1, failed = -1;
    ASSERT_EQ(::read(fd, &wrong, sizeof wrong), static_cast<ssize_t>(sizeof wrong));
    ASSERT_EQ(::read(fd, &failed, sizeof failed), static_cast<ssize_t>(sizeof failed));
    ::close(fd);
    std::string err;
    char buf[512];
    for (ssize_t n; (n = ::read(errFds[0], buf, sizeof buf)) > 0;)
        err.append(buf, static_cast<std::size_t>(n));
    ::close(errFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer crashed: " << status << "\n"
                                                               << err;

    EXPECT_EQ(wrong, 0) << "values refused by the disk still read back in the run";
    EXPECT_GT(failed, 0) << "the limit never bit; the test proves nothing";
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line, not one per write:\n" << err;

    auto s = reopen(file);
    ASSERT_NE(s, nullptr);
    for (int i = 1; i < 20; ++i)
        EXPECT_EQ(s->getInt(named("saved", i)), i);
    const int saved0 = s->getInt("saved0");
    EXPECT_TRUE(saved0 == 0 || (saved0 >= 1000 && saved0 < 1100)) << saved0;
    int late = 0;
    for (int i = 0; i < 10; ++i)
        late += s->hasKey(named("late", i));
    EXPECT_TRUE(late == 0 || late == 10) << late << " of the refused batch's 10 writes are on disk";
}

} // namespace
} // namespace gb
