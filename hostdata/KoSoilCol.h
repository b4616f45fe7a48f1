#pragma once
// "[SoilCol]" with its "[Soil]" blocks. The response-waveform job writes the
// soils back to the host.
#include "OrvadData.h"

#include <array>
#include <vector>

class clsKoSoil : public clsOrvadData {
public:
    static constexpr int kValueCount = 8;

    clsKoSoil() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[Soil]"); }
    int GetVersion() const override { return 2; }

    void Reset();
    bool Read(CTextFile& file);
    bool Write(CTextFile& file) const;

    // 0 γt, 1 γsat, 3 φ, 4 c; the others are carried along.
    double GetValue(int i) const { return m_values[static_cast<size_t>(i)]; }
    void SetValue(int i, double v) { m_values[static_cast<size_t>(i)] = v; }

    std::array<double, kValueCount> m_values{};
    QString m_Name;
    bool m_Softening = true;    // listed on the damage-dependent softening page
    double m_AverageN = 0;      // 平均N値
    double m_Vs = 0;            // shear-wave velocity (m/s)
    double m_ThirdValue = 0;
    int m_SoilType = 0;         // 0 none, 1 sandy, 2 clayey
    bool m_Embankment = false;  // part of the embankment body
};

class clsKoSoilCol : public clsOrvadData {
public:
    clsKoSoilCol() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[SoilCol]"); }

    void Reset() { m_soils.clear(); }
    bool Read(CTextFile& file);
    bool Write(CTextFile& file) const;

    int GetCount() const { return static_cast<int>(m_soils.size()); }
    const clsKoSoil& GetAt(int i) const { return m_soils[static_cast<size_t>(i)]; }
    clsKoSoil& GetAt(int i) { return m_soils[static_cast<size_t>(i)]; }
    void Add(const clsKoSoil& soil) { m_soils.push_back(soil); }

private:
    std::vector<clsKoSoil> m_soils;
};
