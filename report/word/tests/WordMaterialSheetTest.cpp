// The material sheet's Word export against the recording Word output: the
// blocks and texts of the title, the strain fitting and the SR-N fitting, the
// table split at 47 lines a page and the pictures handed over.
#include "ReportWord.h"

#include "AppFolder.h"
#include "PrintReport.h"
#include "RecordingWordOutput.h"
#include "WordTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class WordMaterialSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetAppFolderForTesting(m_dir.path() + "/");
        m_word.SetOutputFactory([this] {
            auto out = std::make_unique<RecordingWordOutput>();
            m_out = out.get();
            return out;
        });
        m_word.SetTemplateFolder(u"/t"_s);
        m_word.SetProgressStep([this] { ++m_steps; });
        for (FrameFamily f : {FrameFamily::SlopeStability, FrameFamily::ResponseWave, FrameFamily::Fitting})
            m_word.SetFigurePainter(f, {});

        clsKoMaterial& m = m_report.m_Material;
        m.m_Name = u"砂礫土C"_s;
        m.m_Comment = u"試料 No.3"_s;
        m.m_Type = 1;
        m.m_SdParameter.m_ModelIndex = 3;
        m.m_SdParameter.m_Results.SetSize(1, 6);
        const double rows[] = {1.5, 2, 3.25, 4, 5, 6};
        for (int r = 0; r < 6; ++r)
            m.m_SdParameter.m_Results.SetValue(0, r, rows[r]);
        m.m_SdParameter.m_Residual = 0.0123456;
        m.m_DsParameter.m_Results.SetSize(9, 3);
        m.m_DsParameter.m_Choices = {0, 3, 4};
    }
    void TearDown() override { SetAppFolderForTesting(QString()); }

    void AddSrnSets(int n)
    {
        for (int i = 0; i < n; ++i) {
            clsKoSrnData set;
            set.m_SetNumber = i + 1;
            set.m_Parameters = {0.5, 0.25, 2};
            set.m_Residual = 0.001;
            set.m_Selected = i == 0;
            m_report.m_Material.m_SrnParameter.Add(set);
        }
    }
    QStringList Export()
    {
        EXPECT_EQ(m_word.ExportMaterialSheetToWord(u"/o/m.docx"_s), 1);
        return m_out ? m_out->calls : QStringList();
    }
    // The calls from the first one that starts with `from` up to (not
    // including) the first after it that starts with `to`.
    static QStringList Slice(const QStringList& calls, const QString& from, const QString& to)
    {
        qsizetype a = 0;
        while (a < calls.size() && !calls[a].startsWith(from))
            ++a;
        qsizetype b = a + 1;
        while (b < calls.size() && !calls[b].startsWith(to))
            ++b;
        return calls.mid(a, b - a);
    }
    // The rows of the SR-N data table written before each split, and after.
    static QList<int> RowsPerTable(const QStringList& calls)
    {
        QList<int> rows;
        int n = 0;
        for (const QString& c : calls) {
            if (c.startsWith(u"SetCell データ"_s))
                ++n;
            if (c == u"Emit フィッティング＿１＿２＿１"_s) {
                rows << n;
                n = 0;
            }
        }
        return rows;
    }

    QTemporaryDir m_dir;
    CPrintReport m_report;
    CReportWord m_word{m_report};
    RecordingWordOutput* m_out = nullptr;
    int m_steps = 0;
};

}  // namespace

TEST_F(WordMaterialSheetTest, TheStrainChapterFollowsTheTitleOnItsPage)
{
    m_report.m_Material.m_Varuga[0].m_values = {18.5, 38, 2.65, 12.25, 19, 1.65, 8.5, 0.85};
    const QStringList calls = Export();
    EXPECT_EQ(calls.mid(0, 6), (QStringList{"CreateDispatch MivWord0.MivWord.1", "Open /t/MaterialParam.docx",
                                            "SetText 材料名=砂礫土C", "SetText コメント=試料 No.3",
                                            "Emit ＭＡＴ＿ＴＩＴＬＥ", "Emit ＯＲＶＡＤ＿４"}));
    EXPECT_EQ(Slice(calls, u"SetText モデル"_s, u"Emit ＯＲＶＡＤ＿１＿４"_s),
              (QStringList{"SetText モデル=文献", "SetText 土質モデル=砂質土", "SetText 土質モデル判別=自動",
                           "SetText γｔ=18.500", "SetText φｐｅａｋ=38.000", "SetText ρｓ=2.650", "SetText ｗｎ=12.250",
                           "SetText ρｔ=19.000", "SetText ρｄ=1.650", "SetText ＦＣ=8.500", "SetText Ｄ５０=0.8500"}));
    // The rows in the order A1, t1, d1, A2, t2, d2; model 3 uses A1 and t1 only.
    EXPECT_EQ(Slice(calls, u"SetText Ａ１"_s, u"Emit フィッティング＿１＿１"_s),
              (QStringList{"SetText Ａ１=1.5", "SetText ｔ１=2.0", "SetText ｄ１=3.25", "SetText Ａ２=4.0",
                           "SetText ｔ２=5.0", "SetText ｄ２=6.0", "SetText 残差=1.234560E-2", "SetText ｄ１=－    ",
                           "SetText Ａ２=－    ", "SetText ｄ２=－    ", "SetText ｔ２=－    ",
                           "Emit フィッティング＿１＿０", "SetPicture 両見 912x504"}));
    EXPECT_EQ(m_steps, 4 + m_word.m_WordPageCounter);
    EXPECT_EQ(calls.mid(calls.size() - 4), (QStringList{"Emit Ｅｎｄ", "SaveAs /o/m.docx", "Close", "ReleaseDispatch"}));
    EXPECT_TRUE(m_word.m_Pictures.empty());
}

TEST_F(WordMaterialSheetTest, TheModelTypeChoosesTextsAndPropertyBlocks)
{
    const struct {
        int strainModel, srnKind, srnSoil;
        QStringList strainPart;  // from the chapter block to the fitted parameters
        QString srnBlock, srnProperty;
        bool twoParameters;  // d1, A2, d2 and t2 shown as "－    " (models 3 and 5)
    } cases[] = {
        {0, 1, 1, {"Emit ＯＲＶＡＤ＿４", "SetText モデル=標準", "SetText 土質モデル=γDA"}, "Emit Ｍａｔ＿２",
         "Emit ＯＲＶＡＤ＿１＿４", false},
        {9, 2, 9, {"Emit ＯＲＶＡＤ＿４", "SetText モデル=文献", "SetText 土質モデル="}, "Emit Ｍａｔ＿２", "", false},
        {7, 3, 8, {"Emit ＯＲＶＡＤ＿４＿ＫＶＴ", "SetText モデル=KVT", "SetText 土質モデル=砂質土"},
         "Emit Ｍａｔ＿２＿ＫＶＴ", "Emit ＯＲＶＡＤ＿ＫＶＴ＿ＳＲＮ＿１＿４", false},
        {4, 1, 1, {"Emit ＯＲＶＡＤ＿４", "SetText モデル=文献", "SetText 土質モデル=粘性土①"}, "Emit Ｍａｔ＿２",
         "Emit ＯＲＶＡＤ＿１＿４", false},
        {5, 2, 9, {"Emit ＯＲＶＡＤ＿４", "SetText モデル=文献", "SetText 土質モデル=粘性土②"}, "Emit Ｍａｔ＿２", "",
         true},
        {6, 3, 8, {"Emit ＯＲＶＡＤ＿４＿ＫＶＴ", "SetText モデル=KVT", "SetText 土質モデル=礫質土"},
         "Emit Ｍａｔ＿２＿ＫＶＴ", "Emit ＯＲＶＡＤ＿ＫＶＴ＿ＳＲＮ＿１＿４", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strainModel);
        clsKoMaterial& m = m_report.m_Material;
        m.m_SdParameter.m_ModelIndex = c.strainModel;
        m.m_Type = c.srnKind;
        m.m_Varuga[1].m_ModelNo = c.srnSoil;
        m.m_Kvt[1].m_ModelNo = c.srnSoil;
        const QStringList calls = Export();
        EXPECT_EQ(calls.mid(5, 3), c.strainPart);
        const QStringList srn = Slice(calls, c.srnBlock, u"Emit フィッティング＿１＿２"_s);
        ASSERT_FALSE(srn.isEmpty());
        EXPECT_EQ(srn.first(), c.srnBlock);
        EXPECT_EQ(srn.last(), c.srnProperty.isEmpty() ? u"SetText 土質モデル判別=自動"_s : c.srnProperty);
        // After the six fitted values and the residual, before the block.
        const QStringList dashes = Slice(calls, u"SetText 残差"_s, u"Emit フィッティング＿１＿０"_s).mid(1);
        const QStringList twoParameters = {"SetText ｄ１=－    ", "SetText Ａ２=－    ", "SetText ｄ２=－    ",
                                           "SetText ｔ２=－    "};
        EXPECT_EQ(dashes, c.twoParameters ? twoParameters : QStringList());
    }
}

TEST_F(WordMaterialSheetTest, KvtValuesNotGivenAreNotSet)
{
    clsKoMaterial& m = m_report.m_Material;
    m.m_SdParameter.m_ModelIndex = 8;
    m.m_Kvt[0].m_values.assign(10, clsKoKvtmodel::kNotGiven);
    m.m_Kvt[0].m_values[1] = 45.5;
    m.m_Kvt[0].m_values[9] = 0.125;
    EXPECT_EQ(Slice(Export(), u"SetText 土質モデル判別"_s, u"SetText Ａ１"_s),
              (QStringList{"SetText 土質モデル判別=自動", "SetText ｃｕ=45.500", "SetText ｄ１=0.125",
                           "Emit ＯＲＶＡＤ＿ＫＶＴ＿ＳＴＲＡＩＮ＿１＿４"}));
}

TEST_F(WordMaterialSheetTest, TheSrnTableSplitsAtFortySevenLinesAPage)
{
    // Hand count: the table starts at line 3 + 2 + 14 + 4 = 23; a row goes on
    // the page while line + 1 < 47, so 23 rows fit the first page and 44 each
    // further page (from line 2).
    const struct {
        int sets;
        QList<int> rows;
        int breaks;  // page breaks of the SR-N chapter: before it, in the table, before its graph, before the inversion part
    } cases[] = {
        {0, {0}, 2},
        {23, {23}, 3},          // 23 + 1 = 24 lines, and 24 + 17 >= 47: the graph goes on a new page
        {24, {23, 1}, 3},       // at line 3: the graph fits below
        {67, {23, 44}, 4},
        {68, {23, 44, 1}, 4},   // the split comes before the next row even when it is the last one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sets);
        m_report.m_Material.m_SrnParameter = clsKoSrnParameter();
        AddSrnSets(c.sets);
        const QStringList calls = Export();
        EXPECT_EQ(RowsPerTable(calls), c.rows);
        EXPECT_EQ(calls.count(u"Emit ＳｅｔＲｅｔｕｒｎ"_s), c.breaks);
        EXPECT_EQ(m_word.m_WordPageCounter, c.breaks);
        // The lines a page are the report's own again.
        EXPECT_EQ(m_report.m_LinesPerPage, CPrintReport::kLinesPerPage);
    }
}

TEST_F(WordMaterialSheetTest, TheSrnRowsAndTheInversionTable)
{
    AddSrnSets(1);
    m_report.m_Material.m_SrnParameter = clsKoSrnParameter();
    clsKoSrnData set;
    set.m_SetNumber = 10;
    set.m_Parameters = {1.5, 2, 0.000125};
    set.m_Residual = 2.5e-5;
    set.m_Selected = true;
    m_report.m_Material.m_SrnParameter.Add(set);
    clsKoTable& t = m_report.m_Material.m_DsParameter.m_Results;
    t.SetValue(0, 1, 3.5e-3);
    t.SetValue(1, 1, -0.75);
    t.SetValue(8, 2, 12);
    const QStringList calls = Export();
    EXPECT_EQ(Slice(calls, u"SetCell データ"_s, u"Emit"_s),
              (QStringList{"SetCell データ[0]=DA 10", "SetCell 使用[0]=○", "SetCell α[0]=1.5", "SetCell β[0]=2.0",
                           "SetCell Ｃ[0]=0.000125", "SetCell 残差[0]=2.500000E-5"}));
    EXPECT_EQ(Slice(calls, u"SetCell 種類[1]"_s, u"SetCell 種類[2]"_s),
              (QStringList{"SetCell 種類[1]=β(DA)", "SetCell Ａ０[1]=-0.75", "SetCell Ａ１[1]=0.0",
                           "SetCell Ａ２[1]=0.0", "SetCell Ａ３[1]=0.0", "SetCell Ａ４[1]=0.0", "SetCell Ａ５[1]=0.0",
                           "SetCell Ａ６[1]=0.0", "SetCell Ａ７[1]=0.0", "SetCell 残差[1]=3.500000E-3",
                           "SetCell 関数[1]=指数べき乗"}));
    EXPECT_TRUE(calls.contains(u"SetCell Ａ７[2]=12.0"_s));
    EXPECT_TRUE(calls.contains(u"SetCell 関数[2]="_s));
    EXPECT_EQ(Slice(calls, u"Emit フィッティング＿１＿３"_s, u"Emit Ｅｎｄ"_s),
              (QStringList{"Emit フィッティング＿１＿３", "SetCell all[-1]=", "SetPicture DA 912x504",
                           "Emit フィッティング＿１＿３＿１", "SetPicture SR-N図 912x504",
                           "Emit フィッティング＿１＿３＿２"}));
}

TEST_F(WordMaterialSheetTest, ASecondExportDrawsFreshPictures)
{
    Export();
    m_steps = 0;
    const QStringList calls = Export();
    for (const QString& picture : {u"両見"_s, u"SR-N関係"_s, u"DA"_s, u"SR-N図"_s})
        EXPECT_TRUE(calls.contains(u"SetPicture %1 912x504"_s.arg(picture))) << picture.toStdString();
    EXPECT_EQ(m_steps, 4 + m_word.m_WordPageCounter);
}
