// The naming rules of the process scan, on /proc trees made in a temp folder,
// and the reading of the list file.
#include "Dalvesk.h"
#include "TestFiles.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>

namespace {

// One process folder of a fake /proc: whichever of its three sources are given.
struct FakeProcess {
    const char* id;
    std::optional<QByteArray> exeTarget;  // the "exe" link
    std::optional<QByteArray> cmdline;
    std::optional<QByteArray> comm;
};

class FakeProc {
public:
    std::string Root() const { return QFile::encodeName(m_dir.path()).toStdString(); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    void Add(const FakeProcess& p)
    {
        const QString folder = Path(QString::fromLatin1(p.id));
        ASSERT_TRUE(QDir().mkpath(folder));
        if (p.exeTarget) {
            ASSERT_EQ(::symlink(p.exeTarget->constData(), QFile::encodeName(folder + "/exe").constData()), 0);
        }
        if (p.cmdline)
            WriteBytes(folder + "/cmdline", *p.cmdline);
        if (p.comm)
            WriteBytes(folder + "/comm", *p.comm);
    }

private:
    QTemporaryDir m_dir;
};

TEST(ProcessListTest, NamesComeFromExeLinkThenCommandLineThenKernelName)
{
    FakeProc proc;
    using B = QByteArray;
    const FakeProcess processes[] = {
        // The executable wins over a command line the process rewrote.
        {"1", B("/usr/bin/alpha"), B("sshd: user@pts/0\0", 17), B("alpha\n")},
        // Its exe link unreadable (another user's process): the first command-line word.
        {"2", std::nullopt, B("/opt/tools/beta\0--flag\0/x/y\0", 28), B("beta\n")},
        {"3", std::nullopt, B("./gamma\0", 8), std::nullopt},
        // A kernel thread: no exe, empty command line; its name is no path.
        {"10", std::nullopt, B(""), B("kworker/0:1\n")},
        // An empty first word, or one that ends in '/', names nothing.
        {"11", std::nullopt, B("\0x\0", 3), B("delta\n")},
        {"12", std::nullopt, B("/usr/bin/\0", 10), B("epsilon\n")},
        // Replaced since it started: the kernel's mark is no part of the name.
        {"100", B("/nowhere/daemon (deleted)"), std::nullopt, B("daemon\n")},
        // Ended while the tree was read: nothing left to read.
        {"101", std::nullopt, std::nullopt, std::nullopt},
        // No name from any source: left out, so a blank list line matches nothing.
        {"102", std::nullopt, B(""), B("\n")},
        {"103", B("/opt/検査/計算.bin"), std::nullopt, std::nullopt},
        {"20000", B("Sleep"), std::nullopt, std::nullopt},
    };
    for (const FakeProcess& p : processes)
        proc.Add(p);
    // Entries that are no process folders.
    ASSERT_EQ(::symlink("1", QFile::encodeName(proc.Path("self")).constData()), 0);
    proc.Add({"acpi", B("/usr/bin/notaprocess"), std::nullopt, B("acpi\n")});
    proc.Add({"12a", B("/usr/bin/notaprocess"), std::nullopt, std::nullopt});

    const std::optional<QStringList> names = ListRunningProcesses(proc.Root());
    ASSERT_TRUE(names.has_value());
    // In process-id order, as a snapshot lists them.
    EXPECT_EQ(*names, (QStringList{"alpha", "beta", "gamma", "kworker/0:1", "delta", "epsilon",
                                   "daemon", QStringLiteral("計算.bin"), "Sleep"}));
}

// The reads of a process that ends while it is read: its entries still open,
// then fail, as the kernel fails them, with ESRCH after the first byte.
class EndingProcessReader : public ProcReader {
public:
    explicit EndingProcessReader(std::string endingDir) : m_endingDir(std::move(endingDir)) {}

    long Read(int fd, char* buffer, unsigned long size) const override
    {
        if (!Ending(FdPath(fd)))
            return ProcReader::Read(fd, buffer, size);
        if (m_firstRead.insert(fd).second)
            return ProcReader::Read(fd, buffer, 1);
        m_firstRead.erase(fd);  // the descriptor number may come back for the next file
        errno = ESRCH;
        return -1;
    }
    long ReadLink(const char* path, char* buffer, unsigned long size) const override
    {
        if (Ending(path)) {
            errno = ESRCH;
            return -1;
        }
        return ProcReader::ReadLink(path, buffer, size);
    }

private:
    bool Ending(const std::string& path) const { return path.starts_with(m_endingDir); }
    static std::string FdPath(int fd)
    {
        char target[4096];
        const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
        return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
    }

    std::string m_endingDir;
    mutable std::set<int> m_firstRead;
};

TEST(ProcessListTest, AProcessThatEndsWhileItIsReadIsLeftOut)
{
    FakeProc proc;
    using B = QByteArray;
    proc.Add({"1", B("/usr/bin/alpha"), std::nullopt, std::nullopt});
    // Each source of the ending process fails: exe link, command line, kernel name.
    proc.Add({"2", B("/usr/bin/ending"), B("/usr/bin/ending\0-x\0", 19), B("ending\n")});
    proc.Add({"3", std::nullopt, B("/usr/bin/gamma\0", 15), B("gamma\n")});
    const EndingProcessReader reader(proc.Root() + "/2/");
    EXPECT_EQ(ListRunningProcesses(proc.Root(), reader), (QStringList{"alpha", "gamma"}));
    // The whole run answers as if it had ended before the scan.
    QTemporaryDir folder;
    WriteBytes(folder.filePath("Dalvesk.txt"), "ending\r\n");
    EXPECT_EQ(RunDalvesk(folder.path() + "/", proc.Root(), reader), 0);
    EXPECT_EQ(ReadBytes(folder.filePath("OK.txt")), QByteArray("OK\r\n"));
    EXPECT_FALSE(QFile::exists(folder.filePath("NG.txt")));
}

TEST(ProcessListTest, AFileTrulyNamedWithTheDeletedMarkKeepsItsName)
{
    FakeProc proc;
    const QString tool = proc.Path(QStringLiteral("tool (deleted)"));
    WriteBytes(tool, "#!/bin/sh\n");
    proc.Add({"7", QFile::encodeName(tool), std::nullopt, std::nullopt});
    EXPECT_EQ(ListRunningProcesses(proc.Root()), (QStringList{"tool (deleted)"}));
}

TEST(ProcessListTest, ATreeWithoutProcessesCannotBeRead)
{
    FakeProc proc;
    EXPECT_FALSE(ListRunningProcesses(proc.Root() + "/missing").has_value());
    // An empty mount point: not even this process shows.
    EXPECT_FALSE(ListRunningProcesses(proc.Root()).has_value());
    proc.Add({"sys", std::nullopt, std::nullopt, QByteArray("sys\n")});
    EXPECT_FALSE(ListRunningProcesses(proc.Root()).has_value());
}

TEST(ProcessListTest, TheRealProcessListHoldsThisProcess)
{
    const std::optional<QStringList> names = ListRunningProcesses();
    ASSERT_TRUE(names.has_value());
    EXPECT_GT(CountEqual(*names, QStringLiteral("dalvesk_tests")), 0);
}

TEST(ReadNameListTest, LinesAreTakenExactlyAsTheyStand)
{
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList names;
    };
    const Case cases[] = {
        {"CR LF and LF ends, last line without end", QByteArray("a.exe\r\nb\nc"), {"a.exe", "b", "c"}},
        {"blanks and case kept, empty lines kept", QByteArray(" Sleep \r\n\r\n\nx"), {" Sleep ", "", "", "x"}},
        {"a CR not before LF is part of the name", QByteArray("a\rb\r\n"), {"a\rb"}},
        {"each line ends at its first NUL", QByteArray("sleep\0junk\r\nnext", 17), {"sleep", "next"}},
        {"CP932 text", EncodeCp932(QStringLiteral("計算.bin\r\n")), {QStringLiteral("計算.bin")}},
        {"empty file", QByteArray(), {}},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath("Dalvesk.txt");
        WriteBytes(path, c.bytes);
        EXPECT_EQ(ReadNameList(path), c.names) << c.what;
    }
    EXPECT_TRUE(ReadNameList(dir.filePath("missing.txt")).isEmpty());
    EXPECT_TRUE(ReadNameList(dir.path()).isEmpty());  // a folder, not a file
}

TEST(CountEqualTest, ComparesWholeNamesWithCase)
{
    const QStringList names{"sleep", "Sleep", "sleep", "sleep ", ""};
    EXPECT_EQ(CountEqual(names, "sleep"), 2);
    EXPECT_EQ(CountEqual(names, "SLEEP"), 0);
    EXPECT_EQ(CountEqual(names, "slee"), 0);
    EXPECT_EQ(CountEqual({}, "sleep"), 0);
}

} // namespace
