/*
 * Answers each rectangle question by putting it to the x range and the y range and requiring both
 * to agree. Set keeps the corner order and SetSorted orders each axis, which decides what may be
 * asked later: Overlaps, ContainsTol and Union accept either order, while ContainsLoose and
 * Intersects need sorted ranges.
 */
#pragma once
// An axis-aligned rectangle of two ranges. The Q side stores the ranges as
// given and reads them order-free; the QLB side stores them sorted.
#include "ValueRange.h"

class ValueRect {
public:
    ValueRange xRange;
    ValueRange yRange;

    ValueRect() = default;
    ValueRect(double x1, double y1, double x2, double y2) { Set(x1, y1, x2, y2); }
    ValueRect(const ValueRect&) = default;
    ValueRect& operator=(const ValueRect&) = default;

    void Set(double x1, double y1, double x2, double y2)
    {
        xRange.SetRaw(x1, x2);
        yRange.SetRaw(y1, y2);
    }
    void SetSorted(double x1, double y1, double x2, double y2)
    {
        xRange.Set(x1, x2);
        yRange.Set(y1, y2);
    }
    template <class P>
    void SetSorted(const P& p1, const P& p2)
    {
        SetSorted(p1.x, p1.y, p2.x, p2.y);
    }

    double XMin() const { return xRange.Min(); }
    double XMax() const { return xRange.Max(); }
    double YMin() const { return yRange.Min(); }
    double YMax() const { return yRange.Max(); }

    bool Overlaps(const ValueRect& r) const
    {
        return xRange.Overlaps(r.xRange) && yRange.Overlaps(r.yRange);
    }
    template <class P>
    bool ContainsTol(const P& p, double tol) const
    {
        return xRange.ContainsTol(p.x, tol) && yRange.ContainsTol(p.y, tol);
    }
    // A default rectangle brings in the origin: uniting (5, 2)-(8, 4) into it gives (0, 0)-(8, 4).
    void Union(const ValueRect& r)
    {
        xRange.UnionKeepOrder(r.xRange);
        yRange.UnionKeepOrder(r.yRange);
    }
    // After Set(8, 5, 2, 3) no point passes, since first exceeds second on both axes.
    template <class P>
    bool ContainsLoose(const P& p) const
    {
        return xRange.ContainsLoose(p.x) && yRange.ContainsLoose(p.y);
    }
    bool Intersects(const ValueRect& r) const
    {
        return xRange.Intersects(r.xRange) && yRange.Intersects(r.yRange);
    }
};
