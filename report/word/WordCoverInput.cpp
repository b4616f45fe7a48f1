// The front of the analysis report in Word: the cover, the chapter "入力データ"
// (analysis kind, terrain model with its figure, soils, nodes, layer outlines,
// water level), its sub-chapters "解析条件" and "計算設定". The blocks, fields
// and columns are those of the template "ORVAD.docm". Each writer keeps its
// own estimate of the lines used on the current Word page and breaks the page
// before a block that would not fit; a table that fills its page is emitted as
// far as filled and goes on after the break in a fresh block from row 0.
#include "ReportWord.h"

#include "NumberText.h"
#include "PrintReport.h"
#include "ReportValues.h"
#include "CalcSettingsChapter.h"
#include "ConditionsChapter.h"
#include "InputDataChapter.h"

#include <climits>
#include <vector>

namespace {

QString I(int n) { return FormatInt(n, INT_MIN); }
QString S(const char16_t* text) { return QString::fromUtf16(text); }

// A row of a coordinate table: its label and point, 3 decimals.
using CoordinateRow = PointRowTexts;

} // namespace

namespace {

// The chapter writers' shared steps on one Word output.
class ChapterWriter {
public:
    explicit ChapterWriter(CReportWord& word) : m_word(word), m_out(*word.Output()) {}

    void Text(const QString& field, const QString& text) { m_out.SetText(field, text); }
    void Cell(const QString& column, int row, const QString& text) { m_out.SetCell(column, row, text); }
    void Emit(const QString& block) { m_out.Emit(block); }
    void ClearCells() { m_out.SetCell(QStringLiteral("all"), -1, QString()); }
    void PageBreak() { m_word.WordPageBreak(); }

    // The node numbers joined by "," without blanks. The running width adds
    // each number's length and one for each comma; when it passes wrapWidth
    // the list takes one more line (lines + 1) and the width starts again.
    static QString NumberList(const QStringList& numbers, int wrapWidth, int& lines)
    {
        QString text;
        int width = 0;
        for (qsizetype k = 0; k < numbers.size(); ++k) {
            const QString& number = numbers[k];
            width += int(number.size());
            if (k > 0)
                text += QLatin1Char(',');
            if (width > wrapWidth) {
                width = 1;
                ++lines;
            } else if (k > 0) {
                ++width;
            }
            text += number;
        }
        return text;
    }

    // A table of labelled coordinates from line `lines` of a page of `limit`
    // lines, under a header of headerLines. Two columns where the rows would
    // not fit one: a two-column page shows rows i and i + limit - 1 side by
    // side and the next page starts after the rows the second column showed.
    // The header narrows the limit; a full page (rows reaching the narrowed
    // limit) goes on after a page break with 47 lines.
    void CoordinateTable(const std::vector<CoordinateRow>& rows, int headerLines, int& lines, int& limit)
    {
        const int n = int(rows.size());
        bool two = n > limit - lines;
        Emit(two ? S(u"座標の表＿２") : S(u"座標の表＿１"));
        lines += headerLines;
        limit -= lines;
        int k = 0;
        int second = 0;
        for (int i = 0; i < n; ++i, ++lines, ++k) {
            if (k + 1 >= limit) {
                limit = 47;
                i += second;
                if (i >= n) {
                    ++lines;
                    return;
                }
                PageBreak();
                two = n - i >= limit - 1;
                Emit(two ? S(u"座標の表＿２") : S(u"座標の表＿１"));
                lines = 2;
                k = 0;
                second = 0;
            }
            SetRow(u"番号１", u"Ｘ１", u"Ｙ１", rows[size_t(i)]);
            if (i + limit - 1 >= n)
                two = false;
            if (two) {
                SetRow(u"番号２", u"Ｘ２", u"Ｙ２", rows[size_t(i + limit - 1)]);
                Emit(S(u"座標の表＿２＿１"));
                ++second;
            } else {
                Emit(S(u"座標の表＿１＿１"));
            }
        }
    }

private:
    void SetRow(const char16_t* label, const char16_t* x, const char16_t* y, const CoordinateRow& row)
    {
        Text(S(label), row.label);
        Text(S(x), row.x);
        Text(S(y), row.y);
    }

    CReportWord& m_word;
    WordOutput& m_out;
};

} // namespace

void CReportWord::WriteCoverToWord()
{
    if (!Output())
        return;
    ChapterWriter w(*this);
    // The Word cover has no place for the further cover text.
    const CoverTexts cover = MakeInputDataChapter(Report().m_Project).cover;
    w.Text(S(u"タイトル"), cover.title);
    w.Text(S(u"サブタイトル"), cover.subtitle);
    w.Text(S(u"現場名"), cover.site);
    w.Text(S(u"日付情報"), cover.date);
    w.Text(S(u"会社名日本語"), cover.company);
    w.Text(S(u"電話番号"), cover.telephone);
    w.Text(S(u"ファックス番号"), cover.fax);
    w.Emit(S(u"ＯＲＶＡＤ＿Ｔｉｔｌｅ"));
    m_PageUsed = false;
}

void CReportWord::WriteInputDataToWord()
{
    const clsKoProject& project = Report().m_Project;
    const clsKoPrint& print = project.m_Print;
    if (!Output() || !AnyItemOn(print, kInputDataItems))
        return;
    ChapterWriter w(*this);
    const InputDataChapter chapter = MakeInputDataChapter(project);

    if (m_PageUsed)
        w.PageBreak();
    w.Emit(S(u"ＯＲＶＡＤ＿１"));
    int lines = 2;
    int limit = 52;  // 52 until the layer outlines, 47 from them (the pages keep 50)

    if (print.IsSelected(kItemAnalysisKind)) {
        w.Text(S(u"使用ソフト"), chapter.software);
        w.Text(S(u"現場名"), chapter.projectText);
        w.Text(S(u"計算方法"), chapter.stabilityMethod);
        w.Text(S(u"解析方法"), chapter.displacementMethod);
        for (size_t c = 0; c < chapter.comments.size(); ++c)
            w.Text(S(u"コメント") + ToFullWidth(QString::number(c + 1)), chapter.comments[c]);
        w.Text(S(u"応答波形"), chapter.responseWave);
        w.Emit(S(u"ＯＲＶＡＤ＿１＿１"));
        lines += 22;  // the block's height in the template (the page form counts 19)
        m_PageUsed = true;
    }

    if (!print.IsSelected(kItemTerrainModel))
        return;
    w.Emit(S(u"ＯＲＶＡＤ＿１＿２"));
    lines += 2;
    m_PageUsed = true;

    if (print.IsSelected(kItemModelFigure)) {
        Output()->SetPicture(S(u"モデル図"), TakeWordPicture(S(u"モデル図")));
        w.Emit(S(u"ＯＲＶＡＤ＿１＿２＿０"));
        lines += 15;
        w.PageBreak();
        lines = 0;
        m_PageUsed = false;
    }

    if (print.IsSelected(kItemSoilConstants)) {
        w.Emit(S(u"ＯＲＶＡＤ＿１＿２＿１"));
        lines += 6;
        int row = 0;
        for (const SoilRowTexts& soil : chapter.soils) {
            if (lines + 1 >= limit) {
                lines = 4;
                w.Emit(S(u"ＯＲＶＡＤ＿１＿２＿１＿１"));
                w.PageBreak();
                w.ClearCells();
                row = 0;
            }
            w.Cell(S(u"番号"), row, soil.number);
            w.Cell(S(u"地層名"), row, soil.name);
            w.Cell(S(u"γｔ"), row, soil.unitWeight);
            w.Cell(S(u"γｓａｔ"), row, soil.saturatedWeight);
            w.Cell(S(u"φ"), row, soil.frictionAngle);
            w.Cell(S(u"ｃ"), row, soil.cohesion);
            w.Cell(S(u"強度低下する"), row, soil.softening);
            // The Word table finds a drained soil anywhere in the list (the pages walk it in its order).
            w.Cell(S(u"排水"), row, soil.drained);
            ++lines;
            ++row;
        }
        w.Emit(S(u"ＯＲＶＡＤ＿１＿２＿１＿１"));
        w.ClearCells();
    }

    if (print.IsSelected(kItemModelNodes)) {
        if (lines + 9 >= limit) {
            w.PageBreak();
            lines = 0;
        }
        w.Emit(S(u"ＯＲＶＡＤ＿１＿２＿２"));
        lines += 2;
        w.Text(S(u"何の番号１"), S(u"モデル"));
        w.Text(S(u"何の番号１＿２"), S(u"節点番号"));
        w.Text(S(u"何の座標"), S(u"節点の座標"));
        w.CoordinateTable(chapter.nodes, 2, lines, limit);
        if (lines != 0 && lines + 6 < limit) {
            w.Emit(S(u"Ｇｙｏｋａｎ＿１"));
            ++lines;
        }
        m_PageUsed = true;
    }

    if (print.IsSelected(kItemLayerShapes)) {
        limit = 47;
        if (lines + 6 >= limit) {
            w.PageBreak();
            lines = 0;
        }
        w.Emit(S(u"ＯＲＶＡＤ＿１＿２＿３"));
        lines += 3;
        int row = 0;
        for (size_t l = 0; l < chapter.layerNodes.size(); ++l) {
            // A long node list takes several lines, so the count can pass
            // the limit between two rows.
            if (lines + 1 >= limit) {
                w.Emit(S(u"ＯＲＶＡＤ＿１＿２＿３＿１"));
                w.PageBreak();
                w.ClearCells();
                row = 0;
                lines = 1;
            }
            w.Cell(S(u"番号"), row, I(int(l) + 1));
            w.Cell(S(u"地層の節点番号"), row, ChapterWriter::NumberList(chapter.layerNodes[l], 70, lines));
            ++lines;
            ++row;
        }
        w.Emit(S(u"ＯＲＶＡＤ＿１＿２＿３＿１"));
        w.ClearCells();
        ++lines;
        m_PageUsed = true;
    }

    if (print.IsSelected(kItemWaterLines)) {
        if (lines + 7 >= limit) {
            w.PageBreak();
            lines = 0;
        }
        w.Text(S(u"水"), chapter.waterLevel);
        w.Emit(S(u"ＯＲＶＡＤ＿１＿２＿４"));
        lines += 3;
        w.Text(S(u"何の番号１"), S(u"水位"));
        w.Text(S(u"何の番号１＿２"), S(u"節点番号"));
        w.Text(S(u"何の座標"), S(u"水位線の構成点座標"));
        w.CoordinateTable(chapter.waterPoints, 2, lines, limit);
        m_PageUsed = true;
    }
}

namespace {

// The heading of the sub-chapters 1.3 and 1.4: the chapter heading again when
// nothing of chapter 1 came before or the current page is fresh; a page break
// (lines 0) when an earlier part has used the page.
void SubChapterStart(ChapterWriter& w, const clsKoPrint& print, std::span<const ReportItem> earlier, bool pageUsed,
                     int& lines)
{
    if (!AnyItemOn(print, earlier)) {
        w.Emit(S(u"ＯＲＶＡＤ＿１"));
    } else if (pageUsed) {
        w.PageBreak();
        lines = 0;
    } else {
        w.Emit(S(u"ＯＲＶＡＤ＿１"));
    }
}

} // namespace

void CReportWord::WriteConditionsToWord()
{
    const clsKoProject& project = Report().m_Project;
    const clsKoPrint& print = project.m_Print;
    if (!Output() || !AnyItemOn(print, kConditionItems))
        return;
    ChapterWriter w(*this);
    int lines = 2;
    int limit = 47;
    SubChapterStart(w, print, kItemsBeforeConditions, m_PageUsed, lines);
    w.Emit(S(u"ＯＲＶＡＤ＿１＿３"));
    const clsKoSurface& surface = project.m_Surface;
    const ConditionsChapter chapter = MakeConditionsChapter(surface);

    if (print.IsSelected(kItemSearchKind)) {
        w.Text(S(u"排水状態"), chapter.drainage);
        w.Text(S(u"探索"), chapter.search);
        w.Text(S(u"貯水影響"), chapter.reservoir);
        w.Text(S(u"ＦＥＭ応力"), chapter.femStress);
        w.Text(S(u"すべり方向"), chapter.slipDirection);
        w.Text(S(u"スライス総数"), chapter.sliceCount);
        w.Emit(S(u"ＯＲＶＡＤ＿１＿３＿１"));
        lines += 8;
        m_PageUsed = true;
    }

    if (print.IsSelected(kItemSurfacePoints) && !chapter.surfaceNodes.isEmpty()) {
        w.Text(S(u"構成点"), ChapterWriter::NumberList(chapter.surfaceNodes, 90, lines));
        w.Emit(S(u"ＯＲＶＡＤ＿１＿３＿２"));
        lines += 4;
        m_PageUsed = true;
    }

    if (print.IsSelected(kItemSearchConditions)) {
        if (chapter.specifiedCircle) {
            w.Text(S(u"Ｘ"), chapter.centreX);
            w.Text(S(u"Ｙ"), chapter.centreY);
            w.Text(S(u"半径"), chapter.radius);
            w.Text(S(u"降伏震度"), chapter.yieldCoefficient);
            w.Emit(S(u"ＯＲＶＡＤ＿１＿３＿３＿０"));
            lines += 5;
        } else {
            lines += 2;
            w.Text(S(u"Ｘ"), chapter.gridX);
            w.Text(S(u"Ｙ"), chapter.gridY);
            w.Text(S(u"格子数Ｘ"), chapter.gridColumns);
            w.Text(S(u"格子数Ｙ"), chapter.gridRows);
            w.Text(S(u"Ｘ方向ｍ"), chapter.gridDx);
            w.Text(S(u"Ｙ方向ｍ"), chapter.gridDy);
            w.Text(S(u"最小"), chapter.consideredMinimum);
            w.Text(S(u"最大"), chapter.consideredMaximum);
            w.Text(S(u"半径ピッチ"), chapter.radiusPitch);
            w.Text(S(u"水平震度"), chapter.kh);
            w.Emit(S(u"ＯＲＶＡＤ＿１＿３＿３＿１"));
            lines += 14;
            const clsKoNever& never = surface.m_Never;
            if (never.GetCount() > 0) {
                w.Emit(S(u"ＯＲＶＡＤ＿１＿３＿３＿２"));
                lines += 2;
                w.Text(S(u"何の番号１"), S(u"構成"));
                w.Text(S(u"何の番号１＿２"), S(u"節点数"));
                w.Text(S(u"何の座標"), S(u"不通過線の構成点座標"));
                w.CoordinateTable(chapter.neverSlipRows, 3, lines, limit);
            }
        }
        m_PageUsed = true;
    }

    if (print.IsSelected(kItemDamageSoftening)) {
        if (print.IsSelected(kItemSofteningTables))
            WriteSofteningToWord();
        if (print.IsSelected(kItemFittingParameters))
            WriteFittingParametersToWord();
        m_PageUsed = true;
    }
}

void CReportWord::WriteCalcSettingsToWord()
{
    const clsKoProject& project = Report().m_Project;
    const clsKoPrint& print = project.m_Print;
    if (!Output() || !AnyItemOn(print, kCalculationSettingItems))
        return;
    ChapterWriter w(*this);
    int lines = 2;
    const int limit = 47;
    SubChapterStart(w, print, kItemsBeforeCalculationSettings, m_PageUsed, lines);
    w.Emit(S(u"ＯＲＶＡＤ＿１＿４"));
    lines += 2;
    m_PageUsed = true;

    if (print.IsSelected(kItemSettingRatio))
        WriteWaveSettingsToWord();

    const CalcSettingsChapter chapter = MakeCalcSettingsChapter(project);
    if (print.IsSelected(kItemFemData)) {
        w.Text(S(u"ステップ"), chapter.timeStep);
        w.Text(S(u"ステップ数"), chapter.stepCount);
        const char16_t* const fields[] = {u"節点数", u"要素数", u"境界", u"開始節点", u"開始要素"};
        for (size_t s = 0; s < chapter.femSettings.size(); ++s)
            w.Text(S(fields[s]), chapter.femSettings[s]);
        w.Emit(S(u"ＯＲＶＡＤ＿１＿４＿１"));
        // The block's 10 lines; no spacer follows it (the pages add one of 2: 12).
        lines += 10;
    }

    if (print.IsSelected(kItemDetailSettings)) {
        w.Text(S(u"入力加速度反転"), chapter.inputReversal);
        w.Text(S(u"応答加速度"), chapter.responseAcceleration);
        w.Text(S(u"面積率"), chapter.areaRatio);
        w.Text(S(u"最大"), chapter.maximum);
        w.Text(S(u"最低"), chapter.minimum);
        w.Text(S(u"時間"), chapter.duration);
        w.Text(S(u"開始"), chapter.start);
        w.Text(S(u"終了"), chapter.end);
        w.Emit(S(u"ＯＲＶＡＤ＿１＿４＿２"));
        lines += 11;
    }

    if (print.IsSelected(kItemZeroCross)) {
        w.Emit(S(u"ＯＲＶＡＤ＿１＿４＿３"));
        lines += 3;
        int row = 0;
        for (const ZeroCrossRowTexts& entry : chapter.zeroCrossRows) {
            if (lines + 1 >= limit) {
                w.Emit(S(u"ＯＲＶＡＤ＿１＿４＿３＿０"));
                w.ClearCells();
                row = 0;
                w.PageBreak();
                lines = 1;
            }
            w.Cell(S(u"番号"), row, entry.name);
            // The Word table leaves the cells of an entry without a fit row unset.
            if (entry.hasFit) {
                w.Cell(S(u"フィット方法"), row, entry.method);
                w.Cell(S(u"ＦＦＴ"), row, entry.fftValue);
                w.Cell(S(u"Ｃｕｔｏｆｆ"), row, entry.cutoff);
                w.Cell(S(u"ポイント数"), row, entry.points);
            }
            ++lines;
            ++row;
        }
        w.Emit(S(u"ＯＲＶＡＤ＿１＿４＿３＿０"));
        w.ClearCells();
        if (lines + 14 >= limit) {
            w.PageBreak();
            lines = 0;
        }
        w.Text(S(u"ひずみ上"), chapter.strainUpper);
        w.Text(S(u"ひずみ下"), chapter.strainLower);
        w.Text(S(u"損傷度下"), chapter.damageLower);
        w.Text(S(u"繰り返し上限"), chapter.iterationLimit);
        w.Text(S(u"計算間隔"), chapter.calculationInterval);
        w.Emit(chapter.anyFft ? S(u"ＯＲＶＡＤ＿１＿４＿３＿２") : S(u"ＯＲＶＡＤ＿１＿４＿３＿１"));
        lines += 14;
    }
}
