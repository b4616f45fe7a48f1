// The response-waveform block of the calculation settings and the chapter of
// the response-ratio details of the simple method, with the calculation
// position and the soil table that the one-dimensional chapter shares.
#include "ReportWord.h"

#include "NumberText.h"
#include "PrintReport.h"
#include "ReportTexts.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

constexpr int kWaveLines = 47;

QString Fx(double x, int n) { return FormatFixed(x, n); }
QString Ix(int n) { return FormatInt(n, INT_MIN); }

// The number after the last "_" of a graph name; -1 when there is none.
int SlotOf(const QString& graphName)
{
    const int at = graphName.lastIndexOf(QLatin1Char('_'));
    bool ok = false;
    const int slot = at < 0 ? -1 : graphName.mid(at + 1).toInt(&ok);
    return ok ? slot : -1;
}

// The rows of a table block split over pages of 47 lines: before a row, a
// full page (line count + 1 = 47, or at least 47 lines with atLeast) emits the
// rows so far, breaks the page and clears the rows; the count restarts.
class WaveTableRows {
public:
    WaveTableRows(CReportWord& word, QString block, int& lines, int restart, bool atLeast = false)
        : m_word(word), m_block(std::move(block)), m_lines(lines), m_restart(restart), m_atLeast(atLeast)
    {
    }
    // The row index of the next row, after the page test.
    int Next()
    {
        if (m_atLeast ? m_lines >= kWaveLines : m_lines + 1 == kWaveLines) {
            m_word.Output()->Emit(m_block);
            m_word.WordPageBreak();
            m_word.Output()->SetCell(QStringLiteral("all"), -1, QString());
            m_row = 0;
            m_lines = m_restart;
        }
        return m_row;
    }
    void Done()
    {
        ++m_row;
        ++m_lines;
    }
    void Finish()
    {
        m_word.Output()->Emit(m_block);
        m_word.Output()->SetCell(QStringLiteral("all"), -1, QString());
    }

private:
    CReportWord& m_word;
    const QString m_block;
    int& m_lines;
    const int m_restart;
    const bool m_atLeast;
    int m_row = 0;
};

// The ratio table of the simple method: "位置" labels the first and the last
// row, 47 lines a page with the page-full test "line count + 1 = 47".
void WriteSimpleRatioRows(CReportWord& word, const QString& block, int lines)
{
    WordOutput& out = *word.Output();
    const clsKoResWave& wave = word.Report().m_Project.m_ResData.m_ResWave;
    const QString first = FirstRatioRowLabel(wave.m_Model);
    const int n = wave.GetRatioCount();
    WaveTableRows rows(word, block, lines, 1);
    for (int i = 0; i < n; ++i) {
        const int row = rows.Next();
        const clsKoRatio& r = wave.m_Ratios[size_t(i)];
        out.SetCell(QStringLiteral(u"位置"), row, i == 0 ? first : i == n - 1 ? QStringLiteral(u"底面") : QString());
        out.SetCell(QStringLiteral(u"Ｙ"), row, Fx(r.m_Elevation, 3));
        out.SetCell(QStringLiteral(u"応答倍率"), row, Fx(r.m_Ratio, 3));
        rows.Done();
    }
    rows.Finish();
}

} // namespace

QImage CReportWord::TakeWavePicture(const QString& kind, int slot)
{
    for (const auto& [name, image] : m_Pictures) {
        if (name.startsWith(kind) && SlotOf(name) == slot)
            return TakeWordPicture(QString(name));
    }
    return {};
}

QImage CReportWord::TakeRatioPicture()
{
    const QString oneDim = QStringLiteral(u"応答倍率_1次元");
    const QString simple = QStringLiteral(u"応答倍率_簡易");
    QImage image = HasWordPicture(oneDim) ? TakeWordPicture(oneDim) : TakeWordPicture(simple);
    m_Pictures.erase(simple);
    return image;
}

void CReportWord::WriteWaveSettingsToWord()
{
    const clsKoPrint& on = Report().m_PrintSwitches;
    if (!on.IsSelected(kItemSettingInputWave) && !on.IsSelected(kItemSettingRatioTable))
        return;
    WordOutput& out = *Output();
    const clsKoResData& data = Report().m_Project.m_ResData;
    const clsKoResWave& wave = data.m_ResWave;
    out.Emit(QStringLiteral(u"ＲＷ＿ＷＡＶＥ＿１＿１＿１"));
    m_PageUsed = true;

    if (on.IsSelected(kItemSettingInputWave)) {
        out.SetText(QStringLiteral(u"データ数"), Ix(int(wave.m_Wave.size())));
        out.SetText(QStringLiteral(u"時間間隔"), Fx(wave.m_TimeStep, 5));
        out.SetText(QStringLiteral(u"最大加速度"), Fx(data.m_Max, 3));
        out.SetText(QStringLiteral(u"最大加速度時間"), Fx(data.m_TimeOfMax, 3));
        out.SetText(QStringLiteral(u"最小加速度"), Fx(data.m_Min, 3));
        out.SetText(QStringLiteral(u"最小加速度時間"), Fx(data.m_TimeOfMin, 3));
        out.SetPicture(QStringLiteral(u"地震波形_時間加速度_0"), TakeWavePicture(QStringLiteral(u"地震波形_時間加速度"), 0));
        out.Emit(QStringLiteral(u"ＲＷ＿ＷＡＶＥ＿１＿１＿１＿１"));
    }
    if (!on.IsSelected(kItemSettingRatioTable))
        return;

    if (data.m_WaveMethod == 0) {
        out.SetText(QStringLiteral(u"応答倍率モデル"), DistributionModelName(wave.m_Model));
        out.SetPicture(QStringLiteral(u"応答倍率_0"), TakeRatioPicture());
        out.Emit(QStringLiteral(u"ＲＷ＿ＷＡＶＥ＿１＿１＿１＿２"));
        WordPageBreak();
        WriteSimpleRatioRows(*this, QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿表１"), 1);
        out.Emit(QStringLiteral(u"Ｇｙｏｋａｎ＿１"));
        return;
    }
    if (data.m_WaveMethod != 1)
        return;

    out.SetPicture(QStringLiteral(u"応答倍率_0"), TakeRatioPicture());
    out.Emit(QStringLiteral(u"ＲＷ＿ＷＡＶＥ＿１＿１＿１＿３"));
    WordPageBreak();
    const ResponseAnalysisSetting& settings = Report().m_ResponseSettings;
    const QString block = settings.m_heightCorrection ? QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿表＿補正有")
                                                      : QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿表１");
    int lines = 2 + 1;
    const double base = RoundToStep(wave.m_BaseY, 0.001);
    const double crest = RoundToStep(wave.m_CrestY, 0.001);
    const double top = settings.m_segments.empty() ? DBL_MAX : settings.m_segments.front().m_Top;
    bool baseGiven = false;
    bool crestGiven = false;
    WaveTableRows rows(*this, block, lines, 2);
    for (const clsKoRatio& r : wave.m_Ratios) {
        const int row = rows.Next();
        const double y = RoundToStep(r.m_Elevation, 0.001);
        QString label;
        if (!baseGiven && y <= base) {
            label = QStringLiteral(u"底面");
            baseGiven = true;
        } else if (!crestGiven && (y == crest || crest > RoundToStep(top, 0.001))) {
            label = QStringLiteral(u"天端");
            crestGiven = true;
        }
        out.SetCell(QStringLiteral(u"位置"), row, label);
        out.SetCell(QStringLiteral(u"Ｙ"), row, Fx(r.m_Elevation, 3));
        out.SetCell(QStringLiteral(u"応答倍率"), row, Fx(r.m_Ratio, 3));
        out.SetCell(QStringLiteral(u"応答倍率補正後"), row, Fx(r.m_Ratio2, 3));
        rows.Done();
    }
    rows.Finish();
}

void CReportWord::WriteSimpleRatioDetailsToWord()
{
    const clsKoPrint& on = Report().m_PrintSwitches;
    if (!on.IsSelected(kItemSimpleSeismicWave) && !on.IsSelected(kItemSimplePosition) && !on.IsSelected(kItemCrestBaseRatio) && !on.IsSelected(kItemSimpleRatio))
        return;
    const clsKoResData& data = Report().m_Project.m_ResData;
    if (m_PageUsed)
        WordPageBreak();
    Output()->Emit(QStringLiteral(u"ＲＷ＿ＲａｔｉｏＤｅｔａｉｌ＿１"));
    m_PageUsed = true;
    if (on.IsSelected(kItemSimpleSeismicWave))
        WriteWaveSummaryToWord();
    if (on.IsSelected(kItemSimplePosition)) {
        if (on.IsSelected(kItemSimpleSeismicWave))
            WordPageBreak();
        WriteCalcPositionToWord();
    }
    if (on.IsSelected(kItemCrestBaseRatio) && data.m_WaveMethod == 0 && data.m_ResWave.m_FromWave)
        WriteCrestBaseRatioToWord();
    if (on.IsSelected(kItemSimpleRatio)) {
        if (on.IsSelected(kItemSimplePosition) || on.IsSelected(kItemCrestBaseRatio))
            WordPageBreak();
        WriteSimpleRatioTableToWord();
    }
}

void CReportWord::SetWaveStatisticsToWord(const clsKoResData& data)
{
    WordOutput& out = *Output();
    const clsKoResWave& w = data.m_ResWave;
    out.SetText(QStringLiteral(u"データ数"), Ix(int(w.m_Wave.size())));
    out.SetText(QStringLiteral(u"時間間隔"), Fx(w.m_TimeStep, 5));
    out.SetText(QStringLiteral(u"大速"), Fx(data.m_Max, 3));
    out.SetText(QStringLiteral(u"大時"), Fx(data.m_TimeOfMax, 3));
    out.SetText(QStringLiteral(u"最小加速度"), Fx(data.m_Min, 3));
    out.SetText(QStringLiteral(u"最小加速度時間"), Fx(data.m_TimeOfMin, 3));
    out.SetText(QStringLiteral(u"最大フーリエスペクトル"), Fx(w.m_MaxFourier, 3));
    out.SetText(QStringLiteral(u"フーリエ帯域幅"), Fx(std::fabs(w.m_UpperFrequency - w.m_LowerFrequency), 3));
    out.SetText(QStringLiteral(u"ｆｍｅｄ"), Fx(w.m_Fmed, 3));
}

void CReportWord::WriteWaveSummaryToWord()
{
    WordOutput& out = *Output();
    SetWaveStatisticsToWord(Report().m_Project.m_ResData);
    out.SetPicture(QStringLiteral(u"地震波形_時間加速度_0"), TakeWavePicture(QStringLiteral(u"地震波形_時間加速度"), 1));
    out.SetPicture(QStringLiteral(u"地震波形_加速度応答スペクトル_0"),
                   TakeWavePicture(QStringLiteral(u"地震波形_加速度応答スペクトル"), 1));
    out.SetPicture(QStringLiteral(u"地震波形_フーリエ_0"), TakeWavePicture(QStringLiteral(u"地震波形_フーリエスペクトル"), 1));
    out.Emit(QStringLiteral(u"ＲＷ＿ＷＡＶＥ＿２"));
}

void CReportWord::WriteCalcPositionToWord()
{
    WordOutput& out = *Output();
    const clsKoResData& data = Report().m_Project.m_ResData;
    const clsKoResWave& w = data.m_ResWave;
    out.SetText(QStringLiteral(u"堤体軸"), Fx(w.m_Position, 3));
    out.SetText(QStringLiteral(u"Ｙｔｏｐ"), Fx(w.m_CrestY, 3));
    out.SetText(QStringLiteral(u"天端左端"), Fx(w.m_CrestLeft, 3));
    out.SetText(QStringLiteral(u"天端右端"), Fx(w.m_CrestRight, 3));
    out.SetText(QStringLiteral(u"Ｙｓｕｒｆ"), Fx(w.m_BaseY, 3));
    out.SetText(QStringLiteral(u"底面左端"), Fx(w.m_ToeLeft, 3));
    out.SetText(QStringLiteral(u"底面右端"), Fx(w.m_ToeRight, 3));
    out.SetText(QStringLiteral(u"Ｈ"), Fx(w.m_CrestY - w.m_BaseY, 3));
    if (HasValue(w.m_CrestLeft) && HasValue(w.m_CrestRight))
        out.SetText(QStringLiteral(u"Ｂ０"), Fx(w.m_CrestRight - w.m_CrestLeft, 3));
    if (HasValue(w.m_ToeLeft) && HasValue(w.m_ToeRight))
        out.SetText(QStringLiteral(u"Ｂ"), Fx(w.m_ToeRight - w.m_ToeLeft, 3));
    out.SetPicture(QStringLiteral(u"堤体計算位置"), TakeWordPicture(QStringLiteral(u"堤体計算位置")));
    if (data.m_WaveMethod == 0) {
        out.Emit(QStringLiteral(u"ＲＷ＿ＰＯＳ＿簡易"));
    } else if (data.m_WaveMethod == 1) {
        out.SetText(QStringLiteral(u"Ｈｗ"), Fx(w.m_WaterLevel, 3));
        out.Emit(QStringLiteral(u"ＲＷ＿ＰＯＳ＿１次元"));
    }
}

void CReportWord::WriteSoilTableToWord(int& lines)
{
    WordOutput& out = *Output();
    const QString block = QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿２＿表");
    const clsKoResData& data = Report().m_Project.m_ResData;
    const clsKoSoilCol& soils = data.m_Soils;
    WaveTableRows rows(*this, block, lines, 2, true);
    for (int i = 0; i < soils.GetCount(); ++i) {
        const int row = rows.Next();
        const clsKoSoil& soil = soils.GetAt(i);
        double area = data.GetLayerAreaInBody(i);
        if (std::fabs(area) < 1e-6)
            area = 0;
        out.SetCell(QStringLiteral(u"番号"), row, Ix(i + 1));
        out.SetCell(QStringLiteral(u"地層名"), row, soil.m_Name);
        out.SetCell(QStringLiteral(u"堤体"), row, soil.m_Embankment ? QStringLiteral(u"○") : QString());
        out.SetCell(QStringLiteral(u"Ｎ"), row, Fx(soil.m_AverageN, 1));
        out.SetCell(QStringLiteral(u"土質"), row, SoilKindName(soil.m_SoilType));
        out.SetCell(QStringLiteral(u"Ｖｓ"), row, Fx(soil.m_Vs, 3));
        out.SetCell(QStringLiteral(u"面積"), row, Fx(area, 3));
        rows.Done();
    }
    rows.Finish();
}

void CReportWord::WriteCrestBaseRatioToWord()
{
    WordOutput& out = *Output();
    const clsKoResData& data = Report().m_Project.m_ResData;
    int lines = 33;
    out.SetText(QStringLiteral(u"入力方法"), data.m_ResWave.m_ShearInput == 0 ? QStringLiteral(u"平均N値入力")
                                                                          : QStringLiteral(u"せん断波速度Vs入力"));
    out.SetText(QStringLiteral(u"ｆ０"), Fx(data.m_F0, 3));
    out.SetText(QStringLiteral(u"γｍａｘ"), Fx(data.m_GammaMax, 3));
    out.SetText(QStringLiteral(u"Ｖｓ０"), Fx(data.m_Vs0, 1));
    out.SetText(QStringLiteral(u"天端倍率"), Fx(data.m_CrestRatio, 3));
    out.SetText(QStringLiteral(u"底面倍率"), Fx(data.m_BaseRatio, 3));
    out.Emit(QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿２"));
    lines += 9 + 2;
    WriteSoilTableToWord(lines);
}

void CReportWord::WriteSimpleRatioTableToWord()
{
    const clsKoPrint& on = Report().m_PrintSwitches;
    const clsKoResData& data = Report().m_Project.m_ResData;
    if (data.m_WaveMethod != 0)
        return;
    WordOutput& out = *Output();
    out.SetText(QStringLiteral(u"応答倍率モデル"), DistributionModelName(data.m_ResWave.m_Model));
    // With item 21 in the simple method the calculation settings have shown
    // the picture already.
    if (!on.IsSelected(kItemSettingRatioTable))
        out.SetPicture(QStringLiteral(u"応答倍率_0"), TakeRatioPicture());
    out.Emit(QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿３"));
    WriteSimpleRatioRows(*this, QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿３＿表一体型"), 1);
}
