// The chapter "解析結果" as values, and the host's result files read for it.
#include "StabilityChapter.h"
#include "NumberText.h"
#include "ReportTexts.h"
#include "ReportValues.h"
#include "ResultTextFile.h"

namespace {

// Makes the chapter's wordings and circle texts from the project, and reads three kinds of result
// text file into values. Each reader goes through its file once, forwards, finding lines by a
// marker or by counting from the last position, so the reads must keep the order of the file. A
// marker that is not found uses up the rest of the file, and the reads after it find no more
// lines. A file that does not open gives back the default values without the opened flag.
QString F3(double x) { return FormatFixed(x, 3); }
QString T3(double x) { return TrimTrailingZeros(FormatFixed(x, 3)); }
// A token rounded to the decimals and written with them; empty when it is not a number.
QString Parsed(const QString& token, int decimals) { return FormatFixed(ParseDouble(token, decimals), decimals); }

// The last token of a line, or none for a line without tokens.
OptionalText LastToken(const QStringList& t)
{
    return t.isEmpty() ? std::nullopt : OptionalText(t.last());
}
// The last token of the first line from here on that holds marker.
OptionalText LastTokenAt(ResultTextFile& file, const char* marker)
{
    return LastToken(ResultTextFile::Tokens(file.Seek(QString::fromLatin1(marker))));
}
// The tokens of a circle's line: the third after its marker.
QStringList CircleLine(ResultTextFile& file, const QString& marker)
{
    // With the marker missing, the calls below read past the end and return the tokens of an empty
    // line, which is too short for the callers' size tests.
    file.Seek(marker);
    file.Skip(2);
    return ResultTextFile::Tokens(file.Next());
}

// The range line two lines down (the radius name at token `first`, the two
// ranges after it), then the case line one line further.
SummaryHead ReadHead(ResultTextFile& file, int first)
{
    SummaryHead head;
    file.Skip(2);
    QStringList t = ResultTextFile::Tokens(file.Next());
    // The highest index read is first + 2: the line needs at least 6 tokens with first = 3 and at
    // least 3 with first = 0. On a shorter line the three texts stay as they were.
    if (t.size() > first + 2) {
        head.radiusName = t[first];
        head.rangeMinimum = t[first + 1];
        head.rangeMaximum = t[first + 2];
    }
    // This runs whether or not the range line was usable, so the case line is always the fifth
    // line from where the call began.
    file.Skip(1);
    t = ResultTextFile::Tokens(file.Next());
    if (t.size() > 6)
        head.cases = std::array<QString, 7>{t[0], t[1], t[2], t[3], t[4], t[5], t[6]};
    return head;
}

} // namespace

// A specified circle has slot 1 whatever its kind. Other kinds have no slot and give -1, which
// must be ruled out before the result serves as an index.
int SlipCircleSlot(int kind, bool specified)
{
    if (specified)
        return 1;
    switch (kind) {
    case 1: return 5;
    case 2: return 6;
    case 3: return 8;
    case 4: return 10;
    default: return -1;
    }
}

// Most wordings depend on two things: whether the circle is specified (search kind 0) and the
// result kind rk, where 2 stands for a displacement calculation and 3 for the critical circle.
StabilityChapter MakeStabilityChapter(const clsKoProject& project)
{
    StabilityChapter c;
    const clsKoSurface& surface = project.m_Surface;
    const int rk = project.m_ResultInt2;
    const int kind = project.m_SlipCol.m_ReportCircle;
    c.specified = surface.m_SearchKind == 0;
    c.initialCircle = c.specified ? QStringLiteral(u"指定円弧すべり") : QStringLiteral(u"初期円弧すべり");
    c.minFsDetail = c.specified                              ? QStringLiteral(u"詳細結果")
                    : project.m_SlipCol.IsMinFsSameAsMinKhy() ? QStringLiteral(u"詳細結果(最小安全率円弧=最小降伏震度円弧)")
                                                              : QStringLiteral(u"詳細結果(最小安全率円弧)");
    // A specified circle counts as a displacement calculation for any rk. The choice below tests
    // this first, so a specified circle with rk 3 reads 変位量計算 and not 臨界円弧すべり.
    c.displacementCalculation = c.specified || rk == 2;
    c.displacementCircle = c.displacementCalculation ? QStringLiteral(u"変位量計算")
                           : rk == 3                 ? QStringLiteral(u"臨界円弧すべり")
                                                     : QStringLiteral(u"最大変位量の円弧すべり");
    c.displacementDetail = rk == 2 || rk == 3 || c.specified ? QStringLiteral(u"詳細結果(すべり瞬間)") : QStringLiteral(u"詳細結果");
    // This depends on rk alone and is also set for a specified circle, unlike detailKind below.
    if (rk == 3)
        c.initialDetailKind = QStringLiteral(u"最大変位円弧");
    if (!c.specified)
        c.detailKind = rk == 3 ? QStringLiteral(u"最大変位円弧") : CircleKindName(kind);
    c.consideredMinimum = T3(SurfaceConsideredMinimum(surface));
    c.consideredMaximum = T3(SurfaceConsideredMaximum(surface));
    c.kh = T3(SurfaceKh(surface));
    c.drainage = SurfaceDrainageText(surface.m_Drainage);
    c.reversal = ReversalModeText(project.m_ComputeInts[0]);
    c.averageReversal = AverageReversalModeText(project.m_ComputeInts[0]);
    c.slipCircleName = c.specified ? QStringLiteral(u"指定円弧") : CircleKindName(kind);
    c.slipSlot = SlipCircleSlot(kind, c.specified);
    return c;
}

// The radius and Kh are each written twice, in short form and with fixed decimals, so a layout can
// take either without formatting numbers itself.
CircleTexts MakeCircleTexts(const clsKoSlip& circle)
{
    CircleTexts t;
    t.xc = DoubleToShortText(circle.xc);
    t.yc = DoubleToShortText(circle.yc);
    t.rcShort = DoubleToShortText(circle.rc);
    t.rc2 = FormatFixed(circle.rc, 2);
    t.md = F3(circle.Md);
    t.mr = F3(circle.Mr);
    t.fs = F3(circle.Fs);
    // The check value is derived from Fs here; it is not read from the circle.
    t.check = F3(CheckValueOf(circle.Fs));
    t.khy = F3(circle.Khy);
    t.tslip = F3(circle.tslip);
    t.khShort = DoubleToShortText(circle.Kh);
    t.kh3 = F3(circle.Kh);
    return t;
}

StabilitySearchSummary ReadStabilitySearchSummary(const QString& path)
{
    StabilitySearchSummary s;
    ResultTextFile file;
    if (!file.Open(path))
        return s;
    s.opened = true;
    s.head = ReadHead(file, 3);
    const QString markers[2] = {QStringLiteral("(Fs MINIMUM)"), QStringLiteral("(Khy MINIMUM)")};
    // The Fs block has to stand before the Khy block, since the second seek starts where the first
    // circle's line ended.
    for (int c = 0; c < 2; ++c) {
        const QStringList t = CircleLine(file, markers[c]);
        // Token 9 is the highest read, so 10 tokens are needed; a shorter line leaves this circle
        // unset. The initializer follows the order of Circle, with the three rounded texts last,
        // which is why the token numbers do not ascend.
        if (t.size() > 9)
            s.circles[size_t(c)] = StabilitySearchSummary::Circle{
                t[0], t[1], t[2], t[3], t[4], t[7], t[9], Parsed(t[5], 3), Parsed(t[6], 3), Parsed(t[8], 3)};
    }
    s.totalCases = LastTokenAt(file, "Total cases:");
    s.effectiveCases = LastTokenAt(file, "Effective cases:");
    file.Close();
    return s;
}

DisplacementSearchSummary ReadDisplacementSearchSummary(const QString& path)
{
    DisplacementSearchSummary s;
    ResultTextFile file;
    if (!file.Open(path))
        return s;
    s.opened = true;
    // The radius name is the first token of the range line here, while the stability search file
    // has it as the fourth.
    s.head = ReadHead(file, 0);
    struct Marker {
        const char16_t* marker;
        const char16_t* slipName;
        const char16_t* noSlipName;
    };
    const Marker markers[2] = {
        {u"(δ MAXIMUM OR Khy.final MINIMUM)", u"最大変位円弧", u"最小降伏震度(最終状態)円弧"},
        {u"(tslip MINIMUM OR Khy.initial MINIMUM)", u"最短すべり瞬間円弧", u"最小降伏震度(初期状態)円弧"},
    };
    for (int c = 0; c < 2; ++c) {
        const Marker& m = markers[c];
        const QStringList t = CircleLine(file, QString::fromUtf16(m.marker));
        // Token 12 is read below, so 13 tokens are needed. A shorter line leaves this circle
        // unset, and the search for the next marker goes on from here.
        if (t.size() <= 12)
            continue;
        DisplacementSearchSummary::Circle circle{t[0], t[1], t[2], t[3], t[6], t[8], t[9], t[10], t[11], t[12],
                                                 Parsed(t[4], 3), Parsed(t[5], 3), Parsed(t[7], 3), {}, {}};
        const QString slip = QString::fromUtf16(m.slipName), noSlip = QString::fromUtf16(m.noSlipName);
        // Token 11 decides between the two names, and is parsed in two ways that need not agree on
        // a text that is no plain number. For 12.5 both give the slip name, for 0.000 both the
        // other one.
        circle.nameByLeadingNumber = TextToDouble(t[11]) > 0 ? slip : noSlip;
        const double moved = ParseDouble(t[11], -1);
        // A token without a number counts as no slip. The marker is tested by itself, so the
        // result does not hang on its sign.
        circle.nameByNumber = IsNoValue(moved) || moved <= 0 ? noSlip : slip;
        s.circles[size_t(c)] = circle;
    }
    // The five labels are sought in this order without going back; one that stands before an
    // earlier label of the list would not be found.
    s.note = LastTokenAt(file, "Note:");
    s.totalCases = LastTokenAt(file, "Total cases:");
    s.effectiveCases = LastTokenAt(file, "Effective cases:");
    // The value is rounded to one decimal only if the label was found: 1234.56 becomes 1234.6.
    if (const OptionalText t = LastTokenAt(file, "Mrslip:"))
        s.mrSlip = Parsed(*t, 1);
    if (const OptionalText t = LastTokenAt(file, "Mdslip:"))
        s.mdSlip = Parsed(*t, 1);
    file.Close();
    return s;
}

SliceDetails ReadSliceDetails(const QString& path)
{
    SliceDetails d;
    ResultTextFile file;
    if (!file.Open(path))
        return d;
    d.opened = true;
    QStringList t = ResultTextFile::Tokens(file.Next());
    if (!t.isEmpty()) {
        // "undrained" holds "drained": it is tested first.
        const QString& last = t.last();
        d.drainage = last.contains(QLatin1String("undrained")) ? QStringLiteral(u"非排水")
                     : last.contains(QLatin1String("drained")) ? QStringLiteral(u"排水")
                                                               : QStringLiteral(u"排水/非排水");
    }
    file.Skip(1);
    t = ResultTextFile::Tokens(file.Next());
    // The centre is taken by position but the radius as the last token, so extra tokens before it
    // do no harm.
    if (t.size() > 10) {
        d.x = t[4];
        d.y = t[7];
        d.radius = t.last();
    }
    t = ResultTextFile::Tokens(file.Next());
    // The test looks for the character 0, not for the value: 0 gives 左 and 1 gives 右.
    if (!t.isEmpty())
        d.direction = t.last().contains(QLatin1Char('0')) ? QStringLiteral(u"左") : QStringLiteral(u"右");
    for (OptionalText* value : {&d.arcWidth, &d.sliceCount, &d.sliceWidth}) {
        // The line is used up even if it has no tokens, so the following values stay on their own
        // lines. Tokens leaves the last token untrimmed, hence the trimming here.
        t = ResultTextFile::Tokens(file.Next());
        if (!t.isEmpty())
            *value = t.last().trimmed();
    }
    file.Skip(2);

    QString line;
    while (file.Next(line)) {
        t = ResultTextFile::Tokens(line);
        // The total line is tested before the slice rows, so that its tokens are never taken for a
        // slice.
        if (line.contains(QLatin1String("total"))) {
            d.totalLine = true;
            d.totalTokens = int(t.size());
            // The flag and token count above are kept even if the line is too short for values.
            // The sixth token is optional: with 5 tokens mdk is empty.
            if (t.size() > 4) {
                d.total.number = QStringLiteral(u"合計");
                d.total.mrw = Parsed(t[1], 3);
                d.total.mrk = t[2].trimmed();
                d.total.mrc = Parsed(t[3], 3);
                d.total.mdw = Parsed(t[4], 3);
                d.total.mdk = t.size() > 5 ? Parsed(t[5], 3) : QString();
            }
            break;
        }
        if (t.size() > 10) {
            d.lines.push_back(SliceRowTexts{t[0].trimmed(), t[2].trimmed(), t[6].trimmed(), t[7].trimmed(),
                                            t[8].trimmed(), t[9].trimmed(), t[10].trimmed(), Parsed(t[1], 3),
                                            Parsed(t[3], 3), Parsed(t[4], 3), Parsed(t[5], 3)});
        } else {
            // A line too short for a slice keeps its place as an empty entry, so the list matches
            // the table's lines one for one.
            d.lines.push_back(std::nullopt);
        }
    }

    // The force summary under the table.
    if (const OptionalText v = LastToken(ResultTextFile::Tokens(file.Next())))
        d.hydrostatic = Parsed(*v, 3);
    file.Skip(1);
    if (const OptionalText v = LastToken(ResultTextFile::Tokens(file.Next())))
        d.resisting = Parsed(*v, 3);
    if (const OptionalText v = LastToken(ResultTextFile::Tokens(file.Next())))
        d.driving = Parsed(*v, 3);
    file.Skip(1);
    t = ResultTextFile::Tokens(file.Next());
    // Here the value is the third token, not the last as in the lines above.
    if (t.size() > 2)
        d.kh = Parsed(t[2], 3);
    file.Close();
    return d;
}
