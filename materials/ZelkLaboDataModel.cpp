/*
 * Holds the laboratory curve as a plain list of points, with no formula behind it. Save and Load
 * go through common values, points, graph settings and fit setting in the same order; Load stops
 * at the first failure and keeps what it had read.
 */
#include "ZelkLaboDataModel.h"
#include "MaterialText.h"

CZelkLaboDataModel::CZelkLaboDataModel()
{
    m_typeCode = kTypeCode;
    Reset();
}

void CZelkLaboDataModel::Reset()
{
    ResetCommon();
    m_labPoints.clear();
    m_graph.Reset();
}

void CZelkLaboDataModel::Save(MaterialTextWriter& out) const
{
    SaveCommon(out);
    SaveLabPoints(out, m_labPoints);
    m_graph.Save(out);
    m_fitSetting.Save(out);
}

bool CZelkLaboDataModel::Load(MaterialTextReader& in)
{
    return LoadCommon(in) && LoadLabPoints(in, m_labPoints) && m_graph.Load(in) && m_fitSetting.Load(in);
}

LabPoint CZelkLaboDataModel::GetLabPoint(int i) const { return LabPointAt(m_labPoints, i); }

void CZelkLaboDataModel::AddLabPoint(double strain, double shearModulusRatio, double damping)
{
    m_labPoints.emplace_back(strain, shearModulusRatio, damping);
}
