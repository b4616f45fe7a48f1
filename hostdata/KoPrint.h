#pragma once
// "[Print]": the report item switches and texts.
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
