// The settings files of the one-dimensional analysis: their bytes, the round
// trip, the damaged and the unwritable cases, and the pulled-back wave export.
#include "MaterialText.h"
#include "ResponseAnalysisSetting.h"
#include "TextFile.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An unreadable or missing file gives an empty array, so a comparison with a non-empty expectation
// fails. The file is opened without text mode, which keeps every \r\n visible to the byte
// comparisons.
QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Replaces whatever the file held. ASSERT_TRUE needs a void function and leaves only this helper,
// so the calling test goes on after a failed open. The file is closed on return, before the caller
// loads it.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Path() appends the file name directly, so the folder must end with a slash.
        host.m_ProjectFolder = dir.path() + QLatin1Char('/');
        s.m_hostData = &host;
    }
    // Built from the current m_ProjectFolder, so a test that changes the folder redirects the
    // later calls.
    QString Path(const char* name) const { return host.m_ProjectFolder + QString::fromLatin1(name); }

    QTemporaryDir dir;
    clsKoResData host;
    ResponseAnalysisSetting s;
};

TEST_F(SettingsFileTest, DefaultSettingsFileBytes)
{
    ASSERT_TRUE(s.Save().Ok());
    // Written out by hand from the file layout: label line, value line, the
    // G0 method followed directly by the next label, unset values as %g.
    const QString expected = QStringLiteral(
        u"//最大周波数\r\n-9e+32\r\n//メッシュ幅設定方法\r\n1\r\n//メッシュ幅\r\n-9e+32\r\n"
        u"//等価線形か\r\n1\r\n//許容誤差\r\n5\r\n//ひずみ\r\n65\r\n//最大繰り返し回数\r\n10\r\n"
        u"//せん断剛性G0の入力方法\r\n1//引き戻し解析か\r\n0\r\n//地震波を入力する節点番号\r\n-2147483648\r\n"
        u"//観測位置Y\r\n-9e+32\r\n//露頭フラグ\r\n0\r\n//引き戻し波形\r\n0\r\n"
        u"//任意の補正係数を利用するか\r\n1\r\n//任意の補正係数\r\n-9e+32\r\n"
        u"//ORVAD使用時間(開始時刻)\r\n-9e+32\r\n//ORVAD使用時間(終了時刻)\r\n-9e+32\r\n");
    EXPECT_EQ(ReadBytes(Path(ResponseAnalysisSetting::kSettingsFileName)), EncodeCp932(expected));
    EXPECT_EQ(ReadBytes(Path(ResponseAnalysisSetting::kMaterialListFileName)),
              EncodeCp932(QStringLiteral(u"//地層数\r\n0\r\n")));

    // A default file reloads to the defaults.
    ResponseAnalysisSetting t;
    // Both values are moved off their defaults first; otherwise a load that read nothing would
    // pass the checks below.
    t.m_g0InputMethod = 7;
    t.m_heightCorrection = false;
    t.m_hostData = &host;
    ASSERT_TRUE(t.Load().Ok());
    EXPECT_EQ(t.m_g0InputMethod, 1);
    EXPECT_FALSE(t.m_pullBack);
    EXPECT_TRUE(t.m_heightCorrection);
    EXPECT_EQ(t.m_inputNode, NO_VALUE_INT);
    EXPECT_EQ(t.m_useEndTime, NO_VALUE);
    EXPECT_TRUE(t.m_pulledBackWave.empty());
}

TEST_F(SettingsFileTest, SaveLoadSaveIsByteIdentical)
{
    // Each value set here differs from the default, so a field that is skipped, swapped or not
    // written shows up after the reload.
    s.m_maxFrequency = 25;
    s.m_autoMeshWidth = false;
    s.m_meshWidth = 0.5;
    s.m_equivalentLinear = false;
    s.m_tolerance = 2.5;
    s.m_strainRatio = 70;
    s.m_maxIterations = 15;
    s.m_g0InputMethod = 2;
    s.m_pullBack = true;
    s.m_inputNode = 4;
    s.m_observationY = 12.25;
    s.m_outcrop = true;
    // The samples have to survive the text form exactly: with five fixed decimals, as in the wave
    // export, 1e-7 would come back as 0.
    s.m_pulledBackWave = {1.5, -2.25, 1e-7, 123456};
    s.m_heightCorrection = false;
    s.m_correctionCoefficient = 1.1;
    s.m_useStartTime = 0.5;
    s.m_useEndTime = 20.48;
    auto* elastic = new CZelkIsoElasticVisoType();
    // A name outside ASCII takes the material text through the code page in both directions.
    elastic->SetName(QStringLiteral(u"盛土"));
    elastic->SetShearWaveVelocity(150);
    auto* ghe = new CZelkGHEModel();
    ghe->SetName(QStringLiteral("clay"));
    ghe->SetHmax(21);
    auto* lab = new CZelkLaboDataModel();
    lab->SetLabPoints({LabPoint(1e-5, 0.95, 2), LabPoint(1e-3, 0.5, 12)});
    auto* base = new CZelkIsoElasticVisoType();
    base->SetName(ResponseAnalysisSetting::BaseMaterialName());
    s.m_materials = {MaterialPtr(elastic), MaterialPtr(ghe), MaterialPtr(lab), MaterialPtr(base)};
    ASSERT_TRUE(s.Save().Ok());
    // The reference bytes must be read now, because the second save overwrites the same two files.
    const QByteArray settings = ReadBytes(Path(ResponseAnalysisSetting::kSettingsFileName));
    const QByteArray materials = ReadBytes(Path(ResponseAnalysisSetting::kMaterialListFileName));

    ResponseAnalysisSetting t;
    t.m_hostData = &host;
    ASSERT_TRUE(t.Load().Ok());
    // Both values of the shared line come back.
    EXPECT_EQ(t.m_g0InputMethod, 2);
    EXPECT_TRUE(t.m_pullBack);
    // The shared line holds the 2 and the next label. A reader that dropped this line whole and
    // then skipped one more as the label would lose the pull-back flag and shift what follows; the
    // node number 4 shows that the reading is still in step.
    EXPECT_EQ(t.m_inputNode, 4);
    EXPECT_EQ(t.m_maxIterations, 15u);
    EXPECT_FALSE(t.m_equivalentLinear);
    EXPECT_EQ(t.m_pulledBackWave, s.m_pulledBackWave);
    EXPECT_EQ(t.m_useEndTime, 20.48);
    ASSERT_EQ(t.m_materials.size(), 4u);
    // The list holds base-class pointers, so the cast shows that the code stored in the file chose
    // the right class.
    EXPECT_NE(dynamic_cast<CZelkGHEModel*>(t.m_materials[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<CZelkLaboDataModel*>(t.m_materials[2].get()), nullptr);
    EXPECT_EQ(t.m_materials[0]->GetName(), QStringLiteral(u"盛土"));

    ASSERT_TRUE(t.Save().Ok());
    // The byte comparison also covers what is not checked one by one above, such as the laboratory
    // points and the correction coefficient.
    EXPECT_EQ(ReadBytes(Path(ResponseAnalysisSetting::kSettingsFileName)), settings);
    EXPECT_EQ(ReadBytes(Path(ResponseAnalysisSetting::kMaterialListFileName)), materials);

    // Loading into an object that holds a pulled-back wave appends to it.
    ResponseAnalysisSetting u;
    u.m_hostData = &host;
    u.m_pulledBackWave = {9};
    ASSERT_TRUE(u.Load().Ok());
    // One sample held before plus four from the file gives five, the old one first. Loading twice
    // into one object therefore repeats the wave unless it is cleared in between.
    ASSERT_EQ(u.m_pulledBackWave.size(), 5u);
    EXPECT_EQ(u.m_pulledBackWave[0], 9);
    EXPECT_EQ(u.m_pulledBackWave[1], 1.5);
}

TEST_F(SettingsFileTest, SaveIntoAMissingFolderReportsIt)
{
    host.m_ProjectFolder = dir.path() + QStringLiteral("/missing/");
    const SettingsFileResult r = s.Save();
    EXPECT_EQ(r.status, SettingsFileResult::Status::NotWritten);
    // Neither file can be written here, and the result names the settings file, so its failure is
    // the one reported.
    EXPECT_TRUE(r.path.endsWith(QLatin1String("vantrl_EqRoot.inp")));
    EXPECT_FALSE(SettingsFileMessage(r).isEmpty());
    // Save does not create the folder, whereas Load does.
    EXPECT_FALSE(QDir(host.m_ProjectFolder).exists());

    // Only the material list fails: that is reported too.
    host.m_ProjectFolder = dir.path() + QLatin1Char('/');
    // A folder cannot be opened as a file whatever the user's permissions, and the settings file
    // beside it stays writable, so only the second write fails.
    ASSERT_TRUE(QDir().mkdir(Path(ResponseAnalysisSetting::kMaterialListFileName)));  // a folder in its way
    const SettingsFileResult m = s.Save();
    EXPECT_EQ(m.status, SettingsFileResult::Status::NotWritten);
    EXPECT_TRUE(m.path.endsWith(QLatin1String("vantrl_ZelkMateList.inp")));

    ResponseAnalysisSetting unbound;
    EXPECT_EQ(unbound.Save().status, SettingsFileResult::Status::NoHostData);
    EXPECT_EQ(unbound.Load().status, SettingsFileResult::Status::NoHostData);
}

TEST_F(SettingsFileTest, LoadCreatesTheProjectFolderAndKeepsDefaults)
{
    host.m_ProjectFolder = dir.path() + QStringLiteral("/new/");
    // Neither file exists in the new folder, and that counts as success.
    EXPECT_TRUE(s.Load().Ok());
    EXPECT_TRUE(QDir(host.m_ProjectFolder).exists());
    EXPECT_EQ(s.m_tolerance, 5.0);
    EXPECT_TRUE(s.m_materials.empty());
}

// Material-list files by hand: the count, then per entry an empty line, the
// label, the code and the material's text (here the text a default material
// of the code writes).
QByteArray MaterialListFile(const std::vector<int>& codes)
{
    MaterialTextWriter out;
    out.Line(QStringLiteral(u"//地層数"));
    out.Int(static_cast<int>(codes.size()));
    for (int code : codes) {
        out.Line(QString());
        out.Line(QStringLiteral(u"//材料選択"));
        out.Int(code);
        // A code outside 0 to 3 gets no material text, so the next entry follows its code line
        // directly.
        if (code == 0)
            CZelkIsoElasticVisoType().Save(out);
        else if (code == 1 || code == 2)
            CZelkGHEModel().Save(out);
        else if (code == 3)
            CZelkLaboDataModel().Save(out);
    }
    QString text = out.Text();
    // The writer ends lines with \n alone, while the files hold \r\n and WriteBytes converts
    // nothing.
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return EncodeCp932(text);
}

TEST_F(SettingsFileTest, MaterialListCodes)
{
    WriteBytes(Path(ResponseAnalysisSetting::kMaterialListFileName), MaterialListFile({2, 0}));
    ASSERT_TRUE(s.Load().Ok());
    ASSERT_EQ(s.m_materials.size(), 2u);
    EXPECT_NE(dynamic_cast<CZelkGHEModel*>(s.m_materials[0].get()), nullptr);  // code 2 is GHE too

    // An unknown code cannot be read past: the load fails, the list stays.
    WriteBytes(Path(ResponseAnalysisSetting::kMaterialListFileName), MaterialListFile({0, 5, 0}));
    const SettingsFileResult r = s.Load();
    EXPECT_EQ(r.status, SettingsFileResult::Status::UnknownMaterialCode);
    // Entries count from zero: in {0, 5, 0} the code 5 is entry 1.
    EXPECT_EQ(r.entry, 1);
    EXPECT_EQ(r.code, 5);
    EXPECT_TRUE(SettingsFileMessage(r).contains(QLatin1String("5")));
    ASSERT_EQ(s.m_materials.size(), 2u);
    // The failed file starts with code 0, an elastic material. A GHE model in first place shows
    // that the list is still the one from {2, 0}, not a partly replaced one.
    EXPECT_NE(dynamic_cast<CZelkGHEModel*>(s.m_materials[0].get()), nullptr);
}

TEST_F(SettingsFileTest, DamagedSettingsFileStopsAtTheBadValue)
{
    // The tolerance is no number: it and everything after keep their values.
    WriteBytes(Path(ResponseAnalysisSetting::kSettingsFileName),
               EncodeCp932(QStringLiteral(u"//最大周波数\r\n30\r\n//メッシュ幅設定方法\r\n0\r\n//メッシュ幅\r\n"
                                          u"0.25\r\n//等価線形か\r\n0\r\n//許容誤差\r\nabc\r\n//ひずみ\r\n50\r\n")));
    // Set off its default, so that the check below can tell a kept value from one reset by the
    // load.
    s.m_outcrop = true;
    // A value that cannot be parsed ends the reading without an error status, so Ok does not mean
    // that every field was read.
    ASSERT_TRUE(s.Load().Ok());
    EXPECT_EQ(s.m_maxFrequency, 30);
    EXPECT_FALSE(s.m_autoMeshWidth);
    EXPECT_EQ(s.m_meshWidth, 0.25);
    EXPECT_FALSE(s.m_equivalentLinear);
    EXPECT_EQ(s.m_tolerance, 5.0);
    // The file's 50 is a valid number but stands after the bad one, so it is not taken.
    EXPECT_EQ(s.m_strainRatio, 65.0);
    EXPECT_TRUE(s.m_outcrop);

    // A file that ends inside the pulled-back samples keeps those read.
    WriteBytes(Path(ResponseAnalysisSetting::kSettingsFileName),
               EncodeCp932(QStringLiteral(u"//a\r\n1\r\n//b\r\n1\r\n//c\r\n1\r\n//d\r\n1\r\n//e\r\n1\r\n//f\r\n1\r\n"
                                          u"//g\r\n-3\r\n")));
    ResponseAnalysisSetting t;
    t.m_hostData = &host;
    ASSERT_TRUE(t.Load().Ok());
    // The sixth value arrives although its label is just //f: values are assigned by position and
    // the label text is not compared.
    EXPECT_EQ(t.m_strainRatio, 1);
    EXPECT_EQ(t.m_maxIterations, 10u);  // a negative iteration limit is not read
}

TEST_F(SettingsFileTest, PulledBackWaveExport)
{
    // The export takes its time step from the host data: sample i is written at i x 0.01, so the
    // second line starts with 0.01000.
    host.m_ResWave.m_TimeStep = 0.01;
    s.m_pulledBackWave = {1.25, -3.5};
    const QString path = Path("wave.csv");
    {
        // The inner block ends the life of f before the bytes are read back.
        CTextFile f;
        ASSERT_TRUE(f.Open(path, CTextFile::modeWrite));
        EXPECT_TRUE(s.SavePulledBackWave(f));
    }
    EXPECT_EQ(ReadBytes(path), EncodeCp932(QStringLiteral(u"地震波形, 0.01000, 1\r\n0.00000, 1.25000\r\n"
                                                          u"0.01000, -3.50000\r\n")));
    s.m_pulledBackWave.clear();
    {
        CTextFile f;
        ASSERT_TRUE(f.Open(path, CTextFile::modeWrite));
        EXPECT_TRUE(s.SavePulledBackWave(f));
    }
    // An empty wave still succeeds and leaves the header line alone; the two sample lines of the
    // first export are gone because the file is written anew.
    EXPECT_EQ(ReadBytes(path), EncodeCp932(QStringLiteral(u"地震波形, 0.01000, 1\r\n")));
}

} // namespace
