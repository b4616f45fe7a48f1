/*
 * Converts between Vs and G0 through the density, passing on missing inputs; unit weight 19.6131
 * means density 2, so Vs 100 gives G0 20.
 */
#include "SoilStiffness.h"

#include "NoValue.h"

#include <cmath>

double VsFromG0(double unitWeight, double g0)
{
    if (IsNoValue(unitWeight) || IsNoValue(g0))
        return NO_VALUE;
    const double rho = unitWeight / kGravity;
    if (rho == 0)
        return NO_VALUE;
    return std::sqrt(1000 * g0 / rho);
}

double G0FromVs(double unitWeight, double vs)
{
    if (IsNoValue(unitWeight) || IsNoValue(vs))
        return NO_VALUE;
    return unitWeight / kGravity * vs * vs / 1000;
}
