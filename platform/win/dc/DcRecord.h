#pragma once
// The log of a recording device context: every drawing call with its
// coordinates as the caller passed them (logical) and as they reach the device,
// and the pen, brush, font, text settings and clip it was drawn with, so that a
// test can check a drawing call by call.
#include "DcTypes.h"

#include <string>
#include <vector>

struct DcCall {
    // "MoveTo", "LineTo", "Polyline", "Polygon", "Rectangle", "Ellipse", "TextOut",
    // "FillRect", "FillSolidRect", "BitBlt", "SelectClipRgn", "IntersectClipRect".
    std::string op;
    int dc = 0;                   // which device context of the record made the call
    std::vector<CPoint> points;   // logical; rectangles as their two corners
    std::vector<CPoint> device;   // the same points in device units
    QString text;                 // TextOut
    CSize extent;                 // TextOut: the text's extent in logical units
    LOGPEN pen;
    LOGBRUSH brush;
    LOGFONT font;
    UINT textAlign = 0;
    int bkMode = OPAQUE;
    COLORREF textColor = 0;
    COLORREF bkColor = 0;
    int mapMode = MM_TEXT;
    bool clipped = false;
    CRect clip;                   // device units, when clipped
};

class DcRecord {
public:
    std::vector<DcCall> calls;

    void Clear() { calls.clear(); }
    // The calls of one kind, in order.
    std::vector<DcCall> Calls(const std::string& op) const;
    int Count(const std::string& op) const;
    // A readable dump, one call a line, for test failure messages.
    std::string ToText() const;

    int NewDcId() { return nextDc_++; }

private:
    int nextDc_ = 0;
};
