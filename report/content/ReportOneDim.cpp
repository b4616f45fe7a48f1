// The chapter "応答倍率詳細" of the one-dimensional setting method (items 66
// to 81): the soil data and the column model with the damping details of its
// materials, the analysis conditions, the analysis waves, the response-ratio
// table and the input wave scaled by the ratios at the crest, the base and the
// analysis base. The chapter stores the waves it shows in the report's five
// response-waveform records, from which the waveform graphs are drawn.
#include "PrintReport.h"
#include "NumberText.h"
#include "OneDimChapter.h"
#include "ReportForms.h"
#include "ReportTexts.h"
#include "ResponseWaveChapter.h"
#include "SoilDataChapter.h"
#include "TextFile.h"

#include <algorithm>
#include <climits>

namespace {

QString Key(int k) { return QString::number(k); }
QString Ix(int k) { return FormatInt(k, INT_MIN); }

// "inputWave.txt": the count, then one value a line. A missing file or an
// unreadable count gives no values; the values read before an unreadable line
// are kept. An empty list becomes one value 0.
std::vector<double> ReadInputWave(const QString& path)
{
    std::vector<double> values;
    CTextFile file;
    if (file.Open(path, CTextFile::modeRead)) {
        QString line;
        const int n = file.ReadString(line) ? ParseInt(line.trimmed(), -1) : -1;
        // A count of 0 or below runs no loop, so the result is the single 0 added at the end. With
        // a count of 4 and an unreadable third line, two values remain.
        for (int i = 0; i < n; ++i) {
            if (!file.ReadString(line))
                break;
            const double v = ParseDouble(line.trimmed(), -1);
            if (IsNoValue(v))
                break;
            values.push_back(v);
        }
        file.Close();
    }
    if (values.empty())
        values.push_back(0.0);
    return values;
}

} // namespace

// Works on a scratch object, so the project's own wave stays as it is. The wave and the project's
// time step go in before the statistics are computed, and the record is copied out afterwards. The
// scratch object is returned because the callers fill their summary fields from it.
clsKoResData CPrintReport::FillWaveRecord(int record, const std::vector<double>& wave)
{
    clsKoResData scratch;
    scratch.m_ResWave.m_Wave = wave;
    scratch.m_ResWave.m_TimeStep = m_Project.m_ResData.m_ResWave.m_TimeStep;
    scratch.UpdateWaveStatistics();
    m_ResWaves[size_t(record)] = scratch.m_ResWave;
    return scratch;
}

// Places the sections in a fixed order, with a page break before a section only where an earlier
// one is switched on. The order also matters for the data: BuildAnalysisWavePages can fill the
// pulled-back record that BuildScaledWavePages reads, so it has to run first.
void CPrintReport::BuildOneDimRatioDetailChapter()
{
    StartRatioDetailChapter(kItemOneDimRatioDetails);
    if (IsOn(kItemOneDimPosition))
        BuildPositionSectionPage();
    if (IsOn(kItemSoilData) && m_Project.m_ResData.m_WaveMethod == WAVE_METHOD_ONE_DIM)
        BuildSoilDataPages();
    if (IsOn(kItemOneDimConditions)) {
        if (IsOn(kItemOneDimPosition) || IsOn(kItemSoilData))
            BreakPage();
        BuildAnalysisConditionPages();
    }
    // No break is placed here because BuildAnalysisWavePages decides on its own breaks, depending
    // on whether pulled-back pages follow.
    if (IsOn(kItemAnalysisWave))
        BuildAnalysisWavePages();
    if (IsOn(kItemOneDimRatio)) {
        if (IsOn(kItemOneDimPosition) || IsOn(kItemSoilData) || IsOn(kItemOneDimConditions) || IsOn(kItemAnalysisWave))
            BreakPage();
        BuildOneDimRatioPage();
    }
    if (IsOn(kItemScaledWaves)) {
        if (IsOn(kItemOneDimPosition) || IsOn(kItemSoilData) || IsOn(kItemOneDimConditions) || IsOn(kItemAnalysisWave) || IsOn(kItemOneDimRatio))
            BreakPage();
        BuildScaledWavePages();
    }
}

void CPrintReport::BuildSoilDataPages()
{
    const QString form = ReportForms::SoilData();
    const QString gyokan = ReportForms::Gyokan();
    const SoilDataChapter chapter = MakeSoilDataChapter(m_Project.m_ResData, m_ResponseSettings);
    // The count starts at 30, so the checks below treat the page as more than half used from the
    // outset.
    int line = 30;
    Place(gyokan, Key(0));
    WaveHeading(kItemSoilData, 2, QStringLiteral(u"土質データ"));
    line += 2;

    if (IsOn(kItemSoilLayers2D)) {
        WaveHeading(kItemSoilLayers2D, 3, QStringLiteral(u"地層構成(二次元)"));
        line += 2;
        SetField(40, chapter.vs0);
        Place(form, Key(0));
        line += 4;
        Place(form, Key(1));
        line += 2;
        PlaceSoilRows(form, line);
    }
    if (!IsOn(kItemSoilColumn))
        return;

    if (line + 8 > kLinesPerPage) {
        BreakPage();
        line = 2;
    } else if (IsOn(kItemSoilLayers2D)) {
        Place(gyokan, Key(0));
        line += 2;
    }
    WaveHeading(kItemSoilColumn, 3, QStringLiteral(u"堤体軸上の一次元構成モデル"));
    line += 2;
    Place(form, Key(4));
    line += 3;

    // Advances line past the rows, across page breaks too, so the damping details go on counting
    // from the right place.
    PlaceSoilColumnRows(chapter, line);

    // Damping details of the nonlinear materials.
    if (!chapter.anyNonlinear)
        return;
    Place(gyokan, Key(1));
    SetField(103, QStringLiteral(u"減衰特性の詳細"));
    Place(ReportForms::Common(), Key(3));
    line += 3;
    bool first = true;
    for (const MaterialDampingTexts& m : chapter.materials) {
        // Set for linear materials as well, though they place no block; the next material
        // overwrites it.
        SetField(50, m.number);
        if (!m.nonlinear)
            continue;
        if (!first) {
            if (line >= 25) {
                BreakPage();
                line = 2;
            } else {
                Place(gyokan, Key(1));
            }
        }
        first = false;
        SetField(51, m.name);
        SetField(52, m.typeName);
        Place(form, Key(7));
        line += 3;

        PlaceLabPointTable(m, line);

        const QString picture = QStringLiteral(u"減衰特性の詳細_");
        if (m.typeCode == 1) {
            if (line + 17 >= kLinesPerPage) {
                BreakPage();
                line = 2;
            }
            SetField(60, m.frictionAngle);
            SetField(61, m.cohesion);
            SetField(62, m.strengthAdjust);
            // The six curve values fill fields 63 to 68, between the strength values and hmax in
            // 69.
            for (int f = 0; f < 6; ++f)
                SetField(63 + f, m.curve[size_t(f)]);
            SetField(69, m.hmax);
            SetField(70, m.betaH);
            Place(form, Key(14));
            line += 4;
            Place(form, Key(15));
            WavePicture(picture, QStringLiteral(u"HDGHE_") + Ix(m.index));
            line += 13;
        } else {
            if (line + 13 >= kLinesPerPage) {
                BreakPage();
                line = 2;
            }
            Place(form, Key(15));
            WavePicture(picture, QStringLiteral(u"実験データ_") + Ix(m.index));
            line += 13;
        }
    }
}

void CPrintReport::PlaceSoilColumnRows(const SoilDataChapter& chapter, int& line)
{
    const QString form = ReportForms::SoilData();
    // The pages show the segment rows of the materials before the last, then
    // the last material as the base (the Word table one row a material).
    std::vector<const SoilColumnRow*> rows;
    // Written as k + 1 < size() because size() - 1 would wrap round on an empty list. With three
    // rows, the loop looks at the first two; the base comes from chapter.baseRow instead. The
    // collected pointers refer into chapter, so they are valid only as long as it is.
    for (size_t k = 0; k + 1 < chapter.rows.size(); ++k) {
        if (!chapter.rows[k].base)
            rows.push_back(&chapter.rows[k]);
    }
    if (chapter.hasBaseRow)
        rows.push_back(&chapter.baseRow);
    for (size_t r = 0; r < rows.size(); ++r) {
        if (line >= kLinesPerPage && r + 1 < rows.size()) {
            BreakPage();
            Place(form, Key(4));
            line = 5;
        }
        const SoilColumnRow& row = *rows[r];
        SetField(1, row.number);
        SetField(2, row.name);
        SetField(3, row.top);
        SetField(4, row.underWater);
        SetField(5, row.saturatedWeight);
        SetField(6, row.unitWeight);
        // The base row shows neither a Poisson value nor a material type. The fields are emptied
        // explicitly because they would otherwise keep the texts of the row before.
        SetField(7, row.base ? QString() : row.poisson);
        SetField(8, row.g0);
        SetField(9, row.vs);
        SetField(10, row.base ? QString() : row.materialType);
        SetField(11, row.damping);
        Place(form, Key(5));
        line += 1;
    }
}

// A page holds 50 lines and a continued column 45 rows (a Word page 47 and 42).
void CPrintReport::PlaceLabPointTable(const MaterialDampingTexts& m, int& line)
{
    const QString form = ReportForms::SoilData();
    // The laboratory points, in one column or two; the right column of a
    // page continues where its left column ends.
    const int count = int(m.points.size());
    // Without points nothing is placed and line stays as it is, so the picture follows the
    // material's heading directly.
    if (count > 0) {
        Place(form, Key(8));
        bool two = !(line + count + 4 < kLinesPerPage);
        Place(form, two ? Key(11) : Key(9));
        line += 4;
        int height = kLinesPerPage - line;
        int start = 0;
        const auto setPoint = [&](int field, int a) {
            const LabPointTexts& p = m.points[size_t(a)];
            SetField(field, p.number);
            SetField(field + 1, p.strain);
            SetField(field + 2, p.ratio);
            SetField(field + 3, p.damping);
        };
        for (;;) {
            const bool twoPage = two;
            // Fixed before the rows are placed, because two turns false as soon as the right
            // column runs out. The left column must still end where the right one began, or points
            // would be shown twice.
            const int leftEnd = twoPage ? std::min(start + height, count) : count;
            int right = 0;
            int a = start;
            for (; a < leftEnd && line < kLinesPerPage; ++a) {
                setPoint(1, a);
                // The right-hand point lies one column height further on in the list. Once there
                // is none, the remaining rows of the page use the one-column block.
                const int b = a + height;
                if (two && b < count) {
                    setPoint(5, b);
                    Place(form, Key(12));
                    ++right;
                    if (b == count - 1)
                        two = false;
                } else {
                    two = false;
                    Place(form, Key(10));
                }
                line += 1;
            }
            // Skips the points the right column has already shown. With start 20, height 45 and
            // 130 points, the left column shows 20 to 64 and the right 65 to 109, so the next page
            // starts at 110. If no row fitted, next equals start and the same points open the next
            // page.
            const int next = right > 0 ? start + height + right : a;
            if (next >= count)
                break;
            start = next;
            two = count - next > 50;
            height = 45;
            BreakPage();
            Place(form, two ? Key(11) : Key(9));
            line = 5;
        }
    }
}

void CPrintReport::BuildAnalysisConditionPages()
{
    const QString wave = ReportForms::AnalysisWave();
    const QString seismic = ReportForms::SeismicWave();
    const clsKoResData& data = m_Project.m_ResData;
    const ResponseAnalysisSetting& settings = m_ResponseSettings;
    WaveHeading(kItemOneDimConditions, 2, QStringLiteral(u"解析条件"));
    if (IsOn(kItemOneDimSeismicWave)) {
        WaveHeading(kItemOneDimSeismicWave, 3, QStringLiteral(u"地震波形"));
        // After a pull-back the project's wave is no longer the one the user gave. The given wave
        // is therefore read from its file into the kInputWave record, and the summary and the
        // graph names refer to that record.
        const bool pullBack = data.m_WaveMethod == WAVE_METHOD_ONE_DIM && settings.m_pullBack;
        QString suffix;
        if (pullBack) {
            // The record the user gave before the pull-back replaced it.
            const clsKoResData scratch = FillWaveRecord(kInputWave, ReadInputWave(data.GetInputWavePath()));
            SetWaveSummaryFields(scratch);
            suffix = QStringLiteral(u"(元)");
        } else {
            SetWaveSummaryFields(data);
        }
        Place(wave, Key(2));
        // The same block is placed three times, and each frame gets its name right after its
        // block. The suffix keeps the graphs of the given wave apart from those of the project's
        // wave.
        for (const char16_t* name : {u"時間加速度", u"加速度応答スペクトル", u"フーリエスペクトル"}) {
            Place(wave, Key(3));
            WavePicture(QStringLiteral(u"地震波形_"), QString::fromUtf16(name) + suffix);
        }
    }
    if (IsOn(kItemOneDimAnalysisConditions)) {
        BreakPage();
        WaveHeading(kItemOneDimAnalysisConditions, 3, QStringLiteral(u"解析条件"));
        const OneDimConditionTexts c = MakeOneDimConditions(data, settings);
        SetField(70, c.maxFrequency);
        SetField(72, c.meshWidth);
        SetField(73, c.nodeCount);
        SetField(74, c.method);
        Place(seismic, Key(13));
        // The iteration settings apply to the equivalent linear method only; other methods go
        // straight to the closing block.
        if (c.equivalentLinear) {
            SetField(75, c.maxIterations);
            SetField(76, c.strainRatio);
            SetField(77, c.tolerance);
            Place(seismic, Key(14));
        }
        Place(seismic, Key(15));
    }
}

void CPrintReport::BuildAnalysisWavePages()
{
    const QString form = ReportForms::AnalysisWave();
    const QString gyokan = ReportForms::Gyokan();
    const ResponseAnalysisSetting& settings = m_ResponseSettings;
    const bool pullBackFlag = settings.m_pullBack;
    // When pulled-back pages follow, this break is left out: the settings stay on the current page
    // and the pulled-back wave starts its own page below.
    if (IsOn(kItemAnalysisWaveSettings) && !(IsOn(kItemPulledBackWave) && pullBackFlag) && (IsOn(kItemOneDimPosition) || IsOn(kItemSoilData) || IsOn(kItemOneDimConditions)))
        BreakPage();
    if (IsOn(kItemAnalysisWaveSettings))
        Place(gyokan, Key(0));
    WaveHeading(kItemAnalysisWave, 2, QStringLiteral(u"解析波形"));
    if (IsOn(kItemAnalysisWaveSettings)) {
        WaveHeading(kItemAnalysisWaveSettings, 3, QStringLiteral(u"解析波形の設定"));
        // Without a pull-back there is nothing to fill in, so a block without values is placed;
        // otherwise fields 80 and 81 are set for the other block.
        if (!pullBackFlag) {
            Place(form, Key(1));
        } else {
            const AnalysisWaveTexts w = MakeAnalysisWave(settings);
            SetField(80, w.observationY);
            SetField(81, w.outcrop);
            Place(form, Key(0));
        }
    }
    if (IsOn(kItemPulledBackWave) && pullBackFlag) {
        BreakPage();
        WaveHeading(kItemPulledBackWave, 3, QStringLiteral(u"引き戻し波形"));
        // Stores the wave in the record that BuildScaledWavePages later multiplies by the ratios.
        const clsKoResData scratch = FillWaveRecord(kPulledBackWave, settings.m_pulledBackWave);
        SetWaveSummaryFields(scratch, int(settings.m_pulledBackWave.size()));
        Place(form, Key(2));
        for (const char16_t* name : {u"時間加速度(引き戻し)", u"加速度応答スペクトル(引き戻し)",
                                     u"フーリエスペクトル(引き戻し)"}) {
            Place(form, Key(3));
            WavePicture(QStringLiteral(u"地震波形_"), QString::fromUtf16(name));
        }
    }
}

// Returns the index of the crest row, or -1 if there is none. Rows without a label are passed
// over, so they do not empty field 1.
int CPrintReport::MarkCrestAndBaseRows()
{
    // Field 1 is left as the rows up to the crest row set it.
    const std::vector<RatioRowTexts> rows = OneDimRatioRows(m_Project.m_ResData.m_ResWave, m_ResponseSettings);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].label.isEmpty())
            continue;
        SetField(1, rows[i].label);
        if (rows[i].label == QStringLiteral(u"天端"))
            return int(i);
    }
    return -1;
}

// Writes field 1 only when the base row is found; otherwise the field keeps what
// MarkCrestAndBaseRows left there.
int CPrintReport::MarkBaseRow()
{
    const std::vector<RatioRowTexts> rows = OneDimRatioRows(m_Project.m_ResData.m_ResWave, m_ResponseSettings);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].label == QStringLiteral(u"底面")) {
            SetField(1, rows[i].label);
            return int(i);
        }
    }
    return -1;
}

void CPrintReport::BuildOneDimRatioPage()
{
    const QString table = ReportForms::RatioTable();
    const QString wave = ReportForms::AnalysisWave();
    const QString gyokan = ReportForms::Gyokan();
    clsKoResData& data = m_Project.m_ResData;
    const ResponseAnalysisSetting& settings = m_ResponseSettings;
    const int n = data.m_ResWave.GetRatioCount();
    const bool corrected = settings.m_heightCorrection;
    int line = 2;
    WaveHeading(kItemOneDimRatio, 2, QStringLiteral(u"応答倍率"));
    line += 2;

    const OneDimRatioHeadTexts head = RefreshOneDimRatioHead(data, settings);
    SetField(28, head.height);
    SetField(90, head.widthFactor);
    SetField(91, head.gammaMax);
    SetField(92, head.fmed);
    SetField(93, head.alphaIni);
    SetField(94, head.vs0);
    SetField(95, head.largestRatio);
    SetField(96, head.correction);
    Place(wave, Key(5));
    Place(wave, Key(6));
    WavePicture(QStringLiteral(u"応答倍率_"), QStringLiteral(u"1次元"));
    line += 17;
    // The table starts on a page of its own, so the line count begins again at 2 whatever the
    // figure took.
    BreakPage();
    line = 2;

    // Keys: one column header/row/end, two columns header/row/end, and the
    // rule that closes a page's table.
    const QString header1 = corrected ? Key(8) : Key(1);
    const QString row1 = corrected ? Key(9) : Key(2);
    const QString end1 = corrected ? Key(10) : Key(3);
    const QString header2 = corrected ? Key(11) : Key(4);
    const QString row2 = corrected ? Key(12) : Key(5);
    const QString end2 = corrected ? Key(13) : Key(6);
    const QString close = corrected ? Key(10) : Key(3);
    line += corrected ? 2 : 1;
    // Without the correction, line is 3 and up to 46 rows fit in one column; with it, up to 45.
    // One more row switches to two columns.
    bool two = line + n > kLinesPerPage - 1;
    int height = kLinesPerPage - 1 - line;  // rows of the left column: lines line to 48
    Place(table, two ? header2 : header1);

    MarkCrestAndBaseRows();
    MarkBaseRow();
    const std::vector<RatioRowTexts> texts = OneDimRatioRows(data.m_ResWave, settings);
    const auto setRow = [&](int field, int e) {
        const RatioRowTexts& r = texts[size_t(e)];
        SetField(field, r.label);
        SetField(field + 1, r.elevation);
        SetField(field + 2, r.ratio);
        SetField(field + 3, r.corrected);
    };
    int start = 0;
    for (;;) {
        const bool twoPage = two;
        const int leftEnd = twoPage ? std::min(start + height, n) : n;
        int right = 0;
        int e = start;
        for (; e < leftEnd && line + 1 < kLinesPerPage; ++e) {
            setRow(1, e);
            // With 60 rows and a height of 46, rows 0 to 13 stand beside 46 to 59, and rows 14 to
            // 45 follow in one column.
            const int b = e + height;
            if (two && b < n) {
                setRow(5, b);
                Place(table, row2);
                ++right;
                // The right column ends here, part way down the page, so its end block is placed
                // at once and the left column goes on alone.
                if (b == n - 1) {
                    Place(table, end2);
                    two = false;
                }
            } else {
                two = false;
                Place(table, row1);
            }
            line += 1;
        }
        Place(table, close);
        Place(table, two ? end2 : end1);
        // The next page starts after the last row the right column has shown. With 150 uncorrected
        // rows, the first page shows 0 to 91; the 58 left are more than 50, so the next page has
        // two columns again.
        const int next = right > 0 ? start + height + right : e;
        if (next >= n)
            break;
        start = next;
        two = n - next > 50;
        height = kLinesPerPage - 1 - 3;
        BreakPage();
        Place(table, two ? header2 : header1);
        line = 3;
    }
    Place(gyokan, Key(0));
    line += 2;
}

void CPrintReport::BuildScaledWavePages()
{
    const QString form = ReportForms::ScaledWave();
    const QString gyokan = ReportForms::Gyokan();
    const clsKoResData& data = m_Project.m_ResData;
    const ResponseAnalysisSetting& settings = m_ResponseSettings;
    const clsKoResWave& wave = data.m_ResWave;
    WaveHeading(kItemScaledWaves, 2, QStringLiteral(u"入力波に応答倍率をかけた加速度波形"));

    const ScaledWaveTexts places = MakeScaledWaves(data, settings);
    SetField(120, places.startTime);
    SetField(121, places.endTime);
    Place(form, Key(0));
    Place(gyokan, Key(1));

    const bool pullBack = data.m_WaveMethod == WAVE_METHOD_ONE_DIM && settings.m_pullBack;
    // A reference, not a copy. The sections below write to the crest, base and analysis base
    // records only, so the source keeps its values while they are filled.
    const std::vector<double>& source = pullBack ? m_ResWaves[kPulledBackWave].m_Wave : wave.m_Wave;
    // The pages leave the height of a place without its ratio row empty.
    const auto section = [&](ReportItem item, const QString& title, const ScaledWavePlace& place, int record) {
        // The title serves both as the heading and as the picture's name, so rewording a heading
        // also renames its graph.
        WaveHeading(item, 3, title);
        std::vector<double> scaled;
        // A negative ratio marks a place without a ratio row: scaled stays empty, and that empty
        // wave is what the record and the summary receive.
        if (place.ratio >= 0)
            ScaleValues(source, scaled, place.ratio);
        // Has to run for each section shown, since the call also stores the scaled wave in the
        // record its graph is drawn from.
        const WaveSummaryTexts w = MakeWaveSummary(FillWaveRecord(record, scaled));
        SetField(122, place.height);
        SetField(123, place.ratioText);
        SetField(124, w.max);
        SetField(125, w.timeOfMax);
        SetField(126, w.min);
        SetField(127, w.timeOfMin);
        Place(form, Key(1));
        Place(form, Key(2));
        WavePicture(QStringLiteral(u"地震波形_"), title);
    };
    if (IsOn(kItemCrestWave))
        section(kItemCrestWave, QStringLiteral(u"天端"), places.crest, kCrestWave);
    if (IsOn(kItemBaseWave)) {
        if (IsOn(kItemCrestWave))
            Place(gyokan, Key(1));
        section(kItemBaseWave, QStringLiteral(u"底面"), places.base, kBaseWave);
    }
    if (IsOn(kItemAnalysisBaseWave) && places.hasAnalysisBase) {
        // A page takes two of these sections, so the third one needs a new page only when both
        // others were placed.
        if (IsOn(kItemCrestWave) && IsOn(kItemBaseWave))
            BreakPage();
        section(kItemAnalysisBaseWave, QStringLiteral(u"解析基盤"), places.analysisBase, kAnalysisBaseWave);
    }
}
