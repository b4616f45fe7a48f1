#pragma once
// The damage-dependent softening settings: "[DamageBCol]" (strength reduction
// per soil, with the strain-form sets) and "[DamageACol]" (liquefaction
// strength per soil, with the SR-N and strain-inversion sets).
#include "KoSdParameter.h"
#include "KoSrnParamCol.h"

#include <array>
#include <vector>

class clsKoDamageB : public clsOrvadData {
public:
    clsKoDamageB() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[DamageB]"); }

    void Reset();
    bool Read(CTextFile& file);

    double GetValue(int i) const { return m_values[static_cast<size_t>(i)]; }

    std::array<double, 6> m_values{};  // A1, t1, d1, A2, t2, d2
    int m_ModelIndex = 0;              // strain-form model 0..8
};

class clsKoDamageBCol : public clsOrvadData {
public:
    clsKoDamageBCol() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[DamageBCol]"); }

    void Reset();
    bool Read(CTextFile& file);

    int GetCount() const { return static_cast<int>(m_items.size()); }
    const clsKoDamageB& GetAt(int i) const { return m_items[static_cast<size_t>(i)]; }
    void Add(const clsKoDamageB& item) { m_items.push_back(item); }

    clsKoSdParamCol m_SdParams;

private:
    std::vector<clsKoDamageB> m_items;
};

class clsKoDamageA : public clsOrvadData {
public:
    clsKoDamageA() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[DamageA]"); }

    void Reset();
    bool Read(CTextFile& file);

    std::vector<double> m_values;  // α, β, C
    clsKoTable m_Table;            // 8 columns, one row per strain-inversion curve
    std::array<int, 3> m_Choices{};
};

class clsKoDamageACol : public clsOrvadData {
public:
    clsKoDamageACol() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[DamageACol]"); }

    void Reset();
    bool Read(CTextFile& file);

    int GetCount() const { return static_cast<int>(m_items.size()); }
    const clsKoDamageA& GetAt(int i) const { return m_items[static_cast<size_t>(i)]; }
    void Add(const clsKoDamageA& item) { m_items.push_back(item); }

    clsKoSrnParamCol m_SrnParams;

private:
    std::vector<clsKoDamageA> m_items;
};
