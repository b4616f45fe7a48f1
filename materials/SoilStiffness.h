#pragma once
// The rule between a soil's unit weight (kN/m3), its shear-wave velocity Vs
// (m/s) and its small-strain shear modulus G0 (MN/m2) that the editor's layer
// table and the report share: density = unit weight / g, G0 = density Vs² / 1000.

// g (m/s²), by which a unit weight gives a density.
inline constexpr double kGravity = 9.80655;

// Vs from G0; no value (-9e32) when either input has none or the unit weight is 0.
double VsFromG0(double unitWeight, double g0);
// G0 from Vs; no value (-9e32) when either input has none.
double G0FromVs(double unitWeight, double vs);
