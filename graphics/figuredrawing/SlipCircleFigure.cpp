/*
 * Draws slip circles over the terrain section in two forms: a single circle with its soil table
 * and result box, and a map of a whole search with the smallest or largest values written at each
 * trial centre. World points go through MapToRect and are then turned about the centre of the
 * frame, while tables and legends are laid out in page units from the frame's top and turned by
 * the same object. The terrain comes first and later layers cover it, so the drawing order
 * matters. The grid and polyline helpers use whatever pen the caller has selected. Text sizes are
 * measured from the selected font, so a font must be in the device context before any spacing is
 * computed.
 */
#include "SlipCircleFigure.h"

#include "CrossSectionFigure.h"
#include "FigureSupport.h"
#include "KoProject.h"
#include "NumberText.h"
#include "SlipCircleResults.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace figures;

namespace {

constexpr COLORREF kGreen = RGB(50, 150, 50);
constexpr COLORREF kDarkRed = RGB(150, 50, 50);
constexpr COLORREF kPink = RGB(255, 200, 200);

// Trial-centre grids of the host hold a few dozen lines; a corrupt count
// must not keep the drawing busy.
constexpr double kMaxGridLines = 1000;

// The lower half of the circle at x; an x farther than r from the centre
// (arc ends off the circle) gives the lowest point's height at that x.
double LowerArcY(double xc, double yc, double r, double x)
{
    // d turns negative once x is more than r from xc; the clamp keeps sqrt from giving NaN, and
    // the result is then yc itself. With xc 0, yc 10 and r 5, x = 3 gives 10 - 4 = 6, while x = 6
    // gives 10.
    const double d = r * r - (x - xc) * (x - xc);
    return yc - std::sqrt(std::max(0.0, d));
}

// Both are also called with NO_VALUE further down, so a missing result prints the same text as any
// other unset number of that precision.
QString F1(double v) { return FormatFixed(v, 1); }
QString F3(double v) { return FormatFixed(v, 3); }
QString A(const QString& t) { return AlignNumberText(t, 8, 3); }

// Kinds whose seismic rows carry no "(t)" and whose page has no slip time of its own.
bool IsInitialStateKind(int kind) { return kind == 2 || kind == 3 || kind == 7 || kind == 9; }

// Draws the trial-centre grid with origin (gx, gy), nx columns dx apart to the
// right and ny rows dy apart downwards.
template <class Map>
void DrawCentreGrid(CDC* dc, const Map& at, double gx, double gy, double nx, double dx, int ny, double dy)
{
    // NaN or infinite input would make the end points meaningless, so the grid is left out as a
    // whole.
    if (!std::isfinite(nx) || !std::isfinite(dx) || !std::isfinite(dy))
        return;
    // The last line sits one step short of count times step: gx 10, nx 4, dx 2 puts verticals at
    // 10, 12, 14 and 16, so the horizontals end at 16. Rows go downwards, so gy 50, ny 3, dy 2
    // ends at 46.
    const double xEnd = gx + (nx - 1) * dx;
    const double yEnd = gy - (ny - 1) * dy;
    // The cap limits how many lines are drawn, not their length, which still follows from the full
    // counts. A count of zero or less draws no line in that direction.
    for (int i = 0; i < nx && i < kMaxGridLines; ++i) {
        dc->MoveTo(at(gx + i * dx, gy));
        dc->LineTo(at(gx + i * dx, yEnd));
    }
    for (int j = 0; j < ny && j < kMaxGridLines; ++j) {
        dc->MoveTo(at(gx, gy - j * dy));
        dc->LineTo(at(xEnd, gy - j * dy));
    }
}

// Each entry of never is a separate open polyline: its first point only moves the pen, so
// consecutive entries are not joined. An entry with no points or one point leaves no line.
template <class Map>
void DrawNeverSlip(CDC* dc, const Map& at, const clsKoNever& never)
{
    for (int r = 0; r < never.GetCount(); ++r) {
        const clsKoNodeCol& points = never.GetAt(r);
        for (int k = 0; k < points.GetCount(); ++k) {
            const CPoint p = at(points.GetAt(k).x, points.GetAt(k).y);
            if (k == 0)
                dc->MoveTo(p);
            else
                dc->LineTo(p);
        }
    }
}

} // namespace

// Draws the circle stored for kind, then the soil table and the result box on opposite sides of
// the frame. captionKind changes only the heading; the numbers come from kind.
void DrawSlipCircleResult(GraphContext& ctx, const clsKoProject& project, int kind, double angle, int captionKind)
{
    CDC* dc = ctx.dc;
    // kind is used below as an index into the slip collection and the kind names, so it is checked
    // before either.
    if (!dc || kind < 0 || kind >= clsKoSlipCol::kKindCount)
        return;
    CPen outlinePen(PS_SOLID, 1, kBlack);
    CPen circlePen, centrePen;
    CBrush whiteBrush;
    CFont font;
    // Declared after the pens, brush and font, so it is destroyed before them, while those objects
    // still exist.
    SelectionGuard guard(dc);
    const int oldBkMode = dc->GetBkMode();

    dc->SelectObject(&outlinePen);
    const FigureTurn rot = FigureTurn::AboutCentreOf(ctx.frameRect, angle);
    const CDPoint& C = rot.Centre();
    const int s = WordPictureSign(ctx);
    const ValueRect world = WorldWindow(ctx);
    // Turning comes after mapping because the centre of rotation is in page units, not world
    // units.
    auto at = [&](double x, double y) { return rot(MapToRect(x, y, world, ctx.drawingRect)); };
    // 12 and out-of-range numbers fall back to the name of kind itself.
    const QString caption = clsKoSlipCol::GetKindName(
        captionKind != 12 && captionKind >= 0 && captionKind < clsKoSlipCol::kKindCount ? captionKind : kind);
    const clsKoSlip slip = project.m_SlipCol.GetAt(kind);
    const clsKoSurface& surface = project.m_Surface;

    const double L = ScaleLength(ctx, 4.5);
    CreateGraphFont(font, 2 * L, L, FigureEscapement(ctx, angle));
    dc->SelectObject(&font);
    const CSize zero = dc->GetTextExtent(QStringLiteral("0"));
    const int cw = zero.cx, ch = zero.cy;
    // Fixed page distances are divided by q, so the 1000 units between label and value become 100
    // in a Word picture.
    const int q = ctx.IsWordPicture() ? 10 : 1;
    const int T = ctx.frameRect.top;

    DrawTerrainModel(ctx, project, angle);

    const int thick = ctx.IsWordPicture() ? 2 : 15;
    circlePen.CreatePen(PS_SOLID, thick, kRed);
    centrePen.CreatePen(PS_SOLID, thick, kBlack);
    dc->SelectObject(&centrePen);

    // Trial centres.
    if (project.m_FixedCentre) {
        const CPoint c = at(slip.xc, slip.yc);
        const int r = ch / 3;
        dc->Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
    } else {
        DrawCentreGrid(dc, at, surface.m_SearchB[0], surface.m_SearchB[1], surface.m_GridColumns, surface.m_GridDx,
            surface.m_GridRows, surface.m_GridDy);
    }

    // The circle: centre, left end, the lower arc, right end, centre.
    dc->SelectObject(&circlePen);
    // The chord is cut into hundredths. The tests are written as negated comparisons so that NaN
    // fails them too; h >= 1e-6 demands a chord of at least 0.0001. A circle that fails ends the
    // routine here, with only the terrain and the trial centres drawn.
    const double R = slip.rc;
    const double h = (slip.xR - slip.xL) / 100;
    if (!(R > 1e-6) || !(slip.xL < slip.xR) || !(h >= 1e-6) || !std::isfinite(h))
        return;
    const CPoint centre = at(slip.xc, slip.yc);
    // One unbroken path: each LineTo starts where the previous one stopped, so no other drawing
    // may move the position before the closing radius.
    dc->MoveTo(centre);
    dc->LineTo(at(slip.xL, slip.yL));
    for (int j = 1; j <= 99; ++j) {
        // Points lie in the middle of the strips. With xL 0 and xR 100, h is 1 and x runs from 0.5
        // to 98.5; the stored right end then closes the arc, so both ends use the stored heights
        // rather than computed ones.
        const double x = slip.xL - h / 2 + j * h;
        dc->LineTo(at(x, LowerArcY(slip.xc, slip.yc, R, x)));
    }
    dc->LineTo(at(slip.xR, slip.yR));
    dc->LineTo(centre);

    // Drawn with the circle's red pen, which is still selected.
    DrawNeverSlip(dc, at, surface.m_Never);

    // Soil table.
    dc->SelectObject(&outlinePen);
    circlePen.DeleteObject();
    centrePen.DeleteObject();
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    whiteBrush.CreateSolidBrush(kWhite);
    dc->SelectObject(&whiteBrush);
    dc->SetBkMode(OPAQUE);
    // The background colour stays in force for the result box, which switches back to OPAQUE after
    // the transparent table text.
    dc->SetBkColor(kWhite);
    // One full-width character is the unit of the table: widths are multiples of Wk and row
    // heights multiples of Hk.
    const CSize ji = dc->GetTextExtent(U(u"地"));
    const int Wk = ji.cx, Hk = ji.cy;
    const CRect& fr = ctx.frameRect;
    const CRect& pr = ctx.plotRect;
    // Slip direction 0 puts the table near the left edge and the result box right of the centre;
    // any other value swaps them. At the right, 40 units are reserved for a table 36 units wide.
    const int X = surface.m_SlipDirection == 0 ? (pr.left - fr.left) / 2 + fr.left + 2 * s * cw
                                               : fr.right - 40 * s * Wk;
    int Y = T - ch;
    const int X2 = X + 36 * s * Wk;
    auto ex = [&](double e) { return X + e * s * Wk; };
    // Only the anchor point is turned here; the slant of the characters comes from the escapement
    // given to the font.
    auto text = [&](double x, double y, const QString& t) {
        const CPoint p = rot(x, y);
        dc->TextOut(p.x, p.y, t);
    };
    auto markup = [&](double x, double y, const QString& t) {
        const CPoint p = rot(x, y);
        DrawMarkupText(ctx, t, p.x, p.y, L, angle);
    };
    // A polygon of four turned corners, since a GDI rectangle stays parallel to the axes. It is
    // filled with the selected white brush, so a box has to be drawn before the text inside it.
    auto box = [&](double l, double t, double r, double b) {
        const CPoint pts[4] = {rot(l, t), rot(r, t), rot(r, b), rot(l, b)};
        dc->Polygon(pts, 4);
    };

    dc->SetBkMode(TRANSPARENT);
    box(X, Y, X2, Y - 3 * Hk);
    // Separators at the inner column edges; these numbers must agree with kEdges below, or the
    // heading and the rows no longer line up.
    for (int e : {4, 16, 21, 26, 31}) {
        dc->MoveTo(rot(ex(e), Y));
        dc->LineTo(rot(ex(e), Y - 3 * Hk));
    }
    text(ex(1), Y - Hk / 2, U(u"地層"));
    text(ex(1), Y - 1.5 * Hk, U(u"番号"));
    text(ex(8.5), Y - 1.1 * Hk, U(u"地層名"));
    markup(ex(17.8), Y - Hk / 2, U(u"γ{_t}"));
    markup(ex(16.5), Y - 1.5 * Hk, U(u"(kN/m{^3})"));
    markup(ex(22.5), Y - Hk / 2, U(u"γ{_sat}"));
    markup(ex(21.5), Y - 1.5 * Hk, U(u"(kN/m{^3})"));
    markup(ex(27.5), Y - Hk / 2, U(u"φ{_peak}"));
    text(ex(27.2), Y - 1.5 * Hk, U(u"(deg)"));
    markup(ex(33), Y - Hk / 2, U(u"c{_peak}"));
    text(ex(32), Y - 1.5 * Hk, U(u"(kPa)"));

    // Numbers are set from the right edge of their column less one digit width. The soil name
    // switches to left alignment for one call, and the setting must be put back for the numbers
    // after it.
    dc->SetTextAlign(TA_BOTTOM | TA_RIGHT);
    Y -= 3 * Hk;
    static const int kEdges[] = {0, 4, 16, 21, 26, 31, 36};
    for (int i = 0; i < project.m_Soils.GetCount(); ++i) {
        const clsKoSoil& soil = project.m_Soils.GetAt(i);
        for (int c = 0; c < 6; ++c)
            box(ex(kEdges[c]), Y, ex(kEdges[c + 1]), Y - Hk);
        const int yb = Y - Hk;
        text(ex(4) - s * cw, yb, FormatInt(i + 1, INT_MIN));
        dc->SetTextAlign(TA_BOTTOM | TA_LEFT);
        text(ex(4) + s * cw, yb, soil.m_Name);
        dc->SetTextAlign(TA_BOTTOM | TA_RIGHT);
        // Value 2 of the soil is not shown; 0, 1, 3 and 4 fill the columns headed γt, γsat, φpeak
        // and cpeak.
        text(ex(21) - s * cw, yb, FormatFixed(soil.GetValue(0), 2));
        text(ex(26) - s * cw, yb, FormatFixed(soil.GetValue(1), 2));
        text(ex(31) - s * cw, yb, FormatFixed(soil.GetValue(3), 2));
        text(ex(36) - s * cw, yb, FormatFixed(soil.GetValue(4), 2));
        Y -= Hk;
    }

    // Result box.
    dc->SetTextAlign(TA_LEFT);
    dc->SetBkMode(OPAQUE);
    const int Xb = surface.m_SlipDirection == 0 ? static_cast<int>(C.x) + 35 * s * cw
                                                : (pr.left - fr.left) / 2 + fr.left + 10 * s * cw;
    const int Xv = Xb + (s * 1000) / q;
    const QString method = project.m_Setting.m_StabilityMethod == 0 ? U(u"修正フェレニウス法") : U(u"簡易ビショップ法");
    const QString drainage = surface.m_Drainage == 0 ? U(u"(非排水)")
        : surface.m_Drainage == 1                    ? U(u"(排水)")
                                                     : U(u"(排水/非排水)");
    const QString blank3 = F3(NO_VALUE);
    const QString blank1 = F1(NO_VALUE);
    const QString fullSpace = U(u"　");
    const QString kNm = U(u" (kN･m)");
    const bool initialState = IsInitialStateKind(kind);
    const QString tSuffix = initialState ? QString() : QStringLiteral("(t)");
    // A product of two host values, blank when either is unset.
    auto product = [&](double a, double b) { return HasValue(a) && HasValue(b) ? F1(a * b) : blank1; };
    // The check value is the reciprocal of Fs: 1.25 gives 0.8. Zero is treated like an unset Fs,
    // which avoids the division.
    const QString check = HasValue(slip.Fs) && slip.Fs != 0 ? F3(1 / slip.Fs) : blank3;

    text(Xb, T - 2 * ch, QStringLiteral("##### ") + caption + QStringLiteral(" #####"));
    text(Xb, T - 3 * Hk, method + QStringLiteral(" ") + drainage);
    int y = T - 5 * Hk;
    text(Xb, y, QStringLiteral("xc , yc, R"));
    text(Xv, y, QStringLiteral("= ") + F1(slip.xc) + QStringLiteral(" , ") + F1(slip.yc) + QStringLiteral(" , ")
        + F1(slip.rc) + QStringLiteral(" (m)"));
    // y is lowered before writing, so it always names the row last written. A null value writes
    // the label alone, as the dashed rule does.
    auto row = [&](const QString& label, const QString& value) {
        y -= Hk;
        text(Xb, y, label);
        if (!value.isNull())
            text(Xv, y, value);
    };
    // Kinds 0, 2 and 3 have no time row, and 7 and 9 print a fixed zero instead of the stored slip
    // time.
    if (kind != 0 && kind != 2 && kind != 3) {
        const QString t = kind == 7 || kind == 9 ? QStringLiteral("0.000") : F3(slip.tslip);
        row(QStringLiteral("t"), QStringLiteral("= ") + A(t) + QStringLiteral(" (s)") + fullSpace);
    }
    row(QStringLiteral("Khy "), QStringLiteral("= ") + A(F3(slip.Khy)) + fullSpace);
    row(QString(38, QLatin1Char('-')), QString());
    row(QStringLiteral("Fs"), QStringLiteral("= ") + A(F3(slip.Fs)) + fullSpace);
    row(U(u"安全照査値"), QStringLiteral("= ") + A(check) + fullSpace);
    row(QStringLiteral("Kh") + tSuffix, QStringLiteral("= ") + A(F3(slip.Kh)) + fullSpace);
    row(QStringLiteral("Mr"), QStringLiteral("= ") + A(F1(slip.Mr)) + kNm);
    row(QStringLiteral("Md"), QStringLiteral("= ") + A(F1(slip.Md)) + kNm);
    // Repeats by hand what row does, because the superscript in the unit needs the markup routine.
    y -= Hk;
    text(Xb, y, QStringLiteral("J"));
    markup(Xv, y, QStringLiteral("= ") + A(F1(slip.J)) + U(u" (kN･m･s{^2})"));
    row(QStringLiteral("Mrw"), QStringLiteral("= ") + A(F1(slip.Mrw)) + kNm);
    row(QStringLiteral("Mrc"), QStringLiteral("= ") + A(F1(slip.Mrc)) + kNm);
    row(U(u"Mrk･Kh") + tSuffix, QStringLiteral("= ") + A(product(slip.Kh, slip.Mrk)) + kNm);
    row(QStringLiteral("Mdw"), QStringLiteral("= ") + A(F1(slip.Mdw)) + kNm);
    row(U(u"Mdk･Kh") + tSuffix, QStringLiteral("= ") + A(product(slip.Kh, slip.Mdk)) + kNm);
    row(QStringLiteral("Mw"), QStringLiteral("= ") + A(F1(slip.Mw)) + kNm);

    dc->SetBkMode(oldBkMode);
}

// Draws every usable circle of the initial set (kind 0) or the critical set (any other kind), then
// the values at the centres, the grid and the legend. With a fixed centre there is no grid to map,
// so nothing is drawn.
void DrawSlipCircleMap(GraphContext& ctx, const clsKoProject& project, const SlipCircleResults& results, int kind,
    double angle)
{
    CDC* dc = ctx.dc;
    if (!dc || project.m_FixedCentre)
        return;
    CPen basePen(PS_SOLID, 1, kBlack);
    CPen dashPen(PS_DASH, 1, kBlack);
    CPen arcPen(PS_DOT, 1, kRed);
    CPen radiusPen(PS_DOT, 1, kPink);
    CPen gridPen(PS_SOLID, ctx.IsWordPicture() ? 2 : 15, kBlack);
    CPen neverPen(PS_SOLID, 1, kRed);
    CBrush whiteBrush(kWhite);
    CFont fontA, fontB;
    SelectionGuard guard(dc);

    dc->SelectObject(&basePen);
    // Only a reference: results must stay unchanged while the map is drawn.
    const std::vector<SlipCircleGroup>& G = kind == 0 ? results.m_Initial : results.m_Critical;
    const FigureTurn rot = FigureTurn::AboutCentreOf(ctx.frameRect, angle);
    const CDPoint& C = rot.Centre();
    const int s = WordPictureSign(ctx);
    const int dv = ctx.IsWordPicture() ? 10 : 1;
    const bool upright = IsUpright(angle);
    const ValueRect world = WorldWindow(ctx);
    auto at = [&](double x, double y) { return rot(MapToRect(x, y, world, ctx.drawingRect)); };
    const clsKoSurface& surface = project.m_Surface;
    const CRect& fr = ctx.frameRect;
    const CRect& dr = ctx.drawingRect;

    const double L = ScaleLength(ctx, 4.5);
    CreateGraphFont(fontA, 2 * L, L, FigureEscapement(ctx, angle));
    dc->SelectObject(&fontA);
    const int cyA = dc->GetTextExtent(QStringLiteral("0")).cy;

    // Inverts the horizontal mapping to find the world x at the frame's sides. With the drawing
    // from 100 to 1100 showing x 0 to 50, a frame edge at 600 gives 25. w is a double, so the
    // pixel differences are not divided as integers.
    const double w = std::fabs(static_cast<double>(dr.right) - dr.left);
    const double xa = ctx.x0 + (fr.left - dr.left) / w * (ctx.x1 - ctx.x0);
    const double xb = ctx.x0 + (fr.right - dr.left) / w * (ctx.x1 - ctx.x0);
    const double lo = std::min(xa, xb), hi = std::max(xa, xb);

    DrawTerrainModel(ctx, project, angle);

    // The two heights of the search across the frame.
    dc->SelectObject(&dashPen);
    CPoint P = at(lo, surface.m_SearchD[0]);
    CPoint Q = at(hi, surface.m_SearchD[1]);
    // In a Word picture the end with the smaller y is moved to 0: 40 and 90 become 0 and 90. Equal
    // values stay as they are.
    if (ctx.IsWordPicture()) {
        if (Q.y > P.y)
            P.y = 0;
        if (P.y > Q.y)
            Q.y = 0;
    }
    // Two vertical lines, at P.x and Q.x, each running between the two y values.
    dc->MoveTo(P.x, P.y);
    dc->LineTo(P.x, Q.y);
    dc->MoveTo(Q.x, P.y);
    dc->LineTo(Q.x, Q.y);
    dc->SelectObject(&basePen);

    // Every circle of the set.
    dc->SelectObject(&arcPen);
    for (const SlipCircleGroup& g : G)
        for (const SlipCircleRecord& r : g.m_Rows) {
            // A record without both ends, or with a degenerate radius or chord, is passed over
            // alone; the remaining circles are still drawn.
            if (IsNoValue(r.m_LeftX) || IsNoValue(r.m_LeftY) || IsNoValue(r.m_RightX) || IsNoValue(r.m_RightY))
                continue;
            if (!(r.m_R > 1e-6) || !(r.m_LeftX < r.m_RightX))
                continue;
            const double step = (r.m_RightX - r.m_LeftX) / 100;
            if (!(step >= 1e-6) || !std::isfinite(step))
                continue;
            dc->SelectObject(&radiusPen);
            dc->MoveTo(at(r.m_Xc, r.m_Yc));
            dc->LineTo(at(r.m_LeftX, r.m_LeftY));
            // Changing the pen keeps the current position, so the arc continues from the left end
            // of the pink radius.
            dc->SelectObject(&arcPen);
            for (int k = 1; k <= 99; ++k) {
                const double x = r.m_LeftX - step / 2 + k * step;
                dc->LineTo(at(x, LowerArcY(r.m_Xc, r.m_Yc, r.m_R, x)));
            }
            dc->LineTo(at(r.m_RightX, r.m_RightY));
            dc->SelectObject(&radiusPen);
            dc->LineTo(at(r.m_Xc, r.m_Yc));
        }

    // The minima at each centre, on white.
    const int oldBkMode = dc->SetBkMode(OPAQUE);
    dc->SetBkColor(kWhite);
    dc->SetTextAlign(TA_BOTTOM);
    const COLORREF oldText = dc->SetTextColor(kBlue);
    const bool displaced = results.m_MaxDisplacement != 0;
    // Kind 1 with displacements stacks four values at each centre and gets the smaller font;
    // otherwise the factor is 0.9.
    const double k = kind == 1 && displaced ? 0.8 : 0.9;
    CreateGraphFont(fontB, (L * 2) * k, L * k, FigureEscapement(ctx, angle));
    dc->SelectObject(&fontB);
    const CSize zeroB = dc->GetTextExtent(QStringLiteral("0"));
    const int cxB = zeroB.cx, cyB = zeroB.cy;
    struct Line {
        double value;
        int decimals;
        COLORREF colour;
    };
    for (const SlipCircleGroup& g : G) {
        if (g.m_Rows.empty())
            continue;
        CPoint p = at(g.m_Xc, g.m_Yc);
        // Moves the text half a digit off the centre along the reading direction. When IsUpright
        // holds that direction is y, and the stacked lines then advance along x instead.
        if (upright)
            p.y += (s * cxB) / 2;
        else
            p.x += (s * cxB) / 2;
        // The colours must match the legend entries below, which list the same quantities in
        // reverse order. A colour has no fixed meaning: blue is the safety factor for kind 0, the
        // initial Khy without displacements and the displacement otherwise.
        std::vector<Line> lines;
        if (kind == 0)
            lines = {{g.GetMinInitialKhy(), 3, kGreen}, {g.GetMinSafetyFactor(), 3, kBlue}};
        else if (!displaced)
            lines = {{g.GetMinFinalKhy(), 3, kGreen}, {g.GetMinInitialKhy(), 3, kBlue}};
        else
            lines = {{g.GetMinFinalKhy(), 3, kBlack}, {g.GetMinInitialKhy(), 3, kDarkRed},
                {g.GetEarliestSlipTime(), 2, kGreen}, {g.GetMaxDisplacement(), 1, kBlue}};
        for (const Line& line : lines) {
            dc->SetTextColor(line.colour);
            dc->TextOut(p.x, p.y, TrimNumberText(FormatFixed(line.value, line.decimals)));
            if (upright)
                p.x -= cyB;
            else
                p.y -= cyB;
        }
    }

    // The grid of centres.
    dc->SelectObject(&gridPen);
    DrawCentreGrid(dc, at, surface.m_SearchB[0], surface.m_SearchB[1], surface.m_GridColumns, surface.m_GridDx,
        surface.m_GridRows, surface.m_GridDy);
    dc->SetBkMode(oldBkMode);
    dc->SetTextColor(oldText);
    // fontA has to be selected before fontB is deleted, and the legend spacing is measured with
    // it.
    dc->SelectObject(&fontA);
    fontB.DeleteObject();

    dc->SelectObject(&neverPen);
    DrawNeverSlip(dc, at, surface.m_Never);
    dc->SelectObject(&basePen);

    // Count and legend.
    dc->SetTextAlign(TA_LEFT);
    dc->SelectObject(&whiteBrush);
    const int legendBkMode = dc->SetBkMode(OPAQUE);
    dc->SetBkColor(kWhite);
    const int cyK = dc->GetTextExtent(U(u"地")).cy;
    int ax, bx;
    // Fixed offsets shrink tenfold in a Word picture: 740 becomes 74, and the entries' indent of
    // 100 becomes 10.
    if (surface.m_SlipDirection != 0) {
        const int base = (ctx.plotRect.left - fr.left) / 2 + fr.left;
        ax = base + (740 / dv) * s;
        bx = base + (840 / dv) * s;
    } else {
        ax = static_cast<int>(C.x) + (2500 / dv) * s;
        bx = static_cast<int>(C.x) + (2600 / dv) * s;
    }
    auto text = [&](int x, int y, const QString& t) {
        const CPoint p = rot(x, y);
        dc->TextOut(p.x, p.y, t);
    };
    dc->SetTextColor(kBlack);
    // The number comes from the results, not from the loop above, so circles skipped there do not
    // lower it. When a Khy0 limit is set, the text also says which circles are excluded.
    QString count = U(u"円弧数: ");
    if (kind == 0)
        count += FormatInt(results.m_InitialCount, INT_MIN);
    else if (HasValue(results.m_Khy0Limit))
        count += FormatInt(results.m_CriticalCount, INT_MIN) + QStringLiteral(" (Khy0>")
            + FormatFixed(results.m_Khy0Limit, 1) + U(u"の円弧は除く)");
    else
        count += FormatInt(results.m_CriticalCount, INT_MIN);
    text(ax, fr.top - 2 * cyA, count);
    text(ax, fr.top - 4 * cyA, U(u"凡例:"));
    const COLORREF legendText = dc->SetTextColor(kBlue);
    struct Entry {
        const char16_t* text;
        COLORREF colour;
    };
    // The pointers refer to string literals, which live for the whole program, so the entries own
    // nothing.
    std::vector<Entry> entries;
    if (kind == 0)
        entries = {{u"安全率の最小値", kBlue}, {u"初期降伏震度の最小値", kGreen}};
    else if (!displaced)
        entries = {{u"初期降伏震度の最小値", kBlue}, {u"最終降伏震度の最小値", kGreen}};
    else
        entries = {{u"最大変位量(mm)", kBlue}, {u"最も早いすべり開始時刻(s)", kGreen},
            {u"初期降伏震度の最小値", kDarkRed}, {u"最終降伏震度の最小値", kBlack}};
    int y = fr.top - 5 * cyK;
    for (const Entry& e : entries) {
        dc->SetTextColor(e.colour);
        text(bx, y, U(e.text));
        y -= cyK;
    }
    dc->SetTextColor(legendText);
    dc->SetBkMode(legendBkMode);
}
