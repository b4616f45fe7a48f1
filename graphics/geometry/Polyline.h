#pragma once
// A polyline: n points, n - 1 segments, segment i from point i to point i + 1.
#include "PosAry.h"
#include "Segment.h"

namespace Q {

template <class T>
class Polyline : public PosAry<T> {
public:
    Polyline() = default;
    Polyline(const Polyline&) = default;
    Polyline& operator=(const Polyline&) = default;
    ~Polyline() override = default;

    int SegmentCount() const { return this->GetCount() > 1 ? this->GetCount() - 1 : 0; }
    Segment GetSegment(int i) const { return Segment(this->At(i), this->At(i + 1)); }

    // Without points: the rectangle (0, 0)-(0, 0).
    ValueRect Bounds() const
    {
        ValueRect r;
        if (this->GetCount() == 0)
            return r;
        T xMin = this->At(0).x, xMax = xMin, yMin = this->At(0).y, yMax = yMin;
        for (int i = 1; i < this->GetCount(); ++i) {
            const Pos<T>& p = this->At(i);
            xMin = MinOf(xMin, p.x);
            xMax = MaxOf(xMax, p.x);
            yMin = MinOf(yMin, p.y);
            yMax = MaxOf(yMax, p.y);
        }
        r.Set(xMin, yMin, xMax, yMax);
        return r;
    }

    // A vertex belongs to the segment that starts at it (segment ends are excluded).
    int EdgeIndexOf(const Pos<T>& p, T tol) const
    {
        for (int i = 0; i < SegmentCount(); ++i)
            if (GetSegment(i).IsPointOn(p, tol))
                return i;
        return -1;
    }
};

} // namespace Q
