#pragma once
// Host values that the report sections read under their own names: the
// search settings of "[Surface]" that the host keeps in its unnamed rows.
#include "KoSurface.h"

// The search range row: considered minimum, considered maximum, radius pitch.
inline double SurfaceConsideredMinimum(const clsKoSurface& s) { return s.m_SearchD[0]; }
inline double SurfaceConsideredMaximum(const clsKoSurface& s) { return s.m_SearchD[1]; }
inline double SurfaceRadiusPitch(const clsKoSurface& s) { return s.m_SearchD[2]; }
// The first of the further search values: the horizontal seismic coefficient.
inline double SurfaceKh(const clsKoSurface& s) { return s.m_SearchE[0]; }
// The value after the FEM stress option: the area ratio.
inline double SurfaceAreaRatio(const clsKoSurface& s) { return s.m_LastValue; }
