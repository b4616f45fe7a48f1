// The response-waveform pages of the analysis report: the response-
// magnification sub-pages of the calculation settings (items 19 to 21) and the
// chapter "応答倍率詳細" of the simple setting method (items 61 to 65), whose
// position page the one-dimensional chapter shares: the values of
// ResponseWaveChapter.h laid out on the page forms. Every builder counts the
// lines of its page (50 a page) with the block heights it assumes of its form.
#include "PrintReport.h"
#include "ReportForms.h"
#include "ReportTexts.h"
#include "ResponseWaveChapter.h"

#include <climits>

namespace {

QString Key(int k) { return QString::number(k); }
QString Ix(int k) { return FormatInt(k, INT_MIN); }

} // namespace

// Records the contents entry before the heading block goes out, so a page break that belongs to
// the heading must come before this call. The lines the heading takes are not counted here;
// callers that keep a count add them themselves.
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
    // Level 4 lands here, as would a value outside 1 to 3. Number 3 is skipped: the title goes to
    // field 104 and block 4, not 103 and 3.
    default:
        SetField(104, title);
        Place(ReportForms::Common(), Key(4));
        break;
    }
}

// Callers place the block holding the picture first and then call this to set its suffix and count
// it.
void CPrintReport::WavePicture(const QString& name, const QString& suffix)
{
    SetPictureSuffix(m_layout, name, suffix);
    ++m_PictureCounter;
}

// A negative count keeps the summary's own count text; zero or more replaces it. The last argument
// cuts the list short: with 6, as on the settings page, the three Fourier fields 7 to 9 are left
// untouched.
void CPrintReport::SetWaveSummaryFields(const clsKoResData& data, int count, int last)
{
    const WaveSummaryTexts w = MakeWaveSummary(data);
    const QString texts[9] = {
        count >= 0 ? Ix(count) : w.count, w.timeStep, w.max, w.timeOfMax, w.min, w.timeOfMin,
        w.maxFourier, w.fourierBand, w.fmed,
    };
    // The bound of 9 keeps a larger last argument inside the texts array; zero or less sets
    // nothing.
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

    // This part needs no page check: the count starts at 4 below the heading and ends at 4 + 8 +
    // 17 + 2 = 31.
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
    if (data.m_WaveMethod == WAVE_METHOD_SIMPLE) {
        WaveHeading(kItemSettingRatioTable, 4, QStringLiteral(u"応答倍率"));
        PlaceSimpleRatioFigure(form, wave, line);
        BreakPage();
        // The table opens a fresh page without repeating a heading, so the count restarts at the 2
        // lines taken for the top of a page.
        line = 2;
        PlaceRatioRows(form, wave, line, true);
        Place(gyokan, Key(0));
        line += 2;
        return;
    }
    // With a method that is neither simple nor one-dimensional, the ratio table gets neither a
    // heading nor a contents entry.
    if (data.m_WaveMethod != WAVE_METHOD_ONE_DIM)
        return;

    WaveHeading(kItemSettingRatioTable, 4, QStringLiteral(u"応答倍率"));
    Place(form, Key(3));
    WavePicture(QStringLiteral(u"応答倍率_"), QStringLiteral(u"1次元"));
    line += 17;
    BreakPage();
    line = 2;
    // The height correction switches header, row and end block together (7, 8, 9 instead of 4, 5,
    // 6). Mixing the sets would put rows under the wrong header. Field 4 is filled in both cases.
    const bool corrected = m_ResponseSettings.m_heightCorrection;
    const QString header = corrected ? Key(7) : Key(4);
    const QString row = corrected ? Key(8) : Key(5);
    const QString end = corrected ? Key(9) : Key(6);
    Place(form, header);
    line += 1;
    const std::vector<RatioRowTexts> rows = OneDimRatioRows(wave, m_ResponseSettings);
    // The loop runs to the ratio count and not to the size of rows, so OneDimRatioRows must return
    // at least n entries.
    for (int i = 0; i < n; ++i) {
        // The equality works because the count rises by one per row from 3. Rows 1 to 46 bring it
        // to 49. If row 47 is the last it still goes on this page; with 48 rows, rows 47 and 48
        // move to the next one, where page top and header make 3 again.
        if (line + 1 == kLinesPerPage && i + 1 < n) {
            Place(form, end);
            BreakPage();
            Place(form, header);
            line = 3;
        }
        const RatioRowTexts& r = rows[size_t(i)];
        SetField(1, r.label);
        SetField(2, r.elevation);
        SetField(3, r.ratio);
        SetField(4, r.corrected);
        Place(form, row);
        line += 1;
    }
    Place(form, end);
    Place(gyokan, Key(0));
    line += 2;
}

// Opens a new page only when the current one is in use, then marks it used so that whatever checks
// the flag next does not start on top of this chapter. The item is a parameter because it decides
// which contents entry the shared title gets.
void CPrintReport::StartRatioDetailChapter(int item)
{
    if (m_PageUsed)
        NewPage();
    WaveHeading(item, 1, QStringLiteral(u"応答倍率詳細"));
    m_PageUsed = true;
}

void CPrintReport::BuildSimpleRatioDetailChapter()
{
    // Leaving before the chapter starts avoids a heading and contents entry with nothing below
    // them.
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
    // No page break comes first: this part continues below the position section. It needs the
    // simple method and a record with m_FromWave set, besides its own switch.
    if (IsOn(kItemCrestBaseRatio) && data.m_WaveMethod == WAVE_METHOD_SIMPLE && data.m_ResWave.m_FromWave)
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
    // The same block is placed three times, and only the suffix tells the three graphs apart, so
    // each placement needs its own WavePicture call.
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
    const ReportItem item = data.m_WaveMethod == WAVE_METHOD_SIMPLE ? kItemSimplePosition : kItemOneDimPosition;
    WaveHeading(item, 2, QStringLiteral(u"計算位置と断面"));
    const CalcPositionTexts p = MakeCalcPosition(wave);
    SetField(20, p.position);
    SetField(21, p.crestY);
    SetField(22, p.crestLeft);
    SetField(23, p.crestRight);
    SetField(24, p.baseY);
    SetField(25, p.toeLeft);
    SetField(26, p.toeRight);
    SetField(28, p.height);
    // A width whose corner is unset keeps the text it had.
    if (p.hasCrestWidth)
        SetField(29, p.crestWidth);
    if (p.hasBaseWidth)
        SetField(30, p.baseWidth);
    // The method picks the table block: the simple one has no water level, so field 27 is filled
    // only for block 10.
    if (data.m_WaveMethod == WAVE_METHOD_SIMPLE) {
        Place(form, Key(9));
    } else {
        SetField(27, p.waterLevel);
        Place(form, Key(10));
    }
    // The cross-section frame keeps the name the form gives it.
    Place(form, Key(11));
    // Counted directly, because WavePicture would also set a suffix on the frame.
    ++m_PictureCounter;
}

// The caller must already have placed the table header and counted it in line; the header is
// placed here only after a page break. On return, line stands below the last row.
void CPrintReport::PlaceSoilRows(const QString& form, int& line)
{
    const std::vector<ResponseSoilRow> rows = ResponseSoilRows(m_Project.m_ResData);
    const size_t n = rows.size();
    for (size_t i = 0; i < n; ++i) {
        // Coming from the crest and base page, line is 44, so six rows bring it to 50. A seventh
        // and last row still stays on the page; with eight, the seventh and eighth move on. The
        // restart at 4 is page top 2 plus header 2.
        if (line >= kLinesPerPage && i + 1 < n) {
            BreakPage();
            Place(form, Key(1));
            line = 4;
        }
        const ResponseSoilRow& soil = rows[i];
        SetField(1, soil.number);
        SetField(2, soil.name);
        SetField(3, soil.embankment);
        SetField(4, soil.averageN);
        SetField(5, soil.kind);
        SetField(6, soil.vs);
        // The pages print the area's magnitude (Word the signed area).
        SetField(7, soil.areaMagnitude);
        Place(form, Key(2));
        line += 1;
    }
}

void CPrintReport::BuildCrestBaseRatioPage()
{
    const QString form = ReportForms::CrestBase();
    const clsKoResData& data = m_Project.m_ResData;
    // A fixed start that assumes the position section above: its 2 + 10 + 14 lines and 2 more. If
    // the heights of that section change, this number must follow, or the soil rows break at the
    // wrong line.
    int line = 28;
    Place(ReportForms::Gyokan(), Key(0));
    WaveHeading(kItemCrestBaseRatio, 2, QStringLiteral(u"天端･底面応答倍率"));
    line += 2;
    const CrestBaseTexts ratios = MakeCrestBaseRatio(data);
    SetField(40, ratios.inputMethod);
    SetField(44, ratios.f0);
    SetField(45, ratios.gammaMax);
    SetField(41, ratios.vs0);
    SetField(42, ratios.crestRatio);
    SetField(43, ratios.baseRatio);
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
    // For other methods the heading and its contents entry remain, without figure or table.
    if (data.m_WaveMethod != WAVE_METHOD_SIMPLE)
        return;
    PlaceSimpleRatioFigure(form, wave, line);
    PlaceRatioRows(form, wave, line, false);
    Place(ReportForms::Gyokan(), Key(0));
    line += 2;
}

// Used with both the settings form and the chapter form, so blocks 2 and 3 must mean the same and
// have the same heights in both. Adds 21 to line.
void CPrintReport::PlaceSimpleRatioFigure(const QString& form, const clsKoResWave& wave, int& line)
{
    SetField(10, DistributionModelName(wave.m_Model));
    Place(form, Key(2));
    line += 4;
    Place(form, Key(3));
    WavePicture(QStringLiteral(u"応答倍率_"), QStringLiteral(u"簡易"));
    line += 17;
}

// Shares blocks 4 to 6 between the same two forms. With closeEachPage, block 6 ends the table
// before each break and after the last row; it is not added to line. An empty list still gives the
// header.
void CPrintReport::PlaceRatioRows(const QString& form, const clsKoResWave& wave, int& line, bool closeEachPage)
{
    Place(form, Key(4));
    line += 1;
    const std::vector<RatioRowTexts> rows = SimpleRatioRows(wave);
    const size_t n = rows.size();
    for (size_t i = 0; i < n; ++i) {
        if (line + 1 == kLinesPerPage && i + 1 < n) {
            if (closeEachPage)
                Place(form, Key(6));
            BreakPage();
            Place(form, Key(4));
            line = 3;
        }
        SetField(1, rows[i].label);
        SetField(2, rows[i].elevation);
        SetField(3, rows[i].ratio);
        Place(form, Key(5));
        line += 1;
    }
    if (closeEachPage)
        Place(form, Key(6));
}
