#pragma once
// "[Print]" (report item switches and texts) and "[ProjectSetting]".
#include "OrvadData.h"

#include <array>
#include <vector>

class clsKoPrint : public clsOrvadData {
public:
    static constexpr int kTextCount = 18;

    clsKoPrint() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[Print]"); }
    int GetVersion() const override { return 1; }

    void Reset();
    bool Read(CTextFile& file);

    // Switch k; an index beyond the switches read is off.
    bool IsSelected(int k) const;
    int GetSwitchCount() const { return static_cast<int>(m_switches.size()); }
    // Report text 1 to 18 (1-based, as the report numbers them).
    const QString& GetText(int number) const { return m_texts[static_cast<size_t>(number - 1)]; }

    std::vector<bool> m_switches;
    std::array<QString, kTextCount> m_texts;
};

class clsKoPrjSetting : public clsOrvadData {
public:
    clsKoPrjSetting() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[ProjectSetting]"); }

    void Reset();
    bool Read(CTextFile& file);

    QString m_ProjectText;
    int m_StabilityMethod = 0;     // 0 modified Fellenius, other simplified Bishop
    int m_DisplacementMethod = 2;  // 0 Newmark, 1 Newmark S, 2/3 Newmark D (FEM / ratio)
    int m_Setting3 = 0;
    int m_Setting4 = 0;
    int m_Setting5 = 0;
};
