#include "AppFolder.h"
#include "FolderFaults.h"
#include "InstanceLock.h"
#include "Pos.h"
#include "QtTranslations.h"
#include "ShellFixture.h"
#include "UiLocale.h"
#include "VantrelApp.h"
#include "VantrelError.h"

#include <QDir>

#include <memory>
#include <stdexcept>

namespace {

class InitInstanceTest : public ShellFixture {};

TEST_F(InitInstanceTest, LanguageFlagChoosesTheUiLocale)
{
    const struct { const char* line3; unsigned lcid; } cases[] = {
        {"0", LOCALE_JAPANESE}, {" 0 ", LOCALE_JAPANESE}, {"", LOCALE_ENGLISH},
        {"1", LOCALE_ENGLISH}, {"a", LOCALE_ENGLISH}, {"2", LOCALE_ENGLISH},
    };
    for (const auto& c : cases) {
        WriteRaw("temp.txt", QByteArray("ToResWave\r\nd\r\n") + c.line3 + "\r\n");
        SetUiLocale(0);
        CVantrelApp app;
        EXPECT_EQ(app.InitInstance(), FALSE);
        EXPECT_EQ(GetUiLocale(), c.lcid) << c.line3;
        // Qt's own texts follow (Qt's Japanese catalogue).
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  c.lcid == LOCALE_JAPANESE ? QStringLiteral("キャンセル") : QStringLiteral("Cancel"))
            << c.line3;
    }
    InstallQtTranslations(LOCALE_ENGLISH);
    SetUiLocale(LOCALE_JAPANESE);
}

TEST_F(InitInstanceTest, WriteBackFailureIsReportedBeforeWrited)
{
    WriteRaw("temp.txt", "ToSrnForm\r\nd\r\n1\r\n");
    // A folder where the sibling file should go makes the replacement fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("temp.txt.part%1").arg(QCoreApplication::applicationPid())));
    CVantrelApp app;
    app.InitInstance();
    ASSERT_EQ(RecordedBoxes().size(), 2u);
    EXPECT_EQ(RecordedBoxes()[1].text, QStringLiteral("The result could not be written to temp.txt."));
    EXPECT_EQ(ReadRaw("temp.txt"), QByteArray("ToSrnForm\r\nd\r\n1\r\n"));
    // "temp.txt" still holds the command: no "writed", or the host would read
    // its own command as the answer.
    EXPECT_EQ(ReadRaw("writed"), QByteArray("<missing>"));
}

// The cancelled job's answer on a full disk, with "temp.txt" replaced by a
// folder, and in a folder that cannot be written: the message (for the
// read-only folder, that the host keeps waiting), the command left in place,
// no "writed".
TEST_F(InitInstanceTest, AFailedCancelAnswerCreatesNoWrited)
{
    const QByteArray command("ToSrnForm\r\nd\r\n1\r\n");
    enum Fault { fullDisk, tempIsFolder, readOnlyFolder };
    for (Fault fault : {fullDisk, tempIsFolder, readOnlyFolder}) {
        SCOPED_TRACE(fault);
        ClearRecordedBoxes();
        const QString folder = dir.path() + QStringLiteral("/f%1/").arg(int(fault));
        ASSERT_TRUE(QDir().mkpath(folder));
        SetAppFolderForTesting(folder);
        std::unique_ptr<ScopedReadOnlyFolder> readOnly;
        std::unique_ptr<ScopedFullDisk> full;
        if (fault == readOnlyFolder) {
            readOnly = std::make_unique<ScopedReadOnlyFolder>(
                folder, std::vector<std::pair<QString, QByteArray>>{{QStringLiteral("temp.txt"), command}});
            if (!readOnly->Active())
                GTEST_SKIP() << "no read-only folder can be made here";
        } else {
            QFile f(folder + "temp.txt");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(command);
        }
        // The SR-N window refuses data it cannot read, so the job ends cancelled;
        // the sibling of the replacement is where the fault strikes.
        if (fault == tempIsFolder) {
            ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("temp.txt.part%1").arg(QCoreApplication::applicationPid())));
        }
        if (fault == fullDisk)
            full = std::make_unique<ScopedFullDisk>();
        CVantrelApp app;
        app.InitInstance();
        full.reset();
        ASSERT_EQ(RecordedBoxes().size(), 2u);
        if (fault == readOnlyFolder)
            EXPECT_TRUE(RecordedBoxes()[1].text.contains(QStringLiteral("keeps waiting")))
                << RecordedBoxes()[1].text.toStdString();
        else
            EXPECT_EQ(RecordedBoxes()[1].text, QStringLiteral("The result could not be written to temp.txt."));
        QFile f(folder + "temp.txt");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), command);
        EXPECT_FALSE(QFile::exists(folder + "writed"));
    }
}

// A second instance in a folder where one runs is refused before it touches a
// file: its message names the folder, "temp.txt" keeps the command, no
// "writed"; once the first has ended the job runs.
TEST_F(InitInstanceTest, ASecondInstanceInTheFolderIsRefused)
{
    const QByteArray command("ToSrnForm\r\nd\r\n1\r\n");
    WriteRaw("temp.txt", command);
    auto first = std::make_unique<ProgramFolderLock>();
    ASSERT_EQ(first->Acquire(GetAppFolder()), ProgramFolderLock::Status::Held);
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    CVantrelApp second;
    EXPECT_EQ(second.InitInstance(), FALSE);
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text,
              QStringLiteral("Vantrel is already running in the folder %1.\nFinish the job that runs there, then start again.")
                  .arg(QDir::toNativeSeparators(GetAppFolder())));
    EXPECT_EQ(ReadRaw("temp.txt"), command);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);

    first.reset();
    ClearRecordedBoxes();
    CVantrelApp next;
    next.InitInstance();
    EXPECT_EQ(ReadRaw("temp.txt"), QByteArray("ToOrvad\r\nCANCEL")) << "the job ran and was cancelled";
    EXPECT_EQ(ReadRaw("writed"), QByteArray());
}

TEST_F(InitInstanceTest, ThrownErrorsReachTheMessageWithTheirText)
{
    // The English job-failed text of resources/strings/app.tsv, then the error's own text.
    const QString failed = QStringLiteral("The job was stopped because an error occurred.\n");
    const struct { std::function<int()> job; QString text; } cases[] = {
        {[] { Q::Pos<double> p(3, -6); p /= 0.0; return IDOK; }, QStringLiteral("Pos.operator/= : Zero Div")},
        {[]() -> int { throw VantrelError("面積がゼロです"); }, QStringLiteral("面積がゼロです")},
        {[]() -> int { throw std::invalid_argument("bad size"); }, QStringLiteral("bad size")},
    };
    SetUiLocale(LOCALE_ENGLISH);
    for (const auto& c : cases) {
        ClearRecordedBoxes();
        EXPECT_EQ(RunJobCatching(c.job), IDCANCEL) << c.text.toStdString();
        ASSERT_EQ(RecordedBoxes().size(), 1u) << c.text.toStdString();
        EXPECT_EQ(RecordedBoxes()[0].text, failed + c.text);
        EXPECT_EQ(RecordedBoxes()[0].style, MB_OK | MB_ICONSTOP);
    }
    ClearRecordedBoxes();
    EXPECT_EQ(RunJobCatching([] { return IDOK; }), IDOK);
    EXPECT_TRUE(RecordedBoxes().empty());
    SetUiLocale(LOCALE_JAPANESE);
}

} // namespace
