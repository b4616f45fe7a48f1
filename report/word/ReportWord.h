#pragma once
// The Word export of the print jobs' two reports: the analysis report into
// "ORVAD.docm" and the material sheet into "MaterialParam.docx" (both in the
// folder "PrnFiles" beside the program), chapter by chapter, with the pictures
// of the report figures drawn beforehand. It works on the report object of the
// print job (PrintReport.h) after its print build; it shows no window (the
// preview's Word button owns the confirmation, the save dialog and the
// progress window, and passes a step callback).
//
// Layout of the sources:
//   ReportWordExport.cpp      the drivers, WordPageBreak, ToFullWidth
//   ReportWordPictures.cpp    the picture store of both reports
//   WordCoverInput.cpp        cover, input data, conditions, calculation settings
//   WordStability.cpp         stability results
//   WordResultFigures.cpp     result figures
//   WordDetails.cpp           analysis details
//   WordMaterialSheet.cpp     the material sheet's chapters
//   WordResponseWave.cpp      the response-waveform chapters
//   WordSoftening.cpp         damage-dependent softening, fitting parameters
//   WordOneDim.cpp            the one-dimensional analysis chapters
#include "ReportPainter.h"
#include "SoilDataChapter.h"
#include "WordOutput.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CPrintReport;
class clsKoResData;
class clsKoPrint;

// Where the Word pictures of a report kind are drawn: the family of the name's
// row in the picture painting order (analysis report: "モデル図" whole, then
// "FIT_Strain_", "FIT_SR-NRelationship_", "FIT_DA_", "FIT_SRNDiagram_" each with
// more after it, the circle search results, the other circle figures, "Acc_",
// "コンター_", "変位量_", "Slice", "地震波形_", "応答倍率_", "堤体計算位置",
// "減衰特性の詳細_" with more after it, "観測位置"; material sheet: "FIT_Strain",
// "FIT_SR-NRelationship", "FIT_DA", "FIT_SRNDiagram"). row is the 1-based row of
// that order, 0 for a name no painter draws. The painters read the figure's
// variant and indexes from the name itself.
FrameRoute RouteWordPicture(int kind, const QString& name);

// The picture-store slot of a Word-picture name, as a key: one key per fixed
// slot ("モデル図", "Acc_0", "コンター_2", "地震波形_時間加速度_1", "応答倍率", ...)
// and per list entry ("FIT_Strain_0", "最大変位量の円弧すべり:3", "SliceDA_12",
// "減衰特性の詳細_1", ...). Names that share a slot share the key:
// "応答倍率_簡易" and "応答倍率_1次元"; "地震波形_時間加速度(元)_1" and
// "地震波形_時間加速度_1"; the material sheet's "FIT_Strain" and the analysis
// report's "FIT_Strain_0:<soil>". Empty for a name without a slot (a slot
// number outside contour 0-3, displacement 0-3, time history 0-5, spectra 1-2,
// or "Acc_" with anything but 0 or 1).
QString AnalysisPictureSlot(const QString& name);
QString MaterialPictureSlot(const QString& name);

// Pixel sizes of the analysis report's Word pictures, one per figure kind.
namespace WordPictureSize {
inline constexpr QSize Model{942, 420};
inline constexpr QSize Fitting{912, 504};
inline constexpr QSize Circle{978, 1338};
inline constexpr QSize Acceleration{486, 1338};
inline constexpr QSize Contour{954, 648};
inline constexpr QSize Displacement{852, 324};
inline constexpr QSize Slice{930, 288};
inline constexpr QSize Waveform{840, 405};
inline constexpr QSize ResponseRatio{840, 600};
inline constexpr QSize CalcPosition{840, 560};
inline constexpr QSize Damping{870, 360};
inline constexpr QSize Observation{375, 727};
} // namespace WordPictureSize

// Half-width characters (digits, Latin letters, punctuation, half-width
// katakana) mapped to their full-width forms; full-width ones stay.
QString ToFullWidth(const QString& text);

class CReportWord {
public:
    explicit CReportWord(CPrintReport& report);
    ~CReportWord();
    CReportWord(const CReportWord&) = delete;
    CReportWord& operator=(const CReportWord&) = delete;

    // Makes the wrapper of each export (default: the Word-output library's);
    // the tests hand in a recording.
    using OutputFactory = std::function<std::unique_ptr<WordOutput>()>;
    void SetOutputFactory(OutputFactory factory) { m_makeOutput = std::move(factory); }
    // Called once per picture drawn and once per page break.
    void SetProgressStep(std::function<void()> step) { m_progressStep = std::move(step); }
    // Where the exports look for their templates (default: "PrnFiles" in the
    // program folder).
    void SetTemplateFolder(const QString& folder) { m_templateFolder = folder; }
    // Where a message of an export goes (the server that cannot start); the
    // preview's Word command shows it in a message box.
    void SetMessageHandler(std::function<void(const QString&)> handler) { m_message = std::move(handler); }
    // The painter of a figure family for the Word pictures (default: the
    // report figures' Draw...Frame on this export's own painter owner).
    void SetFigurePainter(FrameFamily family, ReportPagePainter::FigurePainter painter);
    // The painter owner of the Word pictures: its language and graph colours.
    ReportPagePainter& Painter() { return m_painter; }

    CPrintReport& Report() const { return m_report; }
    // The wrapper of the last export (null before the first).
    WordOutput* Output() const { return m_word.get(); }

    // ---- drivers (ReportWordExport.cpp) ----
    // The analysis report into a document at path, from the template
    // "ORVAD.docm": all pictures first, then the chapters whose report items
    // are selected (cover 0, contents 1, input data 2 with conditions 10 and
    // calculation settings 17 inside it, stability results 24, result figures
    // 36, analysis details 55, the two response-ratio detail chapters 61 and
    // 66), then "Ｅｎｄ". The result is nonzero when the document was saved;
    // 0 when the server does not start (with the message "Word出力モジュールが
    // 起動できません"), when the template cannot be read (no document) or when
    // the save fails. Pictures and the waveform series are freed on every path.
    int ExportAnalysisReportToWord(const QString& path);
    // The material sheet into a document at path, from "MaterialParam.docx":
    // title, strain fitting, SR-N fitting, at 47 lines a page (the report's
    // lines a page are restored afterwards). Results as above.
    int ExportMaterialSheetToWord(const QString& path);
    // Starts a new page in the document and counts it.
    void WordPageBreak();
    // The chapter writers the analysis report's export calls for these report
    // item switches, in document order ("WriteCoverToWord", "WriteContentsToWord",
    // ...): items 10 and 17 only inside item 2.
    static QStringList AnalysisChapterOrder(const clsKoPrint& print);

    // ---- pictures (ReportWordPictures.cpp) ----
    // The picture store: the pictures drawn for an export, one per slot; a
    // graph name finds its slot as AnalysisPictureSlot (or, failing that,
    // MaterialPictureSlot) gives it, so "モデル図", "Acc_0", "SliceDamage_3",
    // "FIT_Strain_1:3" or "応答倍率_簡易" are the names to use. A name without a
    // slot stores nothing. The chapter writers take each picture out once;
    // what is left is freed after the document closes.
    void StoreWordPicture(const QString& graphName, QImage image);
    QImage TakeWordPicture(const QString& graphName); // null when there is none
    bool HasWordPicture(const QString& graphName) const;
    void FreeWordPictures() { m_Pictures.clear(); }

    // Draws every picture the analysis report needs, by its report item
    // switches and host data, into the store (one progress step each).
    void MakeAnalysisWordPictures();
    // Draws one analysis-report picture of the given rectangle (from (0, 0))
    // into its slot: white inside a one-pixel black border, then the figure of
    // the name; one progress step. A name without a slot draws nothing and
    // does not step.
    void DrawWordGraph(const QString& graphName, const QRect& rect);
    void FreeAnalysisWordPictures() { FreeWordPictures(); }
    // The material sheet's four fitting pictures, 912 x 504: "FIT_Strain",
    // "FIT_SR-NRelationship", "FIT_DA", "FIT_SRNDiagram".
    void MakeMaterialWordPictures();
    void DrawMaterialWordGraphs(const QString& graphName, const QRect& rect);
    void FreeMaterialWordPictures() { FreeWordPictures(); }

    // ---- cover, input data, conditions, calculation settings (WordCoverInput.cpp) ----
    // The front of the analysis report. The cover (item 0) fills the title
    // fields from the report texts and clears the page-used flag. The input
    // data (item 2: analysis kind 3, terrain model 4 with its figure 5, soils 6,
    // nodes 7, layer outlines 8, water level 9) counts 52 lines a page, 47 from
    // the layer outlines on; the analysis conditions (10: items 11 to 16, the
    // softening parts among them) and the calculation settings (17: items 18 to
    // 23) count 47. Each writes nothing when none of its items is selected,
    // breaks pages before a block that would not fit and splits its tables
    // where a page is full.
    void WriteCoverToWord();
    void WriteInputDataToWord();
    void WriteConditionsToWord();
    void WriteCalcSettingsToWord();

    // ---- stability results (WordStability.cpp) ----
    // Chapter 2 (item 24): the stability of the initial circles (25 with 26 to
    // 29) and the displacement calculation (30 with 31 to 34), by the search
    // mode and the result circle kind, with the search summaries and slice
    // tables read from the host's result files 1 to 6 (a file that does not
    // open leaves its part without values). 50 lines a page.
    void WriteStabilityResultsToWord();

    // ---- result figures (WordResultFigures.cpp) ----
    // Chapter 3 (item 36): the slip-circle figures (37 with 38 to 47), the
    // average response acceleration (48), the contours (49 with 50 to 53) and
    // the displacement figures (54), each a picture of the store under its
    // caption, placed by fixed page rules.
    void WriteResultFiguresToWord();

    // ---- analysis details (WordDetails.cpp) ----
    // Chapter 4 (item 55): the initial circle search (56), the maximum-
    // displacement search (58), the sliding displacement table (59) and the
    // slice-quantity pictures (60), each table split at 50 lines a page.
    void WriteAnalysisDetailsToWord();
    // Hands the chapter writers an output of their own outside an export (the
    // chapter tests and the page previews of a chapter); the previous one is
    // deleted.
    void SetChapterOutput(std::unique_ptr<WordOutput> output);
    void WriteInitialCircleTableToWord();
    void WriteSearchDetailTableToWord();
    void WriteDisplacementHistoryToWord();
    void WriteSliceQuantitiesToWord();

    // ---- material sheet (WordMaterialSheet.cpp) ----
    // The three chapters of the material sheet, in this order: the title
    // ("ＭＡＴ＿ＴＩＴＬＥ"), the strain fitting on the same page, the SR-N
    // fitting from a new page with its data table split at the page's lines
    // and the strain-inversion part on a page of its own.
    void WriteMaterialTitleToWord();
    void WriteStrainFittingToWord();
    void WriteSrnFittingToWord();

    // ---- response waveform (WordResponseWave.cpp) ----
    // The response-waveform block of the calculation settings (items 20, 21;
    // called for item 19 by the calculation-settings writer) and the
    // response-ratio details of the simple method (item 61 with 62 to 65).
    // The response-waveform chapters count 47 lines a page.
    void WriteWaveSettingsToWord();
    void WriteSimpleRatioDetailsToWord();
    void WriteWaveSummaryToWord();
    // Item 63, and item 67 of the one-dimensional chapter.
    void WriteCalcPositionToWord();
    void WriteCrestBaseRatioToWord();
    void WriteSimpleRatioTableToWord();
    // The soil table of the response data's soils (block "ＲＷ＿ＲＡＴＩＯ＿２＿表"),
    // from line count `lines` on; lines is left as the table leaves it.
    void WriteSoilTableToWord(int& lines);
    // The waveform picture of slot `slot` of a kind ("地震波形_時間加速度",
    // "地震波形_加速度応答スペクトル", "地震波形_フーリエスペクトル"), whatever the
    // variant its graph name carries ("(元)", "(引き戻し)", ...); null when none.
    QImage TakeWavePicture(const QString& kind, int slot);
    // The one response-ratio picture ("応答倍率_1次元" before "応答倍率_簡易");
    // taking it empties the slot, so a second use hands over a null picture.
    QImage TakeRatioPicture();
    // The nine wave-statistics fields ("データ数" ... "ｆｍｅｄ") of a response
    // data's record.
    void SetWaveStatisticsToWord(const clsKoResData& data);

    // ---- softening, fitting parameters (WordSoftening.cpp) ----
    // Whether soil (0-based) of the host's soil list gets the strain-fitting
    // picture and chapter: the one test both the picture store and the
    // chapter writer use, so that each soil's chapter shows its own picture.
    // The strain part is shown for a softening soil with at least one
    // laboratory point or a fitted strain curve (among the soils that have a
    // strain-form set and a strain-inversion set).
    bool HasSofteningPicture(int soil) const;
    // Whether the fitting-parameter part writes soil at all: its strain part
    // (HasSofteningPicture), SR-N data sets or a fitted α(DA) curve.
    bool HasFittingChapter(int soil) const;
    // The damage-dependent softening tables (items 14 and 15) and the fitting
    // parameters with their pictures (items 14 and 16) of the analysis
    // conditions; each starts on a new page and counts 47 lines a page.
    void WriteSofteningToWord();
    void WriteFittingParametersToWord();

    // ---- one-dimensional analysis (WordOneDim.cpp) ----
    // The response-ratio details of the one-dimensional analysis (item 66 with
    // 67 to 81), 47 lines a page. The writers keep the waves they show in the
    // report's result-wave records.
    void WriteOneDimRatioDetailsToWord();
    void WriteSoilDataToWord();
    void WriteOneDimConditionsToWord();
    void WriteAnalysisWaveToWord();
    void WriteOneDimRatioTableToWord();
    void WriteRatioWavesToWord();

    // State of an export.
    int m_WordPageCounter = 0;   // page breaks written into the document
    bool m_PageUsed = false;     // a chapter has been started on the current page
    std::map<QString, QImage> m_Pictures;

private:
    struct AnalysisChapter;
    static const AnalysisChapter kAnalysisChapters[];
    static std::vector<const AnalysisChapter*> SelectedChapters(const clsKoPrint& print);
    // The contents: the template's contents block, and the page-used flag cleared.
    void WriteContentsToWord();
    void DrawPicture(int kind, const QString& graphName, const QString& slot, const QRect& rect);
    // Parts of the soil data: the column's layer table and a material's laboratory points.
    void WriteSoilColumnToWord(const SoilDataChapter& chapter, int& lines);
    void WriteLabPointsToWord(const MaterialDampingTexts& mat, int& lines);
    void ShowMessage(const QString& text) const;
    QString TemplatePath(const QString& name) const;

    CPrintReport& m_report;
    ReportPagePainter m_painter;
    ReportPagePainter::FigurePainter m_figures[4];
    std::function<void(const QString&)> m_message;
    OutputFactory m_makeOutput;
    std::function<void()> m_progressStep;
    QString m_templateFolder;
    std::unique_ptr<WordOutput> m_word;
};
