// The chapter "解析詳細": the rows of the initial circle search and of the
// search for the maximum-displacement circle (read from the host's result
// files), the displacement time history (from the host's series) and the
// picture frames of the slice-quantity time histories.
#include "PrintReport.h"
#include "KoSliceQuant.h"
#include "NumberText.h"
#include "ReportForms.h"
#include "ResultTextFile.h"

namespace {

QString Key(int k) { return QString::number(k); }
QString Rounded3(const QString& token) { return FormatFixed(ParseDouble(token, 3), 3); }

} // namespace

void CPrintReport::PlaceItem57Heading()
{
    const int searchKind = m_Project.m_Surface.m_SearchKind;
    const int displacementKind = m_Project.m_ResultInt2;
    const QString name = CircleKindName(m_Project.m_SlipCol.m_ReportCircle);
    AddContentsEntry(kItemDisplacementCircleDetails);
    SetField(101, searchKind == 0             ? QStringLiteral(u"指定円弧すべり")
                  : displacementKind == 3 ? QStringLiteral(u"臨界円弧すべり (") + name + QLatin1Char(')')
                  : displacementKind == 2 ? QStringLiteral(u"計算円弧すべり (") + name + QLatin1Char(')')
                                          : QStringLiteral(u"最大変位量の円弧すべり"));
    Place(ReportForms::Common(), Key(1));
}

void CPrintReport::BuildAnalysisDetails()
{
    if (!(IsOn(kItemInitialCircleDetails) || IsOn(kItemDisplacementCircleDetails) || IsOn(kItemDisplacementHistory) || IsOn(kItemSliceHistory)))
        return;
    if (m_PageUsed)
        NewPage();
    AddContentsEntry(kItemDetails);
    SetField(100, QStringLiteral(u"解析詳細"));
    Place(ReportForms::Common(), Key(0));
    m_PageUsed = true;

    if (IsOn(kItemInitialCircleDetails)) {
        BuildInitialCircleDetails();
        if (IsOn(kItemDisplacementCircleDetails) || IsOn(kItemDisplacementHistory) || IsOn(kItemSliceHistory))
            BreakPage();
    }
    if (IsOn(kItemSearchDetails)) {
        BuildSearchDetails();
        if (IsOn(kItemDisplacementHistory) || IsOn(kItemSliceHistory))
            BreakPage();
    }
    if (IsOn(kItemDisplacementHistory)) {
        if (!IsOn(kItemSearchDetails))
            PlaceItem57Heading();
        BuildDisplacementHistory();
        if (IsOn(kItemSliceHistory))
            BreakPage();
    }
    if (IsOn(kItemSliceHistory)) {
        if (!IsOn(kItemSearchDetails) && !IsOn(kItemDisplacementHistory))
            PlaceItem57Heading();
        BuildSliceHistory();
    }
}

void CPrintReport::BuildInitialCircleDetails()
{
    const QString form = ReportForms::Details();
    int lines = 4;
    AddContentsEntry(kItemInitialCircleDetails);
    SetField(101, QStringLiteral(u"初期円弧すべり"));
    Place(ReportForms::Common(), Key(1));
    Place(form, Key(0));
    Place(form, Key(1));
    lines += 3;

    ResultTextFile file;
    if (!file.Open(m_Project.m_ResultTexts[0]))
        return;
    file.Skip(3);
    QString line;
    while (file.Next(line) && !line.contains(QLatin1String("(Fs MINIMUM)"))) {
        const QStringList t = ResultTextFile::Tokens(line);
        if (t.size() < 10)
            continue;
        SetField(11, t[1]);
        SetField(12, t[2]);
        SetField(13, t[3]);
        SetField(14, t[4]);
        SetField(15, Rounded3(t[5]));
        SetField(16, Rounded3(t[6]));
        SetField(17, t[0]);
        SetField(18, t[7]);
        SetField(19, t[8]);
        SetField(20, t[9]);
        if (lines + 1 >= kLinesPerPage) {
            Place(form, Key(3));
            BreakPage();
            Place(form, Key(1));
            lines = 2;
        }
        Place(form, Key(2));
        lines += 1;
    }
    Place(form, Key(3));
    file.Close();
}

void CPrintReport::BuildSearchDetails()
{
    const QString form = ReportForms::Details();
    int lines = 4;
    PlaceItem57Heading();
    AddContentsEntry(kItemSearchDetails);
    SetField(102, QStringLiteral(u"探索明細"));
    Place(ReportForms::Common(), Key(2));
    Place(form, Key(5));
    lines += 4;

    ResultTextFile file;
    if (!file.Open(m_Project.m_ResultTexts[1]))
        return;
    file.Skip(3);
    QString line;
    while (file.Next(line) && !line.contains(QStringLiteral(u"(δ MAXIMUM OR Khy.final MINIMUM)"))) {
        const QStringList t = ResultTextFile::Tokens(line);
        if (t.size() < 12)
            continue;
        for (int k = 0; k <= 3; ++k)
            SetField(11 + k, t[k]);
        SetField(15, Rounded3(t[4]));
        SetField(16, Rounded3(t[5]));
        for (int k = 6; k <= 11; ++k)
            SetField(11 + k, t[k]);
        // A circle that never slipped has no slip time; a row that ends
        // before its slip time shows none.
        SetField(23, ParseDouble(t[11], 3) == 0 ? QStringLiteral("-   ") : t.size() > 12 ? t[12] : QString());
        if (lines + 1 >= kLinesPerPage) {
            Place(form, Key(7));
            BreakPage();
            Place(form, Key(5));
            lines = 4;
        }
        Place(form, Key(6));
        lines += 1;
    }
    Place(form, Key(7));
    SetField(50, FormatFixed(m_Project.m_SlipCol.GetAt(8).Kh, 3));
    Place(form, Key(8));
    file.Close();
}

void CPrintReport::BuildDisplacementHistory()
{
    const QString form = ReportForms::Details();
    int lines = 4;
    AddContentsEntry(kItemDisplacementHistory);
    SetField(102, QStringLiteral(u"変位量時刻歴"));
    Place(ReportForms::Common(), Key(2));
    Place(form, Key(9));
    lines += 2;

    const auto& graphs = m_Project.m_Graphs;
    const clsKoGraphData& displacement = graphs[2];
    const int n = int(displacement.m_Values.size());
    // The series' samples span its x range evenly; one sample has no step.
    const double step = n > 1 ? (displacement.m_XEnd - displacement.m_XStart) / (n - 1) : 0.0;
    for (int i = 0; i < n; ++i) {
        if (lines + 1 >= kLinesPerPage) {
            Place(form, Key(11));
            BreakPage();
            Place(form, Key(9));
            lines = 1;
        }
        SetField(30, FormatFixed(i * step, 5));
        SetField(31, FormatFixed(displacement.m_Values[size_t(i)], 2));
        for (int s = 3; s <= 6; ++s) {
            const std::vector<double>& values = graphs[size_t(s)].m_Values;
            SetField(29 + s, i < int(values.size()) ? FormatFixed(values[size_t(i)], 3) : QString());
        }
        Place(form, Key(10));
        lines += 1;
    }
    Place(form, Key(11));
}

void CPrintReport::BuildSliceHistory()
{
    const QString slicesForm = ReportForms::Slices();
    const QString frame = QStringLiteral(u"スライス_");
    AddContentsEntry(kItemSliceHistory);
    SetField(102, QStringLiteral(u"スライス諸量の時刻歴"));
    Place(ReportForms::Common(), Key(2));

    clsKoSliceQuant slices;
    if (!slices.Open(m_Project.m_ResultTexts[6]))
        return;
    for (int i = 0; i < slices.GetSliceCount(); ++i) {
        if (i > 0)
            BreakPage();
        SetField(105, QString::number(i + 1));
        Place(ReportForms::Details(), Key(13));
        // Frames named スライス_<quantity>_<slice>, both counted from 0.
        for (int k = 0; k < 4; ++k) {
            Place(slicesForm, Key(k));
            SetPictureSuffix(m_layout, frame, QStringLiteral("%1_%2").arg(k).arg(i));
            ++m_PictureCounter;
        }
        if (i == 0 && !IsOn(kItemSearchDetails) && !IsOn(kItemDisplacementHistory))
            BreakPage();
        Place(slicesForm, Key(4));
        SetPictureSuffix(m_layout, frame, QStringLiteral("4_%1").arg(i));
        ++m_PictureCounter;
    }
    slices.Close();
}
