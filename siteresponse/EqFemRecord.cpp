#include "EqFemRecord.h"

#include "Saturate.h"
#include "Spectra.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

bool EqFemRecord::Prepare(const std::vector<double>& accelerations, const std::vector<double>& times,
                          double timeStep, double start, double end)
{
    dt = timeStep;
    samples.clear();
    count = 0;
    // A last time written as k x dt can carry a rounding error in its last
    // place (255 x 0.02 = 5.1000000000000005, and 5.1000000000000005 / 0.02 =
    // 255.00000000000003): a quotient within kStepTolerance (relative) of a whole number
    // counts as that number of steps, so that the record gains no sample.
    const double quotient = (end - start) / dt;
    const double whole = std::round(quotient);
    const double steps = std::fabs(quotient - whole) <= kStepTolerance * std::max(1.0, std::fabs(whole)) ? whole
                                                                                                : std::ceil(quotient);
    // n <= kMaxLength, a power of two, keeps N = NextPowerOfTwo(n) within it.
    if (!(steps >= 0.0) || steps + 1.0 > static_cast<double>(kMaxLength))
        return false;
    count = SaturateToInt(steps) + 1;
    samples.assign(static_cast<size_t>(count), 0.0);
    Resample(accelerations, times, start, end);

    const int n = static_cast<int>(NextPowerOfTwo(static_cast<unsigned>(count)));
    if (n != count) {
        std::printf("FFT用にデータを2のべき乗に変更します");
        std::printf("%dから%d個へ変更します\n", count, n);
        samples.resize(static_cast<size_t>(n), 0.0);
    }
    std::printf("SeismicTime = %lf\n", n * dt);
    std::printf(" Seismic data : fmin = %.2lf\tfmax = %.2lf\n", 1.0 / (n * dt), 0.5 / dt);
    return true;
}

void EqFemRecord::Resample(const std::vector<double>& a, const std::vector<double>& t, double start, double end)
{
    if (t.empty() || a.size() != t.size())
        return;
    const size_t n = samples.size();
    size_t d = 0;
    for (size_t i = 0; i + 1 < t.size() && d < n; ++i) {
        if (t[i] < start)
            continue;
        if (t[i] > end)
            break;
        if (t[i + 1] == t[i]) {
            std::printf("地震波形が不正な時間間隔で指定されました\n");
            break;
        }
        const double slope = (a[i + 1] - a[i]) / (t[i + 1] - t[i]);
        // The same forgiveness as the count: an output time that passes the
        // segment's end only by rounding (5 x 0.02 + 0.02 > 6 x 0.02) still
        // belongs to it, so that the record's last sample is not lost.
        const double last = t[i + 1] + kStepTolerance * dt;
        for (double m = d * dt; m <= last && d < n; m += dt, ++d)
            samples[d] = a[i] + slope * (m - t[i]);
    }
}
