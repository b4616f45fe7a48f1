#include "Pos.h"
#include "QtTranslations.h"
#include "ShellFixture.h"
#include "UiLocale.h"
#include "VantrelApp.h"
#include "VantrelError.h"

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
