#include "KoResData.h"

void clsKoResData::Clear()
{
    m_ResWave.Reset();
    m_Nodes.Reset();
    m_Layers.Reset();
    m_Soils.Reset();
    m_Water.Reset();
    m_Surface.Reset();
    m_LayerColors.Reset();
    m_FlagA = false;
    m_WaveMethod = 0;
    ResetDerived();
}

void clsKoResData::ResetDerived()
{
    m_TimeOfMax = -1;
    m_Max = 0;
    m_TimeOfMin = -1;
    m_Min = 0;
    m_ResWave.m_Fmed = 0;
    m_ResWave.m_LowerFrequency = 0;
    m_ResWave.m_UpperFrequency = 0;
    m_ResWave.m_MaxFourier = -1;
    m_CrestRatio = -1;
    m_BaseRatio = -1;
    m_Vs0 = -1;
    m_ResWave.SetRatioModel(m_ResWave.m_Model);
}
