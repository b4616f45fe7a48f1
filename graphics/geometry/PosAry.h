/*
 * Adds whole-list operations to the vector of points. A ring counts as closed when its last point
 * repeats the first within GeomEpsilon(), which IsClosed tests and Close brings about. The public
 * sorts differ only in the key they pass to MergeSort, which copies the list once; SortRange then
 * recurses over index ranges and merges from that copy back into the list.
 */
#pragma once
// An array of Q::Pos with unique append, ring closing and a stable merge sort.
#include "GeomVector.h"
#include "Pos.h"

namespace Q {

template <class T>
class PosAry : public Vector<Pos<T>> {
public:
    PosAry() : Vector<Pos<T>>(Vector<Pos<T>>::DefaultCapacity()) {}
    PosAry(const PosAry&) = default;
    PosAry& operator=(const PosAry&) = default;
    ~PosAry() override = default;

    // The list must not be empty, since the index read is the count minus one.
    Pos<T> Pop()
    {
        Pos<T> last = this->At(this->GetCount() - 1);
        this->DropLast();
        return last;
    }

    void AddUnique(const Pos<T>& p, T tol)
    {
        for (int i = 0; i < this->GetCount(); ++i)
            if (p.Equals(this->At(i), tol))
                return;
        this->Add(p);
    }

    bool IsClosed() const
    {
        return this->GetCount() > 1
            && this->At(0).Equals(this->At(this->GetCount() - 1), GeomEpsilon());
    }

    // A single point is not closed yet, so it gets a second copy of itself; an empty list stays
    // empty.
    void Close()
    {
        if (this->GetCount() > 0 && !IsClosed())
            this->Add(this->At(0));
    }

    void SortByX() { MergeSort([](const Pos<T>& p) { return p.x; }); }
    void SortByY() { MergeSort([](const Pos<T>& p) { return p.y; }); }
    void SortByDistance(const Pos<T>& from)
    {
        MergeSort([&from](const Pos<T>& p) { return p.DistanceTo(from); });
    }

private:
    // Merge sort through a scratch copy, the right half copied in reverse; a
    // tie takes the element under the left cursor first.
    template <class Key>
    void MergeSort(Key key)
    {
        if (this->GetCount() < 2)
            return;
        PosAry scratch(*this);
        SortRange(scratch, 0, this->GetCount() - 1, key);
    }

    template <class Key>
    void SortRange(PosAry& scratch, int first, int last, Key& key)
    {
        if (first >= last)
            return;
        const int mid = (first + last) / 2;
        SortRange(scratch, first, mid, key);
        SortRange(scratch, mid + 1, last, key);
        for (int k = first; k <= mid; ++k)
            scratch.At(k) = this->At(k);
        for (int k = mid + 1; k <= last; ++k)
            scratch.At(k) = this->At(last - (k - mid - 1));
        // The cursors start at the outer ends and move inward, so neither half needs an end check.
        // Halves 1 4 and 2 3 lie in scratch as 1 4 3 2 and come out as 1 2 3 4.
        int i = first;
        int j = last;
        for (int k = first; k <= last; ++k) {
            if (key(scratch.At(j)) < key(scratch.At(i)))
                this->At(k) = scratch.At(j--);
            else
                this->At(k) = scratch.At(i++);
        }
    }
};

} // namespace Q
