#pragma once
// The laboratory-data material: G/G0 and damping h given as a table of
// laboratory points, with the graph settings of its drawing.
#include "LabPoint.h"
#include "MaterialForZelk.h"
#include "MaterialGraphSettings.h"
#include "ZelkGHEModel.h"

#include <vector>

class CZelkLaboDataModel : public CMaterialForZelk {
public:
    static constexpr int kTypeCode = 3;

    CZelkLaboDataModel();
    CZelkLaboDataModel(const CZelkLaboDataModel&) = default;
    CZelkLaboDataModel& operator=(const CZelkLaboDataModel&) = default;

    void Reset() override;
    // After the common values: the lab points (count, then strain, G/G0 and h
    // of each), the graph settings, the block.
    void Save(MaterialTextWriter& out) const override;
    bool Load(MaterialTextReader& in) override;

    int GetLabPointCount() const { return static_cast<int>(m_labPoints.size()); }
    // A copy of point i; an unset point outside the list.
    LabPoint GetLabPoint(int i) const;
    void AddLabPoint(double strain, double shearModulusRatio, double damping);
    const std::vector<LabPoint>& GetLabPoints() const { return m_labPoints; }
    void SetLabPoints(const std::vector<LabPoint>& points) { m_labPoints = points; }

    void SetGG0LineColor(COLORREF c) { m_graph.colors[MaterialGraphSettings::GG0Curve] = c; }
    void SetHLineColor(COLORREF c) { m_graph.colors[MaterialGraphSettings::HCurve] = c; }
    COLORREF GetLabGG0Color() const { return m_graph.colors[MaterialGraphSettings::LabGG0]; }
    void SetLabGG0Color(COLORREF c) { m_graph.colors[MaterialGraphSettings::LabGG0] = c; }
    COLORREF GetLabHColor() const { return m_graph.colors[MaterialGraphSettings::LabH]; }
    void SetLabHColor(COLORREF c) { m_graph.colors[MaterialGraphSettings::LabH] = c; }
    void ResetColors() { m_graph.ResetColors(); }
    MaterialGraphSettings& GraphSettings() { return m_graph; }
    const MaterialGraphSettings& GraphSettings() const { return m_graph; }

    const PlotRect& GetLastPlotRect() const { return m_lastPlotRect; }
    void SetLastPlotRect(const PlotRect& r) { m_lastPlotRect = r; }

private:
    std::vector<LabPoint> m_labPoints;
    MaterialGraphSettings m_graph;
    PlotRect m_lastPlotRect;
};
