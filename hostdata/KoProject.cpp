#include "KoProject.h"

void clsKoProject::Clear()
{
    m_Print.Reset();
    m_Setting.Reset();
    m_Nodes.Reset();
    m_Layers.Reset();
    m_Soils.Reset();
    m_Water.Reset();
    m_Surface.Reset();
    m_Materials.Reset();
    m_Materials2.Reset();
    m_DamageB.Reset();
    m_DamageA.Reset();
    m_Dynpath.Reset();
    m_ResData.Clear();
    m_ZeroCross.Reset();
    m_ResultInt2 = 0;
    m_SlipCol.Reset();
    m_FixedCentre = false;
    m_Conter.Reset();
    m_LayerColors.Reset();
    m_ConterLayerGreys.Reset();
    m_ConterBandColors.Reset();
    static const int kGreys[] = {0xD1D1D1, 0xC0C0C0, 0xB2B2B2, 0x969696, 0x808080, 0x777777, 0x5F5F5F,
                                 0x808080, 0x969696, 0xC0C0C0, 0xD1D1D1, 0xB6B6B6, 0xB2B2B2, 0x969696,
                                 0x808080, 0x777777, 0x5F5F5F, 0x808080, 0x969696, 0xC0C0C0};
    for (int c : kGreys)
        m_ConterLayerGreys.Add(c);
    // COLORREF: 0000FF is red. Band 10 (equal bounds) is light grey.
    static const int kBands[] = {0x0000FF, 0x0099FF, 0x00CCFF, 0x99FFFF, 0x99FF66, 0x66FF00,
                                 0x99CC00, 0xFFFF66, 0xFF9900, 0xFF0000, 0xEAEAEA};
    for (int c : kBands)
        m_ConterBandColors.Add(c);
}
