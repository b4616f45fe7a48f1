// The cover page and the chapter "入力データ" of the analysis report: analysis
// kind, terrain model with its figure, soil constants, model nodes, layer
// shapes and water level. The chapter counts its lines (50 a page) and breaks
// pages where a table would overrun; the line counts are the heights of the
// blocks of its forms.
#include "PrintReport.h"
#include "InputDataChapter.h"
#include "ReportForms.h"

namespace {

QString Key(int k) { return QString::number(k); }

} // namespace

void CPrintReport::BuildCover()
{
    const CoverTexts cover = MakeInputDataChapter(m_Project).cover;
    const QString* const texts[8] = {&cover.title,   &cover.subtitle, &cover.site,      &cover.date,
                                     &cover.company, &cover.further,  &cover.telephone, &cover.fax};
    for (int f = 0; f < 8; ++f)
        SetField(f + 1, *texts[f]);
    Place(ReportForms::Cover(), Key(0));
    m_PageUsed = true;
}

void CPrintReport::BuildPointTable(const std::vector<PointRowTexts>& points, const QString& form, int firstLeftField,
                                   int firstRightField, int& lines, int pageLines)
{
    const int n = int(points.size());
    const auto setPoint = [&](int field, int i) {
        SetField(field, points[size_t(i)].label);
        SetField(field + 1, points[size_t(i)].x);
        SetField(field + 2, points[size_t(i)].y);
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
    const InputDataChapter chapter = MakeInputDataChapter(m_Project);

    if (m_PageUsed)
        NewPage();
    AddContentsEntry(kItemInputData);
    SetField(100, QStringLiteral(u"入力データ"));
    Place(common, Key(0));
    m_PageUsed = true;
    int lines = 2;
    int pageLines = kLinesPerPage;  // 50 a page throughout (the Word chapter starts with 52, then 47)

    if (IsOn(kItemAnalysisKind)) {
        AddContentsEntry(kItemAnalysisKind);
        SetField(101, QStringLiteral(u"解析種別"));
        Place(common, Key(1));
        SetField(800, chapter.software);
        SetField(1, chapter.projectText);
        SetField(2, chapter.stabilityMethod);
        SetField(3, chapter.displacementMethod);
        for (size_t c = 0; c < chapter.comments.size(); ++c)
            SetField(4 + int(c), chapter.comments[c]);
        SetField(12, chapter.responseWave);
        Place(kindModel, Key(3));
        lines += 19;  // the block's height in the page form (the Word block counts 22)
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
        AddContentsEntry(kItemSoilConstants);
        SetField(102, QStringLiteral(u"土質定数"));
        Place(common, Key(2));
        Place(soilWater, Key(0));
        lines += 6;
        for (const SoilRowTexts& soil : chapter.soils) {
            if (lines + 1 >= pageLines) {
                Place(soilWater, Key(2));
                BreakPage();
                Place(soilWater, Key(0));
                lines = 4;
            }
            SetField(50, soil.number);
            SetField(999, soil.name);
            SetField(52, soil.unitWeight);
            SetField(53, soil.saturatedWeight);
            SetField(54, soil.frictionAngle);
            SetField(55, soil.cohesion);
            SetField(56, soil.softening);
            // The pages walk the list of drained soils in its order (the Word table finds a soil anywhere in it).
            SetField(998, soil.drainedInListOrder);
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
        BuildPointTable(chapter.nodes, kindModel, 10, 13, lines, pageLines);
        m_PageUsed = true;
    }

    if (IsOn(kItemLayerShapes)) {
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
        for (size_t j = 0; j < chapter.layerNodes.size(); ++j) {
            if (lines + 1 >= pageLines) {
                Place(kindModel, Key(13));
                BreakPage();
                Place(kindModel, Key(11));
                lines = 1;
            }
            const QStringList& numbers = chapter.layerNodes[j];
            SetField(16, QString::number(j + 1));
            // The node numbers in lines of about 80 characters (the Word cell
            // wraps at 70 and only counts its lines); a full line ends with ","
            // and the rows after it show no layer number.
            QString text;
            int chars = 0;
            for (qsizetype k = 0; k < numbers.size(); ++k) {
                const QString& number = numbers[k];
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
        SetField(26, chapter.waterLevel);
        Place(soilWater, Key(4));
        lines += 4;
        BuildPointTable(chapter.waterPoints, soilWater, 30, 33, lines, pageLines);
        m_PageUsed = true;
    }
}
