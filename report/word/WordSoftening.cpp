// The damage-dependent softening tables and the fitting parameters of the
// softening soils, parts of the analysis conditions.
#include "ReportWord.h"

#include "DrawPrimitives.h"
#include "NumberText.h"
#include "PrintReport.h"
#include "ReportTexts.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kSofteningLines = 47;
// A fit whose residual is this or more was not made.
constexpr double kNotFitted = 1e8;
// The dash of the strain-curve parameters that a two-parameter model lacks.
const char16_t* const kNoParameter = u"－    ";
// The coefficient columns.
const char16_t* const kCoefficients[8] = {u"Ａ０", u"Ａ１", u"Ａ２", u"Ａ３", u"Ａ４", u"Ａ５", u"Ａ６", u"Ａ７"};

QString Ix(int n) { return FormatInt(n, INT_MIN); }
QString Trim(double x, int decimals) { return TrimTrailingZeros(FormatFixed(x, decimals)); }
QString Exp6(double x) { return FormatExponent(x, 6); }

// Value column of row r of a table, or no value outside it.
double TableValue(const clsKoTable& table, int column, int row)
{
    if (row < 0 || row >= table.GetRowCount())
        return NO_VALUE;
    const clsKoTable::Row& values = table.GetRow(row);
    if (column < 0 || column >= int(values.size()))
        return NO_VALUE;
    return values[size_t(column)];
}

double ListValue(const std::vector<double>& values, int i)
{
    return i >= 0 && i < int(values.size()) ? values[size_t(i)] : NO_VALUE;
}

// The extra lines of a soil name wider than a cell of 21 half-width units.
int NameLines(const QString& name)
{
    int full = 0, half = 0;
    CountTextWidths(name, full, half);
    const int width = half + 2 * full;
    return width > 21 ? width / 21 : 0;
}

// The soils of the fitting part: those with a strain-form set and a
// strain-inversion set.
int FittingSoilCount(const clsKoProject& project)
{
    return std::min({project.m_Soils.GetCount(), project.m_DamageB.m_SdParams.GetCount(),
                     project.m_DamageA.m_SrnParams.GetDsCount()});
}

int StrainPointCount(const clsKoSdParameter& set)
{
    int points = 0;
    for (int r = 0; r < set.m_DataPoints.GetRowCount(); ++r) {
        if (HasValue(TableValue(set.m_DataPoints, 0, r)) && HasValue(TableValue(set.m_DataPoints, 1, r)))
            ++points;
    }
    return points;
}

// The α(DA) curve is fitted when its residual (value 0 of row 0) is below 1e8.
bool AlphaFitted(const clsKoDsParameter& ds)
{
    const clsKoTable& results = ds.m_Results;
    return results.GetRowCount() > 0 && !results.GetRow(0).empty() && results.GetValue(0, 0) < kNotFitted;
}

bool IsFittingSoil(const clsKoProject& project, int soil)
{
    return soil >= 0 && soil < FittingSoilCount(project) && project.m_Soils.GetAt(soil).m_Softening;
}

// The rows of one softening table: the records whose soil is listed, split
// at the page limit.
class SofteningTable {
public:
    SofteningTable(CReportWord& word, int& lines, QString block) : m_word(word), m_lines(lines), m_block(std::move(block)) {}
    // The row of the next record, after the page test. A row can take more
    // than one line, so the page is full once the count reaches the limit.
    int NextRow()
    {
        if (m_lines + 1 >= kSofteningLines) {
            m_word.Output()->Emit(m_block);
            m_word.Output()->SetCell(QStringLiteral("all"), -1, QString());
            m_row = 0;
            m_word.WordPageBreak();
            m_lines = 2;
        }
        return m_row;
    }
    void RowDone(const QString& soilName)
    {
        m_lines += 1 + NameLines(soilName);
        ++m_row;
    }
    // Emits the rows and the spacer after them, and clears the cells.
    void Finish()
    {
        m_word.Output()->Emit(m_block);
        m_word.Output()->Emit(QStringLiteral(u"Ｇｙｏｋａｎ＿１"));
        m_word.Output()->SetCell(QStringLiteral("all"), -1, QString());
        m_row = 0;
    }

private:
    CReportWord& m_word;
    int& m_lines;
    QString m_block;
    int m_row = 0;
};

} // namespace

bool CReportWord::HasSofteningPicture(int soil) const
{
    const clsKoProject& project = Report().m_Project;
    if (!IsFittingSoil(project, soil))
        return false;
    const clsKoSdParameter& strain = project.m_DamageB.m_SdParams.GetAt(soil);
    return StrainPointCount(strain) > 0 || strain.m_Residual < kNotFitted;
}

bool CReportWord::HasFittingChapter(int soil) const
{
    const clsKoProject& project = Report().m_Project;
    if (!IsFittingSoil(project, soil))
        return false;
    const clsKoSrnParamCol& srn = project.m_DamageA.m_SrnParams;
    const bool srnData = soil < srn.GetSrnCount() && srn.GetSrnAt(soil).GetCount() > 0;
    return HasSofteningPicture(soil) || srnData || AlphaFitted(srn.GetDsAt(soil));
}

void CReportWord::WriteSofteningToWord()
{
    WordOutput& out = *Output();
    const clsKoProject& project = Report().m_Project;
    const clsKoSoilCol& soils = project.m_Soils;
    const clsKoDamageBCol& damageB = project.m_DamageB;
    const clsKoDamageACol& damageA = project.m_DamageA;
    // Record i belongs to soil i; only the softening soils are listed.
    const auto listed = [&](int i) { return i < soils.GetCount() && soils.GetAt(i).m_Softening; };

    WordPageBreak();
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿１＿３＿４"));
    int lines = 2;
    out.SetCell(QStringLiteral("all"), -1, QString());
    lines += 3;

    SofteningTable tableB(*this, lines, QStringLiteral(u"ＯＲＶＡＤ＿１＿３＿４＿１"));
    const char16_t* const columnsB[6] = {u"Ａ１", u"ｔ１", u"ｄ１", u"Ａ２", u"ｔ２", u"ｄ２"};
    for (int i = 0; i < damageB.GetCount(); ++i) {
        if (!listed(i))
            continue;
        const int r = tableB.NextRow();
        const clsKoDamageB& record = damageB.GetAt(i);
        out.SetCell(QStringLiteral(u"番号"), r, Ix(i + 1));
        out.SetCell(QStringLiteral(u"地層名"), r, soils.GetAt(i).m_Name);
        for (int v = 0; v < 6; ++v)
            out.SetCell(QString::fromUtf16(columnsB[v]), r, Trim(record.GetValue(v), 5));
        const QString argument = StrainModelText(record.m_ModelIndex);
        if (!argument.isEmpty())
            out.SetCell(QStringLiteral(u"引数"), r, argument);
        tableB.RowDone(soils.GetAt(i).m_Name);
    }
    tableB.Finish();
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿１＿３＿４＿１＿０"));
    lines += 21;
    if (lines + 6 >= kSofteningLines) {
        WordPageBreak();
        lines = 0;
    }

    const QString caption = QStringLiteral(u"ＯＲＶＡＤ＿１＿３＿４＿２");
    out.SetText(QStringLiteral(u"数"), QStringLiteral("2"));
    out.SetText(QStringLiteral(u"タイトル"), QStringLiteral(u"液状化強度"));
    out.Emit(caption);
    lines += 3;
    SofteningTable tableA(*this, lines, QStringLiteral(u"ＯＲＶＡＤ＿１＿３＿４＿２＿１"));
    const char16_t* const columnsA[3] = {u"α", u"β", u"Ｃ"};
    for (int i = 0; i < damageA.GetCount(); ++i) {
        if (!listed(i))
            continue;
        const int r = tableA.NextRow();
        const clsKoDamageA& record = damageA.GetAt(i);
        out.SetCell(QStringLiteral(u"番号"), r, Ix(i + 1));
        out.SetCell(QStringLiteral(u"地層名"), r, soils.GetAt(i).m_Name);
        for (int v = 0; v < 3; ++v)
            out.SetCell(QString::fromUtf16(columnsA[v]), r, Trim(ListValue(record.m_values, v), 6));
        tableA.RowDone(soils.GetAt(i).m_Name);
    }
    tableA.Finish();
    if (lines + 5 >= kSofteningLines) {
        WordPageBreak();
        lines = 0;
    }

    struct Curve {
        const char* number;
        const char16_t* title;
        int room;  // lines the page must still hold after the table
    };
    static const Curve curves[3] = {{"3", u"液状化強度－α(DA)", 5}, {"4", u"液状化強度－β(DA)", 5}, {"5", u"液状化強度－C(DA)", 14}};
    for (int c = 0; c < 3; ++c) {
        out.SetText(QStringLiteral(u"数"), QLatin1String(curves[c].number));
        out.SetText(QStringLiteral(u"タイトル"), QString::fromUtf16(curves[c].title));
        out.Emit(caption);
        lines += 3;
        SofteningTable table(*this, lines, QStringLiteral(u"ＯＲＶＡＤ＿１＿３＿４＿３"));
        for (int i = 0; i < damageA.GetCount(); ++i) {
            if (!listed(i))
                continue;
            const int r = table.NextRow();
            const clsKoDamageA& record = damageA.GetAt(i);
            out.SetCell(QStringLiteral(u"番号"), r, Ix(i + 1));
            out.SetCell(QStringLiteral(u"地層名"), r, soils.GetAt(i).m_Name);
            for (int v = 0; v < 8; ++v)
                out.SetCell(QString::fromUtf16(kCoefficients[v]), r, Trim(TableValue(record.m_Table, v, c), 6));
            out.SetCell(QStringLiteral(u"関数"), r, Ix(record.m_Choices[size_t(c)] + 1));
            table.RowDone(soils.GetAt(i).m_Name);
        }
        table.Finish();
        if (lines + curves[c].room >= kSofteningLines) {
            WordPageBreak();
            lines = 0;
        }
    }
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿１＿３＿４＿４"));
}

void CReportWord::WriteFittingParametersToWord()
{
    WordOutput& out = *Output();
    const clsKoProject& project = Report().m_Project;
    const clsKoSoilCol& soils = project.m_Soils;
    const clsKoSdParamCol& strainSets = project.m_DamageB.m_SdParams;
    const clsKoSrnParamCol& srnSets = project.m_DamageA.m_SrnParams;
    const int limit = kSofteningLines;
    const auto room = [&](int& lines, int needed) {
        if (lines + needed >= limit) {
            WordPageBreak();
            lines = 0;
        }
    };

    WordPageBreak();
    out.SetText(QStringLiteral(u"数"), QStringLiteral("6"));
    out.SetText(QStringLiteral(u"タイトル"), QStringLiteral(u"フィッティングパラメータ"));
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿１＿３＿４＿２"));
    int lines = 1;
    int soilNumber = 0;
    int strainPicture = 0, srnPicture = 0, daPicture = 0;
    const int n = FittingSoilCount(project);
    for (int s = 0; s < n; ++s) {
        if (!HasFittingChapter(s))
            continue;
        if (soilNumber > 0) {
            WordPageBreak();
            lines = 0;
        }
        out.SetText(QStringLiteral(u"地層名"), soils.GetAt(s).m_Name);
        out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿１＿３＿４＿５"));
        ++soilNumber;
        const QString i = Ix(soilNumber);
        const QString fullI = ToFullWidth(i);
        // Picture blocks exist for the first 25 soils only.
        const bool pictureBlocks = soilNumber <= 25;
        const QString soil = QStringLiteral(":") + Ix(s);
        lines += 2;

        if (HasSofteningPicture(s)) {
            const clsKoSdParameter& strain = strainSets.GetAt(s);
            room(lines, 18);
            const char16_t* const fields[6] = {u"Ａ１", u"ｔ１", u"ｄ１", u"Ａ２", u"ｔ２", u"ｄ２"};
            for (int p = 0; p < 6; ++p)
                out.SetText(QString::fromUtf16(fields[p]), Trim(TableValue(strain.m_Results, 0, p), 5));
            out.SetText(QStringLiteral(u"残差"), Exp6(strain.m_Residual));
            if (strain.m_ModelIndex == 3 || strain.m_ModelIndex == 5) {
                for (int p = 2; p < 6; ++p)
                    out.SetText(QString::fromUtf16(fields[p]), QString::fromUtf16(kNoParameter));
            }
            out.Emit(QStringLiteral(u"フィッティング＿１＿０"));
            lines += 4;
            out.SetPicture(QStringLiteral(u"両見") + i,
                           TakeWordPicture(QStringLiteral("FIT_Strain_") + Ix(strainPicture) + soil));
            if (pictureBlocks)
                out.Emit(QStringLiteral(u"フィッティング＿") + fullI + QStringLiteral(u"＿１"));
            ++strainPicture;
            lines += 14;
        }

        const clsKoSrnParameter& srn = srnSets.GetSrnAt(s);
        const int m = srn.GetCount();
        if (m > 0) {
            const QString rows = QStringLiteral(u"フィッティング＿１＿２＿１");
            room(lines, m + 19);
            out.Emit(QStringLiteral(u"フィッティング＿１＿２"));
            int row = 0;
            lines += 2;
            for (int d = 0; d < m; ++d) {
                if (lines + 1 >= limit) {
                    out.Emit(rows);
                    row = 0;
                    out.SetCell(QStringLiteral("all"), -1, QString());
                    WordPageBreak();
                    lines = 0;
                }
                const clsKoSrnData& set = srn.GetAt(d);
                const double da = set.m_SetNumber == INT_MIN ? NO_VALUE : double(set.m_SetNumber);
                out.SetCell(QStringLiteral(u"データ"), row, QStringLiteral("DA ") + TrimNumberText(FormatFixed(da, 6)));
                out.SetCell(QStringLiteral(u"使用"), row, set.m_Selected ? QStringLiteral(u"○") : QString());
                out.SetCell(QStringLiteral(u"α"), row, Trim(ListValue(set.m_Parameters, 0), 6));
                out.SetCell(QStringLiteral(u"β"), row, Trim(ListValue(set.m_Parameters, 1), 6));
                out.SetCell(QStringLiteral(u"Ｃ"), row, Trim(ListValue(set.m_Parameters, 2), 6));
                out.SetCell(QStringLiteral(u"残差"), row, Exp6(set.m_Residual));
                ++lines;
                ++row;
            }
            out.Emit(rows);
            out.SetCell(QStringLiteral("all"), -1, QString());
            lines += 1;
            room(lines, 14);
            out.SetPicture(QStringLiteral(u"SR-N関係") + i,
                           TakeWordPicture(QStringLiteral("FIT_SR-NRelationship_") + Ix(srnPicture) + soil));
            if (pictureBlocks)
                out.Emit(QStringLiteral(u"フィッティング＿") + fullI + QStringLiteral(u"＿２＿２"));
            ++srnPicture;
            lines += 14;
        }

        const clsKoDsParameter& ds = srnSets.GetDsAt(s);
        if (AlphaFitted(ds)) {
            room(lines, 39);
            const char16_t* const kinds[3] = {u"α(DA)", u"β(DA)", u"C(DA)"};
            for (int r = 0; r < 3; ++r) {
                out.SetCell(QStringLiteral(u"種類"), r, QString::fromUtf16(kinds[r]));
                for (int c = 0; c < 8; ++c)
                    out.SetCell(QString::fromUtf16(kCoefficients[c]), r, Trim(TableValue(ds.m_Results, c + 1, r), 6));
                out.SetCell(QStringLiteral(u"残差"), r, Exp6(TableValue(ds.m_Results, 0, r)));
            }
            out.Emit(QStringLiteral(u"フィッティング＿１＿３"));
            out.SetCell(QStringLiteral("all"), -1, QString());
            lines += 6;
            const QString k = Ix(daPicture) + soil;
            out.SetPicture(QStringLiteral("DA") + i, TakeWordPicture(QStringLiteral("FIT_DA_") + k));
            if (pictureBlocks)
                out.Emit(QStringLiteral(u"フィッティング＿") + fullI + QStringLiteral(u"＿３＿１"));
            lines += 16;
            out.SetPicture(QStringLiteral(u"SR-N図") + i, TakeWordPicture(QStringLiteral("FIT_SRNDiagram_") + k));
            if (pictureBlocks)
                out.Emit(QStringLiteral(u"フィッティング＿") + fullI + QStringLiteral(u"＿３＿２"));
            ++daPicture;
            lines += 16;
        }
    }
}
