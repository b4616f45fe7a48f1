#pragma once
// The earthquake record of one analysis: resampled at the analysis time step
// by straight lines between the read points and extended with zeros to a
// power-of-two length N.
#include <vector>

class EqFemRecord {
public:
    // Builds the record over [start, end] at dt from the read accelerations and
    // times: n = ceil((end - start)/dt) + 1 samples, then zeros up to N. False,
    // with an empty record, when n is not between 1 and 2^30.
    bool Prepare(const std::vector<double>& accelerations, const std::vector<double>& times, double timeStep,
                 double start, double end);
    // The resampling alone, into the n samples already sized.
    void Resample(const std::vector<double>& accelerations, const std::vector<double>& times, double start,
                  double end);

    int Length() const { return static_cast<int>(samples.size()); }  // N

    double dt = 0.0;
    std::vector<double> samples;  // m/s2, the resampled record and the appended zeros
    int count = 0;                // n, the resampled samples without the zeros
};
