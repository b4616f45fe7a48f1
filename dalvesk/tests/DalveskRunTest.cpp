// The failures of a run, which a real system does not show on demand: the run is
// driven in-process on a fake /proc tree.
#include "Dalvesk.h"
#include "FolderFaults.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class DalveskRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(m_proc.filePath("42")));
        ASSERT_EQ(::symlink("/usr/bin/alpha", QFile::encodeName(m_proc.filePath("42/exe")).constData()), 0);
        m_folder = m_dir.path() + "/";
    }

    std::string ProcRoot() const { return QFile::encodeName(m_proc.path()).toStdString(); }
    QString File(const char* name) const { return m_folder + QString::fromLatin1(name); }

    QTemporaryDir m_dir;
    QTemporaryDir m_proc;
    QString m_folder;
};

TEST_F(DalveskRunTest, AnUnreadableProcessListLeavesNoAnswerAndFails)
{
    WriteBytes(File("Dalvesk.txt"), "alpha\r\n");
    WriteBytes(File("OK.txt"), "OK\r\n");
    WriteBytes(File("NG.txt"), "NG\r\n");
    EXPECT_EQ(RunDalvesk(m_folder, ProcRoot() + "/missing"), 1);
    EXPECT_FALSE(QFile::exists(File("OK.txt")));
    EXPECT_FALSE(QFile::exists(File("NG.txt")));
}

TEST_F(DalveskRunTest, AnAnswerThatCannotBeWrittenFails)
{
    EXPECT_EQ(RunDalvesk(m_folder + "missing/", ProcRoot()), 1);
    EXPECT_EQ(RunDalvesk(m_folder, ProcRoot()), 0);
    EXPECT_EQ(ReadBytes(File("OK.txt")), QByteArray("OK\r\n"));
}

// On a full disk neither answer may exist: an empty "OK.txt" would read as no
// answer at best; the folder holds nothing but the list afterwards.
TEST_F(DalveskRunTest, AFullDiskLeavesNoAnswerFile)
{
    for (const char* list : {"alpha\r\n", "beta\r\n"}) {
        WriteBytes(File("Dalvesk.txt"), list);
        WriteBytes(File("OK.txt"), "OK\r\n");
        int rc = 0;
        {
            ScopedFullDisk full;
            ASSERT_TRUE(full.Active());
            rc = RunDalvesk(m_folder, ProcRoot());
        }
        EXPECT_EQ(rc, 1) << list;
        EXPECT_EQ(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Dalvesk.txt")})
            << list;
        EXPECT_EQ(RunDalvesk(m_folder, ProcRoot()), 0) << "with space again it answers";
        EXPECT_TRUE(QFile::exists(File(list[0] == 'a' ? "NG.txt" : "OK.txt")));
    }
}

TEST_F(DalveskRunTest, AnOldAnswerThatCannotBeDeletedFailsButTheAnswerIsWritten)
{
    // Both files would be there afterwards; the caller must not take the old one.
    ASSERT_TRUE(QDir().mkpath(File("OK.txt")));
    WriteBytes(File("Dalvesk.txt"), "alpha\r\n");
    EXPECT_EQ(RunDalvesk(m_folder, ProcRoot()), 1);
    EXPECT_EQ(ReadBytes(File("NG.txt")), QByteArray("NG\r\n"));
}

} // namespace
