#pragma once
// "[MaterialCol]" and its "[Material]" blocks with their chart configurations,
// Varuga and KVT soil-model blocks.
#include "KoDsParameter.h"
#include "KoSdParameter.h"
#include "KoSrnParameter.h"

#include <array>
#include <vector>

class clsKoGraphCfig1 : public clsOrvadData {
public:
    clsKoGraphCfig1() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[GraphCfig1]"); }

    void Reset();
    bool Read(CTextFile& file);
    void Set(double first, double step, bool autoRange, bool secondFlag, double minimum, double maximum);

    double m_First = 0;
    double m_Step = 1.0;
    bool m_AutoRange = true;
    bool m_SecondFlag = false;
    double m_Min = 0;
    double m_Max = 1.0;
};

class clsKoGraphConfig : public clsOrvadData {
public:
    clsKoGraphConfig() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[GraphConfig]"); }

    void Reset();
    bool Read(CTextFile& file);

    clsKoGraphCfig1 m_X;
    clsKoGraphCfig1 m_Y;
};

class clsKoVaruga : public clsOrvadData {
public:
    clsKoVaruga() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[Varuga]"); }

    void Reset();
    bool Read(CTextFile& file);

    std::array<double, 8> m_values{};  // γt, φpeak, ρs, wn, ρt, ρd, FC, D50
    int m_ModelNo = 3;
    bool m_AutoChoice = true;          // "auto" / "manual"
};

class clsKoKvtmodel : public clsOrvadData {
public:
    static constexpr double kNotGiven = -9999.0;

    clsKoKvtmodel() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[Kvtmodel]"); }

    void Reset();
    bool Read(CTextFile& file);

    int m_ModelNo = 6;
    std::vector<double> m_values;  // Dc, cu, φu, C, ρd, FC, D50, Ip, then two model values
};

class clsKoMaterial : public clsOrvadData {
public:
    clsKoMaterial() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[Material]"); }

    // Keeps the third text, which the host writes and nothing here uses.
    void Reset();
    bool Read(CTextFile& file);

    QString m_Name;
    QString m_ThirdText;
    QString m_Comment;
    int m_Type = 0;  // 1 standard, 2 literature, 3 KVT soil model
    std::array<clsKoGraphConfig, 3> m_GraphConfigs;
    clsKoSdParameter m_SdParameter;
    clsKoSrnParameter m_SrnParameter;
    clsKoDsParameter m_DsParameter;
    std::array<clsKoVaruga, 2> m_Varuga;
    std::array<clsKoKvtmodel, 2> m_Kvt;
};

class clsKoMaterialCol : public clsOrvadData {
public:
    clsKoMaterialCol() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[MaterialCol]"); }

    void Reset() { m_items.clear(); }
    bool Read(CTextFile& file);

    int GetCount() const { return static_cast<int>(m_items.size()); }
    const clsKoMaterial& GetAt(int i) const { return m_items[static_cast<size_t>(i)]; }
    void Add(const clsKoMaterial& item) { m_items.push_back(item); }

private:
    std::vector<clsKoMaterial> m_items;
};
