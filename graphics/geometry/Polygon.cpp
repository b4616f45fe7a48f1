/*
 * Instantiates the double polygon templates here, matching the header's extern declarations.
 */
#include "Polygon.h"

namespace Q {
template class Polygon<double>;
template class PolygonAry<double>;
} // namespace Q
