// Reader of the slip circles "[Slip]" and their list, and the captions of the
// circle kinds.
#include "KoSlipCol.h"

#include <cmath>

void clsKoSlip::Reset()
{
    count = 0;
    // Read relies on this clearing: when it stops halfway, the fields not reached are zero and not
    // left over from an earlier circle.
    for (double* v : {&xc, &yc, &rc, &xL, &yL, &xR, &yR, &tslip, &Fs, &Kh, &Khy, &Mr, &Md, &J, &Mrw, &Mrc, &Mrk,
                      &Mdw, &Mdk, &Mw})
        *v = 0;
}

bool clsKoSlip::IsSameCircle(const clsKoSlip& other) const
{
    // The match does not carry over a chain: radii 10.00000, 10.00008 and 10.00016 match pairwise
    // as neighbours, but the first and last do not.
    return std::fabs(xc - other.xc) < 1e-4 && std::fabs(yc - other.yc) < 1e-4 && std::fabs(rc - other.rc) < 1e-4;
}

// The count does not shorten the block: the six rows and the slip time are read even when it is 0,
// so an absent circle still takes its full place in the file.
bool clsKoSlip::Read(CTextFile& file)
{
    Reset();
    QString line;
    if (!SeekTag(file, line) || !ReadIntLine(file, count))
        return false;
    struct RowTarget {
        int n;
        double* fields[4];
    };
    // The order here is the order of the rows in the file. A null fills up a three-value row and
    // is never followed, because the copy loop stops at n.
    const RowTarget rows[] = {
        {3, {&xc, &yc, &rc, nullptr}},
        {4, {&xL, &yL, &xR, &yR}},
        {3, {&Fs, &Kh, &Khy, nullptr}},
        {3, {&Mr, &Md, &J, nullptr}},
        {3, {&Mrw, &Mrc, &Mrk, nullptr}},
        {3, {&Mdw, &Mdk, &Mw, nullptr}},
    };
    std::vector<double> values;
    for (const RowTarget& row : rows) {
        if (!ReadRoundedCommaRow(file, row.n, values))
            return false;
        for (int i = 0; i < row.n; ++i)
            *row.fields[i] = values[static_cast<size_t>(i)];
    }
    return ReadDoubleLine(file, tslip);
}

void clsKoSlipCol::Reset()
{
    for (clsKoSlip& c : m_circles)
        c.Reset();
    m_ReportCircle = 5;
    m_MapKind = 12;
}

bool clsKoSlipCol::Read(CTextFile& file)
{
    Reset();
    int n = 0;
    // The kind is the array index, so a list of any other length could not be assigned to kinds
    // and is refused.
    if (!SeekCountHeader(file, n) || n != kKindCount)
        return false;
    if (!ReadCommentedInt(file, m_MapKind))
        return false;
    if (!ReadCommentedInt(file, m_ReportCircle))
        return false;
    for (clsKoSlip& c : m_circles) {
        if (!c.Read(file))
            return false;
    }
    return true;
}

QString clsKoSlipCol::GetKindName(int kind)
{
    static const char16_t* const kNames[kKindCount] = {
        u"指定円弧",
        u"指定円弧(すべり瞬間)",
        u"最小安全率円弧",
        u"最小降伏震度円弧",
        u"初期円弧ALL",
        u"最小安全率円弧(すべり瞬間)",
        u"最小降伏震度円弧(すべり瞬間)",
        u"最大変位円弧(初期状態)",
        u"最大変位円弧(すべり瞬間)",
        u"最短すべり瞬間円弧(初期状態)",
        u"最短すべり瞬間円弧(すべり瞬間)",
        u"探索済円弧ALL",
    };
    if (kind < 0 || kind >= kKindCount)
        return QStringLiteral(u"エラー");
    return QString::fromUtf16(kNames[kind]);
}

bool clsKoSlipCol::IsSamePresent(int a, int b) const
{
    // Two circles that were only reset are all zero and would compare as the same, hence the
    // presence tests.
    return GetAt(a).IsPresent() && GetAt(b).IsPresent() && GetAt(a).IsSameCircle(GetAt(b));
}

// The partner table is symmetric: 2 with 3, 5 with 6, 7 with 9, 8 with 10, and -1 for kinds
// without a partner. When kinds 2 and 3 share a circle, each caption names its own kind first and
// the other after " = ".
QString clsKoSlipCol::GetKindCaption(int kind) const
{
    // The partner kind whose circle may be the same one.
    static const int kPartner[kKindCount] = {-1, -1, 3, 2, -1, 6, 5, 9, 10, 7, 8, -1};
    // This test must come before the table lookup; GetKindName supplies the error text for such a
    // kind.
    if (kind < 0 || kind >= kKindCount)
        return GetKindName(kind);
    const int partner = kPartner[kind];
    if (partner >= 0 && GetAt(partner).IsPresent() && GetAt(kind).IsSameCircle(GetAt(partner)))
        return GetKindName(kind) + QStringLiteral(" = ") + GetKindName(partner);
    return GetKindName(kind);
}

QString clsKoSlipCol::GetShortKindCaption(int reportKind) const
{
    const QString minFs = QStringLiteral(u"最小安全率円弧");
    const QString minKhy = QStringLiteral(u"最小降伏震度円弧");
    const QString maxDisp = QStringLiteral(u"最大変位円弧");
    const QString shortest = QStringLiteral(u"最短すべり瞬間円弧");
    const QString join = QStringLiteral(" = ");
    // Report kinds have their own numbering: 1 and 2 stand for circle kinds 2 and 3, while 3 and 4
    // compare circle kinds 8 and 10, those at the moment of slip. The value 5, for none, ends in
    // the default and gives an empty caption.
    switch (reportKind) {
    case 0:
        return QStringLiteral(u"指定円弧");
    case 1:
        return IsMinFsSameAsMinKhy() ? minFs + join + minKhy : minFs;
    case 2:
        return IsMinFsSameAsMinKhy() ? minKhy + join + minFs : minKhy;
    case 3:
        return IsMaxDispSameAsShortestSlip() ? maxDisp + join + shortest : maxDisp;
    case 4:
        return IsMaxDispSameAsShortestSlip() ? shortest + join + maxDisp : shortest;
    default:
        return QString();
    }
}

bool clsKoSlipCol::IsMinFsSameAsMinKhy() const { return IsSamePresent(2, 3); }

bool clsKoSlipCol::IsMaxDispSameAsShortestSlip() const { return IsSamePresent(8, 10); }
