#pragma once
// Growable arrays of the geometry: an explicit capacity and count, growth by a
// quarter plus one. Copies are deep and keep the source's capacity.
#include <algorithm>

namespace GeomDetail {

template <class T>
class GrowableArray {
public:
    virtual ~GrowableArray() { delete[] data_; }

    int GetCount() const { return count_; }
    int GetCapacity() const { return capacity_; }
    // No bounds check: the caller keeps 0 <= i < count.
    T& At(int i) { return data_[i]; }
    const T& At(int i) const { return data_[i]; }
    void Clear() { count_ = 0; }

    void Add(const T& item)
    {
        if (count_ >= capacity_) {
            // item may live in the array that the growth frees.
            T copy(item);
            Resize(capacity_ + capacity_ / 4 + 1);
            data_[count_] = copy;
        } else {
            data_[count_] = item;
        }
        ++count_;
    }

    void Resize(int n)
    {
        if (n < 0)
            n = 0;
        T* fresh = new T[n];
        const int keep = std::min(std::min(count_, n), capacity_);
        for (int i = 0; i < keep; ++i)
            fresh[i] = data_[i];
        delete[] data_;
        data_ = fresh;
        capacity_ = n;
        count_ = std::min(count_, n);
    }

protected:
    explicit GrowableArray(int capacity)
        : data_(new T[capacity > 0 ? capacity : 0]), capacity_(capacity > 0 ? capacity : 0)
    {
    }

    // count - 1; the slot and the capacity stay.
    void DropLast() { --count_; }

    void AssignFrom(const GrowableArray& other)
    {
        if (this == &other)
            return;
        T* fresh = new T[other.capacity_];
        for (int i = 0; i < other.count_; ++i)
            fresh[i] = other.data_[i];
        delete[] data_;
        data_ = fresh;
        capacity_ = other.capacity_;
        count_ = other.count_;
    }

private:
    T* data_;
    int capacity_;
    int count_ = 0;
};

} // namespace GeomDetail

namespace Q {

template <class T>
class Vector : public GeomDetail::GrowableArray<T> {
public:
    static constexpr int DefaultCapacity() { return 8; }

    explicit Vector(int capacity = DefaultCapacity()) : GeomDetail::GrowableArray<T>(capacity) {}
    Vector(const Vector& other) : Vector(DefaultCapacity()) { *this = other; }
    Vector& operator=(const Vector& other)
    {
        this->AssignFrom(other);
        return *this;
    }
};

} // namespace Q

namespace QLB {

template <class T>
class Vector : public GeomDetail::GrowableArray<T> {
public:
    Vector() : GeomDetail::GrowableArray<T>(8) {}
    Vector(const Vector& other) : Vector() { *this = other; }
    Vector& operator=(const Vector& other)
    {
        this->AssignFrom(other);
        return *this;
    }

    // For vectors of QLB::Vect: appends v unless an element equals it within 1e-15.
    void AddUnique(const T& v)
    {
        for (int i = 0; i < this->GetCount(); ++i)
            if (this->At(i).Equals(v))
                return;
        this->Add(v);
    }
};

} // namespace QLB
