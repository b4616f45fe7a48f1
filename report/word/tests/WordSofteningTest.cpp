// The softening tables and the fitting parameters: which soils get the strain
// picture and a chapter (one test for the picture store and the writer), the
// page split of rows that take several lines, and the cell texts.
#include "WordWriterFixture.h"

namespace {

const QString kRet = QStringLiteral(u"Emit ＳｅｔＲｅｔｕｒｎ");

struct SoilSetup {
    bool softening = true;
    int strainPoints = 0;      // laboratory points of the strain-form set
    double strainResidual = 1e8;
    int srnSets = 0;
    double alphaResidual = 1e8;
    int model = 0;
};

clsKoSdParameter StrainSet(const SoilSetup& setup)
{
    clsKoSdParameter set;
    set.m_DataPoints.SetColumns(2);
    for (int p = 0; p < setup.strainPoints; ++p)
        set.m_DataPoints.AppendRow({0.1 * (p + 1), 1.0 + p});
    // A row with a missing value is no laboratory point.
    set.m_DataPoints.AppendRow({0.5, NO_VALUE});
    set.m_Results.SetSize(1, 6);
    const double values[6] = {1.5, 2.25, 3.125, 4, 5.00001, 6.1234567};
    for (int r = 0; r < 6; ++r)
        set.m_Results.SetValue(0, r, values[r]);
    set.m_Residual = setup.strainResidual;
    set.m_ModelIndex = setup.model;
    return set;
}

} // namespace

class SofteningTest : public WordWriterTest {
protected:
    void AddSoil(const QString& name, const SoilSetup& setup)
    {
        clsKoProject& p = m_report.m_Project;
        clsKoSoil soil;
        soil.m_Name = name;
        soil.m_Softening = setup.softening;
        p.m_Soils.Add(soil);
        p.m_DamageB.m_SdParams.Add(StrainSet(setup));
        clsKoSrnParameter srn;
        for (int d = 0; d < setup.srnSets; ++d) {
            clsKoSrnData set;
            set.m_SetNumber = 5 * (d + 1);
            set.m_Parameters = {0.25, 1.5, 2.0};
            set.m_Residual = 0.5;
            set.m_Selected = d == 0;
            srn.Add(set);
        }
        clsKoDsParameter ds;
        ds.m_Results.SetSize(9, 3);
        for (int r = 0; r < 3; ++r) {
            ds.m_Results.SetValue(0, r, r == 0 ? setup.alphaResidual : 0.001);
            for (int c = 1; c <= 8; ++c)
                ds.m_Results.SetValue(c, r, c * 0.5);
        }
        p.m_DamageA.m_SrnParams.Add(srn, ds);
    }
};

// Points but no fit, a fit but no points, neither: the strain picture and the
// chapter follow the same test (a soil without softening has neither).
TEST_F(SofteningTest, OneTestForTheStrainPictureAndTheChapter)
{
    struct Case {
        SoilSetup setup;
        bool picture, chapter;
    };
    const Case cases[] = {
        {{true, 2, 1e8, 0, 1e8}, true, true},      // points, not fitted
        {{true, 0, 0.01, 0, 1e8}, true, true},     // fitted, no points
        {{true, 0, 1e8, 0, 1e8}, false, false},    // nothing
        {{true, 0, 1e8, 2, 1e8}, false, true},     // SR-N data only
        {{true, 0, 1e8, 0, 0.5}, false, true},     // α(DA) fitted only
        {{true, 0, 99999999.0, 0, 1e8}, true, true},
        {{false, 3, 0.01, 1, 0.5}, false, false},  // not a softening soil
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        AddSoil(QStringLiteral("soil%1").arg(i), cases[i].setup);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(m_word.HasSofteningPicture(int(i)), cases[i].picture) << i;
        EXPECT_EQ(m_word.HasFittingChapter(int(i)), cases[i].chapter) << i;
    }
    EXPECT_FALSE(m_word.HasSofteningPicture(int(std::size(cases))));
    EXPECT_FALSE(m_word.HasSofteningPicture(-1));
}

// Soil 0 has strain points but no fit, soil 1 takes no part, soil 2 has a
// fitted strain curve and α(DA) curves. The picture store names them as the
// pictures are drawn (strain entries 0 and 1, DA entry 0); each soil's
// chapter shows its own picture.
TEST_F(SofteningTest, FittingChaptersShowEachSoilsOwnPictures)
{
    AddSoil("A", {true, 2, 1e8, 0, 1e8});
    AddSoil("B", {false, 2, 0.01, 0, 0.5});
    AddSoil("C", {true, 0, 0.01, 0, 0.5, 3});
    m_word.StoreWordPicture("FIT_Strain_0:0", Picture(100, 10));
    m_word.StoreWordPicture("FIT_Strain_1:2", Picture(200, 20));
    m_word.StoreWordPicture("FIT_DA_0:2", Picture(300, 30));
    m_word.StoreWordPicture("FIT_SRNDiagram_0:2", Picture(400, 40));
    m_word.WriteFittingParametersToWord();

    const QString dash = QStringLiteral(u"－    ");
    // Both strain soils have the same six parameters.
    const QStringList parameters = {
        QStringLiteral(u"SetText Ａ１=1.5"),
        QStringLiteral(u"SetText ｔ１=2.25"),
        QStringLiteral(u"SetText ｄ１=3.125"),
        QStringLiteral(u"SetText Ａ２=4.0"),
        QStringLiteral(u"SetText ｔ２=5.00001"),
        QStringLiteral(u"SetText ｄ２=6.12346"),
    };
    QStringList expected = QStringList{
        kRet,
        QStringLiteral(u"SetText 数=6"),
        QStringLiteral(u"SetText タイトル=フィッティングパラメータ"),
        QStringLiteral(u"Emit ＯＲＶＡＤ＿１＿３＿４＿２"),
        // soil A follows the caption directly (line 1 + 2 + 18 < 47)
        QStringLiteral(u"SetText 地層名=A"),
        QStringLiteral(u"Emit ＯＲＶＡＤ＿１＿３＿４＿５"),
    } + parameters + QStringList{
        QStringLiteral(u"SetText 残差=1.000000E+8"),
        QStringLiteral(u"Emit フィッティング＿１＿０"),
        QStringLiteral(u"SetPicture 両見1 100x10"),
        QStringLiteral(u"Emit フィッティング＿１＿１"),
        // soil C on a page of its own: a two-parameter model
        kRet,
        QStringLiteral(u"SetText 地層名=C"),
        QStringLiteral(u"Emit ＯＲＶＡＤ＿１＿３＿４＿５"),
    } + parameters + QStringList{
        QStringLiteral(u"SetText 残差=1.000000E-2"),
        QStringLiteral(u"SetText ｄ１=") + dash,
        QStringLiteral(u"SetText Ａ２=") + dash,
        QStringLiteral(u"SetText ｔ２=") + dash,
        QStringLiteral(u"SetText ｄ２=") + dash,
        QStringLiteral(u"Emit フィッティング＿１＿０"),
        QStringLiteral(u"SetPicture 両見2 200x20"),
        QStringLiteral(u"Emit フィッティング＿２＿１"),
        // lines 2 + 18 = 20, + 39 >= 47: the coefficients start a page
        kRet,
    };
    const QString kinds[3] = {QStringLiteral(u"α(DA)"), QStringLiteral(u"β(DA)"), QStringLiteral(u"C(DA)")};
    const char16_t* const columns[8] = {u"Ａ０", u"Ａ１", u"Ａ２", u"Ａ３", u"Ａ４", u"Ａ５", u"Ａ６", u"Ａ７"};
    const QString halves[8] = {"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0"};
    for (int r = 0; r < 3; ++r) {
        expected << QStringLiteral(u"SetCell 種類[%1]=").arg(r) + kinds[r];
        for (int c = 0; c < 8; ++c)
            expected << QStringLiteral("SetCell %1[%2]=%3").arg(QString::fromUtf16(columns[c])).arg(r).arg(halves[c]);
        expected << QStringLiteral(u"SetCell 残差[%1]=").arg(r) + (r == 0 ? "5.000000E-1" : "1.000000E-3");
    }
    expected << QStringLiteral(u"Emit フィッティング＿１＿３") << "SetCell all[-1]="
             << "SetPicture DA2 300x30" << QStringLiteral(u"Emit フィッティング＿２＿３＿１")
             << QStringLiteral(u"SetPicture SR-N図2 400x40") << QStringLiteral(u"Emit フィッティング＿２＿３＿２");
    EXPECT_EQ(Calls(), expected);
    EXPECT_TRUE(m_word.m_Pictures.empty());
}

// "DA " and the DA level without decimals, the selected set marked; the 26th
// written soil hands its picture over without a picture block.
TEST_F(SofteningTest, SrnRowsAndTheTwentySixthSoil)
{
    for (int s = 0; s < 26; ++s) {
        AddSoil(QStringLiteral("S%1").arg(s + 1), {true, 0, 1e8, 2, 1e8});
        m_word.StoreWordPicture(QStringLiteral("FIT_SR-NRelationship_%1:%1").arg(s), Picture(912, 504));
    }
    m_word.WriteFittingParametersToWord();
    const QStringList first = Slice(QStringLiteral(u"Emit フィッティング＿１＿２"), QStringLiteral(u"Emit フィッティング＿１＿２＿１"));
    const QStringList rows = {
        QStringLiteral(u"Emit フィッティング＿１＿２"),
        QStringLiteral(u"SetCell データ[0]=DA 5"), QStringLiteral(u"SetCell 使用[0]=○"),
        QStringLiteral(u"SetCell α[0]=0.25"), QStringLiteral(u"SetCell β[0]=1.5"),
        QStringLiteral(u"SetCell Ｃ[0]=2.0"), QStringLiteral(u"SetCell 残差[0]=5.000000E-1"),
        QStringLiteral(u"SetCell データ[1]=DA 10"), QStringLiteral(u"SetCell 使用[1]="),
        QStringLiteral(u"SetCell α[1]=0.25"), QStringLiteral(u"SetCell β[1]=1.5"),
        QStringLiteral(u"SetCell Ｃ[1]=2.0"), QStringLiteral(u"SetCell 残差[1]=5.000000E-1"),
        QStringLiteral(u"Emit フィッティング＿１＿２＿１"),
    };
    EXPECT_EQ(first, rows);
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetPicture SR-N関係25 912x504")));
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"Emit フィッティング＿２５＿２＿２")));
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetPicture SR-N関係26 912x504")));
    EXPECT_FALSE(Calls().contains(QStringLiteral(u"Emit フィッティング＿２６＿２＿２")));
}

// Names 43 half-width units wide take 3 lines a row: rows start on lines 5,
// 8, ..., 44, the 14th row reaches line 47, and the 15th row starts a page
// (a test for "line count + 1 equals the limit" would never break again).
TEST_F(SofteningTest, SofteningTableBreaksWhenWideNamesPassTheLimit)
{
    clsKoProject& p = m_report.m_Project;
    for (int i = 0; i < 16; ++i) {
        AddSoil(QString(43, QLatin1Char('n')), {});
        clsKoDamageB record;
        record.m_values = {1.5, 2.25, 3.125, 4, 5.00001, 6.1234567};
        record.m_ModelIndex = i == 0 ? 2 : 9;
        p.m_DamageB.Add(record);
    }
    m_word.WriteSofteningToWord();
    const QString block = QStringLiteral(u"Emit ＯＲＶＡＤ＿１＿３＿４＿１");
    EXPECT_EQ(Calls().mid(0, 3), (QStringList{kRet, QStringLiteral(u"Emit ＯＲＶＡＤ＿１＿３＿４"), "SetCell all[-1]="}));
    const QStringList row0 = {
        QStringLiteral(u"SetCell 番号[0]=1"),      QStringLiteral(u"SetCell 地層名[0]=") + QString(43, 'n'),
        QStringLiteral(u"SetCell Ａ１[0]=1.5"),    QStringLiteral(u"SetCell ｔ１[0]=2.25"),
        QStringLiteral(u"SetCell ｄ１[0]=3.125"),  QStringLiteral(u"SetCell Ａ２[0]=4.0"),
        QStringLiteral(u"SetCell ｔ２[0]=5.00001"), QStringLiteral(u"SetCell ｄ２[0]=6.12346"),
        QStringLiteral(u"SetCell 引数[0]=礫①"),
    };
    EXPECT_EQ(Calls().mid(3, 9), row0);
    // Kind 9 has no argument text: its rows have no "引数" cell.
    EXPECT_EQ(CallsOf(QStringLiteral(u"SetCell 引数")).size(), 1);
    const qsizetype at = Calls().indexOf(QStringLiteral(u"SetCell 番号[13]=14"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(Calls().mid(at + 8, 4), (QStringList{block, "SetCell all[-1]=", kRet, QStringLiteral(u"SetCell 番号[0]=15")}));
}
