/*
 * Compares, looks up, saves and loads laboratory points. The text carries no field names, so
 * saving and loading must keep one order.
 */
#include "LabPoint.h"
#include "MaterialText.h"
#include "NumberText.h"

bool LabPoint::operator==(const LabPoint& other) const
{
    // Ratios 0.123451 and 0.123454 both round to 0.12345 and count as equal; strains that differ
    // at all do not.
    return strain == other.strain
        && RoundToStep(shearModulusRatio, 1e-5) == RoundToStep(other.shearModulusRatio, 1e-5)
        && RoundToStep(damping, 0.01) == RoundToStep(other.damping, 0.01);
}

LabPoint LabPointAt(const std::vector<LabPoint>& points, int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= points.size())
        return LabPoint();
    return points[static_cast<std::size_t>(i)];
}

void SaveLabPoints(MaterialTextWriter& out, const std::vector<LabPoint>& points)
{
    out.Int(static_cast<int>(points.size()));
    for (const LabPoint& p : points) {
        out.Real(p.strain);
        out.Real(p.shearModulusRatio);
        out.Real(p.damping);
    }
}

bool LoadLabPoints(MaterialTextReader& in, std::vector<LabPoint>& points)
{
    int count = 0;
    if (!in.Int(count))
        return false;
    points.clear();
    for (int i = 0; i < count; ++i) {
        LabPoint p;
        // A failure here leaves the points read so far in the list: two of them if the third
        // triple breaks off.
        if (!in.Real(p.strain) || !in.Real(p.shearModulusRatio) || !in.Real(p.damping))
            return false;
        points.push_back(p);
    }
    return true;
}
