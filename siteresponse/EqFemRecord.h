#pragma once
// The earthquake record of one analysis: resampled at the analysis time step
// by straight lines between the read points and extended with zeros to a
// power-of-two length N.
#include <vector>

class EqFemRecord {
public:
    // 2^20 samples (8 MB a series): far above any record the waveform editor
    // makes (30000 samples), and small enough that a damaged file cannot make
    // the analysis ask for gigabytes.
    static constexpr int kMaxLength = 1 << 20;
    // Rounding forgiven in the times, relative to a step: a last time of
    // k x dt counts k steps, and an output time within this part of dt past a
    // read time is taken as at it.
    static constexpr double kStepTolerance = 1e-9;

    // Builds the record over [start, end] at dt from the read accelerations and
    // times: n = ceil((end - start)/dt) + 1 samples (a quotient within kStepTolerance,
    // relative, of a whole number taken as that number), then zeros up to N. False,
    // with an empty record and before anything is allocated, when n is below 1
    // or N would exceed kMaxLength.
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
