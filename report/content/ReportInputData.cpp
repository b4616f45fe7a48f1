// The cover page and the chapter "入力データ" of the analysis report: analysis
// kind, terrain model with its figure, soil constants, model nodes, layer
// shapes and water level. The chapter counts its lines (50 a page) and breaks
// pages where a table would overrun; the line counts are the heights of the
// blocks of its forms.
#include "PrintReport.h"
#include "NumberText.h"
#include "ReportForms.h"

#include <climits>

namespace {

// Appended to the software name on the analysis-kind page; the Word export's
// input-data chapter appends the same text.
const char16_t* const kSoftwareSuffix = u" (ORVAD研究会)";

QString Key(int k) { return QString::number(k); }

} // namespace

void CPrintReport::BuildCover()
{
    const clsKoPrint& print = m_Project.m_Print;
    const int textOfField[8] = {0, 1, 2, 7, 3, 4, 5, 6};
    for (int f = 0; f < 8; ++f)
        SetField(f + 1, print.m_texts[size_t(textOfField[f])]);
    Place(ReportForms::Cover(), Key(0));
    m_PageUsed = true;
}

template <class PointList>
void CPrintReport::BuildPointTable(const PointList& points, const QString& form, int firstLeftField,
                                   int firstRightField, int& lines, int pageLines)
{
    const int n = points.GetCount();
    const auto setPoint = [&](int field, int i) {
        SetField(field, QString::number(i + 1));
        SetField(field + 1, FormatFixed(points.GetAt(i).x, 3));
        SetField(field + 2, FormatFixed(points.GetAt(i).y, 3));
    };
    bool two = n > pageLines - lines;
    Place(form, two ? Key(8) : Key(5));
    lines += 2;
    int rowsHere = pageLines - lines;  // the rows of this page are those with row + 1 < rowsHere
    int row = 0;
    int rightRows = 0;                 // two-column rows on this page
    int i = 0;
    bool closed = false;
    while (i < n) {
        if (row + 1 == rowsHere) {
            rowsHere = 50;
            if (two)
                Place(form, Key(10));
            Place(form, Key(7));
            i += rightRows;  // the points the right column has shown
            if (i >= n) {
                closed = true;
                break;
            }
            BreakPage();
            two = n - i >= 49;
            Place(form, two ? Key(8) : Key(5));
            lines = 2;
            row = 0;
            rightRows = 0;
        }
        setPoint(firstLeftField, i);
        if (i + rowsHere - 1 >= n) {
            if (two)
                Place(form, Key(10));
            two = false;
        }
        if (two) {
            setPoint(firstRightField, i + rowsHere - 1);
            Place(form, Key(9));
            ++rightRows;
        } else {
            Place(form, Key(6));
        }
        ++i;
        ++lines;
        ++row;
    }
    if (!closed)
        Place(form, Key(7));
}

void CPrintReport::BuildInputData()
{
    if (!AnyItemOn(m_PrintSwitches, kInputDataItems))
        return;

    const QString common = ReportForms::Common();
    const QString kindModel = ReportForms::KindModel();
    const QString soilWater = ReportForms::SoilWater();
    const QString gyokan = ReportForms::Gyokan();
    const clsKoPrint& print = m_Project.m_Print;

    if (m_PageUsed)
        NewPage();
    AddContentsEntry(kItemInputData);
    SetField(100, QStringLiteral(u"入力データ"));
    Place(common, Key(0));
    m_PageUsed = true;
    int lines = 2;
    int pageLines = kLinesPerPage;

    if (IsOn(kItemAnalysisKind)) {
        const clsKoPrjSetting& setting = m_Project.m_Setting;
        AddContentsEntry(kItemAnalysisKind);
        SetField(101, QStringLiteral(u"解析種別"));
        Place(common, Key(1));
        SetField(800, print.m_texts[8] + QString::fromUtf16(kSoftwareSuffix));
        SetField(1, setting.m_ProjectText);
        SetField(2, setting.m_StabilityMethod == 0 ? QStringLiteral(u"修正フェレニウス法")
                                                   : QStringLiteral(u"簡易ビショップ法"));
        const int method = setting.m_DisplacementMethod;
        SetField(3, method == 0   ? QStringLiteral(u"ニューマーク法")
                    : method == 1 ? QStringLiteral(u"ニューマークS法")
                                  : QStringLiteral(u"ニューマークD法"));
        for (int c = 0; c < 8; ++c)
            SetField(4 + c, print.m_texts[size_t(10 + c)]);
        SetField(12, method == 2 ? QStringLiteral("FEM") : method == 3 ? QStringLiteral(u"応答倍率") : QStringLiteral("---"));
        Place(kindModel, Key(3));
        lines += 19;
    }

    if (!IsOn(kItemTerrainModel))
        return;
    AddContentsEntry(kItemTerrainModel);
    SetField(101, QStringLiteral(u"地形モデル"));
    Place(common, Key(1));
    lines += 2;

    if (IsOn(kItemModelFigure)) {
        AddContentsEntry(kItemModelFigure);
        SetField(102, QStringLiteral(u"モデル図"));
        Place(common, Key(2));
        Place(kindModel, Key(4));
        ++m_PictureCounter;
        lines += 15;
        // The figure always ends its page.
        BreakPage();
        lines = 0;
        m_PageUsed = false;
    }

    if (IsOn(kItemSoilConstants)) {
        const clsKoSoilCol& soils = m_Project.m_Soils;
        const clsKoSurface& surface = m_Project.m_Surface;
        AddContentsEntry(kItemSoilConstants);
        SetField(102, QStringLiteral(u"土質定数"));
        Place(common, Key(2));
        Place(soilWater, Key(0));
        lines += 6;
        int drained = 0;  // position in the surface record's list of drained soils
        for (int i = 0; i < soils.GetCount(); ++i) {
            if (lines + 1 >= pageLines) {
                Place(soilWater, Key(2));
                BreakPage();
                Place(soilWater, Key(0));
                lines = 4;
            }
            const clsKoSoil& soil = soils.GetAt(i);
            SetField(50, QString::number(i + 1));
            SetField(999, soil.m_Name);
            SetField(52, FormatFixed(soil.GetValue(0), 2));
            SetField(53, FormatFixed(soil.GetValue(1), 2));
            SetField(54, FormatFixed(soil.GetValue(3), 2));
            SetField(55, FormatFixed(soil.GetValue(4), 2));
            SetField(56, soil.m_Softening ? QStringLiteral(u"○") : QString());
            QString drain = QStringLiteral("-");
            if (surface.m_Drainage == 1) {
                drain = QStringLiteral(u"○");
            } else if (surface.m_Drainage == 2 && drained < surface.GetSoilNoCount()
                       && surface.GetSoilNo(drained) == i + 1) {
                drain = QStringLiteral(u"○");
                ++drained;
            }
            SetField(998, drain);
            Place(soilWater, Key(1));
            ++lines;
        }
        Place(soilWater, Key(2));
    }

    if (IsOn(kItemModelNodes)) {
        if (lines + 9 >= pageLines) {
            BreakPage();
            lines = 0;
        } else if (lines != 0) {
            Place(gyokan, Key(0));
            lines += 2;
        }
        AddContentsEntry(kItemModelNodes);
        SetField(102, QStringLiteral(u"モデル節点"));
        Place(common, Key(2));
        lines += 2;
        BuildPointTable(m_Project.m_Nodes, kindModel, 10, 13, lines, pageLines);
        m_PageUsed = true;
    }

    if (IsOn(kItemLayerShapes)) {
        const clsKoLayerCol& layers = m_Project.m_Layers;
        pageLines = kLinesPerPage;
        if (lines + 6 >= pageLines) {
            BreakPage();
            lines = 0;
        } else if (lines != 0) {
            Place(gyokan, Key(0));
            lines += 2;
        }
        AddContentsEntry(kItemLayerShapes);
        SetField(102, QStringLiteral(u"地層形状"));
        Place(common, Key(2));
        Place(kindModel, Key(11));
        lines += 4;
        for (int j = 0; j < layers.GetCount(); ++j) {
            if (lines + 1 >= pageLines) {
                Place(kindModel, Key(13));
                BreakPage();
                Place(kindModel, Key(11));
                lines = 1;
            }
            const clsKoLayer& layer = layers.GetAt(j);
            SetField(16, QString::number(j + 1));
            // The node numbers in lines of about 80 characters; a full line
            // ends with "," and the rows after it show no layer number.
            QString text;
            int chars = 0;
            for (int k = 0; k < layer.GetNodeCount(); ++k) {
                const QString number = FormatInt(layer.GetNodeNo(k), INT_MIN);
                chars += int(number.size());
                if (chars > 80) {
                    SetField(17, text + QLatin1Char(','));
                    Place(kindModel, Key(12));
                    chars = 0;
                    SetField(16, QString());
                    ++lines;
                    text = number;
                } else {
                    if (k > 0) {
                        text += QLatin1Char(',');
                        ++chars;
                    }
                    text += number;
                }
            }
            SetField(17, text);
            Place(kindModel, Key(12));
            Place(kindModel, Key(14));
            ++lines;
        }
        Place(kindModel, Key(13));
        m_PageUsed = true;
    }

    if (IsOn(kItemWaterLines)) {
        pageLines = kLinesPerPage;
        if (lines + 9 >= pageLines) {
            BreakPage();
            lines = 0;
        } else if (lines != 0) {
            Place(gyokan, Key(0));
            lines += 2;
        }
        AddContentsEntry(kItemWaterLines);
        SetField(102, QStringLiteral(u"水位線"));
        Place(common, Key(2));
        SetField(26, FormatFixed(m_Project.m_Water.m_Value, 5));
        Place(soilWater, Key(4));
        lines += 4;
        BuildPointTable(m_Project.m_Water, soilWater, 30, 33, lines, pageLines);
        m_PageUsed = true;
    }
}
