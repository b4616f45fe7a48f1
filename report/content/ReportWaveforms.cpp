// The response-waveform pages of the analysis report: the response-
// magnification sub-pages of the calculation settings (items 19 to 21) and the
// chapter "応答倍率詳細" of the simple setting method (items 61 to 65), whose
// position page the one-dimensional chapter shares. Every builder counts the
// lines of its page (50 a page) with the block heights it assumes of its form.
#include "PrintReport.h"
#include "NumberText.h"
#include "ReportForms.h"
#include "ReportTexts.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

QString Key(int k) { return QString::number(k); }
QString Fx(double x, int n) { return FormatFixed(x, n); }
QString Ix(int k) { return FormatInt(k, INT_MIN); }

} // namespace

void CPrintReport::WaveHeading(int item, int level, const QString& title)
{
    AddContentsEntry(item);
    switch (level) {
    case 1:
        SetField(100, title);
        Place(ReportForms::Common(), Key(0));
        break;
    case 2:
        SetField(101, title);
        Place(ReportForms::Common(), Key(1));
        break;
    case 3:
        SetField(102, title);
        Place(ReportForms::Common(), Key(2));
        break;
    default:
        SetField(104, title);
        Place(ReportForms::Common(), Key(4));
        break;
    }
}

void CPrintReport::WavePicture(const QString& name, const QString& suffix)
{
    SetPictureSuffix(m_layout, name, suffix);
    ++m_PictureCounter;
}

void CPrintReport::SetWaveSummaryFields(const clsKoResData& data, int count, int last)
{
    const clsKoResWave& w = data.m_ResWave;
    const QString texts[9] = {
        Ix(count >= 0 ? count : static_cast<int>(w.m_Wave.size())),
        Fx(w.m_TimeStep, 5),
        Fx(data.m_Max, 3),
        Fx(data.m_TimeOfMax, 3),
        Fx(data.m_Min, 3),
        Fx(data.m_TimeOfMin, 3),
        Fx(w.m_MaxFourier, 3),
        Fx(std::fabs(w.m_UpperFrequency - w.m_LowerFrequency), 3),
        Fx(w.m_Fmed, 3),
    };
    for (int f = 1; f <= last && f <= 9; ++f)
        SetField(f, texts[f - 1]);
}

void CPrintReport::BuildResponseWaveSettingPages()
{
    const QString form = ReportForms::CalculationWave();
    const QString gyokan = ReportForms::Gyokan();
    const clsKoResData& data = m_Project.m_ResData;
    const clsKoResWave wave = data.m_ResWave;
    int line = 2;
    WaveHeading(kItemSettingRatio, 3, QStringLiteral(u"応答倍率"));
    line += 2;

    if (IsOn(kItemSettingInputWave)) {
        WaveHeading(kItemSettingInputWave, 4, QStringLiteral(u"入力波形"));
        SetWaveSummaryFields(data, -1, 6);
        Place(form, Key(0));
        line += 8;
        Place(form, Key(1));
        WavePicture(QStringLiteral(u"地震波形_"), QStringLiteral(u"時間加速度"));
        line += 17;
        Place(gyokan, Key(0));
        line += 2;
    }
    if (!IsOn(kItemSettingRatioTable))
        return;

    const int n = wave.GetRatioCount();
    if (data.m_WaveMethod == 0) {
        WaveHeading(kItemSettingRatioTable, 4, QStringLiteral(u"応答倍率"));
        PlaceSimpleRatioFigure(form, wave, line);
        BreakPage();
        line = 2;
        PlaceRatioRows(form, wave, line, true);
        Place(gyokan, Key(0));
        line += 2;
        return;
    }
    if (data.m_WaveMethod != 1)
        return;

    WaveHeading(kItemSettingRatioTable, 4, QStringLiteral(u"応答倍率"));
    Place(form, Key(3));
    WavePicture(QStringLiteral(u"応答倍率_"), QStringLiteral(u"1次元"));
    line += 17;
    BreakPage();
    line = 2;
    const bool corrected = m_ResponseSettings.m_heightCorrection;
    const QString header = corrected ? Key(7) : Key(4);
    const QString row = corrected ? Key(8) : Key(5);
    const QString end = corrected ? Key(9) : Key(6);
    Place(form, header);
    line += 1;
    const double base = RoundToStep(wave.m_BaseY, 0.001);
    const double crest = RoundToStep(wave.m_CrestY, 0.001);
    const std::vector<SoilColumnSegment>& column = m_ResponseSettings.m_segments;
    const double top = column.empty() ? DBL_MAX : column.front().m_Top;
    const bool topBelowCrest = RoundToStep(top, 0.001) < crest;
    bool basePlaced = false;
    bool crestPlaced = false;
    for (int i = 0; i < n; ++i) {
        if (line + 1 == kLinesPerPage && i + 1 < n) {
            Place(form, end);
            BreakPage();
            Place(form, header);
            line = 3;
        }
        const clsKoRatio& r = wave.m_Ratios[size_t(i)];
        const double h = RoundToStep(r.m_Elevation, 0.001);
        QString label;
        if (h <= base && !basePlaced) {
            label = QStringLiteral(u"底面");
            basePlaced = true;
        } else if ((h == crest || topBelowCrest) && !crestPlaced) {
            label = QStringLiteral(u"天端");
            crestPlaced = true;
        }
        SetField(1, label);
        SetField(2, Fx(r.m_Elevation, 3));
        SetField(3, Fx(r.m_Ratio, 3));
        SetField(4, Fx(r.m_Ratio2, 3));
        Place(form, row);
        line += 1;
    }
    Place(form, end);
    Place(gyokan, Key(0));
    line += 2;
}

void CPrintReport::StartRatioDetailChapter(int item)
{
    if (m_PageUsed)
        NewPage();
    WaveHeading(item, 1, QStringLiteral(u"応答倍率詳細"));
    m_PageUsed = true;
}

void CPrintReport::BuildSimpleRatioDetailChapter()
{
    if (!IsOn(kItemSimpleSeismicWave) && !IsOn(kItemSimplePosition) && !IsOn(kItemCrestBaseRatio) && !IsOn(kItemSimpleRatio))
        return;
    const clsKoResData& data = m_Project.m_ResData;
    StartRatioDetailChapter(kItemSimpleRatioDetails);
    if (IsOn(kItemSimpleSeismicWave))
        BuildSeismicWavePage();
    if (IsOn(kItemSimplePosition)) {
        if (IsOn(kItemSimpleSeismicWave))
            BreakPage();
        BuildPositionSectionPage();
    }
    if (IsOn(kItemCrestBaseRatio) && data.m_WaveMethod == 0 && data.m_ResWave.m_FromWave)
        BuildCrestBaseRatioPage();
    if (IsOn(kItemSimpleRatio)) {
        if (IsOn(kItemSimplePosition) || IsOn(kItemCrestBaseRatio))
            BreakPage();
        BuildSimpleRatioPage();
    }
}

void CPrintReport::BuildSeismicWavePage()
{
    const QString form = ReportForms::SeismicWave();
    const clsKoResData data = m_Project.m_ResData;
    // Lines: heading 2, summary 12, each graph 13; nothing here breaks a page.
    WaveHeading(kItemSimpleSeismicWave, 2, QStringLiteral(u"地震波形"));
    SetWaveSummaryFields(data);
    Place(form, Key(0));
    for (const char16_t* suffix : {u"時間加速度", u"加速度応答スペクトル", u"フーリエスペクトル"}) {
        Place(form, Key(1));
        WavePicture(QStringLiteral(u"地震波形_"), QString::fromUtf16(suffix));
    }
}

void CPrintReport::BuildPositionSectionPage()
{
    const QString form = ReportForms::SeismicWave();
    const clsKoResData& data = m_Project.m_ResData;
    const clsKoResWave wave = data.m_ResWave;
    // Lines: heading 2, the position table 10 (12 with the water level), the
    // section 14; nothing here breaks a page.
    WaveHeading(data.m_WaveMethod == 0 ? 63 : 67, 2, QStringLiteral(u"計算位置と断面"));
    SetField(20, Fx(wave.m_Position, 3));
    SetField(21, Fx(wave.m_CrestY, 3));
    SetField(22, Fx(wave.m_CrestLeft, 3));
    SetField(23, Fx(wave.m_CrestRight, 3));
    SetField(24, Fx(wave.m_BaseY, 3));
    SetField(25, Fx(wave.m_ToeLeft, 3));
    SetField(26, Fx(wave.m_ToeRight, 3));
    SetField(28, Fx(wave.m_CrestY - wave.m_BaseY, 3));
    // A width whose corner is unset keeps the text it had.
    if (HasValue(wave.m_CrestLeft) && HasValue(wave.m_CrestRight))
        SetField(29, Fx(wave.m_CrestRight - wave.m_CrestLeft, 3));
    if (HasValue(wave.m_ToeLeft) && HasValue(wave.m_ToeRight))
        SetField(30, Fx(wave.m_ToeRight - wave.m_ToeLeft, 3));
    if (data.m_WaveMethod == 0) {
        Place(form, Key(9));
    } else {
        SetField(27, Fx(wave.m_WaterLevel, 3));
        Place(form, Key(10));
    }
    // The cross-section frame keeps the name the form gives it.
    Place(form, Key(11));
    ++m_PictureCounter;
}

void CPrintReport::PlaceSoilRows(const QString& form, int& line)
{
    const clsKoResData& data = m_Project.m_ResData;
    const clsKoSoilCol& soils = data.m_Soils;
    const int n = soils.GetCount();
    for (int i = 0; i < n; ++i) {
        if (line >= kLinesPerPage && i + 1 < n) {
            BreakPage();
            Place(form, Key(1));
            line = 4;
        }
        const clsKoSoil& soil = soils.GetAt(i);
        double area = std::fabs(data.GetLayerAreaInBody(i));
        if (area < 1e-6)
            area = 0;
        SetField(1, Ix(i + 1));
        SetField(2, soil.m_Name);
        SetField(3, soil.m_Embankment ? QStringLiteral(u"○") : QString());
        SetField(4, Fx(soil.m_AverageN, 1));
        SetField(5, SoilKindName(soil.m_SoilType));
        SetField(6, Fx(soil.m_Vs, 3));
        SetField(7, Fx(area, 3));
        Place(form, Key(2));
        line += 1;
    }
}

void CPrintReport::BuildCrestBaseRatioPage()
{
    const QString form = ReportForms::CrestBase();
    const clsKoResData& data = m_Project.m_ResData;
    int line = 28;
    Place(ReportForms::Gyokan(), Key(0));
    WaveHeading(kItemCrestBaseRatio, 2, QStringLiteral(u"天端･底面応答倍率"));
    line += 2;
    SetField(40, data.m_ResWave.m_ShearInput == 0 ? QStringLiteral(u"平均N値入力")
                                                  : QStringLiteral(u"せん断波速度Vs入力"));
    SetField(44, Fx(data.m_F0, 3));
    SetField(45, Fx(data.m_GammaMax, 3));
    SetField(41, Fx(data.m_Vs0, 1));
    SetField(42, Fx(data.m_CrestRatio, 3));
    SetField(43, Fx(data.m_BaseRatio, 3));
    Place(form, Key(0));
    line += 12;
    Place(form, Key(1));
    line += 2;
    PlaceSoilRows(form, line);
}

void CPrintReport::BuildSimpleRatioPage()
{
    const QString form = ReportForms::SeismicWave();
    const clsKoResData& data = m_Project.m_ResData;
    const clsKoResWave wave = data.m_ResWave;
    int line = 2;
    WaveHeading(kItemSimpleRatio, 2, QStringLiteral(u"応答倍率"));
    line += 2;
    if (data.m_WaveMethod != 0)
        return;
    PlaceSimpleRatioFigure(form, wave, line);
    PlaceRatioRows(form, wave, line, false);
    Place(ReportForms::Gyokan(), Key(0));
    line += 2;
}

void CPrintReport::PlaceSimpleRatioFigure(const QString& form, const clsKoResWave& wave, int& line)
{
    SetField(10, DistributionModelName(wave.m_Model));
    Place(form, Key(2));
    line += 4;
    Place(form, Key(3));
    WavePicture(QStringLiteral(u"応答倍率_"), QStringLiteral(u"簡易"));
    line += 17;
}

void CPrintReport::PlaceRatioRows(const QString& form, const clsKoResWave& wave, int& line, bool closeEachPage)
{
    const QString first = FirstRatioRowLabel(wave.m_Model);
    Place(form, Key(4));
    line += 1;
    const int n = wave.GetRatioCount();
    for (int i = 0; i < n; ++i) {
        if (line + 1 == kLinesPerPage && i + 1 < n) {
            if (closeEachPage)
                Place(form, Key(6));
            BreakPage();
            Place(form, Key(4));
            line = 3;
        }
        const clsKoRatio& r = wave.m_Ratios[size_t(i)];
        SetField(1, i == 0 ? first : (i == n - 1 ? QStringLiteral(u"底面") : QString()));
        SetField(2, Fx(r.m_Elevation, 3));
        SetField(3, Fx(r.m_Ratio, 3));
        Place(form, Key(5));
        line += 1;
    }
    if (closeEachPage)
        Place(form, Key(6));
}
