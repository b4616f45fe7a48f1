/*
 * Paints one slice result as coloured mesh cells over grey layers, beside a legend of its bands.
 * The lettering is set up first, because legend boxes, labels and row spacing are measured in the
 * size of a "0". World points take one path, through MapToRect into drawingRect and then through
 * the turn about the frame's centre. Layers are painted before cells, so cells cover them. Legend
 * and cells take their colours from the same list, which keeps box and band in step.
 */
#include "ContourFigure.h"

#include "FigureSupport.h"
#include "KoProject.h"
#include "NumberText.h"

#include <climits>
#include <vector>

using namespace figures;

void DrawSliceContour(GraphContext& ctx, const clsKoProject& project, double angle, int item)
{
    CDC* dc = ctx.dc;
    if (!dc || item < 0 || item >= project.m_Conter.GetResultCount())
        return;
    CPen basePen(PS_SOLID, 1, RGB(0, 0, 0));
    CFont font;
    // Destroyed before basePen and font, so the DC has its old objects back by the time these two
    // are freed.
    SelectionGuard guard(dc);

    dc->SelectObject(&basePen);
    const clsKoConter record = project.m_Conter.GetResult(item);
    const FigureTurn rot = FigureTurn::AboutCentreOf(ctx.frameRect, angle);
    const int s = WordPictureSign(ctx);
    const double L = ScaleLength(ctx, 4.5);
    const ValueRect world = WorldWindow(ctx);
    auto at = [&](double x, double y) { return rot(MapToRect(x, y, world, ctx.drawingRect)); };
    const clsLayerColor& bands = project.m_ConterBandColors;
    const clsLayerColor& greys = project.m_ConterLayerGreys;
    const COLORREF noColour = RGB(192, 192, 192);

    CreateGraphFont(font, 2 * L, L, FigureEscapement(ctx, angle));
    dc->SelectObject(&font);
    const CSize zero = dc->GetTextExtent(QStringLiteral("0"));
    const int cx = zero.cx, cy = zero.cy;

    QString unit;
    if (item == 1)
        unit = QStringLiteral(" %");
    else if (item == 2)
        unit = QString::fromUtf16(u" °");
    else if (item == 3)
        unit = QStringLiteral(" kN");

    const CRect& fr = ctx.frameRect;
    // The legend stands 5 digit widths from the left edge for slip direction 0, otherwise 40 from
    // the right edge, which leaves room for its labels.
    const int W = project.m_Surface.m_SlipDirection == 0 ? fr.left + 5 * cx : fr.right - 40 * cx;
    const int T = fr.top - 3 * s * cy;

    const CPoint title = rot(W, fr.top - s * cy);
    DrawMarkupText(ctx, record.m_Name, title.x, title.y, L, angle);

    const double A = record.m_Bound1, B = record.m_Bound2;
    // v starts at the upper bound and falls by a tenth of the range per box, so a label names the
    // upper edge of its band. Bounds 0 and 10 give 10, 9, down to 2, and the last box reads "0-1".
    double v = B;
    for (int i = 0; i <= 9; ++i) {
        CBrush brush(CyclicColor(bands, i, noColour));
        CBrush* previous = dc->SelectObject(&brush);
        const CPoint p1 = rot(W, T - s * cy * i);
        const QString label = i < 9 ? DoubleToShortText(v) + unit
                                    : DoubleToShortText(A) + QStringLiteral("-") + DoubleToShortText(v) + unit;
        dc->TextOut(p1.x + 3 * cx, p1.y, label);
        v -= (B - A) / 10;
        const CPoint box[4] = {p1, rot(W, T - s * cy * (i + 1)), rot(W + 2 * cx, T - s * cy * (i + 1)),
            rot(W + 2 * cx, T - s * cy * i)};
        dc->Polygon(box, 4);
        // The local brush must leave the DC before it is destroyed at the end of the pass.
        if (previous)
            dc->SelectObject(previous);
    }

    // The ten boxes fill rows 0 to 9, so row 11 leaves one blank row above the count.
    const CPoint count = rot(W, T - 11 * s * cy);
    dc->TextOut(count.x, count.y,
        QString::fromUtf16(u"スライス総数 = ") + FormatInt(project.m_Conter.GetCellCount(), INT_MIN));

    std::vector<CPoint> pts;
    for (int j = 0; j < project.m_Layers.GetCount(); ++j) {
        const clsKoLayer& layer = project.m_Layers.GetAt(j);
        pts.clear();
        // One unknown node drops the whole layer, since a polygon with a corner left out would
        // show a false outline.
        bool complete = layer.GetNodeCount() > 0;
        for (int k = 0; k < layer.GetNodeCount() && complete; ++k) {
            NodePoint p;
            complete = NodeOfNumber(project.m_Nodes, layer.GetNodeNo(k), p);
            if (complete)
                pts.push_back(at(p.x, p.y));
        }
        if (!complete)
            continue;
        // The grey follows the layer's index, so a skipped layer does not shift the greys of those
        // after it.
        CBrush brush(CyclicColor(greys, j, noColour));
        CBrush* previous = dc->SelectObject(&brush);
        dc->Polygon(pts.data(), static_cast<int>(pts.size()));
        if (previous)
            dc->SelectObject(previous);
    }

    const int valueCount = static_cast<int>(record.m_Values.size());
    for (int l = 0; l < project.m_Conter.GetCellCount(); ++l) {
        const clsKoNodeCol& cell = project.m_Conter.GetCell(l);
        if (cell.GetCount() == 0)
            continue;
        const int band = record.GetBand(l < valueCount ? l : 0);
        pts.clear();
        for (int k = 0; k < cell.GetCount(); ++k)
            pts.push_back(at(cell.GetAt(k).x, cell.GetAt(k).y));
        CBrush brush(CyclicColor(bands, band, noColour));
        CBrush* previous = dc->SelectObject(&brush);
        dc->Polygon(pts.data(), static_cast<int>(pts.size()));
        if (previous)
            dc->SelectObject(previous);
    }

    dc->SelectClipRgn(nullptr);
}
