// The waveform editor's logic without widgets: the usage window, the OK
// limits, the bytes of the write-back and its failures, the record files and
// the graph series.
#include "FolderFaults.h"
#include "ResWaveCore.h"
#include "ResourceIds.h"
#include "ResponseAnalysisSetting.h"
#include "TextFile.h"
#include "UiLocale.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

using ::testing::DoubleNear;
using ::testing::Pointwise;

// Gives the marker "<missing>" when the file cannot be opened, so that a file never written
// differs from an empty one, which reads as an empty array. The tests compare with this marker to
// show that a file was not made.
QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

// A failed ASSERT_TRUE leaves only this function, and the calling test goes on. The bytes are in
// the file on return, since the QFile is closed when it goes out of scope.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The bytes clsKoResData::Write gives for a record (the host blocks).
QByteArray HostBlocks(const clsKoResData& data, const QString& scratch)
{
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so do not
    // compile in a function that returns a QByteArray.
    CTextFile f;
    EXPECT_TRUE(f.Open(scratch, CTextFile::modeWrite));
    EXPECT_TRUE(data.Write(f));
    // Closed before the read: ReadBytes opens the path anew and must find the finished file.
    EXPECT_TRUE(f.Close());
    return ReadBytes(scratch);
}

// Two temporary folders stand for the program folder (temp.txt) and the project folder
// (inputWave.txt and the settings file). gtest builds the fixture anew for each test, so both
// folders start empty, and a file found there comes from the test itself.
class WriteBackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.isValid());
        ASSERT_TRUE(project.isValid());
        // The project folder is stored with its trailing slash, whereas the program folder is
        // handed to WriteResWaveResult without one.
        data.m_ProjectFolder = project.path() + QLatin1Char('/');
        // Six samples at 0.5 s lie at 0, 0.5, ... 2.5 s, and each value is its index plus one, so
        // a cut wave shows at once which samples were taken.
        data.m_ResWave.m_TimeStep = 0.5;
        data.m_ResWave.m_Wave = {1, 2, 3, 4, 5, 6};
        // The rows decide the second line of the answer: with them it is "OK", and the test that
        // clears them expects "STOP".
        data.m_ResWave.m_Ratios = {clsKoRatio(1.5, 5, 1.6), clsKoRatio(1.2, 0, 1.2)};
        // A pointer to the fixture's own record, so what a test changes in data is also seen
        // through settings.
        settings.m_hostData = &data;
    }
    QString Temp() const { return app.path() + QStringLiteral("/temp.txt"); }
    QString InputWave() const { return project.path() + QStringLiteral("/inputWave.txt"); }
    QString SettingsFile() const
    {
        return project.path() + QLatin1Char('/') + QLatin1String(ResponseAnalysisSetting::kSettingsFileName);
    }
    // "ToOrvad", the word, and the blocks of the record with the given wave.
    QByteArray ExpectedTemp(const char* word, const std::vector<double>& wave) const
    {
        // A copy, so that the fixture's record stays as the test left it. All but the wave comes
        // from data at the moment of the call, so call this after the test has made its changes.
        // The blocks come from clsKoResData::Write itself, which is why the method 0 test also
        // compares some lines written out by hand.
        clsKoResData expected(data);
        expected.m_ResWave.m_Wave = wave;
        return QByteArray("ToOrvad\r\n") + word + "\r\n" + HostBlocks(expected, app.path() + "/expected.txt");
    }

    QTemporaryDir app, project;
    // Declared before settings, which points to it, and therefore destroyed after it.
    clsKoResData data;
    ResponseAnalysisSetting settings;
};

} // namespace

// The window runs from the start time divided by dt, rounded up, to the end time divided by dt,
// rounded down. The first case gives 300 - 101 + 1 = 200 samples.
TEST(UsageWindow, SelectsTheSamplesBetweenBothTimesIncluded)
{
    struct Case {
        const char* name;
        size_t n;
        double dt, start, end;
        bool applies;
        // Two results without samples must be told apart. With applies false there is no window
        // and the whole record counts; with applies true and a count of 0 there is a window, but
        // no sample lies in it.
        int first, count;
    };
    // For the window between two samples, 1.1 / 0.5 = 2.2 gives first 3 and 1.4 / 0.5 = 2.8 gives
    // last 2, so the count is 2 + 1 - 3 = 0. For the one after the last sample, 2.6 / 0.5 = 5.2
    // gives first 6, past the last index 5.
    const Case cases[] = {
        // 1.005 / 0.01 = 100.5 -> first 101; 3.0 / 0.01 = 300 -> last 300.
        {"between samples to a sample", 2001, 0.01, 1.005, 3.0, true, 101, 200},
        {"both ends on samples", 2001, 0.01, 1.0, 2.0, true, 100, 101},
        {"whole record", 6, 0.5, 0.0, 2.5, true, 0, 6},
        {"unset times", 6, 0.5, -9e32, -9e32, false, 0, 0},
        {"unset end", 6, 0.5, 0.5, -9e32, false, 0, 0},
        // n dt = 3.0 is below the end 3.5: the whole record counts.
        {"end past the record", 6, 0.5, 0.5, 3.5, false, 0, 0},
        // n dt = 3.0 reaches 2.9 but the last sample is at 2.5.
        {"window after the last sample", 6, 0.5, 2.6, 2.9, true, 0, 0},
        {"window between two samples", 6, 0.5, 1.1, 1.4, true, 0, 0},
        {"empty record", 0, 0.5, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        const UsageWindow w = SelectUsageWindow(c.n, c.dt, c.start, c.end);
        EXPECT_EQ(w.applies, c.applies) << c.name;
        EXPECT_EQ(w.count, c.count) << c.name;
        // An empty window has no first sample, so its index is left unchecked.
        if (c.count > 0) {
            EXPECT_EQ(w.first, c.first) << c.name;
        }
    }
}

TEST(UsageWindow, NormalisedTimesOfTheCheckPage)
{
    clsKoResData data;
    data.m_WaveMethod = 1;
    data.m_ResWave.m_TimeStep = 0.01;
    // The last of 2001 samples lies at 2000 x 0.01 = 20 s, the limit to which an end time of 50 is
    // cut below.
    data.m_ResWave.m_Wave.assign(2001, 1.0);
    ResponseAnalysisSetting settings;
    settings.m_hostData = &data;

    UsageTimes t = NormaliseUsageTimes(1.005, 3.0, data, settings);
    EXPECT_EQ(t.count, 200);  // floor(300) + 1 - ceil(100.5)
    t = NormaliseUsageTimes(3.0, 1.005, data, settings);  // reversed: swapped
    EXPECT_DOUBLE_EQ(t.start, 1.005);
    EXPECT_DOUBLE_EQ(t.end, 3.0);
    t = NormaliseUsageTimes(-2, 50, data, settings);  // limited to 0 and the last sample time
    EXPECT_EQ(t.start, 0.0);
    EXPECT_DOUBLE_EQ(t.end, 20.0);
    EXPECT_EQ(t.count, 2001);
    // Unset times become 0 and 0, and that window still holds the sample at time 0: floor(0) + 1 -
    // ceil(0) = 1.
    t = NormaliseUsageTimes(-9e32, -9e32, data, settings);  // empty edits
    EXPECT_EQ(t.start, 0.0);
    EXPECT_EQ(t.end, 0.0);
    EXPECT_EQ(t.count, 1);

    // The count now follows the pulled-back wave, which is empty, and not the 2001 samples of the
    // record. Hence 0 samples here, against 1 for the empty edits above.
    settings.m_pullBack = true;  // pull-back without its wave
    t = NormaliseUsageTimes(1, 2, data, settings);
    EXPECT_EQ(t.start, 0.0);
    EXPECT_EQ(t.end, 0.0);
    EXPECT_EQ(t.count, 0);
}

// Each limit is tried at its last allowed value and just beyond it. The steps share one record and
// one settings object, and what a step sets stays for the next ones, so their order matters.
TEST(OkCheck, SampleNodeAndWindowLimits)
{
    clsKoResData data;
    data.m_ResWave.m_BaseY = 0;
    data.m_ResWave.m_CrestY = 5;
    data.m_ResWave.m_TimeStep = 0.01;
    ResponseAnalysisSetting settings;
    settings.m_hostData = &data;

    data.m_ResWave.m_Wave.assign(30000, 0.0);
    EXPECT_TRUE(CheckBeforeOk(data, settings).Passed());
    data.m_ResWave.m_Wave.assign(30001, 0.0);
    OkCheck c = CheckBeforeOk(data, settings);
    EXPECT_EQ(c.refusal, OkRefusal::TooManySamples);
    EXPECT_EQ(c.message, QStringLiteral(u"時間ステップ数が30000を超えています。\n30000以下にしてください。"));
    // A usage window of 30000 samples (0 to 299.99 s) lets the longer record pass.
    settings.m_useStartTime = 0;
    // 299.99 / 0.01 is index 29999, and with index 0 that makes 30000 samples, exactly the limit.
    settings.m_useEndTime = 299.99;
    EXPECT_TRUE(CheckBeforeOk(data, settings).Passed());
    settings.m_useEndTime = 300.0;  // 30001 samples
    EXPECT_EQ(CheckBeforeOk(data, settings).refusal, OkRefusal::TooManySamples);

    // A window of 1001 samples keeps the record of 30001 below the sample limit, so that the next
    // checks can fail on the nodes alone.
    settings.m_useEndTime = 10.0;
    settings.m_nodeElevations.assign(501, 0.0);
    EXPECT_TRUE(CheckBeforeOk(data, settings).Passed()) << "method 0 never looks at the nodes";
    data.m_WaveMethod = 1;
    c = CheckBeforeOk(data, settings);
    EXPECT_EQ(c.refusal, OkRefusal::TooManyNodes);
    EXPECT_EQ(c.message, QStringLiteral(u"節点数が多すぎます。\nORVADの節点数は最大500です。"));
    settings.m_nodeElevations.assign(500, 0.0);
    EXPECT_TRUE(CheckBeforeOk(data, settings).Passed());

    // A window between two samples is refused in method 1, naming the window.
    data.m_ResWave.m_Wave.assign(2000, 0.0);
    // 1.001 / 0.01 = 100.1 gives first 101 and 1.009 / 0.01 = 100.9 gives last 100, so no sample
    // is left. The window lies well inside the 2000 samples, so it applies.
    settings.m_useStartTime = 1.001;
    settings.m_useEndTime = 1.009;
    c = CheckBeforeOk(data, settings);
    EXPECT_EQ(c.refusal, OkRefusal::EmptyUsageWindow);
    EXPECT_TRUE(c.message.contains(QStringLiteral(u"ORVAD使用時間"))) << c.message.toStdString();
    EXPECT_TRUE(c.message.contains(QStringLiteral("1.001"))) << c.message.toStdString();
    data.m_WaveMethod = 0;  // method 0 sends the record uncut
    EXPECT_TRUE(CheckBeforeOk(data, settings).Passed());

    // Equal heights are already refused: the crest must be strictly above the base. The method is
    // still 0 here, so this check does not depend on method 1.
    data.m_ResWave.m_CrestY = 0;
    c = CheckBeforeOk(data, settings);
    EXPECT_EQ(c.refusal, OkRefusal::CrestNotAboveBase);
    EXPECT_EQ(c.message, QStringLiteral(u"堤体天端は堤体底面より高く設定して下さい。"));
}

TEST_F(WriteBackTest, MethodZeroWritesTheWholeRecordAndTheSettingsButNoInputWave)
{
    // Usage times are set but method 0 never cuts.
    settings.m_useStartTime = 1.0;
    // A cut from 1.0 to 2.0 s would leave {3, 4, 5}; the six samples expected below show that it
    // was not made.
    settings.m_useEndTime = 2.0;
    const WriteBackResult r = WriteResWaveResult(data, settings, app.path());
    ASSERT_TRUE(r.Ok()) << r.Message().toStdString();
    const QByteArray temp = ReadBytes(Temp());
    EXPECT_EQ(temp, ExpectedTemp("OK", {1, 2, 3, 4, 5, 6}));
    // The record lines of "[ResWave]", written out by hand.
    EXPECT_TRUE(temp.contains(EncodeCp932(QStringLiteral(
        u"# 時間ステップ数\r\n6\r\n"))));
    // Samples have five decimals and ratio rows six. A row is written as ratio, elevation, second
    // ratio, one to a line: 1.5, 5, 1.6. The headings are Japanese, so the expected text is
    // encoded in CP932 before the bytes are compared.
    EXPECT_TRUE(temp.contains(EncodeCp932(QStringLiteral(
        u"# 元波形\r\n1.00000\r\n2.00000\r\n3.00000\r\n4.00000\r\n5.00000\r\n6.00000\r\n# 応答倍率\r\n2\r\n"
        u"1.500000\r\n5.000000\r\n1.600000\r\n"))));
    EXPECT_EQ(ReadBytes(InputWave()), QByteArray("<missing>"));
    EXPECT_NE(ReadBytes(SettingsFile()), QByteArray("<missing>"));
    EXPECT_EQ(data.m_ResWave.m_Wave.size(), 6u) << "the window's record stays whole";
}

// Without rows the word changes but the blocks still follow in full, with the whole record and a
// ratio list that is now empty.
TEST_F(WriteBackTest, WithoutRatioRowsTheAnswerIsStopWithTheFullBlocks)
{
    data.m_ResWave.m_Ratios.clear();
    ASSERT_TRUE(WriteResWaveResult(data, settings, app.path()).Ok());
    const QByteArray temp = ReadBytes(Temp());
    EXPECT_TRUE(temp.startsWith("ToOrvad\r\nSTOP\r\n[SoilCol]")) << temp.left(40).constData();
    EXPECT_EQ(temp, ExpectedTemp("STOP", {1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(temp.contains("[ResData]"));
}

// Method 1 splits the wave over two files: inputWave.txt holds the record uncut and temp.txt the
// part to be used. The runs below write to the same two files, so each comparison also shows that
// the earlier content was replaced.
TEST_F(WriteBackTest, MethodOneKeepsEveryInputSampleAndSendsTheUsageWindow)
{
    data.m_WaveMethod = 1;
    settings.m_useStartTime = 1.0;  // samples 2, 3, 4 at 1.0, 1.5, 2.0
    settings.m_useEndTime = 2.0;
    ASSERT_TRUE(WriteResWaveResult(data, settings, app.path()).Ok());
    // The first line is the number of samples, then comes one value to a line with five decimals
    // and CR LF, without headings.
    EXPECT_EQ(ReadBytes(InputWave()),
              QByteArray("6\r\n1.00000\r\n2.00000\r\n3.00000\r\n4.00000\r\n5.00000\r\n6.00000\r\n"));
    EXPECT_EQ(ReadBytes(Temp()), ExpectedTemp("OK", {3, 4, 5}));

    // The pulled-back wave replaces the record before the cut; the input file
    // still holds the record as given.
    settings.m_pullBack = true;
    // The same window applies to the new wave: indices 2 to 4 give 30, 40, 50.
    settings.m_pulledBackWave = {10, 20, 30, 40, 50, 60};
    ASSERT_TRUE(WriteResWaveResult(data, settings, app.path()).Ok());
    EXPECT_EQ(ReadBytes(Temp()), ExpectedTemp("OK", {30, 40, 50}));
    EXPECT_TRUE(ReadBytes(InputWave()).startsWith("6\r\n1.00000\r\n"));

    // Unset times: the record goes whole; an empty record as one sample 0.0.
    settings.m_pullBack = false;
    settings.m_useStartTime = settings.m_useEndTime = -9e32;
    ASSERT_TRUE(WriteResWaveResult(data, settings, app.path()).Ok());
    EXPECT_EQ(ReadBytes(Temp()), ExpectedTemp("OK", {1, 2, 3, 4, 5, 6}));
    data.m_ResWave.m_Wave.clear();
    ASSERT_TRUE(WriteResWaveResult(data, settings, app.path()).Ok());
    // For an empty record the two files differ: the answer carries one sample of 0.0, while the
    // input file states a count of 0.
    EXPECT_EQ(ReadBytes(Temp()), ExpectedTemp("OK", {0.0}));
    EXPECT_EQ(ReadBytes(InputWave()), QByteArray("0\r\n"));
}

TEST_F(WriteBackTest, AFailedFileIsReportedAndNothingOfTheAnswerIsLeft)
{
    // The host's command stands in temp.txt before the answer replaces it. A failed write-back
    // must leave it byte for byte.
    WriteBytes(Temp(), "ToResWave\r\nhost command\r\n");
    // "inputWave.txt" cannot be written: its folder is a file.
    data.m_WaveMethod = 1;
    // No file can be created below a path that is itself a regular file, whatever rights the user
    // running the tests has.
    data.m_ProjectFolder = Temp() + QLatin1Char('/');
    WriteBackResult r = WriteResWaveResult(data, settings, app.path());
    EXPECT_EQ(r.status, WriteBackStatus::InputWaveNotWritten);
    EXPECT_FALSE(r.HostAnswered());
    EXPECT_TRUE(r.Message().contains(QStringLiteral("inputWave.txt"))) << r.Message().toStdString();
    EXPECT_EQ(ReadBytes(Temp()), QByteArray("ToResWave\r\nhost command\r\n"));

    // "temp.txt" cannot be written: nothing is written, not even "inputWave.txt".
    data.m_ProjectFolder = project.path() + QLatin1Char('/');
    r = WriteResWaveResult(data, settings, app.path() + QStringLiteral("/no/such/folder"));
    EXPECT_EQ(r.status, WriteBackStatus::TempNotWritten);
    EXPECT_FALSE(r.HostAnswered());
    EXPECT_TRUE(r.Message().contains(QStringLiteral("temp.txt")));
    // The first run had its project folder below temp.txt, so a file found here could only come
    // from this second run.
    EXPECT_EQ(ReadBytes(InputWave()), QByteArray("<missing>"));
    EXPECT_EQ(ReadBytes(SettingsFile()), QByteArray("<missing>"));
    // No replacement file is left behind.
    EXPECT_EQ(QDir(project.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A full disk and a program folder that cannot be written: the host's command
// stays in "temp.txt", the host is not answered, and for the folder the
// message says that neither the answer nor "writed" can be made there.
TEST_F(WriteBackTest, AFullDiskOrAReadOnlyFolderLeavesTheCommand)
{
    const QByteArray command("ToResWave\r\nhost command\r\n");
    data.m_WaveMethod = 1;
    // The full disk comes first because GTEST_SKIP ends the whole test: where no read-only folder
    // can be made, that case has already run.
    for (bool readOnlyFolder : {false, true}) {
        SCOPED_TRACE(readOnlyFolder);
        WriteBackResult r;
        if (readOnlyFolder) {
            QTemporaryDir ro;
            // Declared after ro, so it ends first, before QTemporaryDir removes the folder.
            ScopedReadOnlyFolder folder(ro.path(), {{QStringLiteral("temp.txt"), command}});
            if (!folder.Active())
                GTEST_SKIP() << "no read-only folder can be made here";
            r = WriteResWaveResult(data, settings, ro.path());
            EXPECT_EQ(ReadBytes(ro.path() + QStringLiteral("/temp.txt")), command);
            EXPECT_EQ(r.Message(), LoadResString(IDS_WRITEBACK_FOLDER_READ_ONLY)
                                       .arg(QDir::toNativeSeparators(ro.path() + QLatin1Char('/'))));
        } else {
            WriteBytes(Temp(), command);
            {
                // The inner block ends the full disk before the files are read back and before the
                // temporary folders are removed. The command was written ahead of it, while
                // writing still worked.
                ScopedFullDisk full;
                ASSERT_TRUE(full.Active());
                r = WriteResWaveResult(data, settings, app.path());
            }
            EXPECT_EQ(ReadBytes(Temp()), command);
            EXPECT_EQ(ReadBytes(InputWave()), QByteArray("<missing>"));
        }
        EXPECT_FALSE(r.HostAnswered());
    }
}

TEST(RecordFiles, LoadCsvAndEqw2AndSaveCsv)
{
    QTemporaryDir dir;
    const QString csv = dir.path() + QStringLiteral("/wave.csv");
    // The time step is the second field of the heading line, and the values are the second field
    // of the lines after it.
    WriteBytes(csv, "name, 0.0100004, 1\r\n0.00, 12.345678\r\n0.01, -3.5\r\n");
    clsKoResWave wave;
    ASSERT_EQ(LoadWaveFile(csv, wave), WaveFileStatus::Ok);
    EXPECT_DOUBLE_EQ(wave.m_TimeStep, 0.01);  // 6 decimals
    EXPECT_THAT(wave.m_Wave, Pointwise(DoubleNear(1e-12), std::vector<double>{12.34568, -3.5}));  // 5 decimals

    const QString eqw2 = dir.path() + QStringLiteral("/wave.eqw2");
    // In this format the first line is a title, the time step is the second word of the second
    // line, and each further line holds one value.
    WriteBytes(eqw2, "title line\r\nDT 0.02 x\r\n1.5\r\n-2.25\r\n7\r\n");
    // Loads into the wave that still holds the two CSV samples; exactly three afterwards shows
    // that the record is replaced, not extended.
    ASSERT_EQ(LoadWaveFile(eqw2, wave), WaveFileStatus::Ok);
    EXPECT_DOUBLE_EQ(wave.m_TimeStep, 0.02);
    EXPECT_THAT(wave.m_Wave, Pointwise(DoubleNear(1e-12), std::vector<double>{1.5, -2.25, 7}));

    // Capital letters take the CSV reader, which finds no second field.
    const QString upper = dir.path() + QStringLiteral("/wave.EQW2");
    WriteBytes(upper, "title line\r\nDT 0.02 x\r\n1.5\r\n");
    EXPECT_EQ(LoadWaveFile(upper, wave), WaveFileStatus::ReadFailed);
    EXPECT_THAT(wave.m_Wave, Pointwise(DoubleNear(1e-12), std::vector<double>{1.5, -2.25, 7}))
        << "a failed read keeps the record";
    EXPECT_EQ(LoadWaveFile(dir.path() + QStringLiteral("/none.csv"), wave), WaveFileStatus::CannotOpen);
    EXPECT_EQ(WaveFileMessage(WaveFileStatus::CannotOpen), QStringLiteral(u"ファイルをオープンできません"));

    wave.m_TimeStep = 0.01;
    wave.m_Wave = {1, -2.5};
    WriteBytes(csv, "an older, longer file that is replaced without a question\r\n");
    ASSERT_EQ(SaveWaveFile(csv, wave), WaveFileStatus::Ok);
    // The time column is made from index and time step, 1 x 0.01 = 0.01000, with five decimals
    // like the values.
    EXPECT_EQ(ReadBytes(csv), EncodeCp932(QStringLiteral(u"地震波形, 0.01000, 1\r\n0.00000, 1.00000\r\n0.01000, -2.50000\r\n")));
    EXPECT_EQ(SaveWaveFile(dir.path() + QStringLiteral("/no/x.csv"), wave), WaveFileStatus::NotWritten);
}

TEST(WaveTable, ValuesOfTheValueColumn)
{
    // A cell counts only if the whole of it is a number: blanks around "-2" are accepted, while
    // "3x" is dropped and not read as 3. Dropped cells leave no gap, so -2 from the fourth cell
    // becomes the second sample.
    EXPECT_EQ(ParseWaveValues({QStringLiteral("1.5"), QString(), QStringLiteral("abc"), QStringLiteral(" -2 "),
                               QStringLiteral("3x")}),
              (std::vector<double>{1.5, -2}));
    // Without any number the result is one sample of 0.0, not an empty vector.
    EXPECT_EQ(ParseWaveValues({}), std::vector<double>{0.0});
    EXPECT_EQ(ParseWaveValues({QStringLiteral("  ")}), std::vector<double>{0.0});
}

TEST(WaveTable, AnEditRecomputesTheStatisticsOfTheNewRecord)
{
    clsKoResData data;
    data.m_ResWave.m_TimeStep = 0.5;
    data.m_ResWave.m_Wave = {1, 5, -3, 2};
    NotifyWaveChanged(data, nullptr, WaveChange::Loaded);
    EXPECT_EQ(data.m_Max, 5.0);
    EXPECT_EQ(data.m_TimeOfMax, 0.5);
    // Writing into the vector leaves m_Max at 5 until NotifyWaveChanged is called, so code that
    // changes samples must call it afterwards. The new peak at index 3 lies at 3 x 0.5 = 1.5 s,
    // and the minimum at index 2 stays at 1.0 s.
    data.m_ResWave.m_Wave[3] = 9;  // one cell edited
    NotifyWaveChanged(data, nullptr, WaveChange::Edited);
    EXPECT_EQ(data.m_Max, 9.0);
    EXPECT_EQ(data.m_TimeOfMax, 1.5);
    EXPECT_EQ(data.m_Min, -3.0);
    EXPECT_EQ(data.m_TimeOfMin, 1.0);
}

TEST(WaveSeriesBuild, SeriesPeaksAndAutomaticAxes)
{
    WaveSeries s;
    BuildTimeHistorySeries({4.0}, 0.01, s);
    EXPECT_TRUE(s.points.empty()) << "one sample draws an empty graph";
    // The same series object is filled again. The third point lies at 2 x 0.5 = 1.0 s, and the y
    // range is ready without a call of UpdateRanges.
    BuildTimeHistorySeries({1, -2, 3}, 0.5, s);
    ASSERT_EQ(s.points.size(), 3u);
    EXPECT_EQ(s.points[2].x, 1.0);
    EXPECT_EQ(s.yRange.Lo(), -2.0);

    // The first sample that reaches an extreme wins; times are index x dt.
    const WavePeaks p = ScaledPeaks({1, 3, 3, -2, -2}, 0.1, 2.0);
    // The factor 2 scales the values, not the times: 3 becomes 6 at index 1 (0.1 s) and -2 becomes
    // -4 at index 3 (0.3 s). The equal values one index later do not move these times.
    EXPECT_EQ(p.max, 6.0);
    EXPECT_DOUBLE_EQ(p.timeOfMax, 0.1);
    EXPECT_EQ(p.min, -4.0);
    EXPECT_DOUBLE_EQ(p.timeOfMin, 0.3);
    // With the factor -1 both values are negative. The time -1 is no sample time, since index x dt
    // is never below 0.
    EXPECT_EQ(ScaledPeaks({1, 2}, 0.1, -1).timeOfMax, -1.0);

    // Automatic axes over hand-made series: y of the time history widened by
    // 1.1 about the centre of each range ([-2, 2] -> [-2.2, 2.2]); the spectrum
    // from 0 to the largest x and to 1.1 times the largest y.
    WaveSeries a, b;
    // The two series overlap only in part, x from 0 to 4 and from 1 to 6, so the axis 0 to 6 needs
    // both. Points added by hand call for UpdateRanges before the axes are fitted.
    a.AddPoint(0, -2);
    a.AddPoint(4, 2);
    a.UpdateRanges();
    b.AddPoint(1, 0);
    b.AddPoint(6, 1);
    b.UpdateRanges();
    WaveGraphSetting g;
    FitTimeHistoryAxes(g, &a, &b);
    EXPECT_EQ(g.m_X.m_Range.Lo(), 0.0);
    EXPECT_EQ(g.m_X.m_Range.Hi(), 6.0);
    EXPECT_DOUBLE_EQ(g.m_Y.m_Range.Lo(), -2.2);
    EXPECT_DOUBLE_EQ(g.m_Y.m_Range.Hi(), 2.2);
    EXPECT_FALSE(g.m_X.m_Second);
    WaveGraphSetting f;
    FitSpectrumAxes(f, &a, &b);
    EXPECT_EQ(f.m_X.m_Range.Lo(), 0.0);
    EXPECT_EQ(f.m_X.m_Range.Hi(), 6.0);
    // The larger peak of the two is 2, from the first series, and 1.1 x 2 = 2.2.
    EXPECT_DOUBLE_EQ(f.m_Y.m_Range.Hi(), 2.2);
    EXPECT_FALSE(f.m_X.m_Ticks.empty());
    // A fixed axis keeps its range.
    f.m_Y.m_Auto = false;
    // Fitting again would bring the upper end back to 2.2 if the y axis were still automatic. The
    // tick step set by hand has to survive as well.
    f.m_Y.m_Range.Set(0, 500);
    f.m_Y.m_TickStep = 100;
    FitSpectrumAxes(f, &a, &b);
    EXPECT_EQ(f.m_Y.m_Range.Hi(), 500.0);
    EXPECT_EQ(f.m_Y.m_TickStep, 100.0);
}
