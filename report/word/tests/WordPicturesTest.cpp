// The Word pictures of the analysis report: which pictures the switches and the
// host data ask for, under which names and in which pixel sizes (the trace of
// the figure painters' calls), the slots the names select and the picture's
// white ground with its black border.
#include "ReportWord.h"

#include "AppFolder.h"
#include "PrintReport.h"
#include "WordTestSupport.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A soil set of the host project: the softening flag, the strain form's
// laboratory points and fit, the SR-N data sets and the α(DA) fit.
struct SoilCase {
    // Goes to m_Softening. A soil with false gets no fitting graph and moves no counter, even when
    // all the fields below are filled.
    bool softening = true;
    // Number of rows put into the strain form's m_DataPoints; 0 leaves the table without rows.
    int labPoints = 0;
    // Chooses the residual of the strain fit: 0.02 when true, 1e8 when false. The tests expect a
    // strain graph for a fit even when labPoints is 0.
    bool strainFitted = false;
    // Number of default SR-N data sets. The tests expect one SR-N graph per soil for any count
    // above 0: one set and two sets each give a single picture.
    int srnSets = 0;
    // Chooses cell (0, 0) of the α(DA) results: 0.5 when true, 1e8 when false. A fitted soil is
    // expected to give two pictures, FIT_DA and FIT_SRNDiagram.
    bool daFitted = false;
};

// Replaces the painters of three figure families with a recorder, so a test fills m_report, runs
// the drawing and compares m_trace, the list of requested names and pixel sizes, with what it
// expects. No real figure is painted.
class WordPicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetAppFolderForTesting(m_dir.path() + "/");
        // Items are used directly as indexes up to 81, hence 82 switches. All start off, so a
        // picture in the trace comes from an item the test turned on or from the soil data.
        m_report.m_Project.m_Print.m_switches.assign(82, false);
        m_word.SetProgressStep([this] { ++m_steps; });
        for (FrameFamily f : {FrameFamily::SlopeStability, FrameFamily::ResponseWave, FrameFamily::Fitting}) {
            // The same recorder serves all three families, so m_trace keeps the order of requests
            // across families.
            m_word.SetFigurePainter(f, [this](const FrameRequest& r) {
                EXPECT_EQ(r.target, ReportTarget::WordPicture);
                // One entry per request, such as "モデル図 942x420": the name in full, including any
                // ":n" ending, then the width and height of the frame's rectangle.
                m_trace << u"%1 %2x%3"_s.arg(r.frame->name).arg(r.frame->rect.Width()).arg(r.frame->rect.Height());
                return true;
            });
        }
    }
    // The folder set in SetUp is removed together with m_dir, so the setting is cleared before the
    // next test can pick up a dead path.
    void TearDown() override { SetAppFolderForTesting(QString()); }

    // Only turns switches on and never off. A test that runs several cases must reassign
    // m_switches before each call, and an item must stay below 82.
    void On(std::initializer_list<int> items)
    {
        for (int i : items)
            m_report.m_Project.m_Print.m_switches[size_t(i)] = true;
    }
    // Adds one entry per soil to each of three parallel lists: m_Soils, m_SdParams and
    // m_SrnParams. They must grow together, because a soil's index is also the index of its
    // parameters; it is the number after the colon in the picture names.
    void AddSoils(std::initializer_list<SoilCase> soils)
    {
        clsKoProject& p = m_report.m_Project;
        for (const SoilCase& c : soils) {
            clsKoSoil soil;
            soil.m_Softening = c.softening;
            p.m_Soils.Add(soil);
            clsKoSdParameter sd;
            sd.m_DataPoints.SetSize(2, 0);
            // Example for labPoints 3: the rows (0.1, 30), (0.2, 29) and (0.3, 28).
            for (int i = 0; i < c.labPoints; ++i)
                sd.m_DataPoints.AppendRow({0.1 * (i + 1), 30.0 - i});
            sd.m_Residual = c.strainFitted ? 0.02 : 1e8;
            p.m_DamageB.m_SdParams.Add(sd);
            clsKoSrnParameter srn;
            for (int i = 0; i < c.srnSets; ++i)
                srn.Add(clsKoSrnData());
            clsKoDsParameter ds;
            // The result table needs its size before SetValue can address cell (0, 0).
            ds.m_Results.SetSize(9, 3);
            ds.m_Results.SetValue(0, 0, c.daFitted ? 0.5 : 1e8);
            p.m_DamageA.m_SrnParams.Add(srn, ds);
        }
    }
    // The pictures drawn, without the model figure that is always first.
    QStringList Drawn()
    {
        // The trace is not cleared here, so a test that calls Drawn again must clear it first;
        // otherwise the old entries would come back in the result.
        m_word.MakeAnalysisWordPictures();
        EXPECT_FALSE(m_trace.isEmpty());
        // first() must not be called on an empty list, and the EXPECT above does not stop the
        // function.
        if (m_trace.isEmpty())
            return {};
        EXPECT_EQ(m_trace.first(), u"モデル図 942x420"_s);
        return m_trace.mid(1);
    }

    QTemporaryDir m_dir;
    CPrintReport m_report;
    // Built from m_report, so it must stay declared after it.
    CReportWord m_word{m_report};
    QStringList m_trace;
    int m_steps = 0;
};

}  // namespace

// In "FIT_DA_0:3" the number before the colon counts the entries of that one list and the number
// after it is the soil. Soil 3 is the second with SR-N data but the first with an α(DA) fit, so it
// gets SR-NRelationship_1:3 and DA_0:3.
TEST_F(WordPicturesTest, SoftDataChooseTheFittingGraphsWithDenseCounters)
{
    AddSoils({
        {true, 0, false, 0, false},   // 0: nothing to show
        {true, 0, false, 2, false},   // 1: SR-N data only
        {false, 3, true, 2, true},    // 2: not softening: nothing, counters stay
        {true, 0, false, 1, true},    // 3: SR-N data and the α(DA) fit
        {true, 0, false, 0, true},    // 4: the α(DA) fit only
    });
    EXPECT_EQ(Drawn(), (QStringList{
                           u"FIT_SR-NRelationship_0:1 912x504"_s,
                           u"FIT_SR-NRelationship_1:3 912x504"_s,
                           u"FIT_DA_0:3 912x504"_s,
                           u"FIT_SRNDiagram_0:3 912x504"_s,
                           u"FIT_DA_1:4 912x504"_s,
                           u"FIT_SRNDiagram_1:4 912x504"_s,
                       }));
    // The model figure and the six graphs each make one progress step.
    EXPECT_EQ(m_steps, 7);
    // Each list's entries are 0, 1, ... in drawing order.
    EXPECT_TRUE(m_word.HasWordPicture(u"FIT_DA_1:4"_s));
    // Only soils 3 and 4 have a fit that counts, so entries 0 and 1 are the whole list.
    EXPECT_FALSE(m_word.HasWordPicture(u"FIT_DA_2:4"_s));
}

// Laboratory points or a fit alone is enough for a strain graph. Soils 0 and 2 have neither and
// take no number, so soil 3 gets entry 1.
TEST_F(WordPicturesTest, TheSecondAndFourthSoilsWithStrainDataGetTheFirstTwoStrainGraphs)
{
    AddSoils({{true, 0, false, 0, false},
              {true, 3, false, 0, false},   // laboratory points only
              {true, 0, false, 0, false},
              {true, 0, true, 0, false}});  // a fit only
    EXPECT_EQ(Drawn(), (QStringList{u"FIT_Strain_0:1 912x504"_s, u"FIT_Strain_1:3 912x504"_s}));
    // The name is asked for without its soil: the list entry alone selects the picture.
    EXPECT_TRUE(m_word.HasWordPicture(u"FIT_Strain_0"_s));
    EXPECT_TRUE(m_word.HasWordPicture(u"FIT_Strain_1"_s));
}

TEST_F(WordPicturesTest, StrainGraphsGoWithTheSofteningChapterTest)
{
    // The strain graph is drawn exactly for the soils whose chapter shows it,
    // numbered densely in soil order.
    AddSoils({{true, 0, false, 0, false}, {true, 4, false, 0, false}, {true, 0, true, 0, false},
              {true, 2, true, 0, false}, {false, 5, true, 0, false}});
    // The expected list is built from HasSofteningPicture, the test the chapter uses, so drawing
    // and text cannot drift apart unnoticed. Soil 4 has points and a fit but does not soften,
    // which is why m_Softening is checked too.
    QStringList expected;
    int ks = 0;
    for (int s = 0; s < 5; ++s) {
        // ks advances only inside this branch, which keeps the numbers dense when a soil is
        // skipped.
        if (m_report.m_Project.m_Soils.GetAt(s).m_Softening && m_word.HasSofteningPicture(s))
            expected << u"FIT_Strain_%1:%2 912x504"_s.arg(ks++).arg(s);
    }
    EXPECT_EQ(Drawn(), expected);
}

TEST_F(WordPicturesTest, TheSwitchesChooseTheFiguresInOrder)
{
    const struct {
        const char* what;
        std::initializer_list<int> items;
        // Value for m_WaveMethod: the cases use 0 for the simple method and 1 for the
        // one-dimensional one.
        int method;
        bool pullBack;
        // Expected trace in drawing order, without the model figure that Drawn takes off.
        QStringList pictures;
    } cases[] = {
        {"circles need item 38 or 42 inside 37", {39, 41, 43}, 0, false, {}},
        {"circles with item 37 off", {38, 39, 42, 44}, 0, false, {}},
        {"one counter for every circle",
         {37, 38, 39, 40, 42, 43, 44, 45, 46},
         0,
         false,
         {u"最大変位量の円弧すべり_EnumPCSfsmin:0 978x1338"_s, u"最大変位量の円弧すべり_EnumPCSkhmin:1 978x1338"_s,
          u"最大変位量の円弧すべり_EnumPCSdmaxinit:2 978x1338"_s, u"最大変位量の円弧すべり_EnumPCSdmax:3 978x1338"_s,
          u"最大変位量の円弧すべり_EnumPCStmininit:4 978x1338"_s, u"最大変位量の円弧すべり_EnumPCStmin:5 978x1338"_s}},
        {"search results", {37, 38, 41}, 0, false, {u"最大変位量の円弧すべり_初期_探索結果:0 978x1338"_s}},
        {"accelerations, contours, displacements",
         {48, 49, 51, 53, 54},
         0,
         false,
         {u"Acc_0 486x1338"_s, u"Acc_1 486x1338"_s, u"コンター_1 954x648"_s, u"コンター_3 954x648"_s,
          u"変位量_0 852x324"_s, u"変位量_1 852x324"_s, u"変位量_2 852x324"_s, u"変位量_3 852x324"_s}},
        {"contours need item 49", {50, 51}, 0, false, {}},
        {"simple method",
         {20, 21, 62, 63},
         0,
         false,
         {u"地震波形_時間加速度_0 840x405"_s, u"応答倍率_簡易 840x600"_s, u"地震波形_時間加速度_1 840x405"_s,
          u"地震波形_加速度応答スペクトル_1 840x405"_s, u"地震波形_フーリエスペクトル_1 840x405"_s,
          u"堤体計算位置 840x560"_s}},
        {"item 72 with the simple method, item 62 with the one-dimensional one", {72}, 0, false, {}},
        {"item 62 with the one-dimensional method", {62}, 1, false, {}},
        // One response-ratio picture even when both methods' items ask for it.
        {"ratio asked twice", {21, 65}, 1, false, {u"応答倍率_1次元 840x600"_s}},
        {"ratio of item 65 alone", {65}, 1, false, {u"応答倍率_簡易 840x600"_s}},
        {"ratio of item 77", {77}, 1, false, {u"応答倍率_1次元 840x600"_s}},
        {"one-dimensional waves with the pull-back",
         {72, 73, 76, 79, 80, 67},
         1,
         true,
         {u"地震波形_時間加速度(元)_1 840x405"_s, u"地震波形_加速度応答スペクトル(元)_1 840x405"_s,
          u"地震波形_フーリエスペクトル(元)_1 840x405"_s, u"堤体計算位置 840x560"_s, u"観測位置 375x727"_s,
          u"地震波形_時間加速度(引き戻し)_2 840x405"_s, u"地震波形_加速度応答スペクトル(引き戻し)_2 840x405"_s,
          u"地震波形_フーリエスペクトル(引き戻し)_2 840x405"_s, u"地震波形_時間加速度(天端)_3 840x405"_s,
          u"地震波形_時間加速度(底面)_4 840x405"_s}},
        {"one-dimensional waves without the pull-back",
         {72, 76},
         1,
         false,
         {u"地震波形_時間加速度_1 840x405"_s, u"地震波形_加速度応答スペクトル_1 840x405"_s,
          u"地震波形_フーリエスペクトル_1 840x405"_s}},
        {"the analysis base needs a soil column and ratio rows", {81}, 1, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // On never clears a switch, so the items of the case before would otherwise stay on.
        m_report.m_Project.m_Print.m_switches.assign(82, false);
        On(c.items);
        m_report.m_Project.m_ResData.m_WaveMethod = c.method;
        m_report.m_ResponseSettings.m_pullBack = c.pullBack;
        m_trace.clear();
        // Drops the pictures of the case before, so each case starts with empty slots.
        m_word.FreeAnalysisWordPictures();
        EXPECT_EQ(Drawn(), c.pictures);
    }
}

TEST_F(WordPicturesTest, TheAnalysisBaseWaveAndTheDampingList)
{
    On({70, 81});
    m_report.m_Project.m_ResData.m_WaveMethod = 1;
    // The analysis base wave needs both a soil column and a ratio row. Item 81 without them draws
    // nothing, as the last case of the switch test shows.
    m_report.m_ResponseSettings.m_segments.resize(2);
    m_report.m_Project.m_ResData.m_ResWave.m_Ratios.push_back(clsKoRatio(1.2, 3.0, 1.1));
    MaterialList& materials = m_report.m_ResponseSettings.m_materials;
    // The linear material gets no damping picture but still counts in the number after the colon.
    // The laboratory and GHE materials share one picture counter, which gives _0:1 and _1:2.
    materials.push_back(boost::make_shared<CZelkIsoElasticVisoType>());
    materials.push_back(boost::make_shared<CZelkLaboDataModel>());
    materials.push_back(boost::make_shared<CZelkGHEModel>());
    EXPECT_EQ(Drawn(), (QStringList{u"(実験データ)減衰特性の詳細_0:1 870x360"_s, u"減衰特性の詳細_1:2 870x360"_s,
                                    u"地震波形_時間加速度(解析基盤)_5 840x405"_s}));
    EXPECT_TRUE(m_word.HasWordPicture(u"減衰特性の詳細_1:2"_s));
}

TEST_F(WordPicturesTest, SlicePicturesFollowTheSliceFile)
{
    On({60});
    const QString path = m_dir.path() + u"/slice.txt"_s;
    // Only the path is set here; the file does not exist until the loop below writes it.
    m_report.m_Project.m_ResultTexts[6] = path;
    // No file: no slice picture, the rest goes on.
    EXPECT_EQ(Drawn(), QStringList());
    // The first number of the header sets how many slices are drawn, with five pictures each: 0
    // gives none, 2 gives ten.
    const struct {
        const char* header;
        QStringList pictures;
    } cases[] = {
        {"[SliceQuantCol] 0 20 0.05", {}},
        {"[SliceQuantCol] 2 20 0.05",
         {u"SliceDamage_0 930x288"_s, u"SliceDA_0 930x288"_s, u"SliceAngle_0 930x288"_s, u"SliceVertical_0 930x288"_s,
          u"SliceShear_0 930x288"_s, u"SliceDamage_1 930x288"_s, u"SliceDA_1 930x288"_s, u"SliceAngle_1 930x288"_s,
          u"SliceVertical_1 930x288"_s, u"SliceShear_1 930x288"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        QFile file(path);
        // WriteOnly empties the file, so the second case does not keep the text of the first.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("ORVAD SLICE QUANTITIES\r\n") + c.header + "\r\n");
        // Closing flushes the buffered text to disk before the drawing reads the file.
        file.close();
        m_trace.clear();
        m_word.FreeAnalysisWordPictures();
        EXPECT_EQ(Drawn(), c.pictures);
    }
}

TEST(WordPictureSlots, NamesSelectTheirSlots)
{
    const struct {
        // An empty slot means that the name has no place to be stored. The cases show what is
        // ignored: a bracketed part, the number after the colon for list pictures, and the 簡易 or
        // 1次元 ending. For the circles the number after the colon is itself the slot number.
        QString name, slot;
    } cases[] = {
        {u"モデル図"_s, u"モデル図"_s},
        {u"FIT_Strain_1:3"_s, u"FIT_Strain_1"_s},
        {u"FIT_Strain_"_s, u"FIT_Strain_0"_s},
        {u"FIT_SRNDiagram_12:4"_s, u"FIT_SRNDiagram_12"_s},
        {u"最大変位量の円弧すべり_初期_探索結果:7"_s, u"最大変位量の円弧すべり:7"_s},
        {u"Acc_1"_s, u"Acc_1"_s},
        {u"Acc_2"_s, QString()},
        {u"コンター_3"_s, u"コンター_3"_s},
        {u"コンター_4"_s, QString()},
        {u"変位量_0"_s, u"変位量_0"_s},
        {u"SliceVertical_11"_s, u"SliceVertical_11"_s},
        {u"地震波形_時間加速度(元)_1"_s, u"地震波形_時間加速度_1"_s},
        {u"地震波形_時間加速度(解析基盤)_5"_s, u"地震波形_時間加速度_5"_s},
        {u"地震波形_時間加速度_6"_s, QString()},
        {u"地震波形_加速度応答スペクトル_0"_s, QString()},
        {u"地震波形_フーリエスペクトル(引き戻し)_2"_s, u"地震波形_フーリエスペクトル_2"_s},
        {u"応答倍率_簡易"_s, u"応答倍率"_s},
        {u"応答倍率_1次元"_s, u"応答倍率"_s},
        {u"(実験データ)減衰特性の詳細_4:9"_s, u"減衰特性の詳細_4"_s},
        {u"観測位置"_s, u"観測位置"_s},
        {u"地形モデル"_s, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnalysisPictureSlot(c.name), c.slot) << c.name.toStdString();
    // The material sheet's pictures are the first entries of the fitting lists.
    EXPECT_EQ(MaterialPictureSlot(u"FIT_SR-NRelationship"_s), AnalysisPictureSlot(u"FIT_SR-NRelationship_0:5"_s));
    // The name has no slot in the material sheet.
    EXPECT_EQ(MaterialPictureSlot(u"両振幅ひずみグラフ"_s), QString());
}

TEST(WordPictureRoutes, NamesGoToTheirFamilies)
{
    const struct {
        int kind;
        QString name;
        // Row that the name matches; 0 goes with FrameFamily::None when no rule fits. The same
        // figure can have one row under both kinds: FIT_SRNDiagram of the material sheet and
        // FIT_DA_0:3 both expect row 4.
        int row;
        FrameFamily family;
    } cases[] = {
        {REPORT_ANALYSIS, u"モデル図"_s, 1, FrameFamily::SlopeStability},
        {REPORT_ANALYSIS, u"FIT_DA_0:3"_s, 4, FrameFamily::Fitting},
        {REPORT_ANALYSIS, u"FIT_Strain_"_s, 0, FrameFamily::None},  // nothing after the name: white picture
        {REPORT_ANALYSIS, u"最大変位量の円弧すべり_臨界_探索結果:2"_s, 6, FrameFamily::SlopeStability},
        {REPORT_ANALYSIS, u"最大変位量の円弧すべり_EnumPCSdmax:1"_s, 7, FrameFamily::SlopeStability},
        {REPORT_ANALYSIS, u"SliceShear_4"_s, 11, FrameFamily::SlopeStability},
        {REPORT_ANALYSIS, u"地震波形_時間加速度(天端)_3"_s, 12, FrameFamily::ResponseWave},
        {REPORT_ANALYSIS, u"減衰特性の詳細_"_s, 0, FrameFamily::None},
        {REPORT_ANALYSIS, u"(実験データ)減衰特性の詳細_0:1"_s, 15, FrameFamily::ResponseWave},
        {REPORT_ANALYSIS, u"観測位置"_s, 16, FrameFamily::ResponseWave},
        {REPORT_MATERIAL, u"FIT_SRNDiagram"_s, 4, FrameFamily::Fitting},
        {REPORT_MATERIAL, u"モデル図"_s, 0, FrameFamily::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const FrameRoute route = RouteWordPicture(c.kind, c.name);
        EXPECT_EQ(route.row, c.row);
        EXPECT_EQ(route.family, c.family);
    }
}

TEST_F(WordPicturesTest, EachPictureRequestCarriesTheKindOfItsReport)
{
    // A figure reads the picture's name by its report's rules: the material
    // sheet's bare fitting names mean nothing to the analysis report's rules.
    std::vector<std::pair<QString, int>> seen;
    // Replaces the recorder of SetUp, because this test needs the request's kind, which m_trace
    // does not hold.
    for (FrameFamily f : {FrameFamily::SlopeStability, FrameFamily::ResponseWave, FrameFamily::Fitting}) {
        m_word.SetFigurePainter(f, [&seen](const FrameRequest& r) {
            seen.emplace_back(r.frame->name, r.kind);
            return true;
        });
    }
    m_word.MakeMaterialWordPictures();
    // Drawn after the material sheet on purpose: the kind must be that of the analysis report
    // again and not stay at the one used last.
    m_word.DrawWordGraph(u"FIT_DA_0:0"_s, QRect(0, 0, 40, 30));
    m_word.DrawWordGraph(u"観測位置"_s, QRect(0, 0, 40, 30));
    const std::vector<std::pair<QString, int>> expected = {
        {u"FIT_Strain"_s, REPORT_MATERIAL}, {u"FIT_SR-NRelationship"_s, REPORT_MATERIAL},
        {u"FIT_DA"_s, REPORT_MATERIAL},     {u"FIT_SRNDiagram"_s, REPORT_MATERIAL},
        {u"FIT_DA_0:0"_s, REPORT_ANALYSIS}, {u"観測位置"_s, REPORT_ANALYSIS},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(WordPicturesTest, APictureIsWhiteInsideABlackBorderAndANameWithoutSlotDrawsNothing)
{
    // A bare list name has a slot, entry 0, but no painter route. The picture is therefore made
    // and stored with only its ground and border.
    m_word.DrawWordGraph(u"FIT_Strain_"_s, QRect(0, 0, 40, 30));
    EXPECT_EQ(m_steps, 1);
    EXPECT_TRUE(m_trace.isEmpty());  // no painter for a bare list name
    // Stored as "FIT_Strain_" and taken as "FIT_Strain_0:2": both names lead to the slot
    // FIT_Strain_0.
    const QImage image = m_word.TakeWordPicture(u"FIT_Strain_0:2"_s);
    // Stops the test on a wrong size, since the pixel checks below would read outside a smaller
    // image.
    ASSERT_EQ(image.size(), QSize(40, 30));
    // The four corners and one point on the top and left edges; the last column and row are 39 and
    // 29.
    for (const QPoint p : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 29), QPoint(39, 29), QPoint(20, 0), QPoint(0, 15)})
        EXPECT_EQ(image.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
    // (1, 1) and (38, 28) lie right beside the border, so a border wider than one pixel would fail
    // here.
    for (const QPoint p : {QPoint(1, 1), QPoint(38, 28), QPoint(20, 15)})
        EXPECT_EQ(image.pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();
    EXPECT_FALSE(m_word.HasWordPicture(u"FIT_Strain_0:2"_s));  // taken once

    m_word.DrawWordGraph(u"Acc_7"_s, QRect(0, 0, 40, 30));
    m_word.DrawWordGraph(u"地形モデル"_s, QRect(0, 0, 40, 30));
    // Still the single step of the first picture: a name without a slot makes neither a progress
    // step nor a stored picture.
    EXPECT_EQ(m_steps, 1);
    EXPECT_TRUE(m_word.m_Pictures.empty());

    // Gives the first call below something to free; the second call then checks that freeing an
    // empty store does no harm.
    m_word.DrawWordGraph(u"観測位置"_s, QRect(0, 0, 10, 10));
    m_word.FreeAnalysisWordPictures();
    m_word.FreeAnalysisWordPictures();
    EXPECT_TRUE(m_word.m_Pictures.empty());
}
