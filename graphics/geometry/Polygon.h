#pragma once
// Closed polygons (the last point repeats the first) and polygon arrays: parity
// containment, signed area, crossings with a segment, cutting along a line, and
// the clipping of layers to a calculation zone built on the cut.
#include "Polyline.h"

#include <algorithm>
#include <cmath>
#include <vector>

class PolygonPair;

namespace Q {

template <class T>
class Polygon : public Polyline<T> {
public:
    Polygon() = default;
    Polygon(const Polygon&) = default;
    Polygon& operator=(const Polygon&) = default;
    ~Polygon() override = default;

    // Edges crossed by the ray from p towards +x; only stored edges count.
    int CrossingCount(const Pos<T>& p) const;
    bool Contains(const Pos<T>& p) const { return CrossingCount(p) % 2 == 1; }
    // Positive counter-clockwise with y up.
    T Area() const;
    bool CrossPoints(PosAry<T>& out, const Segment& segment) const;
    bool IsChordInside(const Pos<T>& a, const Pos<T>& b) const;
    bool ChordPoints(PosAry<T>& out, PosAry<T>& crossings, const Segment& segment) const;
    bool SplitAtPoints(PolygonPair& pair, const Pos<T>& r, const Pos<T>& q) const;
    bool SplitBySegment(Vector<Polygon>& out, const Segment& segment) const;
    void KeepRightOf(Vector<Polygon>& out, T x) const;
    void KeepLeftOf(Vector<Polygon>& out, T x) const;
    void KeepAbove(Vector<Polygon>& out, T y) const;
    // Left, right and bottom sides only: the top of the rectangle is not applied.
    void ClipToRect(Vector<Polygon>& out, const ValueRect& rect) const;
    void ClipToXRange(Vector<Polygon>& out, const ValueRect& rect) const;

private:
    enum class CutResult { Cut, Whole, Failed };
    // One cut along the first chord of the segment into pair; Whole when the
    // segment has no chord inside, Failed when the polygon cannot be cut.
    CutResult CutOnce(PolygonPair& pair, const Segment& segment) const;
    int NextIndex(int i) const { return i + 1 < this->GetCount() ? i + 1 : 0; }
    Polygon BuildPiece(const Pos<T>& from, const Pos<T>& to, int ia, int ib) const;
    template <class Keep>
    void KeepPieces(Vector<Polygon>& out, const Segment& cut, Keep keep) const;
};

template <class T>
class PolygonAry : public Vector<Polygon<T>> {
public:
    PolygonAry() : Vector<Polygon<T>>(Vector<Polygon<T>>::DefaultCapacity()) {}
    PolygonAry(const PolygonAry&) = default;
    PolygonAry& operator=(const PolygonAry&) = default;
    ~PolygonAry() override = default;

    // One entry per polygon, possibly empty; the list is not cleared first.
    void ClipToRect(Vector<PolygonAry>& list, const ValueRect& rect) const
    {
        for (int i = 0; i < this->GetCount(); ++i) {
            PolygonAry pieces;
            this->At(i).ClipToRect(pieces, rect);
            list.Add(pieces);
        }
    }
    void ClipToXRange(Vector<PolygonAry>& list, const ValueRect& rect) const
    {
        for (int i = 0; i < this->GetCount(); ++i) {
            PolygonAry pieces;
            this->At(i).ClipToXRange(pieces, rect);
            list.Add(pieces);
        }
    }
    // Always contains the origin.
    ValueRect GetBounds() const
    {
        ValueRect r(0, 0, 0, 0);
        for (int i = 0; i < this->GetCount(); ++i)
            r.Union(this->At(i).Bounds());
        return r;
    }
    bool CrossPoints(PosAry<T>& out, const Segment& segment) const
    {
        for (int i = 0; i < this->GetCount(); ++i)
            this->At(i).CrossPoints(out, segment);
        return out.GetCount() > 0;
    }
    int FindContaining(const Pos<T>& p) const
    {
        for (int i = 0; i < this->GetCount(); ++i)
            if (this->At(i).Contains(p))
                return i;
        return -1;
    }
    T Area() const
    {
        T sum = 0;
        for (int i = 0; i < this->GetCount(); ++i)
            sum += this->At(i).Area();
        return sum;
    }
};

} // namespace Q

// The two pieces of one cut.
class PolygonPair {
public:
    void Clear() { count_ = 0; }
    // A third piece has no slot and is not kept.
    void Push(const Q::Polygon<double>& p)
    {
        if (count_ < 2)
            slots_[count_++] = p;
    }
    Q::Polygon<double> Pop() { return slots_[--count_]; }
    Q::Polygon<double>& At(int i) { return slots_[i]; }
    const Q::Polygon<double>& At(int i) const { return slots_[i]; }
    int Count() const { return count_; }

private:
    Q::Polygon<double> slots_[2];
    int count_ = 0;
};

namespace Q {

template <class T>
int Polygon<T>::CrossingCount(const Pos<T>& p) const
{
    int n = 0;
    for (int i = 0; i + 1 < this->GetCount(); ++i) {
        const Pos<T>& a = this->At(i);
        const Pos<T>& b = this->At(i + 1);
        if ((a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y)) {
            const T x = (b.x - a.x) * ((p.y - a.y) / (b.y - a.y)) + a.x;
            if (x > p.x)
                ++n;
        }
    }
    return n;
}

template <class T>
T Polygon<T>::Area() const
{
    if (this->GetCount() <= 2)
        return 0;
    T sum = 0;
    for (int i = 0; i + 1 < this->GetCount(); ++i) {
        const Pos<T>& a = this->At(i);
        const Pos<T>& b = this->At(i + 1);
        sum += (a.y + b.y) * (a.x - b.x);
    }
    return sum / 2;
}

template <class T>
bool Polygon<T>::CrossPoints(PosAry<T>& out, const Segment& segment) const
{
    if (!this->Bounds().Overlaps(segment.Bounds()))
        return false;
    const T tol = PointTolerance();
    for (int i = 0; i + 1 < this->GetCount(); ++i) {
        const Pos<T>& vertex = this->At(i);
        if (segment.IsPointOn(vertex, tol)) {
            out.AddUnique(vertex, tol);
            continue;
        }
        const Segment edge = this->GetSegment(i);
        Pos<T> crossing;
        if (!segment.ContainsSegment(edge, tol) && segment.Intersect(edge, crossing))
            out.AddUnique(crossing, tol);
    }
    return out.GetCount() > 0;
}

template <class T>
bool Polygon<T>::IsChordInside(const Pos<T>& a, const Pos<T>& b) const
{
    // Probes 1e-5 to either side of the chord's midpoint: a stretch of the
    // cutting line along an edge has the outside on one side. Far from the
    // origin the probes stay a thousand rounding steps off the line, or they
    // would land on it and take an edge for a chord inside.
    const Pos<T> d = (b - a).Normalized();
    const Pos<T> m = (a + b) / 2;
    const T offset = std::max(PointTolerance() / 10, std::max(std::fabs(m.x), std::fabs(m.y)) * 1e-12);
    const Pos<T> left = m + d.Rotated(1.5707963267948966) * offset;
    const Pos<T> right = m + d.Rotated(-1.5707963267948966) * offset;
    return Contains(left) && Contains(right);
}

template <class T>
bool Polygon<T>::ChordPoints(PosAry<T>& out, PosAry<T>& crossings, const Segment& segment) const
{
    if (segment.IsSteep())
        crossings.SortByY();
    else
        crossings.SortByX();
    out.Clear();
    while (crossings.GetCount() > 1) {
        const Pos<T> a = crossings.At(crossings.GetCount() - 1);
        const Pos<T> b = crossings.At(crossings.GetCount() - 2);
        if (IsChordInside(a, b)) {
            crossings.Pop();
            crossings.Pop();
            out.Add(a);
            out.Add(b);
        } else {
            crossings.Pop();
        }
    }
    return out.GetCount() > 0;
}

template <class T>
Polygon<T> Polygon<T>::BuildPiece(const Pos<T>& from, const Pos<T>& to, int ia, int ib) const
{
    const T tol = PointTolerance();
    Polygon piece;
    piece.Add(from);
    for (int i = NextIndex(ia); i != ib; i = NextIndex(i))
        piece.AddUnique(this->At(i), tol);
    piece.AddUnique(this->At(ib), tol);
    piece.AddUnique(to, tol);
    piece.Add(from);
    return piece;
}

template <class T>
bool Polygon<T>::SplitAtPoints(PolygonPair& pair, const Pos<T>& r, const Pos<T>& q) const
{
    const int a = this->EdgeIndexOf(r, PointTolerance());
    const int b = this->EdgeIndexOf(q, PointTolerance());
    if (a < 0 || b < 0 || a == b)
        return false;
    pair.Clear();
    pair.Push(BuildPiece(r, q, a, b));
    pair.Push(BuildPiece(q, r, b, a));
    return true;
}

template <class T>
typename Polygon<T>::CutResult Polygon<T>::CutOnce(PolygonPair& pair, const Segment& segment) const
{
    if (!this->IsClosed() || this->GetCount() < 4)
        return CutResult::Failed;
    PosAry<T> crossings;
    PosAry<T> chords;
    if (!CrossPoints(crossings, segment) || !ChordPoints(chords, crossings, segment))
        return CutResult::Whole;
    if (chords.GetCount() < 2 || !SplitAtPoints(pair, chords.At(0), chords.At(1)))
        return CutResult::Failed;
    return CutResult::Cut;
}

template <class T>
bool Polygon<T>::SplitBySegment(Vector<Polygon>& out, const Segment& segment) const
{
    PolygonPair pair;
    switch (CutOnce(pair, segment)) {
    case CutResult::Failed:
        return false;
    case CutResult::Whole:
        out.Add(*this);
        return true;
    case CutResult::Cut:
        break;
    }
    // The line crosses the outline at most once an edge, so the pieces need
    // fewer cuts than the polygon has points. Rounding at large coordinates can
    // make a piece cut again into itself; beyond that budget the pieces stay
    // as they are.
    int cutsLeft = this->GetCount();
    // Depth first, the second piece of each cut before the first.
    std::vector<Polygon> pending;
    auto pushPair = [&pending, &pair] {
        const Polygon second = pair.Pop();
        pending.push_back(pair.Pop());
        pending.push_back(second);
    };
    pushPair();
    while (!pending.empty()) {
        const Polygon piece = std::move(pending.back());
        pending.pop_back();
        if (cutsLeft <= 0 || piece.CutOnce(pair, segment) != CutResult::Cut) {
            out.Add(piece);
            continue;
        }
        --cutsLeft;
        pushPair();
    }
    return true;
}

template <class T>
template <class Keep>
void Polygon<T>::KeepPieces(Vector<Polygon>& out, const Segment& cut, Keep keep) const
{
    Vector<Polygon> pieces(Vector<Polygon>::DefaultCapacity());
    SplitBySegment(pieces, cut);
    for (int i = 0; i < pieces.GetCount(); ++i)
        if (keep(pieces.At(i).Bounds()))
            out.Add(pieces.At(i));
}

template <class T>
void Polygon<T>::KeepRightOf(Vector<Polygon>& out, T x) const
{
    KeepPieces(out, Segment(x, LowestDouble(), x, HighestDouble()),
        [x](const ValueRect& b) { return x < b.XMax(); });
}

template <class T>
void Polygon<T>::KeepLeftOf(Vector<Polygon>& out, T x) const
{
    KeepPieces(out, Segment(x, LowestDouble(), x, HighestDouble()),
        [x](const ValueRect& b) { return x > b.XMin(); });
}

template <class T>
void Polygon<T>::KeepAbove(Vector<Polygon>& out, T y) const
{
    KeepPieces(out, Segment(LowestDouble(), y, HighestDouble(), y),
        [y](const ValueRect& b) { return y < b.YMax(); });
}

template <class T>
void Polygon<T>::ClipToXRange(Vector<Polygon>& out, const ValueRect& rect) const
{
    Vector<Polygon> right(Vector<Polygon>::DefaultCapacity());
    KeepRightOf(right, rect.XMin());
    for (int i = 0; i < right.GetCount(); ++i)
        right.At(i).KeepLeftOf(out, rect.XMax());
}

template <class T>
void Polygon<T>::ClipToRect(Vector<Polygon>& out, const ValueRect& rect) const
{
    Vector<Polygon> band(Vector<Polygon>::DefaultCapacity());
    ClipToXRange(band, rect);
    for (int i = 0; i < band.GetCount(); ++i)
        band.At(i).KeepAbove(out, rect.YMin());
}

extern template class Polygon<double>;
extern template class PolygonAry<double>;

} // namespace Q
