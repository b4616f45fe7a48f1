#pragma once
// Page 7 of the waveform editor, "解析条件設定" (one-dimensional method): the
// frequency range (the minimum and the record's time step shown only), the
// mesh width, automatic or typed, with the resulting number of nodes, the
// kind of analysis (complex response or equivalent linear) and the three
// parameters of the equivalent-linear iteration, greyed for a complex
// response analysis. Leaving the page with changed conditions runs the
// analysis-conditions recompute of the settings.
#include "ResWavePage.h"
#include "ResponseAnalysisSetting.h"

class CExpEdit;
class QRadioButton;
class clsKoResData;

class CResWaveAnaCondDlg : public ResWavePage {
    Q_OBJECT
public:
    static constexpr int IDD = 196;

    explicit CResWaveAnaCondDlg(QWidget* parent = nullptr);
    ~CResWaveAnaCondDlg() override;

    // The window's data and settings (not owned); ignored for null data.
    void SetModel(clsKoResData* data, ResponseAnalysisSetting* settings);
    void Refresh() override;
    void Store() override;
    void UpdateEnables();

    void OnAutoMesh();
    void OnTypedMesh();
    void OnMaxFrequencyLeft();
    void OnMeshWidthLeft();

    CExpEdit* MinFrequencyEdit() const { return m_minFrequency; }
    CExpEdit* MaxFrequencyEdit() const { return m_maxFrequency; }
    CExpEdit* TimeStepEdit() const { return m_timeStep; }
    CExpEdit* MeshWidthEdit() const { return m_meshWidth; }
    CExpEdit* NodeCountEdit() const { return m_nodeCount; }
    CExpEdit* IterationsEdit() const { return m_iterations; }
    CExpEdit* StrainRatioEdit() const { return m_strainRatio; }
    CExpEdit* ToleranceEdit() const { return m_tolerance; }
    QRadioButton* AutoMeshRadio() const { return m_auto; }
    QRadioButton* TypedMeshRadio() const { return m_typed; }
    QRadioButton* ComplexRadio() const { return m_complex; }

private:
    clsKoResData* m_data = nullptr;
    ResponseAnalysisSetting* m_settings = nullptr;
    ResponseAnalysisSetting m_snapshot;

    CExpEdit* m_minFrequency;
    CExpEdit* m_maxFrequency;
    CExpEdit* m_timeStep;
    QRadioButton* m_auto;
    QRadioButton* m_typed;
    CExpEdit* m_meshWidth;
    CExpEdit* m_nodeCount;
    QRadioButton* m_complex;
    QRadioButton* m_equivalent;
    CExpEdit* m_iterations;
    CExpEdit* m_strainRatio;
    CExpEdit* m_tolerance;
};
