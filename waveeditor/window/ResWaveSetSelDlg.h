#pragma once
// Page 0 of the waveform editor: the choice of the setting method, simple
// (0) or one-dimensional equivalent linear analysis (1), each a picture with
// its features and a radio button. A change is confirmed first; then the
// window switches its steps (the method handler), and the results of the
// method left are cleared: the ratio rows back to the constant model for 0,
// the pulled-back wave and the ratio list for 1. The chosen picture is drawn
// plainly, the other dimmed. The page stores and refreshes nothing.
#include "ResWavePage.h"

#include <QImage>
#include <functional>

class clsKoResData;
class CSpread7;
class QRadioButton;
class ResponseAnalysisSetting;

class CResWaveSetSelDlg : public ResWavePage {
public:
    static constexpr int IDD = 186;

    explicit CResWaveSetSelDlg(QWidget* parent = nullptr);

    void SetModel(int method, clsKoResData* data, ResponseAnalysisSetting* settings);
    void ApplyStartMethod();
    void SetMethodHandler(std::function<void(int)> handler) { m_methodHandler = std::move(handler); }

    // A click on the picture (or radio button) of method k.
    void OnPicture(int k);
    void OnRadio(int k);
    int CurrentMethod() const { return m_current; }
    int ChosenIndex() const;
    QRadioButton* Radio(int k) const { return m_radios[k]; }
    QWidget* Picture(int k) const { return m_pictures[k]; }
    // The pictures of the two methods (300 x 250), drawn here.
    static QImage MethodPicture(int k);

    void LayoutControls() override;

private:
    bool Confirm();
    void Switch(int k);

    CSpread7* m_features[2] = {};
    QRadioButton* m_radios[2] = {};
    QWidget* m_pictures[2] = {};
    clsKoResData* m_data = nullptr;
    ResponseAnalysisSetting* m_settings = nullptr;
    int m_start = 0;
    int m_current = 0;
    std::function<void(int)> m_methodHandler;
};
