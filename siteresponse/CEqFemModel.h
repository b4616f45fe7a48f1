#pragma once
// The in-memory model of one analysis run: the soil column's nodes (top first,
// the last one the base) and two-node elements, the materials, the analysis
// constants, the record with its spectrum, and the freedom bookkeeping.
#include "ComplexFftPlan.h"
#include "DAT_Material.h"
#include "EqFemRecord.h"

#include <algorithm>
#include <complex>
#include <new>
#include <vector>

namespace OneDimEqFEM {

class CPoint {
public:
    CPoint() = default;
    CPoint(double x, double y, double z) : x(x), y(y), z(z) {}
    virtual ~CPoint() = default;
    CPoint(const CPoint&) = default;
    CPoint& operator=(const CPoint&) = default;

    // Ordered by the second coordinate, and by the first where the second ties.
    virtual bool IsLess(const CPoint& other) const;

    double x = 0.0;  // the one-dimensional model keeps the elevation here
    double y = 0.0;
    double z = 0.0;
};

// The distance in the plane of the first two coordinates.
double Distance(const CPoint& a, const CPoint& b);

// A node with its complex horizontal and vertical responses by frequency index.
// Entries past the stored count are zero: the solver stores the indices it
// analyses only, and the vertical freedoms, always fixed, store nothing.
class CNode : public CPoint {
public:
    CNode() = default;
    CNode(double x, double y, double z) : CPoint(x, y, z) {}

    // Both responses become count zeros (the vertical one stored on demand).
    void ResizeResponses(int count);
    // The same count of zeros, not stored yet: they read as zeros, and
    // StoreResponses stores them before the first SetHorizontal. The input
    // reader counts, the solver stores, each node on the thread that fills it.
    void CountResponses(int count);
    void StoreResponses() { ResizeResponses(m_count); }
    int ResponseCount() const { return m_count; }

    void SetHorizontal(int k, std::complex<double> v) { m_horizontal[static_cast<size_t>(k)] = v; }
    // Entries first .. first + count - 1 (stored ones) from values; a run of
    // kRun, the solver's batch, is copied as a block of known size (from an
    // index 1 + kRun * b it is two whole cache lines).
    static constexpr int kRun = 8;
    void SetHorizontals(int first, int count, const std::complex<double>* values)
    {
        if (count == kRun)
            __builtin_memcpy(m_horizontal.data() + first, values, kRun * sizeof(std::complex<double>));
        else
            std::copy_n(values, count, m_horizontal.data() + first);
    }
    std::complex<double> GetHorizontal(int k) const
    {
        return k >= 0 && static_cast<size_t>(k) < m_horizontal.size() ? m_horizontal[static_cast<size_t>(k)]
                                                                        : std::complex<double>();
    }
    void SetVertical(int k, std::complex<double> v);
    std::complex<double> GetVertical(int k) const
    {
        return k >= 0 && static_cast<size_t>(k) < m_vertical.size() ? m_vertical[static_cast<size_t>(k)]
                                                                      : std::complex<double>();
    }

    // The responses' storage: entry 1 starts a cache line, so that each
    // batch of kRun entries from there fills whole lines.
    template <class T>
    struct LineAllocator {
        using value_type = T;
        static constexpr size_t kLine = 64;
        LineAllocator() = default;
        template <class U>
        LineAllocator(const LineAllocator<U>&) {}
        T* allocate(size_t n);
        void deallocate(T* p, size_t)
        {
            ::operator delete(reinterpret_cast<char*>(p + 1) - kLine, std::align_val_t(kLine));
        }
        bool operator==(const LineAllocator&) const { return true; }
    };
    using Responses = std::vector<std::complex<double>, LineAllocator<std::complex<double>>>;
    const Responses& Horizontal() const { return m_horizontal; }

private:
    int m_count = 0;
    Responses m_horizontal;
    std::vector<std::complex<double>> m_vertical;
};

template <class T>
T* CNode::LineAllocator<T>::allocate(size_t n)
{
    static_assert(sizeof(T) <= kLine && kLine % sizeof(T) == 0);
    // One entry before the line that entry 1 starts.
    char* block = static_cast<char*>(::operator new(n * sizeof(T) + kLine, std::align_val_t(kLine)));
    return reinterpret_cast<T*>(block + kLine) - 1;
}

class CEqFemElement {
public:
    int nodes[2] = {0, 0};  // upper node, lower node
    double thickness = 0.0;
    boost::shared_ptr<DAT_Material> material;
    bool aboveWater = false;
};

} // namespace OneDimEqFEM

class CEqFemModel {
public:
    CEqFemModel() = default;
    CEqFemModel(const CEqFemModel&) = delete;
    CEqFemModel& operator=(const CEqFemModel&) = delete;

    // Tolerance and dt to 0; nodes, elements, records and freedom flags emptied;
    // the transform plan released when asked.
    void Reset(bool releasePlan);
    // Two freedoms a node; every vertical one fixed, and the base's horizontal
    // one too unless the base is free (held by the dashpot).
    void FixFreedoms(bool baseFree);
    // Equation numbers of the free freedoms, in freedom order.
    void NumberEquations();

    // N, the zero-extended record length (0 without a record).
    int RecordLength() const { return records.empty() ? 0 : records.front().Length(); }
    // How many frequency indices a node stores: Nf, at most N/2 + 1.
    int ResponseCount() const;

    std::vector<OneDimEqFEM::CNode> nodes;
    std::vector<OneDimEqFEM::CEqFemElement> elements;
    double dt = 0.0;
    double tolerance = 0.05;
    int maxIterations = 10;
    double fmax = 0.0;
    int nf = 0;
    double strainRatio = 0.0;
    int inputNode = 0;
    std::complex<double> baseImpedance;
    bool pullBack = false;
    std::vector<EqFemRecord> records;
    std::vector<std::complex<double>> recordSpectrum;
    ComplexFftPlan plan;
    std::vector<boost::shared_ptr<DAT_Material>> materials;
    std::vector<int> freedomFlags;     // 2i horizontal, 2i + 1 vertical of node i; 1 fixed
    std::vector<int> equationNumbers;  // -1 for a fixed freedom
    int equationCount = 0;
    std::vector<int> twoDNodeNumbers;  // read, not used
};
