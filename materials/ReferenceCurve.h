#pragma once
// Reference curves of G/G0 and damping h (%) against shear strain from five
// empirical relations, for the laboratory-data and HD/GHE dialogs.
//
//   kind 0  Yasuda-Yamaguchi: six points from D50 (mm) and sigma'm; D50 must
//           lie in [0.002, 1.0] and sigma'm in [19.6, 294.0] kPa
//   kind 1  alluvial clay: 16 points, G/G0 = k s^m, h fixed
//   kind 2  diluvial clay: 19 fixed points
//   kind 3  alluvial and diluvial clay: 16 points, h = 30 (1 - G/G0)
//   kind 4  alluvial and diluvial clay, second set: 13 points, h = 37 (1 - G/G0)
//
// with s = sigma'm / 98. Kinds 1 to 4 take any sigma'm (0 and below are not
// refused; a negative one gives no real power).
#include <vector>

enum class ReferenceKind {
    YasudaYamaguchi = 0,
    AlluvialClay = 1,
    DiluvialClay = 2,
    Clay = 3,
    Clay2 = 4,
};

struct ReferenceCurve {
    enum class Status { Ok, D50OutOfRange, PressureOutOfRange };
    Status status = Status::Ok;
    // Equally long; empty unless Ok.
    std::vector<double> strain;
    std::vector<double> shearModulusRatio;
    std::vector<double> damping;  // %
};

ReferenceCurve ComputeReferenceCurve(ReferenceKind kind, double confiningPressure, double d50);
