#pragma once
// Painting of the report pages of the print jobs: the layout library's page,
// the page-number footer and the graph frames, each routed by its name to the
// figure family that draws it. One painter serves the printer and the preview
// alike; the print loop (VantrelView.h) and the preview dialog each own one.
//
// Page paint (PaintPage), on a DC already mapped to the page (twips, y up):
//   1. CInsAll3::DrawPage draws the forms and field texts of the page.
//   2. Kinds 0 and 1 only (any other kind stops here):
//      the footer, when the report's page-number flag is set: the number
//      FooterNumber(...) in "ＭＳ 明朝" 200 twips high, its top-left corner at
//      (area.cx / 2, area.cy + 400) with area.cy negative, so 400 twips above
//      the bottom edge of the area (printer: the printable area; preview: the
//      paper); nothing when the number is 0 or less.
//      every graph frame of the page in list order: RouteFrame picks the
//      family; the frame's DC comes from CInsAll3::GetGraphDC and goes back
//      through DeleteGraphDC whatever the figure did. A frame whose family
//      draws no figure yet shows an empty box framed in black; a frame that
//      matches no name shows what the layout library drew.
//
// Names are matched case-sensitively, in a fixed order, first match wins.
#include "GraphColorSet.h"
#include "InsAll3.h"
#include "KoSliceQuant.h"

#include <QString>

#include <climits>
#include <functional>

class CPrintReport;

// Report kinds.
enum ReportKind : int {
    REPORT_ANALYSIS = 0,
    REPORT_MATERIAL = 1,
};

// Where a figure is drawn: in the printer's mode on paper, in screen mode with
// the printer's scale in the preview, in the Word-picture mode into a picture
// of the Word export (the frame's rectangle then is the picture's, from (0, 0)).
enum class ReportTarget { Printer, Preview, WordPicture };

// The figure family a graph frame belongs to.
enum class FrameFamily { None, SlopeStability, ResponseWave, Fitting };

struct FrameRoute {
    int row = 0;                          // 1-based row of the kind's table; 0: no match
    FrameFamily family = FrameFamily::None;
};

// Analysis report (kind 0): seventeen rows, from "地形モデル" (whole name) to
// "観測位置". Material sheet (kind 1): four fitting rows. Other kinds: no match.
FrameRoute RouteAnalysisFrame(const QString& name);
FrameRoute RouteMaterialFrame(const QString& name);
FrameRoute RouteFrame(int kind, const QString& name);

// The footer number of 1-based page `page`: page, less 1 for the cover of an
// analysis report (report item 0 selected in the project's print settings),
// less the contents pages of the last build. 0 or less: no number.
int FooterNumber(const CPrintReport& report, int kind, int page);

// One frame handed to a figure: name and rectangle as the page has them.
// The pointers hold for the painter's call only. The report kind has no
// default: a figure reads the frame's name by the kind's rules, so every
// request (page frame or Word picture) names the kind it belongs to.
struct FrameRequest {
    FrameRequest(const CInsGraphFrame* f, FrameRoute r, ReportTarget t, CDC* d, int k)
        : frame(f), route(r), target(t), dc(d), kind(k)
    {
    }
    const CInsGraphFrame* frame = nullptr;
    FrameRoute route;
    ReportTarget target = ReportTarget::Printer;
    CDC* dc = nullptr;                    // the frame's DC, in page coordinates
    int kind = REPORT_ANALYSIS;           // the report kind of the page or picture
};

class ReportPagePainter {
public:
    explicit ReportPagePainter(CPrintReport& report);

    // Paints page `page` (1-based) of layout; area is the printable area (or
    // the paper) in twips, height negative. False when the page does not exist.
    bool PaintPage(CInsAll3& layout, CDC& dc, int kind, int page, CSize area, ReportTarget target);

    // Refreshes the working members (language, colours, slice cache); the
    // print loop calls it at the start of every page, the preview once.
    void Refresh();

    // A figure painter of a family; true when it drew. Unset families (and a
    // painter that returns false) leave the framed empty box.
    using FigurePainter = std::function<bool(const FrameRequest&)>;
    void SetFigurePainter(FrameFamily family, FigurePainter painter);

    CPrintReport& Report() const { return m_report; }

    // Working members of the figures.
    unsigned m_Language = 1041;
    GraphColorSet m_GraphColors;
    // The slice cache of the slice figures: the reader holds the five series
    // of slice m_SliceCache (0-based; INT_MIN: none read yet).
    int m_SliceCache = INT_MIN;
    clsKoSliceQuant m_SliceReader;

private:
    void DrawFooter(CDC& dc, int kind, int page, CSize area) const;
    void DrawFrame(CInsAll3& layout, CDC& pageDc, const CInsGraphFrame& frame, FrameRoute route, ReportTarget target,
                   int kind);

    CPrintReport& m_report;
    FigurePainter m_figures[4];
};
