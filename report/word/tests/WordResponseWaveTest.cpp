// The response-waveform block of the calculation settings and the chapter of
// the simple method's response-ratio details.
#include "WordWriterFixture.h"

namespace {

const QString kRet = QStringLiteral(u"ＳｅｔＲｅｔｕｒｎ");

QStringList Labels(const QStringList& calls)
{
    QStringList out;
    for (const QString& c : calls)
        if (c.startsWith(QStringLiteral(u"SetCell 位置[")))
            out << c.mid(c.indexOf('=') + 1);
    return out;
}

} // namespace

class ResponseWaveTest : public WordWriterTest {
protected:
    clsKoResData& Data() { return m_report.m_Project.m_ResData; }
    clsKoResWave& Wave() { return Data().m_ResWave; }
    void Ratios(std::initializer_list<double> heights)
    {
        Wave().m_Ratios.clear();
        for (double y : heights)
            Wave().m_Ratios.emplace_back(1.25, y, 1.5);
    }
};

// The simple method's ratio table: the model text, and "位置" of the first row
// from the model (a constant model has one row that is neither crest nor
// base), "底面" for the last row.
TEST_F(ResponseWaveTest, SimpleRatioTableLabelsByModel)
{
    struct Case {
        int model;
        std::initializer_list<double> heights;
        QString modelText;
        QStringList labels;
    };
    const Case cases[] = {
        {0, {5.0}, QStringLiteral(u"定数"), {QStringLiteral(u"－")}},
        {1, {5.0, 0.0}, QStringLiteral(u"リニア"), {QStringLiteral(u"天端"), QStringLiteral(u"底面")}},
        {2, {5.0, 2.5, 0.0}, QStringLiteral(u"バイリニア"), {QStringLiteral(u"天端"), "", QStringLiteral(u"底面")}},
        {3, {5.0}, QStringLiteral(u"任意入力"), {QStringLiteral(u"天端")}},
        {7, {}, QString(), {}},
    };
    Select({19, 21});
    Data().m_WaveMethod = 0;
    for (const Case& c : cases) {
        m_out->calls.clear();
        Wave().m_Model = c.model;
        Ratios(c.heights);
        m_word.WriteWaveSettingsToWord();
        EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetText 応答倍率モデル=") + c.modelText)) << c.model;
        EXPECT_EQ(Labels(Calls()), c.labels) << c.model;
        EXPECT_EQ(Emits(), (QStringList{QStringLiteral(u"ＲＷ＿ＷＡＶＥ＿１＿１＿１"), QStringLiteral(u"ＲＷ＿ＷＡＶＥ＿１＿１＿１＿２"), kRet,
                                        QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿表１"), QStringLiteral(u"Ｇｙｏｋａｎ＿１")}));
    }
}

// Rows from line 1 of a fresh page, 47 lines a page with "line count + 1 =
// 47": 45 rows fit, so of 46 rows the last is row 0 of a new page.
TEST_F(ResponseWaveTest, RatioTableLastRowOnANewPage)
{
    Select({19, 20, 21});
    Data().m_WaveMethod = 0;
    Wave().m_Model = 3;
    Wave().m_Wave = {1, -2, 3};
    Wave().m_TimeStep = 0.01;
    Data().m_Max = 3;
    Data().m_TimeOfMax = 0.02;
    Data().m_Min = -2;
    Data().m_TimeOfMin = 0.01;
    std::vector<clsKoRatio> rows;
    for (int i = 0; i < 46; ++i)
        rows.emplace_back(1.0 + i * 0.001, 45.0 - i, 0);
    Wave().m_Ratios = rows;
    m_word.StoreWordPicture(QStringLiteral(u"地震波形_時間加速度_0"), Picture(840, 405));
    m_word.StoreWordPicture(QStringLiteral(u"応答倍率_簡易"), Picture(840, 600));
    m_word.WriteWaveSettingsToWord();

    const QStringList head = {
        QStringLiteral(u"Emit ＲＷ＿ＷＡＶＥ＿１＿１＿１"),
        QStringLiteral(u"SetText データ数=3"),
        QStringLiteral(u"SetText 時間間隔=0.01000"),
        QStringLiteral(u"SetText 最大加速度=3.000"),
        QStringLiteral(u"SetText 最大加速度時間=0.020"),
        QStringLiteral(u"SetText 最小加速度=-2.000"),
        QStringLiteral(u"SetText 最小加速度時間=0.010"),
        QStringLiteral(u"SetPicture 地震波形_時間加速度_0 840x405"),
        QStringLiteral(u"Emit ＲＷ＿ＷＡＶＥ＿１＿１＿１＿１"),
        QStringLiteral(u"SetText 応答倍率モデル=任意入力"),
        QStringLiteral(u"SetPicture 応答倍率_0 840x600"),
        QStringLiteral(u"Emit ＲＷ＿ＷＡＶＥ＿１＿１＿１＿２"),
        "Emit " + kRet,
        QStringLiteral(u"SetCell 位置[0]=天端"),
        QStringLiteral(u"SetCell Ｙ[0]=45.000"),
        QStringLiteral(u"SetCell 応答倍率[0]=1.000"),
    };
    EXPECT_EQ(Calls().mid(0, head.size()), head);
    const QStringList tail = {
        QStringLiteral(u"SetCell 位置[44]="),
        QStringLiteral(u"SetCell Ｙ[44]=1.000"),
        QStringLiteral(u"SetCell 応答倍率[44]=1.044"),
        QStringLiteral(u"Emit ＲＷ＿ＲＡＴＩＯ＿表１"),
        "Emit " + kRet,
        "SetCell all[-1]=",
        QStringLiteral(u"SetCell 位置[0]=底面"),
        QStringLiteral(u"SetCell Ｙ[0]=0.000"),
        QStringLiteral(u"SetCell 応答倍率[0]=1.045"),
        QStringLiteral(u"Emit ＲＷ＿ＲＡＴＩＯ＿表１"),
        "SetCell all[-1]=",
        QStringLiteral(u"Emit Ｇｙｏｋａｎ＿１"),
    };
    EXPECT_EQ(Calls().mid(Calls().size() - tail.size()), tail);
    EXPECT_EQ(m_word.m_WordPageCounter, 2);
    EXPECT_TRUE(m_word.m_PageUsed);
}

// The one-dimensional ratio table: "底面" for the first row at or below the
// base, "天端" for the first other row at the crest, or for the first other
// row at all when the crest lies above the top of the soil column.
TEST_F(ResponseWaveTest, OneDimRatioTableMarksBaseAndCrest)
{
    struct Case {
        double top;  // top of the first column segment
        std::initializer_list<double> heights;
        QStringList labels;
    };
    const QString crest = QStringLiteral(u"天端");
    const QString base = QStringLiteral(u"底面");
    const Case cases[] = {
        {10.0, {12.0, 10.0004, 5.0, 0.0, -5.0}, {"", crest, "", base, ""}},
        {8.0, {9.0, 5.0, 0.0}, {crest, "", base}},
        {8.0, {-1.0, 9.0, 5.0}, {base, crest, ""}},
        {10.0, {12.0, 5.0}, {"", ""}},
    };
    Select({19, 21});
    Data().m_WaveMethod = 1;
    Wave().m_CrestY = 10.0;
    Wave().m_BaseY = 0.0;
    m_report.m_ResponseSettings.m_heightCorrection = true;
    for (const Case& c : cases) {
        m_out->calls.clear();
        m_report.m_ResponseSettings.m_segments = {SoilColumnSegment(1, c.top, 0.0)};
        Ratios(c.heights);
        m_word.WriteWaveSettingsToWord();
        EXPECT_EQ(Labels(Calls()), c.labels) << c.top;
        EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetCell 応答倍率補正後[0]=1.500")));
        EXPECT_EQ(Emits().mid(1), (QStringList{QStringLiteral(u"ＲＷ＿ＷＡＶＥ＿１＿１＿１＿３"), kRet,
                                               QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿表＿補正有")}));
    }
}

// Which parts the chapter writes for items 62 to 65, with their page breaks.
TEST_F(ResponseWaveTest, SimpleRatioDetailsByItems)
{
    const QString detail = QStringLiteral(u"ＲＷ＿ＲａｔｉｏＤｅｔａｉｌ＿１");
    const QString wave = QStringLiteral(u"ＲＷ＿ＷＡＶＥ＿２");
    const QString pos = QStringLiteral(u"ＲＷ＿ＰＯＳ＿簡易");
    const QString ratio2 = QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿２");
    const QString soils = QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿２＿表");
    const QString ratio3 = QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿３");
    const QString table3 = QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿３＿表一体型");
    struct Case {
        std::initializer_list<int> items;
        bool fromWave, pageUsed;
        QStringList emits;
    };
    const Case cases[] = {
        {{61}, true, true, {}},
        {{61, 62, 63, 64, 65}, true, true, {kRet, detail, wave, kRet, pos, ratio2, soils, kRet, ratio3, table3}},
        {{61, 65}, true, false, {detail, ratio3, table3}},
        {{61, 64}, false, false, {detail}},
        {{61, 64, 65}, false, false, {detail, kRet, ratio3, table3}},
        {{61, 62, 65}, true, false, {detail, wave, ratio3, table3}},
    };
    Data().m_WaveMethod = 0;
    for (const Case& c : cases) {
        m_out->calls.clear();
        Select(c.items);
        Wave().m_FromWave = c.fromWave;
        m_word.m_PageUsed = c.pageUsed;
        m_word.WriteSimpleRatioDetailsToWord();
        EXPECT_EQ(Emits(), c.emits);
    }
}

// The position fields: widths only when both ends are set; the water level
// in the one-dimensional method. The picture is handed over once: a second
// call (items 63 and 67) hands over a null picture.
TEST_F(ResponseWaveTest, CalcPositionFieldsAndPictureOnce)
{
    Wave().m_Position = 12.5;
    Wave().m_CrestY = 10.0;
    Wave().m_BaseY = 2.0;
    Wave().m_CrestLeft = 8.0;
    Wave().m_CrestRight = 17.25;
    Wave().m_ToeLeft = NO_VALUE;
    Wave().m_ToeRight = 30.0;
    Wave().m_WaterLevel = 4.5;
    Data().m_WaveMethod = 1;
    m_word.StoreWordPicture(QStringLiteral(u"堤体計算位置"), Picture(840, 560));
    m_word.WriteCalcPositionToWord();
    const QStringList expected = {
        QStringLiteral(u"SetText 堤体軸=12.500"),   QStringLiteral(u"SetText Ｙｔｏｐ=10.000"),
        QStringLiteral(u"SetText 天端左端=8.000"),  QStringLiteral(u"SetText 天端右端=17.250"),
        QStringLiteral(u"SetText Ｙｓｕｒｆ=2.000"), QStringLiteral(u"SetText 底面左端="),
        QStringLiteral(u"SetText 底面右端=30.000"), QStringLiteral(u"SetText Ｈ=8.000"),
        QStringLiteral(u"SetText Ｂ０=9.250"),      QStringLiteral(u"SetPicture 堤体計算位置 840x560"),
        QStringLiteral(u"SetText Ｈｗ=4.500"),      QStringLiteral(u"Emit ＲＷ＿ＰＯＳ＿１次元"),
    };
    EXPECT_EQ(Calls(), expected);
    m_out->calls.clear();
    m_word.WriteCalcPositionToWord();
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetPicture 堤体計算位置 null")));
}

// The crest and base ratio page: its fields, then the soil table from line
// 44: three rows fit, the fourth soil starts a page.
TEST_F(ResponseWaveTest, CrestBaseRatioAndSoilTableSplit)
{
    Data().m_F0 = 2.5;
    Data().m_GammaMax = 0.0012;
    Data().m_Vs0 = 150.04;
    Data().m_CrestRatio = 1.75;
    Data().m_BaseRatio = NO_VALUE;
    Wave().m_ShearInput = 1;
    const char* names[4] = {"Bank", "Sand", "Clay", "Rock"};
    for (int i = 0; i < 4; ++i) {
        clsKoSoil soil;
        soil.m_Name = QLatin1String(names[i]);
        soil.m_Embankment = i == 0;
        soil.m_AverageN = 4.25;
        soil.m_SoilType = i;
        soil.m_Vs = 120;
        Data().m_Soils.Add(soil);
    }
    m_word.WriteCrestBaseRatioToWord();
    const QStringList fields = {
        QStringLiteral(u"SetText 入力方法=せん断波速度Vs入力"), QStringLiteral(u"SetText ｆ０=2.500"),
        QStringLiteral(u"SetText γｍａｘ=0.001"),             QStringLiteral(u"SetText Ｖｓ０=150.0"),
        QStringLiteral(u"SetText 天端倍率=1.750"),             QStringLiteral(u"SetText 底面倍率="),
        QStringLiteral(u"Emit ＲＷ＿ＲＡＴＩＯ＿２"),
    };
    EXPECT_EQ(Calls().mid(0, 7), fields);
    const QStringList row1 = {
        QStringLiteral(u"SetCell 番号[1]=2"),  QStringLiteral(u"SetCell 地層名[1]=Sand"), QStringLiteral(u"SetCell 堤体[1]="),
        QStringLiteral(u"SetCell Ｎ[1]=4.2"),  QStringLiteral(u"SetCell 土質[1]=砂質土"), QStringLiteral(u"SetCell Ｖｓ[1]=120.000"),
        QStringLiteral(u"SetCell 面積[1]=0.000"),
    };
    EXPECT_EQ(Slice(QStringLiteral(u"SetCell 番号[1]=2"), QStringLiteral(u"SetCell 面積[1]=0.000")), row1);
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetCell 堤体[0]=○")));
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetCell 土質[2]=粘性土")));
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetCell 土質[0]=")));
    const qsizetype at = Calls().indexOf(QStringLiteral(u"SetCell 面積[2]=0.000"));
    EXPECT_EQ(Calls().mid(at + 1, 4), (QStringList{QStringLiteral(u"Emit ＲＷ＿ＲＡＴＩＯ＿２＿表"), "Emit " + kRet,
                                                   "SetCell all[-1]=", QStringLiteral(u"SetCell 番号[0]=4")}));
}

// Item 65 with item 21 (simple method): the calculation settings have shown
// the response-ratio picture, so the table block carries none of its own.
TEST_F(ResponseWaveTest, SimpleRatioTablePictureOnlyWithoutItem21)
{
    Data().m_WaveMethod = 0;
    m_word.StoreWordPicture(QStringLiteral(u"応答倍率_簡易"), Picture(840, 600));
    Select({61, 65, 21});
    m_word.WriteSimpleRatioTableToWord();
    EXPECT_TRUE(CallsOf("SetPicture").isEmpty());
    m_out->calls.clear();
    Select({61, 65});
    m_word.WriteSimpleRatioTableToWord();
    EXPECT_EQ(CallsOf("SetPicture"), QStringList{QStringLiteral(u"SetPicture 応答倍率_0 840x600")});
    // The one-dimensional method writes no simple table.
    m_out->calls.clear();
    Data().m_WaveMethod = 1;
    m_word.WriteSimpleRatioTableToWord();
    EXPECT_TRUE(Calls().isEmpty());
}
