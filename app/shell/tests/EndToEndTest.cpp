// Runs the real vantrel binary in a scratch program folder, as the host does.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so each one gets its own folder. The tests that
// loop run their cases in that one folder, so a file left by one case is still there for the next.
class EndToEnd : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString exe;

    void SetUp() override
    {
        exe = dir.filePath(QStringLiteral("vantrel"));
        // A failed ASSERT in SetUp skips the test body, so no test tries to start a program that
        // was not copied.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VANTREL_EXE), exe));
    }

    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        // Truncation keeps the tail of a longer earlier command out of a shorter one. A failed
        // ASSERT here leaves only Write, and the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray Read(const QString& name)
    {
        QFile f(dir.filePath(name));
        // The marker tells a file that is not there from an empty one. Tests of "writed" depend on
        // this, as they expect it empty after a job and absent when none ran.
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return f.readAll();
    }

    // Runs the program from another working folder: it must find its files
    // through its own location. Returns the message boxes it showed.
    QStringList Run()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VANTREL_MESSAGE_LOG"), dir.filePath(QStringLiteral("messages.log")));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QDir::tempPath());
        p.start(exe, {});
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The wait also gives false if the program never started.
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        QFile log(dir.filePath(QStringLiteral("messages.log")));
        QStringList boxes;
        if (log.open(QIODevice::ReadOnly))
            boxes = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Without this the next Run in the same folder could count old messages again, and the
        // folder listing in EveryKeywordRunsAndEndsCancelled would show a fourth name. A run that
        // leaves no log gives an empty list.
        log.remove();
        return boxes;
    }
};

TEST_F(EndToEnd, NoCommandFileRefusesToStart)
{
    const QStringList boxes = Run();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("単独では起動できません")));
    EXPECT_EQ(Read(QStringLiteral("temp.txt")), QByteArray("<missing>"));
    EXPECT_EQ(Read(QStringLiteral("writed")), QByteArray("<missing>"));
}

TEST_F(EndToEnd, WrongKeywordLeavesBothFilesAsTheyWere)
{
    // Near misses: a trailing blank, another letter case, and the word that opens the program's
    // own answer, so an answer still lying in the folder is not run as a command.
    for (const QByteArray& first : {QByteArray("ToPrint "), QByteArray("TOPRINT"), QByteArray("ToOrvad")}) {
        const QByteArray original = first + "\r\nC:\\data\r\n0\r\n";
        Write(QStringLiteral("temp.txt"), original);
        // Known content shows an untouched file: a deleted "writed" would read as the marker, a
        // recreated one as empty.
        Write(QStringLiteral("writed"), "stale");
        const QStringList boxes = Run();
        ASSERT_EQ(boxes.size(), 1) << first.constData();
        EXPECT_EQ(Read(QStringLiteral("temp.txt")), original);
        EXPECT_EQ(Read(QStringLiteral("writed")), QByteArray("stale"));
    }
}

TEST_F(EndToEnd, EveryKeywordRunsAndEndsCancelled)
{
    for (const char* keyword : {"ToSrnForm", "ToStrainForm", "ToPrint", "ToResWave", "ToPrintMat"}) {
        Write(QStringLiteral("temp.txt"), QByteArray(keyword) + "\r\nC:\\data\r\n1\r\n0\r\n1\r\n[Section]\r\n");
        // The round before left an empty "writed"; if it stayed, a run that creates none would
        // still pass the check below.
        QFile::remove(dir.filePath(QStringLiteral("writed")));
        const QStringList boxes = Run();
        EXPECT_EQ(boxes.size(), 1) << keyword;
        const QByteArray answer = Read(QStringLiteral("temp.txt"));
        EXPECT_EQ(answer, QByteArray("ToOrvad\r\nCANCEL")) << keyword;
        // 7 bytes of "ToOrvad", 2 of CR LF and 6 of "CANCEL" make 15, so no line end follows the
        // last word.
        EXPECT_EQ(answer.size(), 15);
        EXPECT_EQ(Read(QStringLiteral("writed")), QByteArray()) << keyword;
        // Only the two files and the empty lock file of the folder; no sibling
        // of the replacement is left behind.
        QStringList files = QDir(dir.path()).entryList(QDir::Files);
        files.removeAll(QStringLiteral("vantrel"));
        files.sort();
        EXPECT_EQ(files, (QStringList{"temp.txt", "vantrel.lock", "writed"})) << keyword;
        EXPECT_EQ(Read(QStringLiteral("vantrel.lock")), QByteArray()) << keyword;
    }
}

TEST_F(EndToEnd, TheBundledPrintSamplesWithoutPageFormsEndCancelledAfterTheirMessages)
{
    for (const char* sample : {"print", "printmat"}) {
        QFile in(QStringLiteral(VANTREL_EXAMPLES_DIR "/%1/temp.txt").arg(QString::fromLatin1(sample)));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        Write(QStringLiteral("temp.txt"), in.readAll());
        QFile::remove(dir.filePath(QStringLiteral("writed")));
        // Where a backslash and a colon are ordinary name characters, a path such as "C:\data" is
        // relative and would become a folder in the working folder, which Run sets to the
        // temporary folder. Comparing before and after lets folders that were already there pass.
        const auto hostFolders = [] { return QDir(QDir::tempPath()).entryList({QStringLiteral("C:*")}, QDir::Dirs); };
        const QStringList before = hostFolders();
        const QStringList boxes = Run();
        // The scratch folder has no "PrnFiles": the missing form, then nothing to print.
        ASSERT_EQ(boxes.size(), 2) << sample;
        EXPECT_TRUE(boxes[0].contains(QStringLiteral(".gfm"))) << boxes[0].toStdString();
        EXPECT_TRUE(boxes[1].endsWith(QStringLiteral("\t印刷する項目がありません。"))) << boxes[1].toStdString();
        EXPECT_EQ(Read(QStringLiteral("temp.txt")), QByteArray("ToOrvad\r\nCANCEL"));
        EXPECT_EQ(Read(QStringLiteral("writed")), QByteArray());
        // The sample's project folder is a folder of the host's machine: the
        // program, run from the temporary folder, creates nothing for it there.
        EXPECT_EQ(hostFolders(), before);
    }
}

TEST_F(EndToEnd, PrintDataThatCannotBeReadEndTheJobCancelled)
{
    // Both headers are valid, so the failure comes from the section after them. Their third line
    // is "0", which selects the Japanese texts expected here.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"ToPrint\r\nC:\\data\r\n0\r\n[Print]1 82\r\nnot a switch\r\n", "印刷データを読み込めませんでした"},
        {"ToPrintMat\r\nC:\\data\r\n0\r\n[Material]1\r\nname\r\ncomment\r\nthird\r\n# type\r\nthree\r\n",
            "材料データを読み込めませんでした"},
    };
    for (const auto& c : cases) {
        // The host's texts are CP932; these are ASCII.
        Write(QStringLiteral("temp.txt"), QByteArray(c.text));
        QFile::remove(dir.filePath(QStringLiteral("writed")));
        const QStringList boxes = Run();
        // Exactly one box: the read error ends the job, with no second message as in the sample
        // test above.
        ASSERT_EQ(boxes.size(), 1) << c.text;
        EXPECT_TRUE(boxes[0].contains(QString::fromUtf8(c.message))) << boxes[0].toStdString();
        EXPECT_EQ(Read(QStringLiteral("temp.txt")), QByteArray("ToOrvad\r\nCANCEL"));
        EXPECT_EQ(Read(QStringLiteral("writed")), QByteArray());
    }
}

} // namespace
