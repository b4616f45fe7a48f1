// The answer to the host: replaced whole or not at all, and the message of a
// failure, for each way the program folder can refuse it.
#include "FolderFaults.h"
#include "HostAnswer.h"
#include "ResourceIds.h"
#include "UiLocale.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray Bytes(const QString& path)
{
    // Opened without text mode, so line ends are compared byte for byte.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(HostAnswer, AFailedAnswerLeavesTheCommandAndNoSibling)
{
    const QByteArray command("ToPrint\r\nd\r\n0\r\n");
    enum Fault { none, fullDisk, tempIsFolder, readOnlyFolder };
    for (Fault fault : {none, fullDisk, tempIsFolder, readOnlyFolder}) {
        SCOPED_TRACE(fault);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        // Declared after dir and so destroyed before it, while the folder still exists.
        std::unique_ptr<ScopedReadOnlyFolder> readOnly;
        if (fault == readOnlyFolder) {
            // The command file is handed to the constructor, since it could not be written once
            // the folder is read-only.
            readOnly = std::make_unique<ScopedReadOnlyFolder>(
                folder, std::vector<std::pair<QString, QByteArray>>{{QStringLiteral("temp.txt"), command}});
            // The skip leaves the whole test, not just this round; readOnlyFolder is last in the
            // list, so the other cases have already run.
            if (!readOnly->Active())
                GTEST_SKIP() << "no read-only folder can be made here";
        } else if (fault == tempIsFolder) {
            ASSERT_TRUE(QDir().mkdir(folder + "temp.txt"));
        } else {
            QFile f(folder + "temp.txt");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(command);
        }
        bool written = false;
        {
            // The full disk lasts for this block only, so the marker file further down can be
            // created again.
            std::unique_ptr<ScopedFullDisk> full;
            if (fault == fullDisk)
                full = std::make_unique<ScopedFullDisk>();
            written = WriteHostAnswer(folder, QStringLiteral("ToOrvad\nOK\n"));
        }
        EXPECT_EQ(written, fault == none);
        if (fault == none) {
            EXPECT_EQ(Bytes(folder + "temp.txt"), QByteArray("ToOrvad\r\nOK\r\n"));
        } else if (fault != tempIsFolder) {
            // With tempIsFolder there is no command file to compare, hence its exclusion here.
            EXPECT_EQ(Bytes(folder + "temp.txt"), command);
        }
        // The pattern needs a dot after temp.txt, so it finds leftover siblings but not the answer
        // itself; hidden ones are listed too.
        EXPECT_EQ(QDir(folder).entryList({QStringLiteral("temp.txt.*")}, QDir::AllEntries | QDir::Hidden),
                  QStringList());
        EXPECT_EQ(IsFolderWritable(folder), fault != readOnlyFolder);
        const QString message = WriteBackFailedMessage(folder);
        if (fault == readOnlyFolder) {
            EXPECT_EQ(message, LoadResString(IDS_WRITEBACK_FOLDER_READ_ONLY).arg(QDir::toNativeSeparators(folder)));
            EXPECT_FALSE(CreateWritedMarker(folder));
        } else {
            EXPECT_EQ(message, LoadResString(IDS_WRITEBACK_FAILED));
            EXPECT_TRUE(CreateWritedMarker(folder));
            // A marker that was not created would read as <missing>, so this proves that the file
            // exists and is empty.
            EXPECT_EQ(Bytes(folder + "writed"), QByteArray());
        }
    }
}

} // namespace
