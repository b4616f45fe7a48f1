#pragma once
// The report object of the print jobs "ToPrint" (analysis report) and
// "ToPrintMat" (material sheet). It holds the host data read from "temp.txt",
// the state of one page build (the numbered field texts, the counters, the
// table-of-contents list) and what the page painters and the Word export read
// of the last build. It lays pages out only: it draws nothing and shows no
// window.
//
// A job:
//   ReadPrintData() or ReadMaterialData()   once, at the start
//   AttachPrinter(&layout)                  a freshly started layout object
//   m_PrinterOutput = 1 (printer) or 0 (preview)
//   BuildAnalysisReport() or BuildMaterialSheet()
//   ... paint, print or export the pages ...
//   AttachPrinter(nullptr)                  empties the field texts
// The report borrows the layout object between attach and detach and never
// owns it. AttachLayout does the same for any CReportLayout (the tests' own).
//
// Fields: m_Fields[n] is the text of field n. A block shows the fields as they
// are when it is placed, so a builder sets every field a block shows right
// before it places the block; a field keeps its text until set again.
//
// Page counting: NewPage ends the page (SetReturn) and counts one body page;
// AddContentsEntry records an item on the current body page (page 1 at the
// latest). The contents pages break with SetReturn alone, so the recorded pages
// stay body page numbers.
//
// Failures: ReadPrintData and ReadMaterialData throw VantrelError with a
// message for the user when the host's data cannot be read; a missing
// "temp.txt" is no failure (nothing is read). Analysis settings files that
// cannot be read are reported to the message handler and the job goes on with
// what was read; a project folder that does not exist is left alone. A build
// whose page forms are missing places nothing, passes the message to the
// message handler and returns false.
#include "GraphColorSet.h"
#include "GraphCurve.h"
#include "InputDataChapter.h"
#include "KoMaterialCol.h"
#include "KoProject.h"
#include "KoResWave.h"
#include "LayerColor.h"
#include "ReportItems.h"
#include "ReportLayout.h"
#include "ReportTexts.h"
#include "ResponseAnalysisSetting.h"
#include "SlipCircleResults.h"
#include "SoilDataChapter.h"
#include "StrengthReductionFit.h"
#include "WaveSeries.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// One line of the table of contents: a report item and the body page it starts on.
struct ReportContentsEntry {
    int item = 0;
    int page = 0;
};

// Shows a message of a read or a build to the user.
using ReportMessageHandler = std::function<void(const QString&)>;

class CPrintReport {
public:
    static constexpr int kFieldCount = 1000;
    static constexpr int kWaveSeriesCount = 12;
    static constexpr int kLinesPerPage = 50;

    CPrintReport();
    ~CPrintReport();
    CPrintReport(const CPrintReport&) = delete;
    CPrintReport& operator=(const CPrintReport&) = delete;

    // Host data of the two jobs, from "temp.txt" in the program folder.
    bool ReadPrintData();
    bool ReadMaterialData();

    // Where the reads and the builds send their messages (none: to the debug log).
    void SetMessageHandler(ReportMessageHandler handler) { m_messageHandler = std::move(handler); }

    // Attach (non-null) or detach (null) the layout of the next build. Attaching
    // sizes the fields to 1000 (texts below 1000 stay); detaching empties them.
    void AttachPrinter(CInsAll3* layout);
    void AttachLayout(CReportLayout* layout);
    CReportLayout* Layout() const { return m_layout; }

    // Stores field index (0 or more), growing the fields when needed.
    void SetField(int index, const QString& text);
    // Ends the current page and counts one body page.
    void NewPage();

    // The whole analysis report; false (and nothing placed) without a layout
    // or when a page form is missing.
    bool BuildAnalysisReport();
    // The first of the analysis report's forms that cannot be opened in folder,
    // in check order; empty when all can.
    static QString FindMissingForms(const QString& folder);

    // Table of contents.
    void AddContentsEntry(int item);
    void BuildContents();
    // The title of a report item (0 to 83; empty for the others).
    static QString ContentsTitle(int item);

    // Sections of the analysis report.
    void BuildCover();
    void BuildInputData();
    void BuildAnalysisConditions();
    // The never-slip line points under their title, from line `lines` of a
    // page of `limit` lines: two columns where one would not fit. Both
    // counters are left as the table leaves them.
    void BuildNeverSlipTable(const clsKoNever& never, int& lines, int& limit);
    // The tables (1) to (5) of the damage-dependent softening; always starts a page.
    void BuildDamageSofteningPages();
    // The table (6): the fitted curves of every soil subject to strength reduction.
    void BuildFittingParameterPages();
    void BuildCalculationSettings();
    void BuildResultPages();
    void BuildFigurePages();
    void BuildAnalysisDetails();
    void BuildInitialCircleDetails();
    void BuildSearchDetails();
    void BuildDisplacementHistory();
    void BuildSliceHistory();
    void BuildSimpleRatioDetailChapter();
    void BuildOneDimRatioDetailChapter();

    // Response-waveform pages: the response-magnification sub-pages of the
    // calculation settings (items 19 to 21) and the pages of the two
    // response-magnification chapters (items 62 to 65, 67 to 81). Each counts
    // its own lines, 50 a page.
    void BuildResponseWaveSettingPages();
    void BuildSeismicWavePage();
    void BuildPositionSectionPage();
    void BuildCrestBaseRatioPage();
    void BuildSimpleRatioPage();
    void BuildSoilDataPages();
    void BuildAnalysisConditionPages();
    void BuildAnalysisWavePages();
    void BuildOneDimRatioPage();
    void BuildScaledWavePages();
    // Set field 1 of the one-dimensional ratio table as a side effect (the
    // caller overwrites it). The rows as OneDimRatioRows labels them:
    // MarkCrestAndBaseRows the row labelled "天端" (the row at the crest
    // height, or the first row after a leading base row when the soil
    // column's top lies below the crest); MarkBaseRow the row labelled "底面"
    // (the first at or below the base). -1 for none.
    int MarkCrestAndBaseRows();
    int MarkBaseRow();
    // Result-wave record `record` filled from wave with the time step of the report's response
    // data and the statistics of a scratch response data; that data is returned.
    clsKoResData FillWaveRecord(int record, const std::vector<double>& wave);

    // The material sheet; false (and nothing placed) without a layout or when
    // a page form is missing.
    bool BuildMaterialSheet();
    void BuildMaterialTitle();
    void BuildStrengthReductionPages();
    void BuildLiquefactionPages();

    // The waveform series of the report graphs, channel 0 to 11: 0 to 2 the
    // time history, response spectrum and Fourier spectrum of the response
    // data's wave; 3 to 5 and 6 to 8 the same of the input-wave and the
    // pulled-back-wave records; 9, 10, 11 the time histories of the crest,
    // base and analysis-base waves. Built on the first request and kept; the
    // automatic axis ranges and ticks are written into the record's graph
    // settings. Channels 3 to 11 are built only in the one-dimensional method
    // and from a record with values; an empty response wave or a channel
    // outside 0..11 builds nothing (the pointer stays null).
    void BuildWaveSeries(int channel);
    // Drops the waveform series of the report graphs.
    void FreeWaveSeries();

    // Host data.
    clsKoProject m_Project;
    // The one-dimensional analysis settings of the project's response data,
    // loaded from its project folder by ReadPrintData.
    ResponseAnalysisSetting m_ResponseSettings;
    clsKoMaterial m_Material;
    SlipCircleResults m_SlipResults;

    // State of a build.
    QStringList m_Fields;
    int m_PrinterOutput = 0;     // 1 while the pages are built for a printer
    bool m_PageNumbers = true;   // footer page numbers wanted
    int m_ContentsPageCount = 0; // contents pages of the last analysis report
    int m_PageCounter = 1;       // body page number of the current page
    int m_PictureCounter = 0;    // picture frames placed by the last build
    std::vector<ReportContentsEntry> m_Contents;
    bool m_PageUsed = false;     // the current page holds content the next section must not share
    // Lines a page of the material sheet's SR-N table; the material sheet's
    // Word export lowers it to 47 while it runs.
    int m_LinesPerPage = kLinesPerPage;
    // The report item switches of the running build (a copy of the project's).
    clsKoPrint m_PrintSwitches;

    // For the page painters and the Word export.
    GraphCurveSet m_GraphCurves;
    StrengthReductionFit m_StrengthFit;
    GraphColorSet m_GraphColors;
    unsigned m_Language = 1041;  // UI language of the last material sheet (1041, 1033)
    // The waves of the one-dimensional detail pages, filled by the last build.
    enum ResWaveRecord { kInputWave = 0, kPulledBackWave, kCrestWave, kBaseWave, kAnalysisBaseWave };
    std::array<clsKoResWave, 5> m_ResWaves;
    clsLayerColor m_LayerColors;
    std::array<std::unique_ptr<WaveSeries>, kWaveSeriesCount> m_WaveSeries;

private:
    void InitState();
    void ShowMessage(const QString& text) const;
    bool IsOn(int item) const { return m_PrintSwitches.IsSelected(item); }
    // Places a block of a form.
    void Place(const QString& form, const QString& key);
    // The response-waveform pages' heading (contents entry, title, block of
    // "共通.gfm"; level 1 the chapter, 2 to 4) and named picture frame.
    void WaveHeading(int item, int level, const QString& title);
    void WavePicture(const QString& name, const QString& suffix);
    // The response-ratio detail chapter's start: a new page unless the current
    // one is unused, and its heading (item, level 1).
    void StartRatioDetailChapter(int item);
    // Fields 1 to last (9 at most): the wave summary of a response data's
    // record; count, when 0 or more, replaces the number of values in field 1.
    void SetWaveSummaryFields(const clsKoResData& data, int count = -1, int last = 9);
    // The soil table rows of the crest/base ratio and soil data pages.
    void PlaceSoilRows(const QString& form, int& line);
    // The soil data pages: the rows of the column's layer table, and the
    // laboratory points of a material's damping details in one column or two.
    void PlaceSoilColumnRows(const SoilDataChapter& chapter, int& line);
    void PlaceLabPointTable(const MaterialDampingTexts& m, int& line);
    // The simple-method ratio figure (blocks 2 and 3 of form), then its table
    // of rows (blocks 4 and 5, the heading repeated after each page break;
    // with closeEachPage block 6 closes the table before a break and at its end).
    void PlaceSimpleRatioFigure(const QString& form, const clsKoResWave& wave, int& line);
    void PlaceRatioRows(const QString& form, const clsKoResWave& wave, int& line, bool closeEachPage);
    // Forms folder of the program: "PrnFiles" in the program folder.
    static QString FormsFolder();
    // Input data: the two-column point table of the node and water points.
    // Result pages: the slice table of one slice-detail file.
    void BuildSliceTable(const QString& path, int& lines);
    // Result pages: the search summaries from result files 1 and 2.
    bool ReadStabilitySummary(const QString& path);
    void ReadDisplacementSummary(const QString& path);
    // Analysis details: the level-2 heading of item 57.
    void PlaceItem57Heading();
    // A page break of the sections: a new page and the spacer at its top.
    void BreakPage();
    void BuildPointTable(const std::vector<PointRowTexts>& points, const QString& form, int firstLeftField,
                         int firstRightField, int& lines, int pageLines);

    CReportLayout* m_layout = nullptr;
    std::unique_ptr<CInsAll3Layout> m_insLayout;
    ReportMessageHandler m_messageHandler;
};

// FormatRangeText and CircleKindName: ReportTexts.h.
// VsFromG0 and G0FromVs: SoilStiffness.h.
