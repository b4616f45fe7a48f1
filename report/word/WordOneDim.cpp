// The chapter of the response-ratio details of the one-dimensional analysis:
// calculation position, soil data with the column's layer table and the
// damping of its nonlinear materials, analysis conditions with the input wave,
// the analysis wave, the response-ratio table and the waves scaled by the
// ratios at the crest, the base and the analysis base.
#include "ReportWord.h"

#include "NumberText.h"
#include "PrintReport.h"
#include "ReportTexts.h"
#include "OneDimChapter.h"
#include "ResponseWaveChapter.h"
#include "SoilDataChapter.h"

#include <algorithm>
#include <climits>

namespace {

// Page capacity of the hand-kept line counts in this chapter. WordOutput has no call that tells
// the current position, so each writer adds up the lines it emits and breaks the page itself. A
// change to the height of a template block needs the matching number changed here too.
constexpr int kLines = 47;

QString Ix(int n) { return FormatInt(n, INT_MIN); }

} // namespace

// Writes the chapter heading and then the sections in a fixed order. The page breaks between them
// follow the selected items: a section looks at which earlier items are switched on, not at what
// they wrote.
void CReportWord::WriteOneDimRatioDetailsToWord()
{
    const clsKoPrint& on = Report().m_PrintSwitches;
    // True when at least one of the listed items is selected; with an empty list it would be
    // false. Each later section lists the items before it, so a new section has to be added to the
    // lists that follow it.
    const auto any = [&](std::initializer_list<int> items) {
        return std::any_of(items.begin(), items.end(), [&](int k) { return on.IsSelected(k); });
    };
    // The heading opens a new page unless the document is still empty. The flag set after it makes
    // the next chapter do the same.
    if (m_PageUsed)
        WordPageBreak();
    Output()->Emit(QStringLiteral(u"ＲＷ＿ＲａｔｉｏＤｅｔａｉｌ＿１"));
    m_PageUsed = true;
    if (on.IsSelected(kItemOneDimPosition))
        WriteCalcPositionToWord();
    // The soil data belongs to the one-dimensional method, so selecting the item is not enough by
    // itself.
    if (on.IsSelected(kItemSoilData) && Report().m_Project.m_ResData.m_WaveMethod == WAVE_METHOD_ONE_DIM)
        WriteSoilDataToWord();
    if (on.IsSelected(kItemOneDimConditions)) {
        if (any({kItemOneDimPosition, kItemSoilData}))
            WordPageBreak();
        WriteOneDimConditionsToWord();
    }
    // No page break here: WriteAnalysisWaveToWord chooses between a break and a spacer, because
    // the choice depends on its own sub-items.
    if (on.IsSelected(kItemAnalysisWave))
        WriteAnalysisWaveToWord();
    if (on.IsSelected(kItemOneDimRatio)) {
        if (any({kItemOneDimPosition, kItemSoilData, kItemOneDimConditions, kItemAnalysisWave}))
            WordPageBreak();
        WriteOneDimRatioTableToWord();
    }
    if (on.IsSelected(kItemScaledWaves)) {
        if (any({kItemOneDimPosition, kItemSoilData, kItemOneDimConditions, kItemAnalysisWave, kItemOneDimRatio}))
            WordPageBreak();
        WriteRatioWavesToWord();
    }
}

// Writes up to three parts that share one line count: the 2D layer table, the column table and the
// damping details. The count is handed by reference to the table writers, so each part goes on
// from where the one before ended.
void CReportWord::WriteSoilDataToWord()
{
    WordOutput& out = *Output();
    const clsKoPrint& on = Report().m_PrintSwitches;
    const SoilDataChapter chapter = MakeSoilDataChapter(Report().m_Project.m_ResData, Report().m_ResponseSettings);
    // Starting count of the section. Without the 2D layer table the column rows begin at 30 + 2 +
    // 6 = 38, so nine rows (38 to 46) fit before the first page break.
    int lines = 30;
    out.Emit(QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿ＥＱ＿２"));
    lines += 2;

    if (on.IsSelected(kItemSoilLayers2D)) {
        out.SetText(QStringLiteral(u"Ｖｓ０"), chapter.vs0);
        out.Emit(QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿ＥＱ＿２＿１"));
        // With the layer table the rows begin at 30 + 2 + 7 = 39, which leaves room for eight of
        // them on this page.
        lines += 5 + 2;
        WriteSoilTableToWord(lines);
    }
    if (!on.IsSelected(kItemSoilColumn))
        return;

    // The column heading moves to a new page when fewer than six lines are left. Three soil layers
    // bring the count to 39 + 3 = 42, and 42 + 5 = 47 breaks the page; two layers give 46 and get
    // a spacer instead. Without a layer table no spacer is needed.
    if (lines + 5 >= kLines) {
        WordPageBreak();
        lines = 0;
    } else if (on.IsSelected(kItemSoilLayers2D)) {
        out.Emit(QStringLiteral(u"Ｇｙｏｋａｎ＿２"));
        lines += 1;
    }
    out.Emit(QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿ＥＱ＿３"));
    lines += 2 + 4;
    WriteSoilColumnToWord(chapter, lines);
    if (!chapter.anyNonlinear)
        return;

    // The damping properties of the nonlinear materials.
    out.Emit(QStringLiteral(u"ＲＷ＿ＤＡＭＰＩＮＧ＿０"));
    lines += 2;
    // Set until a material has been passed that counts as a detail block, so that no spacer or
    // page test comes before the first one.
    bool first = true;
    // Running number of the graphs. It advances only after a graph has been emitted, so skipped
    // materials leave no gap in the picture and block names built from it.
    int k = 0;
    for (const MaterialDampingTexts& mat : chapter.materials) {
        out.SetText(QStringLiteral(u"番号"), mat.number);
        // Type code 0 gets no block and changes neither the first flag nor the graph number,
        // unlike the skipped materials below.
        if (mat.typeCode == 0)
            continue;
        // A material of another type without damping details still counts as
        // a detail block before the next one in the Word chapter.
        if (!mat.nonlinear) {
            first = false;
            continue;
        }
        if (!first) {
            // After a break the count restarts at 3. A material of type code 1 without laboratory
            // points then adds 3 + 4 + 13 = 20 lines and ends at 23, so the next detailed material
            // starts another page.
            if (lines >= 23) {
                WordPageBreak();
                lines = 3;
            } else {
                out.Emit(QStringLiteral(u"Ｇｙｏｋａｎ＿２"));
            }
        }
        out.SetText(QStringLiteral(u"地層名"), mat.name);
        out.SetText(QStringLiteral(u"材料"), mat.typeName);
        out.Emit(QStringLiteral(u"ＲＷ＿ＤＡＭＰＩＮＧ＿１"));
        lines += 3;

        // The point table may run over several pages; it advances the count, and the room tests
        // below depend on that.
        if (!mat.points.empty())
            WriteLabPointsToWord(mat, lines);

        if (mat.typeCode == 1) {
            if (lines + 17 >= kLines) {
                WordPageBreak();
                lines = 0;
            } else {
                out.Emit(QStringLiteral(u"Ｇｙｏｋａｎ＿１"));
            }
            out.SetText(QStringLiteral(u"内部摩擦角"), mat.frictionAngle);
            out.SetText(QStringLiteral(u"粘着力"), mat.cohesion);
            out.SetText(QStringLiteral(u"せん断パラメ"), mat.strengthAdjust);
            // The field names pair by index with mat.curve, so their order must be the order in
            // which the chapter fills that array.
            const char16_t* const curve[6] = {u"α", u"β", u"Ｃ１０", u"Ｃ１∞", u"Ｃ２０", u"Ｃ２∞"};
            for (size_t f = 0; f < 6; ++f)
                out.SetText(QString::fromUtf16(curve[f]), mat.curve[f]);
            out.SetText(QStringLiteral(u"ｈｍａｘ"), mat.hmax);
            out.SetText(QStringLiteral(u"βｈ"), mat.betaH);
            out.Emit(QStringLiteral(u"ＲＷ＿ＤＡＭＰＩＮＧ＿パラメータ"));
            lines += 4;
        } else if (lines + 13 >= kLines) {
            WordPageBreak();
            lines = 0;
        }
        // Key of the stored picture: the graph number and the material index joined by a colon,
        // with an extra prefix for type code 3. It must match the name the picture was stored
        // under, or the lookup misses it.
        const QString graph = (mat.typeCode == 3 ? QStringLiteral(u"(実験データ)減衰特性の詳細_") : QStringLiteral(u"減衰特性の詳細_"))
                              + Ix(k) + QLatin1Char(':') + Ix(mat.index);
        out.SetPicture(QStringLiteral(u"減衰特性の詳細_") + Ix(k), TakeWordPicture(graph));
        // The block name carries the graph number in full-width digits, while the picture field
        // uses the plain ones. The template therefore needs a separate graph block for each
        // number.
        out.Emit(QStringLiteral(u"ＲＷ＿ＤＡＭＰＩＮＧ＿グラフ") + ToFullWidth(Ix(k)));
        lines += 13;
        ++k;
        first = false;
    }
}

// The layer table of the one-dimensional column: one row a material.
void CReportWord::WriteSoilColumnToWord(const SoilDataChapter& chapter, int& lines)
{
    // The rows are gathered with SetCell under an index that starts at 0 on each page, and Emit
    // writes them as one block. The method index decides the order in which the velocity and the
    // modulus are set.
    WordOutput& out = *Output();
    const QString all = QStringLiteral("all");
    const QString block = QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿ＥＱ＿３＿１");
    const int method = chapter.g0InputMethod;
    int row = 0;
    for (const SoilColumnRow& r : chapter.rows) {
        if (lines >= kLines) {
            out.Emit(block);
            WordPageBreak();
            out.SetCell(all, -1, QString());
            row = 0;
            lines = 4;
        }
        out.SetCell(QStringLiteral(u"番号"), row, r.number);
        out.SetCell(QStringLiteral(u"地層名"), row, r.name);
        // The Word table leaves the base row's top blank under a column of one segment.
        if (!r.base || chapter.segmentCount >= 2)
            out.SetCell(QStringLiteral(u"地層上面"), row, r.top);
        out.SetCell(QStringLiteral(u"水位下"), row, r.underWater);
        if (!r.base && method == 1)
            out.SetCell(QStringLiteral(u"Ｖｓ"), row, r.vs);
        out.SetCell(QStringLiteral(u"γｓａｔ"), row, r.saturatedWeight);
        out.SetCell(QStringLiteral(u"γｔ"), row, r.unitWeight);
        out.SetCell(QStringLiteral(u"ポアソン比"), row, r.poisson);
        out.SetCell(QStringLiteral(u"ｈ"), row, r.damping);
        // An empty material type leaves the cell unset.
        if (!r.materialType.isEmpty())
            out.SetCell(QStringLiteral(u"材料選択"), row, r.materialType);
        // All three branches leave the row with both Ｖｓ and Ｇ０ set; what differs is the order of
        // the calls, which a recording of the output shows. For method 1 the velocity of the
        // layers above the base has been set already.
        if (method == 1) {
            if (r.base)
                out.SetCell(QStringLiteral(u"Ｖｓ"), row, r.vs);
            out.SetCell(QStringLiteral(u"Ｇ０"), row, r.g0);
        } else if (method == 2) {
            out.SetCell(QStringLiteral(u"Ｖｓ"), row, r.vs);
            out.SetCell(QStringLiteral(u"Ｇ０"), row, r.g0);
        } else {
            out.SetCell(QStringLiteral(u"Ｇ０"), row, r.g0);
            out.SetCell(QStringLiteral(u"Ｖｓ"), row, r.vs);
        }
        // The base row shows neither Poisson's ratio nor a material. The empty texts replace
        // values set above, so this step has to stay behind those calls.
        if (r.base) {
            out.SetCell(QStringLiteral(u"ポアソン比"), row, QString());
            out.SetCell(QStringLiteral(u"材料選択"), row, QString());
        }
        ++row;
        ++lines;
    }
    // Writes the rows left since the last break. An empty column still emits its block, and the
    // cells are cleared for the next table.
    out.Emit(block);
    out.SetCell(all, -1, QString());
}

// The laboratory points of a material's damping details, in one column or two;
// a Word page holds 47 lines and a continued column 42 rows (a printed page 50 and 45).
void CReportWord::WriteLabPointsToWord(const MaterialDampingTexts& mat, int& lines)
{
    // Unlike the layer tables, this one emits a block per printed row, so the texts of a row must
    // be complete before its Emit. In two columns the right side shows the point that lies half
    // rows further on.
    WordOutput& out = *Output();
    const int p = int(mat.points.size());
    out.Emit(QStringLiteral(u"ＲＷ＿ＤＡＭＰＩＮＧ＿実験データ＿０"));
    const QString header1 = QStringLiteral(u"ＲＷ＿ＤＡＭＰＩＮＧ＿実験データ＿表ヘッダ１");
    const QString row1 = QStringLiteral(u"ＲＷ＿ＤＡＭＰＩＮＧ＿実験データ＿表１");
    const QString header2 = QStringLiteral(u"ＲＷ＿ＤＡＭＰＩＮＧ＿実験データ＿表ヘッダ２");
    const QString row2 = QStringLiteral(u"ＲＷ＿ＤＡＭＰＩＮＧ＿実験データ＿表２");
    // Two columns are used when the points and the 4 header lines would reach the end of the page.
    // With 20 lines used and 30 points, 20 + 30 + 4 = 54, so the table is split.
    bool two = lines + p + 4 >= kLines;
    out.Emit(two ? header2 : header1);
    lines += 4;
    // Rows left on this page, which is also the distance from a left point to its right neighbour.
    // In the example 47 - 24 = 23: points 0 to 22 stand left and 23 to 29 right.
    int half = kLines - lines;
    int e = 0;
    // Right-hand points placed on the current page. The page change adds them to the index, so
    // that they are not printed again on the left.
    int right = 0;
    const auto setPoint = [&](const QString& suffix, int a) {
        const LabPointTexts none{Ix(a + 1), QString(), QString(), QString()};
        const LabPointTexts& point = a < p ? mat.points[size_t(a)] : none;
        out.SetText(QStringLiteral(u"番号") + suffix, point.number);
        out.SetText(QStringLiteral(u"γ") + suffix, point.strain);
        out.SetText(QStringLiteral(u"Ｇ／Ｇ０") + suffix, point.ratio);
        out.SetText(QStringLiteral(u"ｈ") + suffix, point.damping);
    };
    while (e < p) {
        if (lines >= kLines) {
            // The right column of the page went on from where the left ends.
            e += right;
            // Ends the table before a break when the right column held the remaining points. In
            // the example the left side stops at 23, and adding the 8 counted right cells gives
            // 31, past the 30 points, so no empty page follows.
            if (e >= p)
                break;
            two = p - e > kLines;
            half = 42;
            right = 0;
            WordPageBreak();
            out.Emit(two ? header2 : header1);
            lines = 5;
        }
        setPoint(QString(), e);
        if (two) {
            setPoint(QStringLiteral(u"２"), e + half);
            ++right;
            if (e + half >= p)
                two = false;  // this row and the rest in one column
        }
        out.Emit(two ? row2 : row1);
        ++lines;
        ++e;
    }
}

// Writes the statistics and pictures of the input wave and then, on a page of its own, the
// analysis conditions. Either part can be switched off separately.
void CReportWord::WriteOneDimConditionsToWord()
{
    WordOutput& out = *Output();
    CPrintReport& report = Report();
    const clsKoPrint& on = report.m_PrintSwitches;
    const clsKoResData& data = report.m_Project.m_ResData;
    const ResponseAnalysisSetting& settings = report.m_ResponseSettings;
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿１＿３"));
    if (on.IsSelected(kItemOneDimSeismicWave)) {
        if (data.m_WaveMethod == WAVE_METHOD_ONE_DIM && settings.m_pullBack) {
            // The record the user gave before the pull-back replaced it.
            const std::vector<double> source = report.m_ResWaves[CPrintReport::kInputWave].m_Wave;
            SetWaveStatisticsToWord(report.FillWaveRecord(CPrintReport::kInputWave, source));
        } else {
            SetWaveStatisticsToWord(data);
        }
        // Slot 1 is the number at the end of the stored picture names. This chapter uses 1 for the
        // input wave, 2 for the pulled-back wave and 3 to 5 for the scaled waves.
        out.SetPicture(QStringLiteral(u"地震波形_時間加速度_元"), TakeWavePicture(QStringLiteral(u"地震波形_時間加速度"), 1));
        out.SetPicture(QStringLiteral(u"地震波形_加速度応答スペクトル_元"),
                       TakeWavePicture(QStringLiteral(u"地震波形_加速度応答スペクトル"), 1));
        out.SetPicture(QStringLiteral(u"地震波形_フーリエスペクトル_元"),
                       TakeWavePicture(QStringLiteral(u"地震波形_フーリエスペクトル"), 1));
        out.Emit(QStringLiteral(u"ＲＷ＿ＩＮＰＵＴＷＡＶＥ"));
    }
    if (on.IsSelected(kItemOneDimAnalysisConditions)) {
        WordPageBreak();
        const OneDimConditionTexts c = MakeOneDimConditions(data, settings);
        out.SetText(QStringLiteral(u"最大周波数"), c.maxFrequency);
        out.SetText(QStringLiteral(u"時間間隔"), c.timeStep);
        out.SetText(QStringLiteral(u"メッシュ幅"), c.meshWidth);
        out.SetText(QStringLiteral(u"節点数"), c.nodeCount);
        out.SetText(QStringLiteral(u"解析方法"), c.method);
        out.Emit(QStringLiteral(u"ＲＷ＿ＡＮＡＣＯＮＤ＿１"));
        // The iteration limit, strain ratio and tolerance belong to the equivalent linear method;
        // for other methods their block is left out.
        if (c.equivalentLinear) {
            out.SetText(QStringLiteral(u"最大繰返し"), c.maxIterations);
            out.SetText(QStringLiteral(u"ひずみ割合"), c.strainRatio);
            out.SetText(QStringLiteral(u"許容誤差"), c.tolerance);
            out.Emit(QStringLiteral(u"ＲＷ＿ＡＮＡＣＯＮＤ＿１＿等価時"));
        }
        out.SetPicture(QStringLiteral(u"観測位置"), TakeWordPicture(QStringLiteral(u"観測位置")));
        out.Emit(QStringLiteral(u"ＲＷ＿ＡＮＡＣＯＮＤ＿１＿観測位置図"));
    }
}

void CReportWord::WriteAnalysisWaveToWord()
{
    WordOutput& out = *Output();
    CPrintReport& report = Report();
    const clsKoPrint& on = report.m_PrintSwitches;
    const ResponseAnalysisSetting& settings = report.m_ResponseSettings;
    const bool pullBack = settings.m_pullBack;
    // The settings start a new page when an earlier section was selected and no pulled-back wave
    // follows. If that wave follows on its own page, or nothing came before, a spacer is enough.
    // Without the settings item neither is written.
    if (on.IsSelected(kItemAnalysisWaveSettings) && !(on.IsSelected(kItemPulledBackWave) && pullBack)
        && (on.IsSelected(kItemOneDimPosition) || on.IsSelected(kItemSoilData) || on.IsSelected(kItemOneDimConditions)))
        WordPageBreak();
    else if (on.IsSelected(kItemAnalysisWaveSettings))
        out.Emit(QStringLiteral(u"Ｇｙｏｋａｎ＿２"));
    out.Emit(QStringLiteral(u"ＲＷ＿ＡＮＡＷＡＶＥ＿０"));
    if (on.IsSelected(kItemAnalysisWaveSettings)) {
        // Without a pull-back a block with no fields is used; the observation position and the
        // outcrop setting are filled in for the pull-back alone.
        if (!pullBack) {
            out.Emit(QStringLiteral(u"ＲＷ＿ＡＮＡＷＡＶＥ＿２"));
        } else {
            const AnalysisWaveTexts w = MakeAnalysisWave(settings);
            out.SetText(QStringLiteral(u"観測位置"), w.observationY);
            out.SetText(QStringLiteral(u"露頭基盤"), w.outcrop);
            out.Emit(QStringLiteral(u"ＲＷ＿ＡＮＡＷＡＶＥ＿１"));
        }
    }
    if (on.IsSelected(kItemPulledBackWave) && pullBack) {
        WordPageBreak();
        // The pulled-back wave goes into its record before the statistics are taken.
        // WriteRatioWavesToWord reads its source from the record of the same index.
        SetWaveStatisticsToWord(report.FillWaveRecord(CPrintReport::kPulledBackWave, settings.m_pulledBackWave));
        out.SetPicture(QStringLiteral(u"地震波形_時間加速度_2"), TakeWavePicture(QStringLiteral(u"地震波形_時間加速度"), 2));
        out.SetPicture(QStringLiteral(u"地震波形_加速度応答スペクトル_2"),
                       TakeWavePicture(QStringLiteral(u"地震波形_加速度応答スペクトル"), 2));
        out.SetPicture(QStringLiteral(u"地震波形_フーリエスペクトル_2"),
                       TakeWavePicture(QStringLiteral(u"地震波形_フーリエスペクトル"), 2));
        out.Emit(QStringLiteral(u"ＲＷ＿ＤＥＣＯＮＶＷＡＶＥ"));
    }
}

// Puts the head values and the picture on the first page and the ratio rows on the pages after it,
// in one column or two. Each printed row is one Emit, and the right column repeats the left fields
// with the suffix ２.
void CReportWord::WriteOneDimRatioTableToWord()
{
    WordOutput& out = *Output();
    CPrintReport& report = Report();
    const clsKoPrint& on = report.m_PrintSwitches;
    clsKoResData& data = report.m_Project.m_ResData;
    const ResponseAnalysisSetting& settings = report.m_ResponseSettings;
    const bool corrected = settings.m_heightCorrection;
    const int n = data.m_ResWave.GetRatioCount();

    // The head is refreshed before the row texts are built from the same data; keep this order.
    const OneDimRatioHeadTexts head = RefreshOneDimRatioHead(data, settings);
    out.SetText(QStringLiteral(u"Ｈ"), head.height);
    out.SetText(QStringLiteral(u"Ｂ／Ｂ０"), head.widthFactor);
    out.SetText(QStringLiteral(u"最大ひずみ"), head.gammaMax);
    out.SetText(QStringLiteral(u"ｆｍｅｄ"), head.fmed);
    out.SetText(QStringLiteral(u"αｉｎｉ"), head.alphaIni);
    out.SetText(QStringLiteral(u"Ｖｓ０"), head.vs0);
    out.SetText(QStringLiteral(u"天端最大倍率"), head.largestRatio);
    out.SetText(QStringLiteral(u"補正"), head.correction);
    // When the calculation settings include their ratio table in this method, they show the
    // picture, so it is set here only in the other cases.
    if (!(on.IsSelected(kItemSettingRatioTable) && data.m_WaveMethod == WAVE_METHOD_ONE_DIM))
        out.SetPicture(QStringLiteral(u"応答倍率_0"), TakeRatioPicture());
    out.Emit(QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿４"));
    WordPageBreak();
    int lines = corrected ? 2 : 1;
    const QString header = corrected ? QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿３＿ヘッダ２") : QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿３＿ヘッダ１");
    const QString rowBlock = corrected ? QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿３＿表２") : QStringLiteral(u"ＲＷ＿ＲＡＴＩＯ＿３＿表１");
    const QString twoColumns = QStringLiteral(u"＿２");
    // With the plain header the count starts at 1, so 45 ratios still fit in one column and the
    // 46th switches to two.
    bool two = lines + n >= kLines;
    out.Emit(two ? header + twoColumns : header);
    // The left rows of the first page run from its header to line 46.
    int rightOffset = kLines - 1 - lines;

    const std::vector<RatioRowTexts> texts = OneDimRatioRows(data.m_ResWave, settings);
    const auto setRow = [&](const QString& suffix, int c) {
        const RatioRowTexts& r = texts[size_t(c)];
        out.SetText(QStringLiteral(u"位置") + suffix, r.label);
        out.SetText(QStringLiteral(u"Ｙ") + suffix, r.elevation);
        out.SetText(QStringLiteral(u"応答倍率") + suffix, r.ratio);
        out.SetText(QStringLiteral(u"応答倍率補正後") + suffix, r.corrected);
    };
    int c = 0;
    int right = 0;
    while (c < n) {
        // The count starts below 46 and grows by one a row, so the equality cannot be skipped. The
        // rows shown on the right are added before deciding whether anything is left: 45 + 15 = 60
        // ends the example without a further page.
        if (lines + 1 == kLines) {
            c += right;
            if (c >= n)
                break;
            two = n - c > kLines;
            right = 0;
            WordPageBreak();
            out.Emit(two ? header + twoColumns : header);
            lines = 2;
            rightOffset = 44;
        }
        setRow(QString(), c);
        const int other = c + rightOffset;
        if (two && other < n) {
            setRow(QStringLiteral(u"２"), other);
            out.Emit(rowBlock + twoColumns);
            ++right;
            if (other == n - 1)
                two = false;  // the rows after this one in one column
        } else {
            out.Emit(rowBlock);
        }
        ++lines;
        ++c;
    }
}

// Writes the time range and then one section for each selected place. All sections scale the same
// source wave by the ratio of their place.
void CReportWord::WriteRatioWavesToWord()
{
    WordOutput& out = *Output();
    CPrintReport& report = Report();
    const clsKoPrint& on = report.m_PrintSwitches;
    const clsKoResData& data = report.m_Project.m_ResData;
    const ResponseAnalysisSetting& settings = report.m_ResponseSettings;
    const clsKoResWave& wave = data.m_ResWave;

    const ScaledWaveTexts places = MakeScaledWaves(data, settings);
    const bool pullBack = data.m_WaveMethod == WAVE_METHOD_ONE_DIM && settings.m_pullBack;
    // With a pull-back the scaled waves derive from the pulled-back wave, otherwise from the input
    // wave. The copy keeps the source unchanged while the sections fill other records.
    const std::vector<double> source = pullBack ? report.m_ResWaves[CPrintReport::kPulledBackWave].m_Wave : wave.m_Wave;

    out.SetText(QStringLiteral(u"開始"), places.startTime);
    out.SetText(QStringLiteral(u"終了"), places.endTime);
    out.Emit(QStringLiteral(u"ＲＷ＿ＲＡＴＩＯＷＡＶＥ＿０"));

    // Word says the height of a place without its ratio row as the rounded
    // crest or base height (the pages leave it empty).
    const auto section = [&](const QString& place, const ScaledWavePlace& at, int record, int slot) {
        std::vector<double> scaled;
        // A negative ratio means that there is none: the wave stays empty and the section is still
        // written. Zero counts as a ratio.
        if (at.ratio >= 0)
            ScaleValues(source, scaled, at.ratio);
        const WaveSummaryTexts w = MakeWaveSummary(report.FillWaveRecord(record, scaled));
        out.SetText(QStringLiteral(u"Ｙ"), at.found ? at.height : at.nominalHeight);
        out.SetText(QStringLiteral(u"応答倍率"), at.ratioText);
        out.SetText(QStringLiteral(u"大速"), w.max);
        out.SetText(QStringLiteral(u"大時"), w.timeOfMax);
        out.SetText(QStringLiteral(u"最小加速度"), w.min);
        out.SetText(QStringLiteral(u"最小加速度時間"), w.timeOfMin);
        out.SetPicture(QStringLiteral(u"地震波形_時間加速度_") + place,
                       TakeWavePicture(QStringLiteral(u"地震波形_時間加速度"), slot));
        out.Emit(QStringLiteral(u"ＲＷ＿ＲＡＴＩＯＷＡＶＥ＿") + place);
    };
    if (on.IsSelected(kItemCrestWave))
        section(QStringLiteral(u"天端"), places.crest, CPrintReport::kCrestWave, 3);
    if (on.IsSelected(kItemBaseWave))
        section(QStringLiteral(u"底面"), places.base, CPrintReport::kBaseWave, 4);
    if (on.IsSelected(kItemAnalysisBaseWave) && places.hasAnalysisBase) {
        // Crest and base sections together use up the page, so the third one moves on; after a
        // single section it stays on the same page.
        if (on.IsSelected(kItemCrestWave) && on.IsSelected(kItemBaseWave))
            WordPageBreak();
        section(QStringLiteral(u"解析基盤"), places.analysisBase, CPrintReport::kAnalysisBaseWave, 5);
    }
}
