#pragma once
// "[ResData]": the response-data record of the waveform editor, the report and
// the one-dimensional analysis: the waveform settings, working copies of the
// cross-section, and the values derived from them.
#include "KoLayerCol.h"
#include "KoNodeCol.h"
#include "KoResWave.h"
#include "KoSoilCol.h"
#include "KoSurface.h"
#include "KoWater.h"
#include "LayerColor.h"
#include "NoValue.h"

class clsKoResData : public clsOrvadData {
public:
    clsKoResData()
    {
        Clear();
        m_FlagB = false;
    }

    QString GetTag() const override { return QStringLiteral("[ResData]"); }

    // Leaves the project folder and flag B as they are.
    void Clear();
    // Stage 0 of the recalculation: derived values back to "not computed".
    void ResetDerived();

    clsKoResWave m_ResWave;
    clsKoNodeCol m_Nodes;
    clsKoLayerCol m_Layers;
    clsKoSoilCol m_Soils;
    clsKoWater m_Water;
    clsKoSurface m_Surface;
    int m_WaveMethod = 0;  // 0 simple response magnification, 1 one-dimensional analysis
    clsLayerColor m_LayerColors;
    bool m_FlagA = false;
    QString m_ProjectFolder;
    bool m_FlagB = false;

    // Derived values; -1 (or -9e32) when not computed.
    double m_TimeOfMax = -1;
    double m_Max = 0;
    double m_TimeOfMin = -1;
    double m_Min = 0;
    double m_CrestRatio = -1;
    double m_BaseRatio = -1;
    double m_Vs0 = -1;
    double m_GammaMax = NO_VALUE;
    double m_F0 = NO_VALUE;
};
