/*
 * Provides the defaults and the text form of the values all materials share, of the graph settings
 * and of the linear visco-elastic material. That material saves the common values first and its
 * fitting settings last, and loads them in the same order, going on to the settings only if the
 * common values were all read.
 */
#include "MaterialForZelk.h"
#include "MaterialGraphSettings.h"
#include "MaterialText.h"
#include "NumberText.h"

void MaterialGraphSettings::Reset()
{
    // The entries follow ColorIndex: black for the two G/G0 colours, red for the two h colours.
    colors = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 0, 0), RGB(255, 0, 0)};
    storedColors = colors;
    ResetAxes();
}

void MaterialGraphSettings::ResetAxes()
{
    strainMin = 1e-6;
    strainMax = 1.0;
    gg0Min = 0;
    gg0Max = 1.5;
    gg0Step = 0.5;
    hMin = 0;
    hMax = 100;
    hStep = 20;
}

void MaterialGraphSettings::Save(MaterialTextWriter& out) const
{
    // Only the current colours are written; the stored ones are set again from them on loading.
    for (COLORREF c : colors)
        out.Color(c);
    out.Real(strainMin);
    out.Real(strainMax);
    out.Real(gg0Min);
    out.Real(gg0Max);
    out.Real(gg0Step);
    out.Int(hMin);
    out.Int(hMax);
    out.Int(hStep);
}

bool MaterialGraphSettings::Load(MaterialTextReader& in)
{
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (!in.Color(colors[i]))
            return false;
        // After a load, ResetColors therefore returns to the loaded colours, not to black and red.
        // If the third colour fails, the first two are already replaced in both arrays.
        storedColors[i] = colors[i];
    }
    return in.Real(strainMin) && in.Real(strainMax) && in.Real(gg0Min) && in.Real(gg0Max) && in.Real(gg0Step)
        && in.Int(hMin) && in.Int(hMax) && in.Int(hStep);
}

void CMaterialForZelk::ResetCommon()
{
    m_reservedInt = 0;
    m_reservedValue = 0;
    m_vs = 0;
    m_gammaT = 0;
    m_gammaSat = 0;
    m_g0 = 0;
    m_nu = 0;
    m_phi = 0;
    m_c = 0;
    m_h0 = 5.0;
}

void CMaterialForZelk::SaveCommon(MaterialTextWriter& out) const
{
    // The name is one line of the text: a line break inside it would put
    // every later value of the list out of step, so it is written as a blank.
    QString name = m_name;
    // This changes the local copy only. Each character is replaced singly, so a CR LF pair becomes
    // two blanks and the name keeps its length.
    name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    out.Line(name);
    out.Int(m_typeCode);
    out.Real(m_gammaSat);
    out.Real(m_gammaT);
    out.Real(m_nu);
    out.Real(m_g0);
    out.Real(m_vs);
    out.Real(m_reservedValue);
    out.Int(m_reservedInt);
    out.Real(m_h0);
    out.Real(m_phi);
    out.Real(m_c);
}

bool CMaterialForZelk::LoadCommon(MaterialTextReader& in)
{
    return in.LineText(m_name) && in.Int(m_typeCode) && in.Real(m_gammaSat) && in.Real(m_gammaT) && in.Real(m_nu)
        && in.Real(m_g0) && in.Real(m_vs) && in.Real(m_reservedValue) && in.Int(m_reservedInt) && in.Real(m_h0)
        && in.Real(m_phi) && in.Real(m_c);
}

CZelkIsoElasticVisoType::CZelkIsoElasticVisoType()
{
    // Set here because Reset leaves the type code alone.
    m_typeCode = kTypeCode;
    Reset();
}

void CZelkIsoElasticVisoType::Reset() { ResetCommon(); }

void CZelkIsoElasticVisoType::Save(MaterialTextWriter& out) const
{
    SaveCommon(out);
    m_fitSetting.Save(out);
}

bool CZelkIsoElasticVisoType::Load(MaterialTextReader& in) { return LoadCommon(in) && m_fitSetting.Load(in); }

void CZelkIsoElasticVisoType::SetAllUnset()
{
    // The integer gets 0 because the unset mark, -9e32, does not fit into an int.
    m_reservedInt = 0;
    m_reservedValue = NO_VALUE;
    m_vs = NO_VALUE;
    m_gammaT = NO_VALUE;
    m_gammaSat = NO_VALUE;
    m_g0 = NO_VALUE;
    m_nu = NO_VALUE;
    m_phi = NO_VALUE;
    m_c = NO_VALUE;
    m_h0 = 5.0;
}
