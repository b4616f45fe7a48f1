// The response-waveform block of the calculation settings and the chapter of
// the response-ratio details of the simple method, with the calculation
// position and the soil table that the one-dimensional chapter shares: the
// values of ResponseWaveChapter.h laid out in Word, 47 lines a page.
#include "ReportWord.h"

#include "PrintReport.h"
#include "ReportTexts.h"
#include "ResponseWaveChapter.h"

namespace {

// Must equal kLines of the one-dimensional chapter, because WriteSoilDataToWord hands its line
// count to WriteSoilTableToWord, which tests it against this value.
constexpr int kWaveLines = 47;

// The number after the last "_" of a graph name; -1 when there is none.
int SlotOf(const QString& graphName)
{
    // A name ending in "_3" gives 3. A last part that is empty or not a number fails the
    // conversion and gives -1 as well, as for "応答倍率_簡易".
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
    // For each row call Next, set the cells at the index it returns, then call Done; call Finish
    // once after the last row. The line count is held by reference, so the caller's variable moves
    // along and must outlive the object.
    WaveTableRows(CReportWord& word, QString block, int& lines, int restart, bool atLeast = false)
        : m_word(word), m_block(std::move(block)), m_lines(lines), m_restart(restart), m_atLeast(atLeast)
    {
    }
    // The row index of the next row, after the page test.
    int Next()
    {
        // The equality test fits counts that start below 46 and grow by one. A table that may
        // start further down needs atLeast, since a count already past 46 would never meet the
        // equality.
        if (m_atLeast ? m_lines >= kWaveLines : m_lines + 1 == kWaveLines) {
            // The order matters: the gathered rows belong to the old page, so they are emitted
            // before the break, and the cells are cleared before the new page reuses index 0.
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
        // Also emits when no row was added, so an empty table still shows its block. Clearing
        // keeps the rows out of the next table.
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
    WaveTableRows rows(word, block, lines, 1);
    for (const RatioRowTexts& r : SimpleRatioRows(word.Report().m_Project.m_ResData.m_ResWave)) {
        const int row = rows.Next();
        out.SetCell(QStringLiteral(u"位置"), row, r.label);
        out.SetCell(QStringLiteral(u"Ｙ"), row, r.elevation);
        out.SetCell(QStringLiteral(u"応答倍率"), row, r.ratio);
        rows.Done();
    }
    rows.Finish();
}

} // namespace

// Finds a stored picture by the start of its name and the number at its end, so text between the
// two does not matter. Gives a null image when none fits.
QImage CReportWord::TakeWavePicture(const QString& kind, int slot)
{
    for (const auto& [name, image] : m_Pictures) {
        // The key is copied because name refers into the map that TakeWordPicture works on.
        // Returning at once also avoids walking on through a map that may have changed.
        if (name.startsWith(kind) && SlotOf(name) == slot)
            return TakeWordPicture(QString(name));
    }
    return {};
}

// Prefers the picture of the one-dimensional method and falls back to that of the simple one. The
// simple entry is erased in either case, so it cannot turn up in a later call.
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
    // Leaves before anything is emitted when neither item is selected, so that m_PageUsed keeps
    // its value and the next chapter gets no needless page break.
    if (!on.IsSelected(kItemSettingInputWave) && !on.IsSelected(kItemSettingRatioTable))
        return;
    WordOutput& out = *Output();
    const clsKoResData& data = Report().m_Project.m_ResData;
    const clsKoResWave& wave = data.m_ResWave;
    out.Emit(QStringLiteral(u"ＲＷ＿ＷＡＶＥ＿１＿１＿１"));
    m_PageUsed = true;

    if (on.IsSelected(kItemSettingInputWave)) {
        const WaveSummaryTexts summary = MakeWaveSummary(data);
        out.SetText(QStringLiteral(u"データ数"), summary.count);
        out.SetText(QStringLiteral(u"時間間隔"), summary.timeStep);
        out.SetText(QStringLiteral(u"最大加速度"), summary.max);
        out.SetText(QStringLiteral(u"最大加速度時間"), summary.timeOfMax);
        out.SetText(QStringLiteral(u"最小加速度"), summary.min);
        out.SetText(QStringLiteral(u"最小加速度時間"), summary.timeOfMin);
        out.SetPicture(QStringLiteral(u"地震波形_時間加速度_0"), TakeWavePicture(QStringLiteral(u"地震波形_時間加速度"), 0));
        out.Emit(QStringLiteral(u"ＲＷ＿ＷＡＶＥ＿１＿１＿１＿１"));
    }
    if (!on.IsSelected(kItemSettingRatioTable))
        return;

    if (data.m_WaveMethod == WAVE_METHOD_SIMPLE) {
        out.SetText(QStringLiteral(u"応答倍率モデル"), DistributionModelName(wave.m_Model));
        out.SetPicture(QStringLiteral(u"応答倍率_0"), TakeRatioPicture());
        out.Emit(QStringLiteral(u"ＲＷ＿ＷＡＶＥ＿１＿１＿１＿２"));
        // The table starts on a fresh page, which is why its line count can be given as the fixed
        // value 1.
        WordPageBreak();
        WriteSimpleRatioRows(*this, QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿表１"), 1);
        out.Emit(QStringLiteral(u"Ｇｙｏｋａｎ＿１"));
        return;
    }
    if (data.m_WaveMethod != WAVE_METHOD_ONE_DIM)
        return;

    out.SetPicture(QStringLiteral(u"応答倍率_0"), TakeRatioPicture());
    out.Emit(QStringLiteral(u"ＲＷ＿ＷＡＶＥ＿１＿１＿１＿３"));
    WordPageBreak();
    const ResponseAnalysisSetting& settings = Report().m_ResponseSettings;
    const QString block = settings.m_heightCorrection ? QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿表＿補正有")
                                                      : QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿表１");
    int lines = 2 + 1;
    WaveTableRows rows(*this, block, lines, 2);
    for (const RatioRowTexts& r : OneDimRatioRows(wave, settings)) {
        const int row = rows.Next();
        out.SetCell(QStringLiteral(u"位置"), row, r.label);
        out.SetCell(QStringLiteral(u"Ｙ"), row, r.elevation);
        out.SetCell(QStringLiteral(u"応答倍率"), row, r.ratio);
        out.SetCell(QStringLiteral(u"応答倍率補正後"), row, r.corrected);
        rows.Done();
    }
    rows.Finish();
}

// Writes the selected parts of the simple method's details under the heading that the
// one-dimensional chapter uses too. Without a selected item it leaves the document and m_PageUsed
// untouched.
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
    // The crest and base ratios are written only in the simple method and when m_FromWave is set.
    // The page break below goes by the selected item, whether or not this part was written.
    if (on.IsSelected(kItemCrestBaseRatio) && data.m_WaveMethod == WAVE_METHOD_SIMPLE && data.m_ResWave.m_FromWave)
        WriteCrestBaseRatioToWord();
    if (on.IsSelected(kItemSimpleRatio)) {
        if (on.IsSelected(kItemSimplePosition) || on.IsSelected(kItemCrestBaseRatio))
            WordPageBreak();
        WriteSimpleRatioTableToWord();
    }
}

// Sets the fields but emits no block, so the caller must emit its own afterwards. Taking the data
// as a parameter lets the same code serve the project's wave and the records filled for a
// pull-back.
void CReportWord::SetWaveStatisticsToWord(const clsKoResData& data)
{
    WordOutput& out = *Output();
    const WaveSummaryTexts w = MakeWaveSummary(data);
    out.SetText(QStringLiteral(u"データ数"), w.count);
    out.SetText(QStringLiteral(u"時間間隔"), w.timeStep);
    out.SetText(QStringLiteral(u"大速"), w.max);
    out.SetText(QStringLiteral(u"大時"), w.timeOfMax);
    out.SetText(QStringLiteral(u"最小加速度"), w.min);
    out.SetText(QStringLiteral(u"最小加速度時間"), w.timeOfMin);
    out.SetText(QStringLiteral(u"最大フーリエスペクトル"), w.maxFourier);
    out.SetText(QStringLiteral(u"フーリエ帯域幅"), w.fourierBand);
    out.SetText(QStringLiteral(u"ｆｍｅｄ"), w.fmed);
}

void CReportWord::WriteWaveSummaryToWord()
{
    WordOutput& out = *Output();
    SetWaveStatisticsToWord(Report().m_Project.m_ResData);
    // The picture fields of this block end in _0, but the pictures come from slot 1; slot 0 is
    // used by the calculation settings.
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
    const CalcPositionTexts p = MakeCalcPosition(data.m_ResWave);
    out.SetText(QStringLiteral(u"堤体軸"), p.position);
    out.SetText(QStringLiteral(u"Ｙｔｏｐ"), p.crestY);
    out.SetText(QStringLiteral(u"天端左端"), p.crestLeft);
    out.SetText(QStringLiteral(u"天端右端"), p.crestRight);
    out.SetText(QStringLiteral(u"Ｙｓｕｒｆ"), p.baseY);
    out.SetText(QStringLiteral(u"底面左端"), p.toeLeft);
    out.SetText(QStringLiteral(u"底面右端"), p.toeRight);
    out.SetText(QStringLiteral(u"Ｈ"), p.height);
    // The widths are set only when they exist; otherwise their fields are not touched.
    if (p.hasCrestWidth)
        out.SetText(QStringLiteral(u"Ｂ０"), p.crestWidth);
    if (p.hasBaseWidth)
        out.SetText(QStringLiteral(u"Ｂ"), p.baseWidth);
    out.SetPicture(QStringLiteral(u"堤体計算位置"), TakeWordPicture(QStringLiteral(u"堤体計算位置")));
    // The method picks the block, and the water level goes with the one-dimensional one. For any
    // other method the fields are set but nothing is emitted.
    if (data.m_WaveMethod == WAVE_METHOD_SIMPLE) {
        out.Emit(QStringLiteral(u"ＲＷ＿ＰＯＳ＿簡易"));
    } else if (data.m_WaveMethod == WAVE_METHOD_ONE_DIM) {
        out.SetText(QStringLiteral(u"Ｈｗ"), p.waterLevel);
        out.Emit(QStringLiteral(u"ＲＷ＿ＰＯＳ＿１次元"));
    }
}

void CReportWord::WriteSoilTableToWord(int& lines)
{
    WordOutput& out = *Output();
    const QString block = QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿２＿表");
    // Uses the atLeast test because the callers start this table at different heights. The count
    // passed by reference tells WriteSoilDataToWord where the table ended.
    WaveTableRows rows(*this, block, lines, 2, true);
    for (const ResponseSoilRow& soil : ResponseSoilRows(Report().m_Project.m_ResData)) {
        const int row = rows.Next();
        out.SetCell(QStringLiteral(u"番号"), row, soil.number);
        out.SetCell(QStringLiteral(u"地層名"), row, soil.name);
        out.SetCell(QStringLiteral(u"堤体"), row, soil.embankment);
        out.SetCell(QStringLiteral(u"Ｎ"), row, soil.averageN);
        out.SetCell(QStringLiteral(u"土質"), row, soil.kind);
        out.SetCell(QStringLiteral(u"Ｖｓ"), row, soil.vs);
        // Word prints the signed area (the pages its magnitude).
        out.SetCell(QStringLiteral(u"面積"), row, soil.area);
        rows.Done();
    }
    rows.Finish();
}

void CReportWord::WriteCrestBaseRatioToWord()
{
    WordOutput& out = *Output();
    const clsKoResData& data = Report().m_Project.m_ResData;
    int lines = 33;
    const CrestBaseTexts ratios = MakeCrestBaseRatio(data);
    out.SetText(QStringLiteral(u"入力方法"), ratios.inputMethod);
    out.SetText(QStringLiteral(u"ｆ０"), ratios.f0);
    out.SetText(QStringLiteral(u"γｍａｘ"), ratios.gammaMax);
    out.SetText(QStringLiteral(u"Ｖｓ０"), ratios.vs0);
    out.SetText(QStringLiteral(u"天端倍率"), ratios.crestRatio);
    out.SetText(QStringLiteral(u"底面倍率"), ratios.baseRatio);
    out.Emit(QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿２"));
    lines += 9 + 2;
    WriteSoilTableToWord(lines);
}

void CReportWord::WriteSimpleRatioTableToWord()
{
    const clsKoPrint& on = Report().m_PrintSwitches;
    const clsKoResData& data = Report().m_Project.m_ResData;
    // Checked here because the caller tests only the selected item; for other methods nothing is
    // written.
    if (data.m_WaveMethod != WAVE_METHOD_SIMPLE)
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
