// The chapter "解析詳細" laid out on the page forms: the values of
// DetailsChapter.h (the rows of the two circle searches and of the
// displacement time history) and the picture frames of the slice-quantity
// time histories, 50 lines a page.
#include "PrintReport.h"
#include "DetailsChapter.h"
#include "KoSliceQuant.h"
#include "ReportForms.h"

namespace {

QString Key(int k) { return QString::number(k); }

// The pages read a result file's table after its first 3 lines (the Word
// chapter after 9).
constexpr int kResultHeaderLines = 3;

} // namespace

// The section heading shared by the search details, the displacement history and the slice
// history. Whichever of them comes first brings it in, so the heading and its contents entry
// appear once.
void CPrintReport::PlaceItem57Heading()
{
    AddContentsEntry(kItemDisplacementCircleDetails);
    SetField(101, DetailsSectionHeading(m_Project));
    Place(ReportForms::Common(), Key(1));
}

void CPrintReport::BuildAnalysisDetails()
{
    if (!(IsOn(kItemInitialCircleDetails) || IsOn(kItemDisplacementCircleDetails) || IsOn(kItemDisplacementHistory) || IsOn(kItemSliceHistory)))
        return;
    // AddContentsEntry records m_PageCounter as it stands, so the page change has to come before
    // the entry.
    if (m_PageUsed)
        NewPage();
    AddContentsEntry(kItemDetails);
    SetField(100, QStringLiteral(u"解析詳細"));
    Place(ReportForms::Common(), Key(0));
    m_PageUsed = true;

    if (IsOn(kItemInitialCircleDetails)) {
        BuildInitialCircleDetails();
        // Breaks only if a later part of the chapter is switched on, so that the last part is not
        // followed by an empty page.
        if (IsOn(kItemDisplacementCircleDetails) || IsOn(kItemDisplacementHistory) || IsOn(kItemSliceHistory))
            BreakPage();
    }
    if (IsOn(kItemSearchDetails)) {
        BuildSearchDetails();
        if (IsOn(kItemDisplacementHistory) || IsOn(kItemSliceHistory))
            BreakPage();
    }
    if (IsOn(kItemDisplacementHistory)) {
        // BuildSearchDetails places the section heading itself, so it is needed here only when
        // that part was left out.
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

    const InitialCircleTable table = ReadInitialCircleTable(m_Project, kResultHeaderLines);
    // A result file that cannot be opened leaves the heading and the table head on the page,
    // without rows.
    if (!table.opened)
        return;
    for (const InitialCircleRow& r : table.rows) {
        SetField(11, r.number);
        SetField(12, r.centreX);
        SetField(13, r.centreY);
        SetField(14, r.radius);
        SetField(15, r.driving);
        SetField(16, r.resisting);
        SetField(17, r.kh);
        SetField(18, r.fs);
        SetField(19, r.checkValue);
        SetField(20, r.yieldKh);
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

    const SearchDetailTable table = ReadSearchDetailTable(m_Project, kResultHeaderLines);
    if (!table.opened)
        return;
    for (const SearchDetailRow& r : table.rows) {
        // The twelve cells fill fields 11 to 22 in order; the slip time follows in 23.
        for (int k = 0; k < 12; ++k)
            SetField(11 + k, r.cells[size_t(k)]);
        SetField(23, r.slipTime);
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
    SetField(50, table.slipKh);
    Place(form, Key(8));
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

    for (const DisplacementRow& r : MakeDisplacementRows(m_Project)) {
        if (lines + 1 >= kLinesPerPage) {
            Place(form, Key(11));
            BreakPage();
            Place(form, Key(9));
            lines = 1;
        }
        SetField(30, r.time);
        SetField(31, r.displacement);
        for (int s = 0; s < 4; ++s)
            SetField(32 + s, r.companions[size_t(s)]);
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
        // Each slice starts a page of its own; the first one stays under the heading just placed.
        if (i > 0)
            BreakPage();
        SetField(105, QString::number(i + 1));
        Place(ReportForms::Details(), Key(13));
        // Frames named スライス_<quantity>_<slice>, both counted from 0.
        for (int k = 0; k < 4; ++k) {
            Place(slicesForm, Key(k));
            // Has to follow Place directly: the search runs backwards for the plain name, and a
            // frame already renamed no longer matches. For the second slice, k = 3 gives スライス_3_1.
            SetPictureSuffix(m_layout, frame, QStringLiteral("%1_%2").arg(k).arg(i));
            ++m_PictureCounter;
        }
        // With both switches off, BuildAnalysisDetails has put the section heading in front of the
        // first slice, so its page has less room and the fifth frame moves to the next page.
        if (i == 0 && !IsOn(kItemSearchDetails) && !IsOn(kItemDisplacementHistory))
            BreakPage();
        Place(slicesForm, Key(4));
        SetPictureSuffix(m_layout, frame, QStringLiteral("4_%1").arg(i));
        ++m_PictureCounter;
    }
    slices.Close();
}
