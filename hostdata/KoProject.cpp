/*
 * Loads a whole report project from one text stream and hands its cross-section on to the embedded
 * result data. Read clears everything, takes the sections in a fixed order and stops at the first
 * failure. Node and soil numbers are checked as soon as the sections naming them are in, before
 * they are copied to m_ResData. Fixed colour lists are filled in code and not read from the
 * stream.
 */
#include "KoProject.h"
#include "AppFolder.h"

#include "CrossSectionCheck.h"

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
    // The lists are emptied before the fixed colours are added below; otherwise a second Clear, as
    // when Read follows the constructor, would append them again.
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

bool clsKoProject::ReadComputeSetting(CTextFile& file)
{
    QString line;
    // The block is two whole numbers followed by four decimals, one a line. A failure part way
    // leaves the values already read in place.
    if (!SeekLineWithText(file, line, QStringLiteral("[ComputeSetting]")))
        return false;
    for (int& v : m_ComputeInts) {
        if (!ReadIntLine(file, v))
            return false;
    }
    for (double& v : m_ComputeValues) {
        if (!ReadDoubleLine(file, v))
            return false;
    }
    return true;
}

bool clsKoProject::ReadAnalysisResult(CTextFile& file)
{
    // Texts of an earlier project are cleared before the search, so a missing section does not
    // leave old file names behind.
    for (QString& t : m_ResultTexts)
        t.clear();
    QString line;
    if (!SeekLineWithText(file, line, QStringLiteral("[AnalysisResult]")))
        return false;
    for (QString& t : m_ResultTexts) {
        if (!ReadTextLine(file, t))
            return false;
        t = HostNamedPath(t);
    }
    return ReadBoolLine(file, m_FixedCentre) && ReadIntLine(file, m_ResultInt1) && ReadIntLine(file, m_ResultInt2);
}

bool clsKoProject::Read(CTextFile& file)
{
    Clear();
    if (!m_Print.Read(file) || !m_Setting.Read(file) || !m_Nodes.Read(file) || !m_Layers.Read(file)
        || !m_Soils.Read(file) || !m_Water.Read(file) || !m_Surface.Read(file))
        return false;
    // Numbers that name no node or soil would send the drawings and the
    // calculation out of range.
    if (!CheckCrossSectionNumbers(m_Nodes, m_Layers, m_Soils, m_Surface))
        return false;
    // The wave and the project part of m_ResData stand in the middle of the stream and are read
    // straight into it; its cross-section comes from the copies below.
    if (!m_Materials.Read(file) || !m_Materials2.Read(file) || !m_DamageB.Read(file) || !m_DamageA.Read(file)
        || !m_Dynpath.Read(file) || !m_ResData.m_ResWave.Read(file) || !m_ResData.ReadProjectPart(file))
        return false;
    // m_ResData computes on its own members alone, so it needs copies of the checked sections. A
    // later change to m_Nodes or m_Layers here does not reach it.
    m_ResData.m_Nodes = m_Nodes;
    m_ResData.m_Layers = m_Layers;
    m_ResData.m_Soils = m_Soils;
    m_ResData.m_Water = m_Water;
    m_ResData.m_Surface = m_Surface;
    if (!ReadComputeSetting(file) || !m_ZeroCross.Read(file) || !m_SlipCol.Read(file) || !ReadAnalysisResult(file))
        return false;
    for (clsKoGraphData& g : m_Graphs) {
        if (!g.Read(file))
            return false;
    }
    if (!m_Conter.Read(file) || !m_LayerColors.Read(file) || !CheckLayerColors(m_Layers, m_LayerColors))
        return false;
    static const int kResDataGreys[] = {0xFCFCFC, 0xFAFAFA, 0xF8F8F8, 0xF5F5F5, 0xF3F3F3, 0xF0F0F0, 0xEDEDED,
                                        0xF1F1F1, 0xF1F1F1, 0xFBFBFB, 0xFCFCFC, 0xF0F0F0, 0xEBEBEB, 0xE8E8E8,
                                        0xF7F7F7, 0xEEEEEE, 0xF2F2F2, 0xF6F6F6, 0xEBEBEB, 0xFAFAFA};
    // Added to the list that Clear emptied, once all sections have been read. A read that fails
    // earlier leaves that list empty.
    for (int c : kResDataGreys)
        m_ResData.m_LayerColors.Add(c);
    return true;
}

QLB::Poses clsKoProject::GetSurfacePolyline() const
{
    QLB::Poses poses;
    for (int i = 0; i < m_Surface.GetNodeCount(); ++i) {
        const int n = m_Surface.GetNodeNo(i);
        // Node numbers are 1-based, so number 1 is index 0. A number outside the list is skipped,
        // and the line joins its neighbours directly.
        if (n >= 1 && n <= m_Nodes.GetCount())
            poses.Add(QLB::Vect<double>(m_Nodes.GetAt(n - 1).x, m_Nodes.GetAt(n - 1).y));
    }
    return poses;
}
