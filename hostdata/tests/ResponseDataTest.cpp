// The response-waveform record: "[ResWave]" and "[ResData]" as the waveform
// job reads and writes them, "inputWave.txt", the ratio rows of each
// distribution model, and the earthquake-record CSV and .eqw2 files.
#include "AppFolder.h"
#include "HostDataTestUtil.h"
#include "KoResData.h"
#include "UiLocale.h"

#include <QDir>

#include <gmock/gmock.h>

namespace {

using ::testing::DoubleEq;
using ::testing::Pointwise;

// Written bytes as text again, one "\n" a line.
QString AsText(const QByteArray& bytes)
{
    return DecodeCp932(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString ResDataText(const QString& folder)
{
    QString text = DecodeCp932(ReadBytes(FixturePath(QStringLiteral("resdata.txt"))));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("PROJECT_FOLDER"), folder);
    return text;
}

// ---- "[ResWave]" ----

TEST(ResWaveTest, CountsOfZeroAndVersionZero)
{
    const char* head[] = {"[ResWave]0", "#", "False", "#", "0.01", "#", "0", "#", "1", "#", "2", "#", "7", "#",
                          "3", "#", "False", "#", "1", "#", "2", "#", "3", "#", "4", "#", "5"};
    QString text;
    for (const char* l : head)
        text += QString::fromUtf8(l) + QLatin1Char('\n');
    clsKoResWave w;
    ASSERT_TRUE(ReadFromText(w, text + Lines({"# 元波形", "#", "0"})));
    EXPECT_EQ(w.m_Wave, std::vector<double>{0.0});  // a count of 0 gives one value 0
    EXPECT_EQ(w.m_ShearInput, 0);
    EXPECT_EQ(w.m_Model, 1);
    EXPECT_EQ(w.m_CrestY, 7.0);
    EXPECT_EQ(w.m_WaterLevel, 5.0);
    ASSERT_EQ(w.GetRatioCount(), 1);  // a ratio count of 0: one row at the base
    EXPECT_EQ(w.m_Ratios[0].m_Elevation, 2.0);
    EXPECT_EQ(w.m_Ratios[0].m_Ratio, 1.0);

    const QByteArray bytes = WrittenBytes(w);
    EXPECT_TRUE(bytes.contains(EncodeCp932(QStringLiteral(u"# 時間ステップ数\r\n1\r\n"))));
    EXPECT_TRUE(bytes.contains(EncodeCp932(QStringLiteral(u"# 元波形\r\n0.00000\r\n# 応答倍率\r\n1\r\n"
                                                          u"1.000000\r\n2.000000\r\n1.000000\r\n"))));

    EXPECT_FALSE(ReadFromText(w, text + Lines({"# 元波形", "#"})));  // no ratio count
    EXPECT_FALSE(ReadFromText(w, Lines({"[ResWave]", "#", "True"})));
}

TEST(ResWaveTest, RatioRowsForEachModel)
{
    clsKoResWave w;
    w.m_BaseY = 0;
    w.m_CrestY = 9;
    auto rows = [&w]() {
        std::vector<std::vector<double>> out;
        for (const clsKoRatio& r : w.m_Ratios)
            out.push_back({r.m_Ratio, r.m_Elevation, r.m_Ratio2});
        return out;
    };
    using Rows = std::vector<std::vector<double>>;
    w.m_Ratios = {clsKoRatio(1.5, 10, 1.5), clsKoRatio(1.2, 0, 1.2)};
    w.SetRatioModel(2);
    EXPECT_EQ(w.m_Model, 2);
    EXPECT_EQ(rows(), (Rows{{1.5, 9, 1.5}, {1.3, 3, 1.3}, {1.2, 0, 1.2}}));
    w.m_Ratios.push_back(clsKoRatio(0.7, -1, 0.7));
    w.SetRatioModel(3);  // four rows stay as they are
    EXPECT_EQ(w.GetRatioCount(), 4);
    EXPECT_EQ(w.m_Ratios[3].m_Elevation, -1.0);
    w.SetRatioModel(1);
    EXPECT_EQ(rows(), (Rows{{1.5, 9, 1.5}, {0.7, 0, 0.7}}));
    w.SetRatioModel(3);  // two rows move to the crest and the base
    EXPECT_EQ(rows(), (Rows{{1.5, 9, 1.5}, {0.7, 0, 0.7}}));
    w.SetRatioModel(0);
    EXPECT_EQ(rows(), (Rows{{1.5, 0, 1.5}}));
    w.SetRatioModel(3);
    EXPECT_EQ(rows(), (Rows{{1, 9, 1}, {1, 0, 1}}));
    w.m_Ratios.clear();
    w.SetRatioModel(0);
    EXPECT_EQ(rows(), (Rows{{1, 0, 1}}));
    w.m_Ratios.clear();
    w.SetRatioModel(2);
    EXPECT_EQ(rows(), (Rows{{1, 9, 1}, {1, 3, 1}, {1, 0, 1}}));
    w.SetRatioModel(7);
    EXPECT_TRUE(w.m_Ratios.empty());

    w.m_BaseY = 5;
    w.m_CrestY = 5;
    EXPECT_EQ(w.CheckCrestAboveBase(), QStringLiteral(u"堤体天端は堤体底面より高く設定して下さい。"));
    w.m_CrestY = 5.001;
    EXPECT_TRUE(w.CheckCrestAboveBase().isNull());
}

// ---- "[ResData]" ----

TEST(ResDataTest, ReadsTheJobsRecord)
{
    clsKoResData r;
    ASSERT_TRUE(ReadFromText(r, ResDataText(QStringLiteral("/nowhere/project/"))));
    EXPECT_EQ(r.m_ResWave.m_Wave.size(), 256u);
    EXPECT_EQ(r.m_ResWave.m_Wave[0], 1500.0);
    EXPECT_EQ(r.m_ResWave.GetRatioCount(), 3);
    EXPECT_EQ(r.m_Nodes.GetCount(), 10);
    EXPECT_EQ(r.m_Layers.GetCount(), 3);
    EXPECT_EQ(r.m_Soils.GetAt(1).m_Vs, 100.0);
    EXPECT_EQ(r.m_Surface.GetNodeCount(), 8);
    EXPECT_EQ(r.m_WaveMethod, 0);
    EXPECT_EQ(r.m_ProjectFolder, QStringLiteral("/nowhere/project/"));
    EXPECT_EQ(r.m_LayerColors.GetCount(), 3);
    EXPECT_TRUE(r.m_FlagA);
    EXPECT_FALSE(r.m_FlagB);

    // Fewer colours than layers, or a layer naming a missing node, fail.
    QString text = ResDataText(QStringLiteral("/p/"));
    EXPECT_FALSE(ReadFromText(r, QString(text).replace(QStringLiteral("[LayerColor] 3\n255\n"),
                                                        QStringLiteral("[LayerColor] 2\n"))));
    EXPECT_FALSE(ReadFromText(r, QString(text).replace(QStringLiteral("7,8,10,9"), QStringLiteral("7,8,10,11"))));
    EXPECT_FALSE(ReadFromText(r, text.left(text.lastIndexOf(QStringLiteral("True")))));
}

TEST(ResDataTest, NodeWithoutACoordinateFailsTheRead)
{
    // Node 5 (0, 0) lies on the ground surface; an "x" reads as no value,
    // which would put the base of the embankment at -9e32.
    QString text = ResDataText(QString());
    ASSERT_EQ(text.count(QStringLiteral("\n0.0,0.0\n")), 1);
    clsKoResData r;
    EXPECT_FALSE(ReadFromText(r, QString(text).replace(QStringLiteral("\n0.0,0.0\n"), QStringLiteral("\n0.0,x\n"))));
    EXPECT_TRUE(ReadFromText(r, text));
}

TEST(ResDataTest, OneDimensionalMethodTakesTheWaveFileOfTheProjectFolder)
{
    ScratchFiles scratch;
    const QString folder = scratch.Path(QStringLiteral("project"));  // no separator at the end
    QString text = ResDataText(folder);
    text.replace(QStringLiteral(u"# 波形作成方法\n0"), QStringLiteral(u"# 波形作成方法\n1"));

    clsKoResData r;
    ASSERT_TRUE(ReadFromText(r, text));  // no file yet: the folder is made, the section's wave stays
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(r.m_ResWave.m_Wave.size(), 256u);
    EXPECT_EQ(r.GetInputWavePath(), folder + QStringLiteral("/inputWave.txt"));

    scratch.Write(QStringLiteral("project/inputWave.txt"), Lines({"3", "0.1", "0.2", "0.3"}));
    ASSERT_TRUE(ReadFromText(r, text));
    EXPECT_EQ(r.m_ResWave.m_Wave, (std::vector<double>{0.1, 0.2, 0.3}));

    scratch.Write(QStringLiteral("project/inputWave.txt"), Lines({"0"}));
    ASSERT_TRUE(ReadFromText(r, text));
    EXPECT_EQ(r.m_ResWave.m_Wave, std::vector<double>{0.0});

    scratch.Write(QStringLiteral("project/inputWave.txt"), Lines({"3", "0.1"}));
    EXPECT_FALSE(ReadFromText(r, text));  // shorter than its count

    r.m_ProjectFolder = QStringLiteral("C:\\proj\\");
    EXPECT_EQ(r.GetInputWavePath(), QStringLiteral("C:\\proj\\inputWave.txt"));
}

TEST(ResDataTest, ARelativeProjectFolderLiesInTheProgramFolder)
{
    // The process runs elsewhere: the folder named "project/" is made and read
    // in the program folder, not in the working directory.
    ScratchFiles program;
    ScratchFiles elsewhere;
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.Path(QString())));
    SetAppFolderForTesting(program.Path(QString()));
    QString text = ResDataText(QStringLiteral("project/"));
    text.replace(QStringLiteral(u"# 波形作成方法\n0"), QStringLiteral(u"# 波形作成方法\n1"));
    ASSERT_TRUE(QDir().mkpath(program.Path(QStringLiteral("project"))));
    program.Write(QStringLiteral("project/inputWave.txt"), Lines({"2", "0.5", "0.25"}));
    clsKoResData r;
    const bool read = ReadFromText(r, text);
    SetAppFolderForTesting(QString());
    QDir::setCurrent(cwd);
    ASSERT_TRUE(read);
    EXPECT_EQ(r.m_ProjectFolder, program.Path(QStringLiteral("project/")));
    EXPECT_EQ(r.m_ResWave.m_Wave, (std::vector<double>{0.5, 0.25}));
    EXPECT_FALSE(QDir(elsewhere.Path(QStringLiteral("project"))).exists());
}

TEST(ResDataTest, WriteBackIsExact)
{
    clsKoResData r;
    clsKoSoil soil;
    soil.m_Name = QStringLiteral(u"盛土");
    soil.m_values = {18, 19, 0, 30, 10, 0, 0, 0};
    soil.m_Vs = 150;
    soil.m_SoilType = 1;
    soil.m_Embankment = true;
    r.m_Soils.Add(soil);
    clsKoResWave& w = r.m_ResWave;
    w.m_Set = true;
    w.m_TimeStep = 0.01;
    w.m_Wave = {1.5, NO_VALUE};
    w.m_Model = 1;
    w.m_BaseY = 0;
    w.m_CrestY = 5;
    w.m_Position = 15;
    w.m_FromWave = true;
    w.m_ToeLeft = 0;
    w.m_ToeRight = 30;
    w.m_CrestLeft = 10;
    w.m_CrestRight = 20;
    w.m_WaterLevel = 1.25;
    w.m_ShearInput = 1;
    w.m_Ratios = {clsKoRatio(1.8, 5, 1.8), clsKoRatio(0.9, 0, 0.85)};
    r.m_WaveMethod = 1;
    r.m_ProjectFolder = QStringLiteral("/not/written/");
    const QByteArray expected = Crlf(QStringLiteral(
        u"[SoilCol] 1\n[Soil]2\n盛土\n18.00000,19.00000,0.00000,30.00000,10.00000,0.00000,0.00000,0.00000\n"
        u"True\n0.00000\n150.00000\n0.00000\n1\nTrue\n"
        u"[ResWave]1\n# 設定済フラグ\nTrue\n# 時間ステップ\n0.010000\n# 時間ステップ数\n2\n# 応答分布モデル\n1\n"
        u"# 堤体底面Y座標\n0.000000\n# 堤体天端のY座標\n5.000000\n# 設置位置\n15.000000\n"
        u"# 地震波・固有周期から応答倍率を計算\nTrue\n# 法尻左\n0.000000\n# 法尻右\n30.000000\n"
        u"# 天端左\n10.000000\n# 天端右\n20.000000\n# 水位高\n1.250000\n# せん断波入力方法\n1\n"
        u"# 元波形\n1.50000\n\n# 応答倍率\n2\n1.800000\n5.000000\n1.800000\n0.900000\n0.000000\n0.850000\n"
        u"[ResData]\n# 波形作成方法\n1\n# プロジェクトパス\n\n"));
    EXPECT_EQ(WrittenBytes(r), expected);

    // What the job writes back, "[ResWave]" reads again.
    ScratchFiles scratch;
    CTextFile f;
    OpenForRead(f, scratch.Write(QStringLiteral("back.txt"), AsText(expected)));
    clsKoResWave back;
    ASSERT_TRUE(back.Read(f));
    EXPECT_EQ(back.m_Wave, w.m_Wave);
    EXPECT_EQ(back.m_WaterLevel, 1.25);
    ASSERT_EQ(back.GetRatioCount(), 2);
    EXPECT_EQ(back.m_Ratios[1].m_Ratio2, 0.85);
}

// ---- earthquake-record files ----

class WaveFileTest : public ::testing::Test {
protected:
    bool Import(clsKoResWave& w, const QString& text, bool eqw2, QString* message = nullptr)
    {
        CTextFile f;
        if (!f.Open(m_scratch.Write(QStringLiteral("wave.txt"), text), CTextFile::modeRead))
            return false;
        m_path = f.Path();
        return eqw2 ? w.ImportEqw2Wave(f, message) : w.ImportCsvWave(f, message);
    }
    // The path of the file read last, as the messages name it.
    const QString& Path() const { return m_path; }
    ScratchFiles m_scratch;
    QString m_path;
};

TEST_F(WaveFileTest, CsvExportBytesAndReadBack)
{
    clsKoResWave w;
    w.m_TimeStep = 0.01;
    w.m_Wave = {1, 2};
    EXPECT_EQ(WrittenBytesOf(w), Crlf(QStringLiteral(u"地震波形, 0.01000, 1\n0.00000, 1.00000\n0.01000, 2.00000\n")));
    clsKoResWave back;
    ASSERT_TRUE(Import(back, AsText(WrittenBytesOf(w)), false));
    EXPECT_EQ(back.m_TimeStep, 0.01);
    EXPECT_THAT(back.m_Wave, Pointwise(DoubleEq(), std::vector<double>{1.0, 2.0}));

    clsKoResWave empty;
    EXPECT_EQ(WrittenBytesOf(empty), Crlf(QStringLiteral(u"地震波形, 0.02000, 1\n")));
}

TEST_F(WaveFileTest, CsvImportRules)
{
    clsKoResWave w;
    ASSERT_TRUE(Import(w, Lines({"wave, 0.020000049, 1"}), false));
    EXPECT_EQ(w.m_TimeStep, 0.02);
    EXPECT_TRUE(w.m_Wave.empty());

    // Empty lines carry no field and no sample: skipped, before, between and
    // after the values.
    ASSERT_TRUE(Import(w, Lines({"", "wave,0.005", "0,1.234564", "", "0.005,7", "0.01,-3", "", ""}), false));
    EXPECT_EQ(w.m_TimeStep, 0.005);
    EXPECT_THAT(w.m_Wave, Pointwise(DoubleEq(), std::vector<double>{1.23456, 7.0, -3.0}));

    // A line with one field fails the import, names the file and the line, and changes nothing.
    SetUiLocale(LOCALE_ENGLISH);
    QString message;
    EXPECT_FALSE(Import(w, Lines({"wave,0.01", "0,1", "", "7", "0,2"}), false, &message));
    EXPECT_EQ(message, QStringLiteral("Line 4 of the wave file %1 has fewer than two fields.").arg(Path()));
    EXPECT_EQ(w.m_TimeStep, 0.005);
    EXPECT_EQ(w.m_Wave.size(), 3u);
    SetUiLocale(LOCALE_JAPANESE);
    EXPECT_FALSE(Import(w, Lines({"wave"}), false, &message));
    EXPECT_EQ(message, QStringLiteral(u"波形ファイル %1 の 1 行目の項目が不足しています（２項目以上必要です）。").arg(Path()));

    message.clear();
    EXPECT_FALSE(Import(w, QString(), false, &message));  // an empty file: the caller's message
    EXPECT_TRUE(message.isEmpty());
}

TEST_F(WaveFileTest, Eqw2Import)
{
    clsKoResWave w;
    // Empty lines after the last value are no value lines.
    ASSERT_TRUE(Import(w, Lines({"header", "dt 0.005", "1.5", "-2.25", "", " ", ""}), true));
    EXPECT_EQ(w.m_TimeStep, 0.005);
    EXPECT_THAT(w.m_Wave, Pointwise(DoubleEq(), std::vector<double>{1.5, -2.25}));
    ASSERT_TRUE(Import(w, Lines({"header", "n,0.01,x"}), true));
    EXPECT_EQ(w.m_TimeStep, 0.01);
    EXPECT_TRUE(w.m_Wave.empty());
    EXPECT_FALSE(Import(w, Lines({"header only"}), true));
    EXPECT_EQ(w.m_TimeStep, 0.01);
    QString message;
    EXPECT_FALSE(Import(w, Lines({"header", "0.01"}), true, &message));
    EXPECT_FALSE(message.isEmpty());
}

// A record line whose value is not a finite number refuses the whole file:
// the message names the file and the file's own line (not the value's place
// in the record), and the time step and the wave stay as they were, so that
// no sample is lost or shifted.
TEST_F(WaveFileTest, AValueThatIsNoFiniteNumberRefusesTheRecord)
{
    const struct {
        const char* what;
        bool eqw2;
        std::vector<const char*> lines;
        int line;
        const char* shown;
    } cases[] = {
        {"csv nan", false, {"wave,0.01", "0,1", "0.01,nan", "0.02,3"}, 3, "nan"},
        {"csv text after an empty line", false, {"", "wave,0.01", "0,1", "", "0.01,abc", "0.02,3"}, 5, "abc"},
        {"csv empty value field", false, {"wave,0.01", "0,1", "0.01, ", "0.02,3"}, 3, ""},
        {"csv -inf, last line", false, {"wave,0.01", "0,1", "0.01,-inf"}, 3, "-inf"},
        {"csv overflow", false, {"wave,0.01", "0,1e999"}, 2, "1e999"},
        {"csv time step", false, {"wave,NaN,1", "0,1"}, 1, "NaN"},
        {"eqw2 INF", true, {"h", "dt 0.01", "1", "INF", "2"}, 4, "INF"},
        {"eqw2 text", true, {"h", "dt 0.01", "abc", "2"}, 3, "abc"},
        {"eqw2 empty line before a value", true, {"h", "dt 0.01", "1", "", "2", ""}, 4, ""},
        {"eqw2 time step", true, {"h", "dt infinity", "1"}, 2, "infinity"},
    };
    SetUiLocale(LOCALE_ENGLISH);
    for (const auto& c : cases) {
        clsKoResWave w;
        w.m_TimeStep = 0.5;
        w.m_Wave = {9, 8};
        QStringList lines;
        for (const char* l : c.lines)
            lines << QString::fromUtf8(l);
        QString message;
        EXPECT_FALSE(Import(w, lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), c.eqw2, &message))
            << c.what;
        EXPECT_EQ(message, QStringLiteral("Line %1 of the wave file %2 is not a number: \"%3\".")
                               .arg(QString::number(c.line), Path(), QString::fromUtf8(c.shown)))
            << c.what;
        EXPECT_EQ(w.m_TimeStep, 0.5) << c.what;
        EXPECT_EQ(w.m_Wave, (std::vector<double>{9, 8})) << c.what;
    }
    SetUiLocale(LOCALE_JAPANESE);
    clsKoResWave w;
    QString message;
    EXPECT_FALSE(Import(w, Lines({"wave,0.01", "0,nan"}), false, &message));
    EXPECT_EQ(message, QStringLiteral(u"波形ファイル %1 の 2 行目「nan」は数値ではありません。").arg(Path()));
}

// "inputWave.txt": the count on line 1, then one value a line. A missing
// line or one that is not a finite number refuses the file, naming it and the
// line, and the wave held stays.
TEST_F(WaveFileTest, InputWaveFileRefusesWhatIsNoNumber)
{
    const auto read = [this](const QString& text, std::vector<double>& wave, QString* message) {
        CTextFile f;
        if (!f.Open(m_scratch.Write(QStringLiteral("inputWave.txt"), text), CTextFile::modeRead))
            return false;
        m_path = f.Path();
        return ReadInputWave(f, wave, message);
    };
    std::vector<double> wave{7};
    QString message;
    ASSERT_TRUE(read(Lines({"3", "1.5", "-2", " 0.25 ", "ignored"}), wave, &message));
    EXPECT_EQ(wave, (std::vector<double>{1.5, -2, 0.25}));
    ASSERT_TRUE(read(Lines({"0"}), wave, &message));  // no values: the single value 0
    EXPECT_EQ(wave, (std::vector<double>{0.0}));

    const struct {
        const char* what;
        std::vector<const char*> lines;
        int line;
        const char* shown;
    } cases[] = {
        {"nan", {"3", "1", "nan", "2"}, 3, "nan"},
        {"text", {"3", "abc", "1", "2"}, 2, "abc"},
        {"inf on the last line", {"3", "1", "2", "inf"}, 4, "inf"},
        {"a line missing", {"3", "1", "2"}, 4, ""},
        {"the count", {"x", "1"}, 1, "x"},
        {"an empty file", {}, 1, ""},
    };
    SetUiLocale(LOCALE_ENGLISH);
    for (const auto& c : cases) {
        wave = {9, 8};
        QStringList lines;
        for (const char* l : c.lines)
            lines << QString::fromUtf8(l);
        const QString text = lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        message.clear();
        EXPECT_FALSE(read(text, wave, &message)) << c.what;
        EXPECT_EQ(message, QStringLiteral("Line %1 of the wave file %2 is not a number: \"%3\".")
                               .arg(QString::number(c.line), m_path, QString::fromUtf8(c.shown)))
            << c.what;
        EXPECT_EQ(wave, (std::vector<double>{9, 8})) << c.what;
    }
    SetUiLocale(LOCALE_JAPANESE);
}

} // namespace
