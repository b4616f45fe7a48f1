// One instance per program folder: a second holder is refused, a holder that
// ends (in order or killed) frees the folder, and taking the lock changes no
// file but the empty lock file.
#include "InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Status = ProgramFolderLock::Status;

TEST(ProgramFolderLock, ASecondHolderIsRefusedUntilTheFirstReleases)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    ProgramFolderLock first, second;
    ASSERT_EQ(first.Acquire(folder), Status::Held);
    // Both holders live in one process, so a lock owned by the process as a whole, like a POSIX
    // record lock, would fail here. The refused object stays usable and acquires later.
    EXPECT_EQ(second.Acquire(folder), Status::HeldElsewhere);
    EXPECT_EQ(second.Acquire(dir.path()), Status::HeldElsewhere) << "the folder without its slash is the same";
    first.Release();
    EXPECT_EQ(second.Acquire(folder), Status::Held);
    {
        ProgramFolderLock scoped;
        EXPECT_EQ(scoped.Acquire(folder), Status::HeldElsewhere);
    }
    second.Release();
    // Releasing leaves the lock file in place; hidden files are listed too, so a stray one would
    // show.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("vantrel.lock")});
    EXPECT_EQ(QFile(folder + QStringLiteral("vantrel.lock")).size(), 0);
}

TEST(ProgramFolderLock, AKilledHolderLeavesNothingStuck)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports through the pipe instead of asserting, and must not return into the test
    // runner or run the destructor that removes the folder.
    if (child == 0) {
        ProgramFolderLock held;
        const char ok = held.Acquire(folder) == Status::Held ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        ::pause();  // killed here, the lock still held
        ::_exit(0);
    }
    char got = 0;
    // Blocks until the child has tried the lock, so the parent's attempt cannot come first.
    ASSERT_EQ(::read(ready[0], &got, 1), 1);
    EXPECT_EQ(got, 'y');
    ProgramFolderLock mine;
    EXPECT_EQ(mine.Acquire(folder), Status::HeldElsewhere) << "while the other process runs";
    ::kill(child, SIGKILL);
    int status = 0;
    // SIGKILL is only sent by kill; waiting for the child to end ensures its descriptors are
    // closed before the lock is tried again.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(mine.Acquire(folder), Status::Held) << "the kernel dropped the killed holder's lock";
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(ProgramFolderLock, AFolderThatDoesNotExistIsUnavailable)
{
    QTemporaryDir dir;
    ProgramFolderLock lock;
    // A missing folder has its own status, distinct from one that another holder has locked.
    EXPECT_EQ(lock.Acquire(dir.path() + QStringLiteral("/missing/")), Status::Unavailable);
}

} // namespace
