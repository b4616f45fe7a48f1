/*
 * Holds the nodes' response storage and turns the column's supports into equation numbers.
 * FixFreedoms marks the held freedoms, then NumberEquations must run, since the former leaves
 * every number at 0.
 */
#include "CEqFemModel.h"

#include <algorithm>
#include <cmath>

namespace OneDimEqFEM {

bool CPoint::IsLess(const CPoint& other) const
{
    // x only breaks ties in y: (5, 1) comes before (0, 2).
    if (y == other.y && x != other.x)
        return x < other.x;
    return y < other.y;
}

double Distance(const CPoint& a, const CPoint& b)
{
    const double dy = a.y - b.y;
    const double dx = a.x - b.x;
    return std::sqrt(dy * dy + dx * dx);
}

void CNode::ResizeResponses(int count)
{
    m_count = std::max(0, count);
    m_horizontal.assign(static_cast<size_t>(m_count), {});
    m_vertical.clear();
}

void CNode::CountResponses(int count)
{
    m_count = std::max(0, count);
    // Swapping with an empty temporary gives up the storage, which clear() need not do; only the
    // count stays.
    Responses().swap(m_horizontal);
    m_vertical.clear();
}

void CNode::SetVertical(int k, std::complex<double> v)
{
    // A zero is dropped while no vertical storage exists, so purely horizontal nodes never
    // allocate it; later zeros do overwrite.
    if (k < 0 || k >= m_count || (v == std::complex<double>() && static_cast<size_t>(k) >= m_vertical.size()))
        return;
    if (m_vertical.size() < static_cast<size_t>(m_count))
        m_vertical.resize(static_cast<size_t>(m_count));
    m_vertical[static_cast<size_t>(k)] = v;
}

} // namespace OneDimEqFEM

void CEqFemModel::Reset(bool releasePlan)
{
    tolerance = 0.0;
    dt = 0.0;
    nodes.clear();
    elements.clear();
    records.clear();
    freedomFlags.clear();
    if (releasePlan)
        plan.Release();
}

void CEqFemModel::FixFreedoms(bool baseFree)
{
    const size_t count = nodes.size() * 2;
    freedomFlags.assign(count, 0);
    equationNumbers.assign(count, 0);
    for (size_t i = 1; i < count; i += 2)
        freedomFlags[i] = 1;
    // Node i owns freedoms 2i and 2i + 1, so count - 2 is the last node's even one.
    if (!baseFree && count >= 2)
        freedomFlags[count - 2] = 1;
}

void CEqFemModel::NumberEquations()
{
    // Held freedoms keep -1. Three nodes with a fixed base give 0, -1, 1, -1, -1, -1 and two
    // equations.
    equationNumbers.assign(freedomFlags.size(), -1);
    int next = 0;
    for (size_t i = 0; i < freedomFlags.size(); ++i)
        if (freedomFlags[i] == 0)
            equationNumbers[i] = next++;
    equationCount = next;
}

int CEqFemModel::ResponseCount() const
{
    const int n = RecordLength();
    if (n == 0)
        return 0;
    // A real record of n samples has n / 2 + 1 distinct frequencies: n = 8 caps nf = 10 at 5.
    return std::clamp(nf, 0, n / 2 + 1);
}
