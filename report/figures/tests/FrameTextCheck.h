#pragma once
// The texts a figure wrote on a recording device context that do not lie
// whole inside its frame: each TextOut's box, from its point, its alignment
// and its extent, in the logical units of the call (y up in MM_TWIPS and
// MM_ANISOTROPIC pages, y down in MM_TEXT pictures). Upright texts only.
#include "DcRecord.h"

#include <QString>
#include <QStringList>

#include <algorithm>

inline QStringList TextsOutsideFrame(const DcRecord& record, const CRect& frame, bool yUp)
{
    const int left = std::min(frame.left, frame.right), right = std::max(frame.left, frame.right);
    const int low = std::min(frame.top, frame.bottom), high = std::max(frame.top, frame.bottom);
    QStringList outside;
    for (const DcCall& c : record.Calls("TextOut")) {
        if (c.points.empty() || c.text.trimmed().isEmpty() || c.font.lfEscapement != 0)
            continue;
        const CPoint p = c.points.front();
        const int w = std::abs(c.extent.cx), h = std::abs(c.extent.cy);
        const UINT horizontal = c.textAlign & (TA_CENTER | TA_RIGHT);
        const int x0 = horizontal == TA_CENTER ? p.x - w / 2 : horizontal == TA_RIGHT ? p.x - w : p.x;
        // From the reference point the text runs down (TA_TOP) or up (TA_BOTTOM).
        const bool bottom = (c.textAlign & TA_BOTTOM) == TA_BOTTOM;
        const int down = yUp ? -1 : 1;
        const int y0 = p.y, y1 = p.y + (bottom ? -down : down) * h;
        const bool inside = x0 >= left && x0 + w <= right && std::min(y0, y1) >= low && std::max(y0, y1) <= high;
        if (!inside)
            outside << QStringLiteral("%1 at (%2, %3)").arg(c.text).arg(p.x).arg(p.y);
    }
    return outside;
}
