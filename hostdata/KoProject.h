#pragma once
// The whole project of the analysis report ("[PrintData]"): every section the
// host hands over for printing, held by value in load order.
#include "KoConterCol.h"
#include "KoDamage.h"
#include "KoDynpath.h"
#include "KoGraphData.h"
#include "KoLayerCol.h"
#include "KoMaterialCol.h"
#include "KoNodeCol.h"
#include "KoPrint.h"
#include "KoPrjSetting.h"
#include "KoResData.h"
#include "KoSlipCol.h"
#include "KoSoilCol.h"
#include "KoSurface.h"
#include "KoWater.h"
#include "KoZerocross.h"
#include "LayerColor.h"
#include "Vect.h"

#include <array>

class clsKoProject : public clsOrvadData {
public:
    static constexpr int kGraphCount = 7;
    static constexpr int kResultTextCount = 7;

    clsKoProject() { Clear(); }

    QString GetTag() const override { return QStringLiteral("[PrintData]"); }

    // Defaults of every member; the computation settings and result int 1 stay.
    void Clear();
    // Clears, then reads every section in the host's fixed order; false at the
    // first section that fails, with what was read before kept.
    bool Read(CTextFile& file);
    bool ReadComputeSetting(CTextFile& file);
    bool ReadAnalysisResult(CTextFile& file);
    // The ground-surface line through the project's nodes.
    QLB::Poses GetSurfacePolyline() const;

    clsKoPrint m_Print;
    clsKoPrjSetting m_Setting;
    clsKoNodeCol m_Nodes;
    clsKoLayerCol m_Layers;
    clsKoSoilCol m_Soils;
    clsKoWater m_Water;
    clsKoSurface m_Surface;
    clsKoMaterialCol m_Materials;
    clsKoMaterialCol m_Materials2;
    clsKoDamageBCol m_DamageB;
    clsKoDamageACol m_DamageA;
    clsKoDynpath m_Dynpath;
    clsKoResData m_ResData;
    // "[ComputeSetting]": carried to the report builder.
    std::array<int, 2> m_ComputeInts{};
    std::array<double, 4> m_ComputeValues{};
    clsKoZerocross m_ZeroCross;
    clsKoSlipCol m_SlipCol;
    // "[AnalysisResult]": texts 0 and 1 name the initial and the critical
    // slip-circle result file, text 6 the slice-quantity file. Read as paths
    // to open: a name relative to the program folder is made absolute there.
    std::array<QString, kResultTextCount> m_ResultTexts;
    bool m_FixedCentre = false;
    int m_ResultInt1 = 0;
    int m_ResultInt2 = 0;
    std::array<clsKoGraphData, kGraphCount> m_Graphs;
    clsKoConterCol m_Conter;
    clsLayerColor m_LayerColors;
    clsLayerColor m_ConterLayerGreys;
    clsLayerColor m_ConterBandColors;
};
