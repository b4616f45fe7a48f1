#pragma once
// "[SlipCol]": the twelve slip circles of the host's stability analysis, one
// "[Slip]" block per circle kind, and the captions of the kinds.
#include "OrvadData.h"

#include <array>

class clsKoSlip : public clsOrvadData {
public:
    clsKoSlip() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[Slip]"); }

    void Reset();
    bool Read(CTextFile& file);

    // Centre x, centre y and radius each differ by less than 1e-4.
    bool IsSameCircle(const clsKoSlip& other) const;
    bool IsPresent() const { return count >= 1; }

    int count = 0;  // a circle of this kind exists when at least 1
    double xc = 0, yc = 0, rc = 0;
    double xL = 0, yL = 0, xR = 0, yR = 0;  // ends of the arc on the ground surface
    double tslip = 0;                       // slip time (s)
    double Fs = 0;
    double Kh = 0;
    double Khy = 0;
    double Mr = 0, Md = 0, J = 0;
    double Mrw = 0, Mrc = 0, Mrk = 0;
    double Mdw = 0, Mdk = 0, Mw = 0;
};

class clsKoSlipCol : public clsOrvadData {
public:
    static constexpr int kKindCount = 12;

    clsKoSlipCol() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[SlipCol]"); }

    void Reset();
    bool Read(CTextFile& file);

    // The circle of kind 0..11 (no bounds check).
    const clsKoSlip& GetAt(int kind) const { return m_circles[static_cast<size_t>(kind)]; }
    clsKoSlip& GetAt(int kind) { return m_circles[static_cast<size_t>(kind)]; }

    static QString GetKindName(int kind);
    QString GetKindCaption(int kind) const;
    QString GetShortKindCaption(int reportKind) const;
    bool IsMinFsSameAsMinKhy() const;
    bool IsMaxDispSameAsShortestSlip() const;

    int m_ReportCircle = 5;  // report kind 0..4; 5 is none
    int m_MapKind = 12;      // kind named on the search-result map; 12 is none

private:
    bool IsSamePresent(int a, int b) const;

    std::array<clsKoSlip, kKindCount> m_circles;
};
