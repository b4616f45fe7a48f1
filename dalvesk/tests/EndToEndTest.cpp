// The real dalvesk, copied into a scratch folder beside its list, against real
// processes: copies of a small binary under names the test chooses.
#include "TestFiles.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>
#include <unistd.h>

namespace {

// Each test gets two fresh folders: m_folder holds the copied program, its list and its answers,
// m_probes the executables it is to find. A test starts probes, calls Run and then Answer, and
// ends the probes last, since they must be alive during the scan.
class DalveskEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid() && m_probes.isValid());
        m_exe = m_folder.filePath("dalvesk");
        // The program takes its list from the folder of its own file, so it has to be run as a
        // copy in there; QFile::copy carries the execute permission over.
        ASSERT_TRUE(QFile::copy(QStringLiteral(DALVESK_EXE), m_exe));
        m_sleep = QStandardPaths::findExecutable("sleep");
        ASSERT_FALSE(m_sleep.isEmpty());
    }

    // A running process whose executable is named name.
    std::unique_ptr<QProcess> StartProbe(const QString& name)
    {
        // A real copy, because a symlink would not do: the "exe" link of the process shows the
        // resolved file, which would be named "sleep".
        const QString path = m_probes.filePath(name);
        // QFile::copy does not overwrite, so a second probe of the same name runs the file that is
        // already there.
        if (!QFile::exists(path)) {
            EXPECT_TRUE(QFile::copy(m_sleep, path));
        }
        auto probe = std::make_unique<QProcess>();
        probe->start(path, {"600"});
        // Waits until the new executable has been loaded, so a scan started right after this finds
        // the probe under its own name.
        EXPECT_TRUE(probe->waitForStarted()) << name.toStdString();
        return probe;
    }

    static void EndProbe(QProcess& probe)
    {
        probe.kill();
        EXPECT_TRUE(probe.waitForFinished());  // reaped: no zombie stays in the list
    }

    // Writes the list (none when nullopt) and runs dalvesk; its exit code.
    int Run(const std::optional<QByteArray>& list, const QString& currentDir = QString(),
            const QStringList& args = {})
    {
        const QString listPath = m_folder.filePath("Dalvesk.txt");
        // Without a list the file of an earlier Run has to go; an empty QByteArray instead leaves
        // a list file of zero bytes.
        if (list)
            WriteBytes(listPath, *list);
        else
            QFile::remove(listPath);
        QProcess run;
        run.setWorkingDirectory(currentDir.isEmpty() ? m_folder.path() : currentDir);
        run.start(m_exe, args);
        // The exit code means nothing after a crash or a timeout. The -1 then fails the caller's
        // comparison with 0 as well, and the destructor of run kills a program that still hangs.
        if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit) {
            ADD_FAILURE() << "dalvesk did not end normally";
            return -1;
        }
        return run.exitCode();
    }

    // The content of the one answer file, or what is wrong with the answer.
    std::string Answer() const
    {
        const bool ok = QFile::exists(m_folder.filePath("OK.txt"));
        const bool ng = QFile::exists(m_folder.filePath("NG.txt"));
        // Equal flags mean both files or neither. The texts returned for that match no expected
        // answer, so a failed comparison prints which of the two it was.
        if (ok == ng)
            return ok ? "both answers" : "no answer";
        return ReadBytes(m_folder.filePath(ok ? "OK.txt" : "NG.txt")).toStdString();
    }

    // The process id keeps test programs that run at the same time from finding each other's
    // probes. With id 4242 the name is "DalveskProbe4242", 16 characters and so longer than the 15
    // the kernel keeps in "comm": only the full name can match.
    QString ProbeName() const { return QStringLiteral("DalveskProbe%1").arg(::getpid()); }

    QTemporaryDir m_folder;
    QTemporaryDir m_probes;
    QString m_exe;
    QString m_sleep;
};

TEST_F(DalveskEndToEndTest, AListedProcessAnswersNgWhileItRunsAndOkOnceEnded)
{
    // The probe stands third, so the run must get past a name without a process and an empty line
    // to find it.
    const QByteArray list = "NoSuchProcessAnywhere\r\n\r\n" + ProbeName().toLatin1() + "\r\n";
    std::unique_ptr<QProcess> probe = StartProbe(ProbeName());
    EXPECT_EQ(Run(list), 0);
    EXPECT_EQ(Answer(), "NG\r\n");

    EndProbe(*probe);
    EXPECT_EQ(Run(list), 0);
    EXPECT_EQ(Answer(), "OK\r\n");
}

TEST_F(DalveskEndToEndTest, OnlyTheExactNameMatches)
{
    std::unique_ptr<QProcess> probe = StartProbe(ProbeName());
    const QByteArray name = ProbeName().toLatin1();
    struct Case {
        const char* what;
        std::optional<QByteArray> list;
        const char* answer;
    };
    const Case cases[] = {
        {"the name, LF end", name + "\n", "NG\r\n"},
        {"letter case differs", name.toLower() + "\r\n", "OK\r\n"},
        {"letter case differs", name.toUpper() + "\r\n", "OK\r\n"},
        {"trailing blank", name + " \r\n", "OK\r\n"},
        {"a prefix of it", name.left(name.size() - 1) + "\r\n", "OK\r\n"},
        {"with the Windows extension", name + ".exe\r\n", "OK\r\n"},
        {"the name, last line without end", "x\r\n" + name, "NG\r\n"},
        {"blank lines only", QByteArray("\r\n\r\n"), "OK\r\n"},
        {"empty list", QByteArray(), "OK\r\n"},
        {"no list", std::nullopt, "OK\r\n"},
    };
    // Each run follows an answer of the one before, which it must delete.
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.list), 0) << c.what;
        EXPECT_EQ(Answer(), c.answer) << c.what;
    }
    EndProbe(*probe);
}

// The same name reaches the program in two encodings, CP932 in the list and the file system's in
// the "exe" link, and has to compare equal.
TEST_F(DalveskEndToEndTest, AJapaneseNameOfSeveralProcessesGivesOneNg)
{
    const QString name = QStringLiteral("検査プローブ%1").arg(::getpid());
    std::unique_ptr<QProcess> first = StartProbe(name);
    std::unique_ptr<QProcess> second = StartProbe(name);
    // Widening the line ends after encoding cannot damage the name: the byte of LF is never the
    // second byte of a CP932 character.
    EXPECT_EQ(Run(EncodeCp932(name + "\n").replace("\n", "\r\n")), 0);
    EXPECT_EQ(Answer(), "NG\r\n");
    EndProbe(*first);
    EndProbe(*second);
}

// Processes that end while dalvesk reads their entries are left out, never a
// reason to stop: many scans while short processes keep starting and ending
// each answer NG for the probe that runs throughout.
TEST_F(DalveskEndToEndTest, AnswersWhileProcessesComeAndGo)
{
    std::unique_ptr<QProcess> probe = StartProbe(ProbeName());
    const QString shell = QStandardPaths::findExecutable("sh");
    const QString brief = QStandardPaths::findExecutable("true");
    ASSERT_FALSE(shell.isEmpty() || brief.isEmpty());
    std::vector<std::unique_ptr<QProcess>> churners;
    for (int i = 0; i < 3; ++i) {
        churners.push_back(std::make_unique<QProcess>());
        // The shell receives the path in brief as $0. Each round runs it once in the foreground,
        // which paces the loop, and once in the background, so processes overlap.
        churners.back()->start(shell, {"-c", "while :; do \"$0\"; \"$0\" & done", brief});
        ASSERT_TRUE(churners.back()->waitForStarted());
    }
    const QByteArray list = ProbeName().toLatin1() + "\r\n";
    for (int run = 0; run < 50; ++run) {
        // ASSERT stops at the first bad run; the QProcess destructors then kill the probe and the
        // shells.
        ASSERT_EQ(Run(list), 0) << "run " << run;
        ASSERT_EQ(Answer(), "NG\r\n") << "run " << run;
    }
    for (auto& churner : churners) {
        churner->kill();
        EXPECT_TRUE(churner->waitForFinished(10000));
    }
    EndProbe(*probe);
}

TEST_F(DalveskEndToEndTest, UsesItsOwnFolderWhateverTheCurrentDirectoryAndArguments)
{
    std::unique_ptr<QProcess> probe = StartProbe(ProbeName());
    QTemporaryDir elsewhere;
    // A decoy: this list names the running probe, so reading it would turn the expected OK into
    // NG.
    WriteBytes(elsewhere.filePath("Dalvesk.txt"), ProbeName().toLatin1() + "\r\n");
    WriteBytes(elsewhere.filePath("NG.txt"), "NG\r\n");
    WriteBytes(m_folder.filePath("NG.txt"), "NG\r\n");

    EXPECT_EQ(Run(QByteArray("NoSuchProcessAnywhere\r\n"), elsewhere.path(),
                  {elsewhere.filePath("Dalvesk.txt"), "--help"}),
              0);
    EXPECT_EQ(Answer(), "OK\r\n");
    // The old answer in the current directory must survive, while the one beside the program must
    // be gone for Answer to give OK.
    EXPECT_EQ(ReadBytes(elsewhere.filePath("NG.txt")), QByteArray("NG\r\n"));
    EXPECT_FALSE(QFile::exists(elsewhere.filePath("OK.txt")));
    EndProbe(*probe);
}

} // namespace
