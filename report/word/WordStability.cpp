// Chapter 2 of the analysis report in Word: the stability of the initial
// circles and the displacement calculation. What is shown depends on the
// search mode (designated circle or automatic search) and on the result circle
// kind; most values are read by token position from the host's result text
// files 1 to 6 (search summaries and slice details). A file that does not open
// leaves its part without values; a line that is short or lacks its marker
// leaves its fields unset. 50 lines a page.
#include "ReportWord.h"

#include "NumberText.h"
#include "PrintReport.h"
#include "ReportValues.h"
#include "ResultTextFile.h"

namespace {

QString S(const char16_t* text) { return QString::fromUtf16(text); }
QString F3(double x) { return FormatFixed(x, 3); }
QString T3(double x) { return TrimTrailingZeros(FormatFixed(x, 3)); }
// A token read with rounding to the decimals and written with them; empty
// when it is not a number.
QString Parsed(const QString& token, int decimals) { return FormatFixed(ParseDouble(token, decimals), decimals); }
// The check value 1/Fs: empty for a safety factor of 0 or none.
QString CheckValue(double fs) { return F3(CheckValueOf(fs)); }

constexpr int kLineLimit = 50;

// The writer of one chapter on the export's output.
class StabilityWriter {
public:
    StabilityWriter(CReportWord& word) : m_word(word), m_out(*word.Output()), m_project(word.Report().m_Project) {}

    void Write();

private:
    bool On(int item) const { return m_project.m_Print.IsSelected(item); }
    void Text(const char16_t* field, const QString& text) { m_out.SetText(S(field), text); }
    void Cell(const char16_t* column, const QString& text) { m_out.SetCell(S(column), m_row, text); }
    void Emit(const char16_t* block) { m_out.Emit(S(block)); }
    void ClearCells() { m_out.SetCell(QStringLiteral("all"), -1, QString()); }
    void PageBreak()
    {
        m_word.WordPageBreak();
        m_lines = 0;
    }
    QString ResultFile(int number) const { return m_project.m_ResultTexts[size_t(number - 1)]; }

    void SearchSummary(int item);
    void CalculationResult();
    // A slice-details part: its heading, the circle-kind line when kindLine
    // is not null, then the slice table of the result file.
    void SliceDetails(const QString& heading, const QString& kindLine, int file);

    CReportWord& m_word;
    WordOutput& m_out;
    const clsKoProject& m_project;
    int m_lines = 2;
    int m_row = 0;
};

QString Token(const QStringList& t, int i) { return t[i].trimmed(); }

void StabilityWriter::Write()
{
    const clsKoSurface& surface = m_project.m_Surface;
    const bool designated = surface.m_SearchKind == 0;
    const int rk = m_project.m_ResultInt2;
    const clsKoSlipCol& slips = m_project.m_SlipCol;

    if (m_word.m_PageUsed)
        PageBreak();
    Emit(u"ＯＲＶＡＤ＿２");
    m_word.m_PageUsed = true;

    if (On(kItemInitialCircle)) {
        Text(u"円弧すべり", designated ? S(u"指定円弧すべり") : S(u"初期円弧すべり"));
        Emit(u"ＯＲＶＡＤ＿２＿１");
        if (!designated) {
            if (On(kItemInitialSearch))
                SearchSummary(26);
            if (On(kItemInitialMinFs)) {
                if (On(kItemInitialSearch))
                    PageBreak();
                SliceDetails(slips.IsMinFsSameAsMinKhy() ? S(u"詳細結果(最小安全率円弧=最小降伏震度円弧)")
                                                         : S(u"詳細結果(最小安全率円弧)"),
                             QString(), 3);
            }
            if (On(kItemInitialMinKhy)) {
                if (On(kItemInitialSearch) || On(kItemInitialMinFs))
                    PageBreak();
                SliceDetails(S(u"詳細結果(最小降伏震度円弧)"), QString(), 4);
            }
        } else {
            if (On(kItemInitialStability)) {
                Text(u"見出し", S(u"安定計算結果"));
                Emit(u"ＯＲＶＡＤ＿２＿１＿１");
                const clsKoSlip& c = slips.GetAt(0);
                Text(u"円弧名", S(u"指定円弧"));
                Text(u"ｘｃ", DoubleToShortText(c.xc));
                Text(u"ｙｃ", DoubleToShortText(c.yc));
                Text(u"ｒｃ", DoubleToShortText(c.rc));
                Text(u"Ｍｄ", F3(c.Md));
                Text(u"Ｍｒ", F3(c.Mr));
                Text(u"Ｋｈ", F3(c.Kh));
                Text(u"Ｆｓｍｉｎ", F3(c.Fs));
                Text(u"照査値", CheckValue(c.Fs));
                Text(u"Ｋｈｙ", F3(c.Khy));
                Emit(u"ＯＲＶＡＤ＿２＿１＿指定円弧＿１");
            }
            if (On(kItemInitialMinFs)) {
                if (On(kItemInitialStability))
                    PageBreak();
                SliceDetails(S(u"詳細結果"), QString(), 3);
            }
        }
    }

    if (On(kItemDisplacementCircle)) {
        if (On(kItemInitialCircle))
            PageBreak();
        Text(u"円弧すべり", designated || rk == 2 ? S(u"変位量計算")
                             : rk == 3             ? S(u"臨界円弧すべり")
                                                   : S(u"最大変位量の円弧すべり"));
        Emit(u"ＯＲＶＡＤ＿２＿１");
        m_lines += 2;
        if (!designated && rk != 2) {
            if (On(kItemDisplacementSearch))
                SearchSummary(31);
        } else if (On(kItemDisplacementResults)) {
            CalculationResult();
        }
        if (On(kItemDisplacementInitial)) {
            if (On(kItemDisplacementResults) || On(kItemDisplacementSearch))
                PageBreak();
            SliceDetails(S(u"詳細結果(初期時)"), rk == 3 ? S(u"最大変位円弧") : QString(), 5);
        }
        if (On(kItemDisplacementDetail)) {
            if (On(kItemDisplacementResults) || On(kItemDisplacementSearch) || On(kItemDisplacementInitial))
                PageBreak();
            const QString heading = !designated && rk != 2 && rk != 3 ? S(u"詳細結果") : S(u"詳細結果(すべり瞬間)");
            const QString kind = designated ? QString() : rk == 3 ? S(u"最大変位円弧") : CircleKindName(slips.m_ReportCircle);
            SliceDetails(heading, kind, 6);
        }
    }
}

void StabilityWriter::SearchSummary(int item)
{
    const bool displacement = item == 31;
    const clsKoSurface& surface = m_project.m_Surface;
    Text(u"見出し", S(u"探索結果"));
    Emit(u"ＯＲＶＡＤ＿２＿１＿１");
    Text(u"最小考え", T3(SurfaceConsideredMinimum(surface)));
    Text(u"最大考え", T3(SurfaceConsideredMaximum(surface)));
    if (displacement) {
        Text(u"Ｋｈ", T3(SurfaceKh(surface)));
        Text(u"Ｋｈ２", T3(SurfaceKh(surface)));
    }
    Text(u"探索状態", SurfaceDrainageText(surface.m_Drainage));
    Text(u"平均応答加速度", ReversalModeText(m_project.m_ComputeInts[0]));

    ResultTextFile file;
    if (!file.Open(ResultFile(displacement ? 2 : 1))) {
        if (displacement)
            Emit(u"ＯＲＶＡＤ＿２＿２＿１＿１");
        return;
    }

    file.Skip(2);
    QStringList t = ResultTextFile::Tokens(file.Next()); // line 3
    const int first = displacement ? 0 : 3;
    if (t.size() > (displacement ? 2 : 5)) {
        Text(u"ｒｐ", Token(t, first));
        Text(u"ｒｍｉｎｒａｎｇｅ", FormatRangeText(Token(t, first + 1)));
        Text(u"ｒｍａｘｒａｎｇｅ", FormatRangeText(Token(t, first + 2)));
    }
    file.Skip(1);
    t = ResultTextFile::Tokens(file.Next()); // line 5
    if (t.size() > 6) {
        const char16_t* const fields[] = {u"ｎｐｍｅｓｈ", u"ｎｘ", u"ｎｙ", u"ｘｐ", u"ｙｐ", u"Ｘｍｉｎ", u"Ｙｍａｘ"};
        for (int f = 0; f < 7; ++f)
            Text(fields[f], Token(t, f));
    }

    // The two circles: the third line after each marker.
    const QString markers[2] = {
        displacement ? QStringLiteral("(δ MAXIMUM OR Khy.final MINIMUM)") : QStringLiteral("(Fs MINIMUM)"),
        displacement ? QStringLiteral("(tslip MINIMUM OR Khy.initial MINIMUM)") : QStringLiteral("(Khy MINIMUM)"),
    };
    for (int c = 0; c < 2; ++c) {
        file.Seek(markers[c]);
        file.Skip(2);
        t = ResultTextFile::Tokens(file.Next());
        const QString suffix = c == 0 ? QString() : S(u"２");
        const auto set = [&](const char16_t* field, const QString& text) { m_out.SetText(S(field) + suffix, text); };
        if (!displacement && t.size() > 9) {
            set(u"格子番号", Token(t, 1));
            set(u"ｘｃ", Token(t, 2));
            set(u"ｙｃ", Token(t, 3));
            m_out.SetText(c == 0 ? S(u"ｒｃ") : S(u"Ｒｃ２"), Token(t, 4));
            set(u"Ｍｄ", Parsed(t[5], 3));
            set(u"Ｍｒ", Parsed(t[6], 3));
            set(u"Ｋｈ", Token(t, 0));
            set(u"Ｆｓｍｉｎ", Token(t, 7));
            set(u"照査値", Parsed(t[8], 3));
            set(u"Ｋｈｙ", Token(t, 9));
        } else if (displacement && t.size() > 12) {
            set(u"格子番号", Token(t, 0));
            set(u"ｘｃ", Token(t, 1));
            set(u"ｙｃ", Token(t, 2));
            set(u"ｒｃ", Token(t, 3));
            set(u"Ｍｄ", Parsed(t[4], 3));
            set(u"Ｍｒ", Parsed(t[5], 3));
            set(u"Ｆｓ", Token(t, 6));
            set(u"照査値", Parsed(t[7], 3));
            set(u"加速度", Token(t, 8));
            set(u"初期降伏震度", Token(t, 9));
            set(u"Ｋｈｙｓｌｉｐ", Token(t, 10));
            set(u"累積変位", Token(t, 11));
            set(u"ｔｓｌｉｐ", Token(t, 12));
            // A circle without displacement (token 11 at most 0, or not a
            // number) is the minimum-yield-coefficient circle.
            const double moved = ParseDouble(t[11], -1);
            const bool none = IsNoValue(moved) || moved <= 0;
            if (c == 0)
                m_out.SetText(S(u"円弧１"), none ? S(u"最小降伏震度(最終状態)円弧") : S(u"最大変位円弧"));
            else
                m_out.SetText(S(u"円弧２"), none ? S(u"最小降伏震度(初期状態)円弧") : S(u"最短すべり瞬間円弧"));
        }
    }

    struct Key {
        const char* key;
        const char16_t* field;
        int decimals; // -1: the token as is
        bool initial, displacementSummary;
    };
    const Key keys[] = {
        {"Note:", u"備考１", -1, false, true},
        {"Total cases:", u"総ケース数", -1, true, true},
        {"Effective cases:", u"検討ケース数", -1, true, true},
        {"Mrslip:", u"すべり瞬間抵抗", 1, false, true},
        {"Mdslip:", u"すべり瞬間起動", 1, false, true},
    };
    for (const Key& key : keys) {
        if (!(displacement ? key.displacementSummary : key.initial))
            continue;
        t = ResultTextFile::Tokens(file.Seek(QString::fromLatin1(key.key)));
        if (t.isEmpty())
            continue;
        Text(key.field, key.decimals < 0 ? t.last().trimmed() : Parsed(t.last(), key.decimals));
    }

    if (displacement) {
        file.Close();
        Emit(u"ＯＲＶＡＤ＿２＿２＿１＿１");
    } else {
        Emit(u"ＯＲＶＡＤ＿２＿１＿１＿１");
        file.Close();
    }
}

void StabilityWriter::CalculationResult()
{
    const bool designated = m_project.m_Surface.m_SearchKind == 0;
    const int rk = m_project.m_ResultInt2;
    const clsKoSlipCol& slips = m_project.m_SlipCol;
    Text(u"見出し", S(u"計算結果"));
    Emit(u"ＯＲＶＡＤ＿２＿１＿１");
    Text(u"計算オプション", AverageReversalModeText(m_project.m_ComputeInts[0]));
    int index = -1;
    if (designated) {
        Text(u"円弧名", S(u"指定円弧"));
        index = 1;
    } else {
        Text(u"円弧名", CircleKindName(slips.m_ReportCircle));
        // The slip-instant circle of the report circle kind; no circle for
        // another kind.
        switch (slips.m_ReportCircle) {
        case 1: index = 5; break;
        case 2: index = 6; break;
        case 3: index = 8; break;
        case 4: index = 10; break;
        default: break;
        }
    }
    if (index >= 0) {
        const clsKoSlip& c = slips.GetAt(index);
        Text(u"ｘｃ", DoubleToShortText(c.xc));
        Text(u"ｙｃ", DoubleToShortText(c.yc));
        Text(u"ｒｃ", FormatFixed(c.rc, 2));
        Text(u"Ｍｄ", F3(c.Md));
        Text(u"Ｍｒ", F3(c.Mr));
        Text(u"Ｋｈ", F3(c.Kh));
        Text(u"Ｆｓ", F3(c.Fs));
        Text(u"照査値", CheckValue(c.Fs));
        Text(u"ｔｓｌｉｐ", F3(c.tslip));
    }
    Emit(rk == 2 ? u"ＯＲＶＡＤ＿２＿２＿１＿計算オプション２" : u"ＯＲＶＡＤ＿２＿２＿１＿計算オプション１");
}

void StabilityWriter::SliceDetails(const QString& heading, const QString& kindLine, int number)
{
    m_out.SetText(S(u"見出し"), heading);
    Emit(u"ＯＲＶＡＤ＿２＿１＿１");
    m_lines += 1;
    if (!kindLine.isNull()) {
        Text(u"円弧種類", kindLine);
        Emit(u"円弧の種類");
        m_lines += 1;
    }
    m_row = 0;
    ResultTextFile file;
    if (!file.Open(ResultFile(number)))
        return;

    QStringList t = ResultTextFile::Tokens(file.Next()); // line 1
    if (!t.isEmpty()) {
        // "undrained" holds "drained": it is tested first.
        const QString last = t.last();
        Text(u"排水状態", last.contains(QLatin1String("undrained")) ? S(u"非排水")
                          : last.contains(QLatin1String("drained")) ? S(u"排水")
                                                                    : S(u"排水/非排水"));
    }
    file.Skip(1);
    t = ResultTextFile::Tokens(file.Next()); // line 3
    if (t.size() > 10) {
        Text(u"Ｘ", Token(t, 4));
        Text(u"Ｙ", Token(t, 7));
        Text(u"Ｒ", t.last().trimmed());
    }
    t = ResultTextFile::Tokens(file.Next()); // line 4
    if (!t.isEmpty())
        Text(u"方向", t.last().contains(QLatin1Char('0')) ? S(u"左") : S(u"右"));
    for (const char16_t* field : {u"円弧水平幅", u"総数", u"スライス幅"}) {
        t = ResultTextFile::Tokens(file.Next()); // lines 5 to 7
        if (!t.isEmpty())
            Text(field, t.last().trimmed());
    }
    Emit(u"ＯＲＶＡＤ＿２＿１＿２＿１");
    m_lines += 10;
    file.Skip(2);
    m_lines += 4;

    QString line;
    while (file.Next(line)) {
        if (m_lines + 1 >= kLineLimit) {
            Emit(u"ＯＲＶＡＤ＿２＿１＿２＿２");
            ClearCells();
            m_row = 0;
            m_word.WordPageBreak();
            m_lines = 4;
        }
        t = ResultTextFile::Tokens(line);
        if (line.contains(QLatin1String("total"))) {
            if (t.size() >= 6) {
                Cell(u"番号", S(u"合計"));
                Cell(u"Ｍｒｗ", Parsed(t[1], 3));
                Cell(u"Ｍｒｋ", Token(t, 2));
                Cell(u"Ｍｒｃ", Parsed(t[3], 3));
                Cell(u"Ｍｄｗ", Parsed(t[4], 3));
                Cell(u"Ｍｄｋ", Parsed(t[5], 3));
                for (const char16_t* column : {u"Ｗｔｏｔ", u"Ｗｅｆｆ", u"Ｗｗａｔｅｒ", u"φＵ", u"ｃｕ"})
                    Cell(column, QStringLiteral("-    "));
                ++m_lines;
                ++m_row;
            }
            break;
        }
        if (t.size() < 11)
            continue;
        Cell(u"番号", Token(t, 0));
        Cell(u"Ｍｒｗ", Parsed(t[1], 3));
        Cell(u"Ｍｒｋ", Token(t, 2));
        Cell(u"Ｍｒｃ", Parsed(t[3], 3));
        Cell(u"Ｍｄｗ", Parsed(t[4], 3));
        Cell(u"Ｍｄｋ", Parsed(t[5], 3));
        const char16_t* const columns[] = {u"Ｗｔｏｔ", u"Ｗｅｆｆ", u"Ｗｗａｔｅｒ", u"φＵ", u"ｃｕ"};
        for (int c = 0; c < 5; ++c)
            Cell(columns[c], Token(t, 6 + c));
        ++m_lines;
        ++m_row;
    }
    Emit(u"ＯＲＶＡＤ＿２＿１＿２＿２");
    ClearCells();
    m_row = 0;
    if (m_lines + 5 >= kLineLimit)
        PageBreak();

    const auto lastToken = [&](const char16_t* field) {
        const QStringList tokens = ResultTextFile::Tokens(file.Next());
        if (!tokens.isEmpty())
            Text(field, Parsed(tokens.last(), 3));
    };
    lastToken(u"静水圧");
    file.Skip(1);
    lastToken(u"抵抗");
    lastToken(u"起動");
    file.Skip(1);
    t = ResultTextFile::Tokens(file.Next());
    if (t.size() > 2)
        Text(u"水平震度", Parsed(t[2], 3));
    Emit(u"ＯＲＶＡＤ＿２＿１＿２＿３");
    file.Close();
}

} // namespace

void CReportWord::WriteStabilityResultsToWord()
{
    const clsKoPrint& print = Report().m_Project.m_Print;
    if (!Output())
        return;
    if (!(print.IsSelected(kItemInitialCircle) || print.IsSelected(kItemInitialStability) || print.IsSelected(kItemDisplacementCircle) || print.IsSelected(kItemDisplacementSearch)
          || print.IsSelected(kItemDisplacementDetail)))
        return;
    StabilityWriter(*this).Write();
}
