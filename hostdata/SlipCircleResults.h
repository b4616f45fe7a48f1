#pragma once
// The trial circles of the host's slip-circle search, read from its initial
// and critical result files and grouped by trial centre.
#include "NoValue.h"

#include <vector>

class clsKoProject;

struct SlipCircleRecord {
    double m_Xc = 0, m_Yc = 0, m_R = 0;
    // Where the circle meets the ground surface, the smaller x first.
    double m_LeftX = NO_VALUE, m_LeftY = NO_VALUE, m_RightX = NO_VALUE, m_RightY = NO_VALUE;
    double m_Fs = 0;
    double m_InitialKhy = 0;
    double m_Displacement = 0;  // mm; critical file only
    double m_SlipStart = 0;     // s; critical file only
    double m_FinalKhy = 0;      // critical file only
};

struct SlipCircleGroup {
    double m_Xc = 0, m_Yc = 0;
    std::vector<SlipCircleRecord> m_Rows;

    void Reset() { *this = SlipCircleGroup(); }
    // Smallest over the rows, 1e300 for no rows.
    double GetMinSafetyFactor() const;
    double GetMinInitialKhy() const;
    double GetEarliestSlipTime() const;
    double GetMinFinalKhy() const;
    // Largest over the rows, -1 for no rows.
    double GetMaxDisplacement() const;
};

struct SlipCircleResults {
    std::vector<SlipCircleGroup> m_Initial;
    std::vector<SlipCircleGroup> m_Critical;
    int m_InitialCount = 0;
    int m_CriticalCount = 0;
    double m_Khy0Limit = NO_VALUE;  // none when the critical file gives no note
    double m_MaxDisplacement = 0;

    void Reset() { *this = SlipCircleResults(); }
    // Rebuilds the results from the two files named in the project; a file
    // that does not open gives no groups.
    void Read(const clsKoProject& project);
};
