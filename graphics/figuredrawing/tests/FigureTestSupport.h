#pragma once
// Helpers of the figure tests: a recording device context, the extent of a
// text in a graph font as the context measures it, lookups in the record, and
// small host-data builders.
#include "DC.h"
#include "DrawPrimitives.h"
#include "GraphContext.h"
#include "KoProject.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace figtest {

inline QString S(const char* s) { return QString::fromUtf8(s); }

// A recording device context: 96 dpi pixels, or twips with y up on paper.
struct Recorder {
    DcRecord record;
    CDC dc;
    explicit Recorder(bool twips = false, int width = 4000, int height = 4000) : dc(&record, width, height)
    {
        if (twips)
            dc.SetMapMode(MM_TWIPS);
    }
};

// The extent of text in the graph font of the given height and width on a
// device context of the same mapping as dc.
inline CSize GraphTextExtent(const CDC& like, double height, double width, const QString& text)
{
    DcRecord r;
    CDC dc(&r, 100, 100);
    dc.SetMapMode(like.GetMapMode());
    CFont f;
    CreateGraphFont(f, height, width, 0);
    dc.SelectObject(&f);
    return dc.GetTextExtent(text);
}

inline std::vector<DcCall> Texts(const DcRecord& r) { return r.Calls("TextOut"); }

// The first TextOut of exactly this text, or null.
inline const DcCall* FindText(const DcRecord& r, const QString& text)
{
    for (const DcCall& c : r.calls)
        if (c.op == "TextOut" && c.text == text)
            return &c;
    return nullptr;
}

// The first TextOut of this text drawn with this alignment, or null.
inline const DcCall* FindText(const DcRecord& r, const QString& text, UINT align)
{
    for (const DcCall& c : r.calls)
        if (c.op == "TextOut" && c.text == text && c.textAlign == align)
            return &c;
    return nullptr;
}

inline std::vector<QString> TextList(const DcRecord& r)
{
    std::vector<QString> out;
    for (const DcCall& c : r.calls)
        if (c.op == "TextOut")
            out.push_back(c.text);
    return out;
}

// The lines (LineTo calls, each from the current position) drawn with a pen
// of this style and colour.
struct Seg {
    CPoint a, b;
};
inline std::vector<Seg> Segments(const DcRecord& r, int style, COLORREF colour)
{
    std::vector<Seg> out;
    for (const DcCall& c : r.calls)
        if (c.op == "LineTo" && c.pen.lopnStyle == style && c.pen.lopnColor == colour)
            out.push_back({c.points[0], c.points[1]});
    return out;
}
inline std::vector<Seg> Segments(const DcRecord& r)
{
    std::vector<Seg> out;
    for (const DcCall& c : r.calls)
        if (c.op == "LineTo")
            out.push_back({c.points[0], c.points[1]});
    return out;
}

// Every logical coordinate of the record lies within +-limit (no NaN, no
// saturated value).
inline bool AllCoordinatesSane(const DcRecord& r, int limit = 1000000)
{
    for (const DcCall& c : r.calls)
        for (const CPoint& p : c.points)
            if (p.x < -limit || p.x > limit || p.y < -limit || p.y > limit)
                return false;
    return true;
}

inline clsKoLayer Layer(std::initializer_list<int> nodes)
{
    clsKoLayer l;
    for (int n : nodes)
        l.AddNodeNo(n);
    return l;
}

// The state of a device context that a figure must give back.
struct DcState {
    CPen* pen;
    CBrush* brush;
    CFont* font;
    int bkMode;
    explicit DcState(const CDC& dc)
        : pen(dc.GetCurrentPen()), brush(dc.GetCurrentBrush()), font(dc.GetCurrentFont()), bkMode(dc.GetBkMode())
    {
    }
    bool operator==(const DcState&) const = default;
};

} // namespace figtest
