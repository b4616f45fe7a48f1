#pragma once
// The materials of the one-dimensional response analysis, one per soil layer
// and one for the half-space below (the analysis base, "解析基盤"), and the
// material list the analysis settings keep.
//
//   CMaterialForZelk          the values every material has, and its text
//   CZelkIsoElasticVisoType   linear visco-elastic (type code 0)
//   CZelkGHEModel             HD/GHE model (type code 1; see ZelkGHEModel.h)
//   CZelkLaboDataModel        laboratory data (type code 3; see ZelkLaboDataModel.h)
//
// Text form: Save writes one value a line (MaterialText.h): name, type code,
// gamma_sat, gamma_t, nu, G0, Vs, the reserved value and integer, h0, phi, c;
// then the model's own values; then the fitting-settings block. Load reads
// the same back and stores the type code it reads. Load returns false when a
// value could not be read; the values from there on keep what they held.
//
// Units: Vs m/s, unit weights kN/m3, G0 kN/m2, phi degrees, c kPa, h0 %.
#include "MaterialFitSetting.h"
#include "NoValue.h"

#include <QString>
#include <boost/shared_ptr.hpp>
#include <vector>

class MaterialTextReader;
class MaterialTextWriter;

class CMaterialForZelk {
public:
    virtual ~CMaterialForZelk() = default;

    // The defaults of the class (name, type code and fitting settings stay).
    virtual void Reset() = 0;
    virtual void Save(MaterialTextWriter& out) const = 0;
    virtual bool Load(MaterialTextReader& in) = 0;

    QString GetName() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    int GetTypeCode() const { return m_typeCode; }
    void SetTypeCode(int code) { m_typeCode = code; }
    double GetShearWaveVelocity() const { return m_vs; }
    void SetShearWaveVelocity(double v) { m_vs = v; }
    double GetUnitWeight() const { return m_gammaT; }
    void SetUnitWeight(double v) { m_gammaT = v; }
    double GetSaturatedUnitWeight() const { return m_gammaSat; }
    void SetSaturatedUnitWeight(double v) { m_gammaSat = v; }
    double GetG0() const { return m_g0; }
    void SetG0(double v) { m_g0 = v; }
    double GetPoissonRatio() const { return m_nu; }
    void SetPoissonRatio(double v) { m_nu = v; }
    double GetFrictionAngle() const { return m_phi; }
    void SetFrictionAngle(double v) { m_phi = v; }
    double GetCohesion() const { return m_c; }
    void SetCohesion(double v) { m_c = v; }
    double GetInitialDamping() const { return m_h0; }
    void SetInitialDamping(double v) { m_h0 = v; }

    // Carried, copied, saved and loaded; nothing interprets it.
    double GetReservedValue() const { return m_reservedValue; }

    MaterialFitSetting& FitSetting() { return m_fitSetting; }
    const MaterialFitSetting& FitSetting() const { return m_fitSetting; }

protected:
    CMaterialForZelk() = default;
    CMaterialForZelk(const CMaterialForZelk&) = default;
    CMaterialForZelk& operator=(const CMaterialForZelk&) = default;

    // The common values' defaults: all 0, h0 5 %.
    void ResetCommon();
    void SaveCommon(MaterialTextWriter& out) const;
    bool LoadCommon(MaterialTextReader& in);

    QString m_name;
    int m_typeCode = 0;
    int m_reservedInt = 0;
    double m_reservedValue = 0;
    double m_vs = 0;
    double m_gammaT = 0;
    double m_gammaSat = 0;
    double m_g0 = 0;
    double m_nu = 0;
    double m_phi = 0;
    double m_c = 0;
    double m_h0 = 5.0;
    MaterialFitSetting m_fitSetting;
};

class CZelkIsoElasticVisoType : public CMaterialForZelk {
public:
    static constexpr int kTypeCode = 0;

    CZelkIsoElasticVisoType();
    CZelkIsoElasticVisoType(const CZelkIsoElasticVisoType&) = default;
    CZelkIsoElasticVisoType& operator=(const CZelkIsoElasticVisoType&) = default;

    void Reset() override;
    void Save(MaterialTextWriter& out) const override;
    bool Load(MaterialTextReader& in) override;

    // Every common value unset (-9e32) but h0, which becomes 5 %: the state of
    // a material the column builder makes for a layer that has none yet.
    void SetAllUnset();
};

// Shared references: a material lives as long as a list (or a copy of one)
// refers to it. Top layer first; the last entry is the analysis base.
using MaterialPtr = boost::shared_ptr<CMaterialForZelk>;
using MaterialList = std::vector<MaterialPtr>;
