/*
 * Paints one report page in layers: the layout library's own drawing first, then the page number,
 * then a figure for each graph frame whose name is found in the routing table of the report kind.
 * The route's family picks the callback registered through SetFigurePainter; without one, or when
 * it returns false, the frame gets an outline instead. Refresh resets the state the figures share
 * through the painter's public members, and the constructor runs it once so that they are loaded
 * before the first page.
 */
#include "ReportPainter.h"

#include "PrintReport.h"
#include "UiLocale.h"

using namespace Qt::StringLiterals;

namespace {

// When whole is set, the second fragment is not looked at; otherwise both fragments may stand
// anywhere in the name, in either order.
struct RouteRow {
    const char16_t* text;
    const char16_t* also;  // a second fragment the name must hold too, or null
    bool whole;            // the whole name must equal text
    FrameFamily family;
};

// Order matters: the circle search results before the other circle figures,
// and those before "変位量_", which their names also hold.
constexpr RouteRow kAnalysisRows[] = {
    {u"地形モデル", nullptr, true, FrameFamily::SlopeStability},
    {u"両振幅ひずみグラフ_", nullptr, false, FrameFamily::Fitting},
    {u"SR-N関係グラフ_", nullptr, false, FrameFamily::Fitting},
    {u"DA-αβC_", nullptr, false, FrameFamily::Fitting},
    {u"SR-N図_", nullptr, false, FrameFamily::Fitting},
    {u"最大変位量の円弧すべり", u"探索結果", false, FrameFamily::SlopeStability},
    {u"最大変位量の円弧すべり_", nullptr, false, FrameFamily::SlopeStability},
    {u"入力加速度", nullptr, false, FrameFamily::SlopeStability},
    {u"平均応答加速度", nullptr, false, FrameFamily::SlopeStability},
    {u"コンター_", nullptr, false, FrameFamily::SlopeStability},
    {u"変位量_", nullptr, false, FrameFamily::SlopeStability},
    {u"スライス_", nullptr, false, FrameFamily::SlopeStability},
    {u"地震波形_", nullptr, false, FrameFamily::ResponseWave},
    {u"応答倍率_", nullptr, false, FrameFamily::ResponseWave},
    {u"堤体計算位置", nullptr, false, FrameFamily::ResponseWave},
    {u"減衰特性の詳細_", nullptr, false, FrameFamily::ResponseWave},
    {u"観測位置", nullptr, false, FrameFamily::ResponseWave},
};

// These texts have no trailing underscore, unlike their analysis counterparts, so a bare name
// matches too. A row's position is the number reported in FrameRoute, so inserting a row renumbers
// those after it.
constexpr RouteRow kMaterialRows[] = {
    {u"両振幅ひずみグラフ", nullptr, false, FrameFamily::Fitting},
    {u"SR-N関係グラフ", nullptr, false, FrameFamily::Fitting},
    {u"DA-αβC", nullptr, false, FrameFamily::Fitting},
    {u"SR-N図", nullptr, false, FrameFamily::Fitting},
};

// Returns the first matching row, counted from 1. For example, an analysis name holding
// "最大変位量の円弧すべり_" gives row 6 if it also holds "探索結果" and row 7 if not, even when "変位量_" (row 11)
// occurs in it as well.
template <size_t N>
FrameRoute Route(const RouteRow (&rows)[N], const QString& name)
{
    for (size_t i = 0; i < N; ++i) {
        const RouteRow& r = rows[i];
        const QString text = QString::fromUtf16(r.text);
        const bool hit = r.whole ? name == text
                                 : name.contains(text) && (!r.also || name.contains(QString::fromUtf16(r.also)));
        if (hit)
            return {int(i) + 1, r.family};
    }
    return {};
}

}  // namespace

FrameRoute RouteAnalysisFrame(const QString& name) { return Route(kAnalysisRows, name); }
FrameRoute RouteMaterialFrame(const QString& name) { return Route(kMaterialRows, name); }

FrameRoute RouteFrame(int kind, const QString& name)
{
    if (kind == REPORT_ANALYSIS)
        return RouteAnalysisFrame(name);
    if (kind == REPORT_MATERIAL)
        return RouteMaterialFrame(name);
    return {};
}

int FooterNumber(const CPrintReport& report, int kind, int page)
{
    // With a selected cover and 2 contents pages, page 4 gives 4 - 1 - 2 = 1 and page 3 gives 0. A
    // material sheet skips the cover step but still loses the contents pages.
    int n = page;
    if (kind == REPORT_ANALYSIS && report.m_Project.m_Print.IsSelected(kItemCover))
        --n;
    return n - report.m_ContentsPageCount;
}

ReportPagePainter::ReportPagePainter(CPrintReport& report) : m_report(report) { Refresh(); }

void ReportPagePainter::Refresh()
{
    m_Language = GetUiLocale();
    m_GraphColors.Load();
    m_SliceCache = INT_MIN;
}

void ReportPagePainter::SetFigurePainter(FrameFamily family, FigurePainter painter)
{
    // The family's value is the array index, so m_figures needs a slot for every enumerator. A
    // later call for the same family replaces the earlier painter.
    m_figures[int(family)] = std::move(painter);
}

bool ReportPagePainter::PaintPage(CInsAll3& layout, CDC& dc, int kind, int page, CSize area, ReportTarget target)
{
    if (!layout.DrawPage(&dc, page, page))
        return false;
    if (kind != REPORT_ANALYSIS && kind != REPORT_MATERIAL)
        return true;
    DrawFooter(dc, kind, page, area);
    // The layout has already drawn the page here, so a null page object only means no frames, and
    // the result stays true.
    const CInsPage* current = layout.GetPage(page);
    if (!current)
        return true;
    for (const CInsGraphFrame& frame : current->GraphFrames()) {
        const FrameRoute route = RouteFrame(kind, frame.name);
        if (route.row != 0)
            DrawFrame(layout, dc, frame, route, target, kind);
    }
    return true;
}

void ReportPagePainter::DrawFooter(CDC& dc, int kind, int page, CSize area) const
{
    if (!m_report.m_PageNumbers)
        return;
    const int n = FooterNumber(m_report, kind, page);
    if (n <= 0)
        return;
    CFont font;
    font.CreateFont(200, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 6, 0x30, 2, 0x11, u"ＭＳ 明朝"_s);
    CFont* old = dc.SelectObject(&font);
    // The page drawing leaves the alignment as it found it; the number's
    // top-left corner goes at the point whatever a caller set.
    const UINT align = dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.TextOut(area.cx / 2, area.cy + 400, QString::number(n));
    dc.SetTextAlign(align);
    // The old font goes back before the local CFont is destroyed, since GDI must not delete an
    // object still selected into a DC.
    dc.SelectObject(old);
}

void ReportPagePainter::DrawFrame(CInsAll3& layout, CDC& pageDc, const CInsGraphFrame& frame, FrameRoute route,
                                  ReportTarget target, int kind)
{
    CDC* dc = layout.GetGraphDC(&pageDc);
    if (!dc)
        return;
    const FigurePainter& figure = m_figures[int(route.family)];
    bool drawn = false;
    // Calling an empty std::function would throw, so an unset family leaves drawn false and falls
    // through to the box.
    if (figure)
        drawn = figure(FrameRequest{&frame, route, target, dc, kind});
    if (!drawn) {
        // A figure not drawn: its frame, empty.
        CPen black(PS_SOLID, 0, RGB(0, 0, 0));
        CPen* oldPen = dc->SelectObject(&black);
        // The null brush leaves the inside of the rectangle unfilled, so whatever was drawn there
        // stays visible. The pen's width of 0 gives a one-pixel line whatever the mapping.
        CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
        dc->Rectangle(frame.rect.left, frame.rect.top, frame.rect.right, frame.rect.bottom);
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
    }
    layout.DeleteGraphDC(dc);
}
