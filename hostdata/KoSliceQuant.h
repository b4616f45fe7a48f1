#pragma once
// The host's slice-quantity result file: per slice, the time histories of
// damage, strain amplitude, apparent friction angle, vertical and shear stress.
// Open reads the header once; ReadSlice reads any slice on demand.
#include "KoGraphData.h"

#include <array>

class clsKoSliceQuant : public clsOrvadData {
public:
    static constexpr int kSeriesCount = 5;

    clsKoSliceQuant() = default;
    // The open file is not copied: a copy holds the header and the series.
    clsKoSliceQuant(const clsKoSliceQuant& other);
    clsKoSliceQuant& operator=(const clsKoSliceQuant& other);

    QString GetTag() const override { return QStringLiteral("[SliceQuantCol]"); }

    bool Open(const QString& path);
    // Slice n, 1 <= n <= slice count, into the five series.
    bool ReadSlice(int n);
    void Rewind();
    void Close();

    int GetSliceCount() const { return m_SliceCount; }
    int GetStepCount() const { return m_StepCount; }
    double GetTimeStep() const { return m_TimeStep; }
    const clsKoGraphData& GetSeries(int i) const { return m_Series[static_cast<size_t>(i)]; }

private:
    CTextFile m_File;
    QString m_Path;
    int m_SliceCount = 0;
    int m_StepCount = 0;
    double m_TimeStep = 0;
    std::array<clsKoGraphData, kSeriesCount> m_Series;
};
