// The one-dimensional analysis chapter: page breaks by item, the layer table
// of the column (a segment that names no soil is skipped), the damping part
// with its one- and two-column laboratory tables, the two-column ratio table
// and the waves scaled by the ratios.
#include "WordWriterFixture.h"

#include "NumberText.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <cmath>

namespace {

const QString kRet = QStringLiteral(u"ＳｅｔＲｅｔｕｒｎ");

MaterialPtr Linear(double vs)
{
    auto m = std::make_unique<CZelkIsoElasticVisoType>();
    m->SetTypeCode(0);
    m->SetUnitWeight(18);
    m->SetSaturatedUnitWeight(19);
    m->SetPoissonRatio(0.3);
    m->SetInitialDamping(2);
    m->SetShearWaveVelocity(vs);
    m->SetG0(50000);
    return m;
}

MaterialPtr LabData(const QString& name, int points)
{
    auto m = std::make_unique<CZelkLaboDataModel>();
    m->SetTypeCode(3);
    m->SetName(name);
    std::vector<LabPoint> list;
    for (int i = 0; i < points; ++i)
        list.emplace_back(1e-4 * (i + 1), 1 - 0.01 * i, 0.5 * i);
    m->SetLabPoints(list);
    return m;
}

MaterialPtr Ghe(const QString& name, bool hd)
{
    auto m = std::make_unique<CZelkGHEModel>();
    m->SetTypeCode(1);
    m->SetName(name);
    m->SetFrictionAngle(30);
    m->SetCohesion(12.345);
    m->SetStrengthAdjust(0.5);
    m->SetHmax(0.25);
    m->SetBetaH(1.5);
    if (hd)
        m->SetHDModel();
    else {
        m->SetAlpha(2);
        m->SetBeta(3);
        m->SetC1Zero(4);
        m->SetC1Inf(5);
        m->SetC2Zero(6);
        m->SetC2Inf(7);
    }
    return m;
}

} // namespace

class OneDimTest : public WordWriterTest {
protected:
    clsKoResData& Data() { return m_report.m_Project.m_ResData; }
    ResponseAnalysisSetting& Settings() { return m_report.m_ResponseSettings; }
    void AddSoil(const QString& name, double vs)
    {
        clsKoSoil soil;
        soil.m_Name = name;
        soil.m_Vs = vs;
        Data().m_Soils.Add(soil);
    }
    // The cells of one column, in order.
    QStringList Column(const QString& name) const
    {
        QStringList out;
        for (const QString& c : CallsOf(QStringLiteral("SetCell ") + name + "["))
            out << c.mid(8);
        return out;
    }
};

TEST_F(OneDimTest, ChapterPageBreaksFollowTheItems)
{
    const QString detail = QStringLiteral(u"ＲＷ＿ＲａｔｉｏＤｅｔａｉｌ＿１");
    const QString pos = QStringLiteral(u"ＲＷ＿ＰＯＳ＿１次元");
    const QString cond = QStringLiteral(u"ＯＲＶＡＤ＿１＿３");
    const QString wave0 = QStringLiteral(u"ＲＷ＿ＡＮＡＷＡＶＥ＿０");
    const QString ratio4 = QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿４");
    const QString header = QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿３＿ヘッダ１");
    const QString waves0 = QStringLiteral(u"ＲＷ＿ＲＡＴＩＯＷＡＶＥ＿０");
    struct Case {
        std::initializer_list<int> items;
        bool pageUsed;
        QStringList emits;
    };
    const Case cases[] = {
        {{66}, true, {kRet, detail}},
        {{66, 67, 71}, false, {detail, pos, kRet, cond}},
        {{66, 71, 77}, false, {detail, cond, kRet, ratio4, kRet, header}},
        {{66, 77}, false, {detail, ratio4, kRet, header}},
        {{66, 74, 78}, false, {detail, wave0, kRet, waves0}},
        {{66, 67, 74, 75}, false, {detail, pos, kRet, wave0, QStringLiteral(u"ＲＷ＿ＡＮＡＷＡＶＥ＿２")}},
        {{66, 74, 75}, false, {detail, QStringLiteral(u"Ｇｙｏｋａｎ＿２"), wave0, QStringLiteral(u"ＲＷ＿ＡＮＡＷＡＶＥ＿２")}},
    };
    Data().m_WaveMethod = 1;
    Data().m_ResWave.m_Ratios.clear();
    Settings().m_heightCorrection = false;
    for (const Case& c : cases) {
        m_out->calls.clear();
        Select(c.items);
        m_word.m_PageUsed = c.pageUsed;
        m_word.WriteOneDimRatioDetailsToWord();
        EXPECT_EQ(Emits(), c.emits);
        EXPECT_TRUE(m_word.m_PageUsed);
    }
}

// A segment whose layer names no soil (layer 9 of two soils) has no row; the
// next material takes the next segment, and the base row follows. Values by
// hand (python3: 18/9.80655*100**2/1000, 19/9.80655*200**2/1000,
// 19/9.80655*300**2/1000; sqrt(1000*50/(18/9.80655)), sqrt(1000*50/(19/9.80655))).
TEST_F(OneDimTest, LayerTableSkipsASegmentThatNamesNoSoil)
{
    Select({68, 70});
    AddSoil("Top", 100);
    AddSoil("Mid", 200);
    SoilColumnSegment top(1, 10, 6), bad(9, 6, 4), mid(2, 4, 0);
    mid.m_UnderWater = true;
    Settings().m_segments = {top, bad, mid};
    Settings().m_materials.push_back(Linear(150));
    Settings().m_materials.push_back(Linear(150));
    Settings().m_materials.push_back(Linear(300));

    Settings().m_g0InputMethod = 1;
    m_word.WriteSoilDataToWord();
    EXPECT_EQ(Column(QStringLiteral(u"番号")), (QStringList{"番号[0]=1", "番号[1]=2", QStringLiteral(u"番号[2]=－")}));
    EXPECT_EQ(Column(QStringLiteral(u"地層名")), (QStringList{"地層名[0]=Top", "地層名[1]=Mid", QStringLiteral(u"地層名[2]=解析基盤")}));
    EXPECT_EQ(Column(QStringLiteral(u"地層上面")), (QStringList{"地層上面[0]=10.000", "地層上面[1]=4.000", "地層上面[2]=0.000"}));
    EXPECT_EQ(Column(QStringLiteral(u"水位下")), (QStringList{"水位下[0]=", QStringLiteral(u"水位下[1]=○"), QStringLiteral(u"水位下[2]=○")}));
    EXPECT_EQ(Column(QStringLiteral(u"Ｖｓ")), (QStringList{"Ｖｓ[0]=100.000", "Ｖｓ[1]=200.000", "Ｖｓ[2]=300.000"}));
    EXPECT_EQ(Column(QStringLiteral(u"Ｇ０")), (QStringList{"Ｇ０[0]=18.36", "Ｇ０[1]=77.50", "Ｇ０[2]=174.37"}));
    EXPECT_EQ(Column(QStringLiteral(u"ポアソン比")), (QStringList{"ポアソン比[0]=0.300", "ポアソン比[1]=0.300", "ポアソン比[2]=0.300", "ポアソン比[2]="}));
    EXPECT_EQ(Column(QStringLiteral(u"材料選択")).last(), QStringLiteral(u"材料選択[2]="));
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetCell 材料選択[0]=線形粘弾性体")));
    // Only linear materials: no damping part.
    EXPECT_EQ(Emits(), (QStringList{QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿ＥＱ＿２"), QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿ＥＱ＿３"),
                                    QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿ＥＱ＿３＿１")}));

    // G0 from the material: Vs from G0 and the unit weight of the row.
    m_out->calls.clear();
    Settings().m_g0InputMethod = 0;
    m_word.WriteSoilDataToWord();
    EXPECT_EQ(Column(QStringLiteral(u"Ｇ０")), (QStringList{"Ｇ０[0]=50.00", "Ｇ０[1]=50.00", "Ｇ０[2]=50.00"}));
    EXPECT_EQ(Column(QStringLiteral(u"Ｖｓ")), (QStringList{"Ｖｓ[0]=165.047", "Ｖｓ[1]=160.645", "Ｖｓ[2]=160.645"}));

    // One segment: the base row leaves its top unset.
    m_out->calls.clear();
    Settings().m_segments = {top};
    Settings().m_materials.pop_back();
    m_word.WriteSoilDataToWord();
    EXPECT_EQ(Column(QStringLiteral(u"地層上面")), QStringList{"地層上面[0]=10.000"});
}

// Materials of codes 0, 3, 1: damping pictures 0 and 1 from the lab-data
// material (list entry 1) and the GHE material (entry 2), blocks ending in ０
// and １; "番号" counts every material.
TEST_F(OneDimTest, DampingPartPicturesAndParameters)
{
    Select({68, 70});
    Settings().m_materials.push_back(Linear(150));
    Settings().m_materials.push_back(LabData("Lab", 0));
    Settings().m_materials.push_back(Ghe("Hd", true));
    m_word.StoreWordPicture(QStringLiteral(u"(実験データ)減衰特性の詳細_0:1"), Picture(870, 360));
    m_word.StoreWordPicture(QStringLiteral(u"減衰特性の詳細_1:2"), Picture(871, 360));
    m_word.WriteSoilDataToWord();
    const QStringList damping = Slice(QStringLiteral(u"Emit ＲＷ＿ＤＡＭＰＩＮＧ＿０"), QStringLiteral(u"Emit ＲＷ＿ＤＡＭＰＩＮＧ＿グラフ１"));
    const QString dash = QStringLiteral(u"－  ");
    const QStringList expected = {
        QStringLiteral(u"Emit ＲＷ＿ＤＡＭＰＩＮＧ＿０"),
        QStringLiteral(u"SetText 番号=1"),
        QStringLiteral(u"SetText 番号=2"),
        QStringLiteral(u"SetText 地層名=Lab"),
        QStringLiteral(u"SetText 材料=実験データ"),
        QStringLiteral(u"Emit ＲＷ＿ＤＡＭＰＩＮＧ＿１"),
        // line 46 + 13 >= 47: the picture starts a page
        "Emit " + kRet,
        QStringLiteral(u"SetPicture 減衰特性の詳細_0 870x360"),
        QStringLiteral(u"Emit ＲＷ＿ＤＡＭＰＩＮＧ＿グラフ０"),
        QStringLiteral(u"SetText 番号=3"),
        QStringLiteral(u"Emit Ｇｙｏｋａｎ＿２"),
        QStringLiteral(u"SetText 地層名=Hd"),
        QStringLiteral(u"SetText 材料=HDモデル"),
        QStringLiteral(u"Emit ＲＷ＿ＤＡＭＰＩＮＧ＿１"),
        QStringLiteral(u"Emit Ｇｙｏｋａｎ＿１"),
        QStringLiteral(u"SetText 内部摩擦角=30.00"),
        QStringLiteral(u"SetText 粘着力=12.35"),
        QStringLiteral(u"SetText せん断パラメ=0.50000"),
        QStringLiteral(u"SetText α=") + dash,
        QStringLiteral(u"SetText β=") + dash,
        QStringLiteral(u"SetText Ｃ１０=") + dash,
        QStringLiteral(u"SetText Ｃ１∞=") + dash,
        QStringLiteral(u"SetText Ｃ２０=") + dash,
        QStringLiteral(u"SetText Ｃ２∞=") + dash,
        QStringLiteral(u"SetText ｈｍａｘ=0.25000"),
        QStringLiteral(u"SetText βｈ=1.50000"),
        QStringLiteral(u"Emit ＲＷ＿ＤＡＭＰＩＮＧ＿パラメータ"),
        QStringLiteral(u"SetPicture 減衰特性の詳細_1 871x360"),
        QStringLiteral(u"Emit ＲＷ＿ＤＡＭＰＩＮＧ＿グラフ１"),
    };
    EXPECT_EQ(damping, expected);
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetCell 材料選択[2]=")));
}

// Laboratory tables that start at line 20 (20 materials, no segment: the
// layer rows fill lines 38 to 46, break, and go on from line 4 to 15; the
// damping heading and the material block add 5). 60 points: 23 rows of two
// columns (points 1-23 and 24-46), then points 47-60 in one column on the
// next page. 30 points: points 1-23 left and 24-30 right, the rows from the
// one whose right entry would be point 31 in one column, and no new page.
TEST_F(OneDimTest, LaboratoryTableColumnsAndPages)
{
    const QString h1 = QStringLiteral(u"ＲＷ＿ＤＡＭＰＩＮＧ＿実験データ＿表ヘッダ１");
    const QString h2 = QStringLiteral(u"ＲＷ＿ＤＡＭＰＩＮＧ＿実験データ＿表ヘッダ２");
    const QString r1 = QStringLiteral(u"ＲＷ＿ＤＡＭＰＩＮＧ＿実験データ＿表１");
    const QString r2 = QStringLiteral(u"ＲＷ＿ＤＡＭＰＩＮＧ＿実験データ＿表２");
    const QString begin = QStringLiteral(u"ＲＷ＿ＤＡＭＰＩＮＧ＿実験データ＿０");
    struct Case {
        int points;
        QStringList emits;  // from the table's first block to the picture block
    };
    const Case cases[] = {
        {60, QStringList{begin, h2} + Times(23, r2) + QStringList{kRet, h1} + Times(14, r1)
                 + QStringList{QStringLiteral(u"ＲＷ＿ＤＡＭＰＩＮＧ＿グラフ０")}},
        {30, QStringList{begin, h2} + Times(7, r2) + Times(16, r1)
                 + QStringList{kRet, QStringLiteral(u"ＲＷ＿ＤＡＭＰＩＮＧ＿グラフ０")}},
    };
    Select({68, 70});
    for (const Case& c : cases) {
        m_out->calls.clear();
        Settings().m_materials.clear();
        Settings().m_materials.push_back(LabData("Lab", c.points));
        for (int i = 1; i < 20; ++i)
            Settings().m_materials.push_back(Linear(150));
        m_word.WriteSoilDataToWord();
        const QStringList emits = Emits();
        const qsizetype a = emits.indexOf(begin);
        ASSERT_GE(a, 0);
        EXPECT_EQ(emits.mid(a, c.emits.size()), c.emits) << c.points;
        EXPECT_EQ(emits.mid(0, a).count(kRet), 1);  // the one break of the layer table
    }
    // The 30-point table's first row: point 1 and point 24
    // (strain 1e-4 (i + 1), G/G0 1 - 0.01 i, h 0.5 i for point index i).
    const QStringList first = {
        QStringLiteral(u"SetText 番号=1"),         QStringLiteral(u"SetText γ=1.0000E-4"),
        QStringLiteral(u"SetText Ｇ／Ｇ０=1.00000"), QStringLiteral(u"SetText ｈ=0.00"),
        QStringLiteral(u"SetText 番号２=24"),       QStringLiteral(u"SetText γ２=2.4000E-3"),
        QStringLiteral(u"SetText Ｇ／Ｇ０２=0.77000"), QStringLiteral(u"SetText ｈ２=11.50"),
        "Emit " + r2,
    };
    EXPECT_EQ(Slice("Emit " + h2, "Emit " + r2).mid(1), first);
    // The row whose right entry lies past the end: its right values are empty.
    EXPECT_EQ(Slice(QStringLiteral(u"SetText 番号=8"), "Emit " + r1).mid(4),
              (QStringList{QStringLiteral(u"SetText 番号２=31"), QStringLiteral(u"SetText γ２="),
                           QStringLiteral(u"SetText Ｇ／Ｇ０２="), QStringLiteral(u"SetText ｈ２="), "Emit " + r1}));
}

// The ratio table of n rows after its header (line 1 without correction):
// two columns when 1 + n >= 47, the right column going on from row 45; 60
// rows: rows 0-14 with rows 45-59 on the right, then rows 15-44 alone; 100
// rows: 45 two-column rows (0-44 with 45-89), then rows 90-99 on a new page.
TEST_F(OneDimTest, RatioTableTwoColumnsAndPages)
{
    const QString h = QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿３＿ヘッダ１");
    const QString r = QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿３＿表１");
    const QString two = QStringLiteral(u"＿２");
    struct Case {
        int rows;
        QStringList emits;
    };
    const Case cases[] = {
        {60, QStringList{h + two} + Times(15, r + two) + Times(30, r)},
        {100, QStringList{h + two} + Times(45, r + two) + QStringList{kRet, h} + Times(10, r)},
        // 1 + 46 >= 47: two columns, whose first row already holds the last row.
        {46, QStringList{h + two, r + two} + Times(44, r)},
    };
    Select({66, 77});
    Data().m_WaveMethod = 1;
    Settings().m_heightCorrection = false;
    Data().m_ResWave.m_CrestY = 1000;
    Data().m_ResWave.m_BaseY = -1000;
    for (const Case& c : cases) {
        m_out->calls.clear();
        Data().m_ResWave.m_Ratios.clear();
        for (int i = 0; i < c.rows; ++i)
            Data().m_ResWave.m_Ratios.emplace_back(1, 100 - i, 2);
        m_word.WriteOneDimRatioTableToWord();
        const QStringList emits = Emits();
        EXPECT_EQ(emits.mid(2), c.emits) << c.rows;
        if (c.rows == 60) {
            EXPECT_EQ(Slice(QStringLiteral(u"SetText Ｙ=100.000"), "Emit " + r + two).mid(3),
                      (QStringList{QStringLiteral(u"SetText 位置２="), QStringLiteral(u"SetText Ｙ２=55.000"),
                                   QStringLiteral(u"SetText 応答倍率２=1.000"), QStringLiteral(u"SetText 応答倍率補正後２=2.000"),
                                   "Emit " + r + two}));
        }
    }
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetText 補正=行わない")));
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetText 天端最大倍率=1.000")));
}

// The base wave without pull-back: the input wave times the corrected ratio
// of the first row at or below the base; no row at the crest height leaves
// the ratio empty and shows the rounded crest height. The scaled waves stay
// in the report's records.
TEST_F(OneDimTest, RatioWavesScaleTheInputWave)
{
    Select({78, 79, 80});
    Data().m_WaveMethod = 1;
    Settings().m_pullBack = false;
    Settings().m_useStartTime = 1;
    Settings().m_useEndTime = 2.5;
    clsKoResWave& w = Data().m_ResWave;
    w.m_Wave = {1, -2, 4};
    w.m_TimeStep = 0.01;
    w.m_CrestY = 10.00049;
    w.m_BaseY = 0;
    w.m_Ratios = {clsKoRatio(1, 9.0, 1.5), clsKoRatio(1, -0.2, 0.5), clsKoRatio(1, -1, 0.25)};
    m_word.StoreWordPicture(QStringLiteral(u"地震波形_時間加速度(底面)_4"), Picture(840, 405));
    m_word.WriteRatioWavesToWord();
    const QStringList expected = {
        QStringLiteral(u"SetText 開始=1.000"),
        QStringLiteral(u"SetText 終了=2.500"),
        QStringLiteral(u"Emit ＲＷ＿ＲＡＴＩＯＷＡＶＥ＿０"),
        QStringLiteral(u"SetText Ｙ=10.000"),
        QStringLiteral(u"SetText 応答倍率="),
        QStringLiteral(u"SetText 大速=0.000"),
        QStringLiteral(u"SetText 大時=0.000"),
        QStringLiteral(u"SetText 最小加速度=0.000"),
        QStringLiteral(u"SetText 最小加速度時間=0.000"),
        QStringLiteral(u"SetPicture 地震波形_時間加速度_天端 null"),
        QStringLiteral(u"Emit ＲＷ＿ＲＡＴＩＯＷＡＶＥ＿天端"),
        QStringLiteral(u"SetText Ｙ=-0.200"),
        QStringLiteral(u"SetText 応答倍率=0.500"),
        QStringLiteral(u"SetText 大速=2.000"),
        QStringLiteral(u"SetText 大時=0.020"),
        QStringLiteral(u"SetText 最小加速度=-1.000"),
        QStringLiteral(u"SetText 最小加速度時間=0.010"),
        QStringLiteral(u"SetPicture 地震波形_時間加速度_底面 840x405"),
        QStringLiteral(u"Emit ＲＷ＿ＲＡＴＩＯＷＡＶＥ＿底面"),
    };
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(m_report.m_ResWaves[CPrintReport::kBaseWave].m_Wave, (std::vector<double>{0.5, -1, 2}));
    EXPECT_TRUE(m_report.m_ResWaves[CPrintReport::kCrestWave].m_Wave.empty());
}

// With the pull-back the input-wave statistics come from the wave the user
// gave (record 0), not from the response data's pulled-back record.
TEST_F(OneDimTest, InputWaveStatisticsOfTheSourceRecordWithPullBack)
{
    Select({71, 72});
    Data().m_WaveMethod = 1;
    Settings().m_pullBack = true;
    Data().m_ResWave.m_Wave = {1, 2};
    Data().m_ResWave.m_TimeStep = 0.02;
    m_report.m_ResWaves[CPrintReport::kInputWave].m_Wave = {3, -5, 1, 0};
    // Slot 1 holds the wave before the pull-back, under its own graph name.
    m_word.StoreWordPicture(QStringLiteral(u"地震波形_時間加速度(元)_1"), Picture(840, 405));
    m_word.StoreWordPicture(QStringLiteral(u"地震波形_時間加速度(天端)_3"), Picture(841, 405));
    m_word.WriteOneDimConditionsToWord();
    EXPECT_EQ(CallsOf("SetPicture"), (QStringList{QStringLiteral(u"SetPicture 地震波形_時間加速度_元 840x405"),
                                                  QStringLiteral(u"SetPicture 地震波形_加速度応答スペクトル_元 null"),
                                                  QStringLiteral(u"SetPicture 地震波形_フーリエスペクトル_元 null")}));
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetText データ数=4")));
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetText 最小加速度=-5.000")));
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetText 最小加速度時間=0.020")));
    EXPECT_EQ(Emits(), (QStringList{QStringLiteral(u"ＯＲＶＡＤ＿１＿３"), QStringLiteral(u"ＲＷ＿ＩＮＰＵＴＷＡＶＥ")}));
}

// With the pull-back: the analysis wave's statistics come from a record made
// of the pulled-back wave (its own count and Fourier band), kept as record 1;
// the analysis-base wave is the pulled-back wave times the last row's
// corrected ratio, shown at the bottom of the last segment after a page break
// when the crest and base waves come before it.
TEST_F(OneDimTest, PulledBackWaveAndAnalysisBaseWave)
{
    Select({74, 75, 76, 78, 79, 80, 81});
    Data().m_WaveMethod = 1;
    Settings().m_pullBack = true;
    Settings().m_observationY = -12.5;
    Settings().m_outcrop = true;
    Settings().m_pulledBackWave = {0, 2, -4, 1, 0};
    Data().m_ResWave.m_Wave = {9, 9};
    Data().m_ResWave.m_TimeStep = 0.01;
    Data().m_ResWave.m_CrestY = 5;
    Data().m_ResWave.m_BaseY = 0;
    Data().m_ResWave.m_Ratios = {clsKoRatio(1, 5, 2), clsKoRatio(1, 0, 1), clsKoRatio(1, -6, 0.5)};
    Settings().m_segments = {SoilColumnSegment(1, 5, -6)};
    m_word.WriteAnalysisWaveToWord();
    EXPECT_EQ(Emits(), (QStringList{QStringLiteral(u"Ｇｙｏｋａｎ＿２"), QStringLiteral(u"ＲＷ＿ＡＮＡＷＡＶＥ＿０"),
                                    QStringLiteral(u"ＲＷ＿ＡＮＡＷＡＶＥ＿１"), kRet, QStringLiteral(u"ＲＷ＿ＤＥＣＯＮＶＷＡＶＥ")}));
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetText 観測位置=-12.500")));
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetText 露頭基盤=露頭基盤とする")));
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetText データ数=5")));
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetText 最小加速度=-4.000")));
    const clsKoResWave& pulled = m_report.m_ResWaves[CPrintReport::kPulledBackWave];
    EXPECT_EQ(pulled.m_Wave, Settings().m_pulledBackWave);
    const QString band = QStringLiteral(u"SetText フーリエ帯域幅=")
                         + FormatFixed(std::fabs(pulled.m_UpperFrequency - pulled.m_LowerFrequency), 3);
    EXPECT_TRUE(Calls().contains(band));

    m_out->calls.clear();
    m_word.WriteRatioWavesToWord();
    const QStringList base = Slice("Emit " + kRet, QStringLiteral(u"Emit ＲＷ＿ＲＡＴＩＯＷＡＶＥ＿解析基盤"));
    EXPECT_EQ(base.mid(0, 4), (QStringList{"Emit " + kRet, QStringLiteral(u"SetText Ｙ=-6.000"), QStringLiteral(u"SetText 応答倍率=0.500"),
                                           QStringLiteral(u"SetText 大速=1.000")}));
    EXPECT_EQ(m_report.m_ResWaves[CPrintReport::kAnalysisBaseWave].m_Wave, (std::vector<double>{0, 1, -2, 0.5, 0}));
    EXPECT_EQ(m_report.m_ResWaves[CPrintReport::kCrestWave].m_Wave, (std::vector<double>{0, 4, -8, 2, 0}));
}
