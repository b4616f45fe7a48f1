// The cover and the input data as texts.
#include "InputDataChapter.h"
#include "NumberText.h"

#include <climits>

namespace {

// Collects the cover, the analysis kind and the input tables of a project in one pass. Nodes and
// water points share one numbering helper, while the soil table joins the soil list with the
// drainage settings of the surface record. Drainage is worked out in two ways side by side, and
// the writer chooses the column it shows.
QString I(int n) { return FormatInt(n, INT_MIN); }
QString F(double x, int decimals) { return FormatFixed(x, decimals); }

// Works for a collection that offers GetCount and GetAt with x and y; the label is the position
// plus one, not a stored number.
template <class PointList>
std::vector<PointRowTexts> NumberedPoints(const PointList& points)
{
    std::vector<PointRowTexts> rows;
    for (int i = 0; i < points.GetCount(); ++i)
        rows.push_back({I(i + 1), F(points.GetAt(i).x, 3), F(points.GetAt(i).y, 3)});
    return rows;
}

} // namespace

InputDataChapter MakeInputDataChapter(const clsKoProject& project)
{
    InputDataChapter c;
    const clsKoPrint& print = project.m_Print;
    const auto text = [&](int k) { return print.m_texts[size_t(k)]; };
    // The order is that of the CoverTexts members, so print text 7, the date, stands before text
    // 3, the company.
    c.cover = {text(0), text(1), text(2), text(7), text(3), text(4), text(5), text(6)};

    const clsKoPrjSetting& setting = project.m_Setting;
    const int method = setting.m_DisplacementMethod;
    c.software = text(8) + QStringLiteral(u" (ORVAD研究会)");
    c.projectText = setting.m_ProjectText;
    c.stabilityMethod = setting.m_StabilityMethod == 0 ? QStringLiteral(u"修正フェレニウス法") : QStringLiteral(u"簡易ビショップ法");
    // Methods 2 and 3 both get the last name; responseWave below tells them apart.
    c.displacementMethod = method == 0   ? QStringLiteral(u"ニューマーク法")
                           : method == 1 ? QStringLiteral(u"ニューマークS法")
                                         : QStringLiteral(u"ニューマークD法");
    // The eight comments are print texts 10 to 17.
    for (size_t k = 0; k < c.comments.size(); ++k)
        c.comments[k] = text(int(10 + k));
    c.responseWave = method == 2 ? QStringLiteral("FEM") : method == 3 ? QStringLiteral(u"応答倍率") : QStringLiteral("---");

    const clsKoSoilCol& soils = project.m_Soils;
    const clsKoSurface& surface = project.m_Surface;
    // Searches the whole list for a 1-based soil number, so the order of the entries does not
    // matter.
    const auto listed = [&](int number) {
        for (int k = 0; k < surface.GetSoilNoCount(); ++k)
            if (surface.GetSoilNo(k) == number)
                return true;
        return false;
    };
    const QString yes = QStringLiteral(u"○"), no = QStringLiteral("-");
    int next = 0;  // the walk's position in the list of drained soils
    for (int i = 0; i < soils.GetCount(); ++i) {
        const clsKoSoil& soil = soils.GetAt(i);
        SoilRowTexts row;
        row.number = I(i + 1);
        row.name = soil.m_Name;
        row.unitWeight = F(soil.GetValue(0), 2);
        row.saturatedWeight = F(soil.GetValue(1), 2);
        row.frictionAngle = F(soil.GetValue(3), 2);
        row.cohesion = F(soil.GetValue(4), 2);
        row.softening = soil.m_Softening ? yes : QString();
        const bool all = surface.m_Drainage == 1, some = surface.m_Drainage == 2;
        row.drained = all || (some && listed(i + 1)) ? yes : no;
        // The position moves on only after a match. With the list 1, 3, 2, soils 1 and 3 are found
        // here but soil 2 is not, because the walk is waiting for 3 when soil 2 comes by; listed
        // finds all three.
        const bool walked = some && next < surface.GetSoilNoCount() && surface.GetSoilNo(next) == i + 1;
        if (walked)
            ++next;
        row.drainedInListOrder = all || walked ? yes : no;
        c.soils.push_back(row);
    }

    c.nodes = NumberedPoints(project.m_Nodes);
    // A layer without nodes still adds an empty list, which keeps the lists in step with the layer
    // indices.
    for (int j = 0; j < project.m_Layers.GetCount(); ++j) {
        const clsKoLayer& layer = project.m_Layers.GetAt(j);
        QStringList numbers;
        for (int k = 0; k < layer.GetNodeCount(); ++k)
            numbers << I(layer.GetNodeNo(k));
        c.layerNodes.push_back(numbers);
    }
    c.waterLevel = F(project.m_Water.m_Value, 5);
    c.waterPoints = NumberedPoints(project.m_Water);
    return c;
}
