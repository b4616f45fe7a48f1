// The damage-dependent softening tables and the fitting parameters of the
// softening soils, parts of the analysis conditions: the values of
// SofteningChapter.h laid out in Word, 47 lines a page. Which soils get a
// fitting part and its pictures Word decides here (HasFittingChapter, which
// the picture store shares).
#include "ReportWord.h"

#include "DrawPrimitives.h"
#include "NumberText.h"
#include "PrintReport.h"
#include "ReportValues.h"
#include "SofteningChapter.h"

#include <algorithm>
#include <climits>

namespace {

// Two writers fill the Word template by setting named fields and cells and then emitting the block
// that carries them, while a running line count decides where pages break. The table writer passes
// each softening table through one helper that advances the caller's own count, so captions and
// rows draw on the same page. The fitting writer walks the soils and gives each up to three parts,
// testing for room before each part. Both dereference Output() at once, so it must be set before
// they are called.
constexpr int kSofteningLines = 47;
// The coefficient columns.
const char16_t* const kCoefficients[8] = {u"Ａ０", u"Ａ１", u"Ａ２", u"Ａ３", u"Ａ４", u"Ａ５", u"Ａ６", u"Ａ７"};

QString Ix(int n) { return FormatInt(n, INT_MIN); }

// The extra lines of a soil name wider than a cell of 21 half-width units.
int NameLines(const QString& name)
{
    int full = 0, half = 0;
    CountTextWidths(name, full, half);
    // A full-width character takes two units. Ten of them and one half-width make 21 units and no
    // extra line, eleven make 22 and one extra line.
    const int width = half + 2 * full;
    return width > 21 ? width / 21 : 0;
}

// The soils of the fitting part: those with a strain-form set and a
// strain-inversion set.
int FittingSoilCount(const clsKoProject& project)
{
    // Taking the smallest count keeps every index below it valid in all three collections; callers
    // then use GetAt and GetDsAt without a further test.
    return std::min({project.m_Soils.GetCount(), project.m_DamageB.m_SdParams.GetCount(),
                     project.m_DamageA.m_SrnParams.GetDsCount()});
}

bool IsFittingSoil(const clsKoProject& project, int soil)
{
    // The range test must come first, or GetAt would be reached with an index outside the
    // collection.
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
        // At a count of 45 a row is still placed, at 46 a new page starts. The held rows must be
        // emitted before the break, or they would land on the next page.
        if (m_lines + 1 >= kSofteningLines) {
            m_word.Output()->Emit(m_block);
            m_word.Output()->SetCell(QStringLiteral("all"), -1, QString());
            m_row = 0;
            m_word.WordPageBreak();
            // A continued page starts at 2, which leaves it 44 one-line rows.
            m_lines = 2;
        }
        return m_row;
    }
    void RowDone(const QString& soilName)
    {
        // At a count of 45 a name of 22 units brings it to 47, past the test, and the following
        // NextRow breaks the page.
        m_lines += 1 + NameLines(soilName);
        ++m_row;
    }
    // Emits the rows and the spacer after them, and clears the cells.
    void Finish()
    {
        // The last rows exist only in the cells until this emit. The line count is left alone; a
        // caller that needs lines for what follows adds them itself.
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
    // Strain points or a fitted residual are each enough. A residual at or above
    // kResidualNotFitted counts as no fit.
    return StrainPointCount(strain) > 0 || strain.m_Residual < kResidualNotFitted;
}

bool CReportWord::HasFittingChapter(int soil) const
{
    const clsKoProject& project = Report().m_Project;
    if (!IsFittingSoil(project, soil))
        return false;
    const clsKoSrnParamCol& srn = project.m_DamageA.m_SrnParams;
    // FittingSoilCount does not measure the SR-N list, so its own length is tested before
    // GetSrnAt.
    const bool srnData = soil < srn.GetSrnCount() && srn.GetSrnAt(soil).GetCount() > 0;
    return HasSofteningPicture(soil) || srnData || AlphaCurveFitted(srn.GetDsAt(soil));
}

void CReportWord::WriteSofteningToWord()
{
    WordOutput& out = *Output();
    const SofteningTables tables = MakeSofteningTables(Report().m_Project);

    WordPageBreak();
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿１＿３＿４"));
    int lines = 2;
    out.SetCell(QStringLiteral("all"), -1, QString());
    // The first row is asked for at a count of 5, so the first page takes 41 one-line rows.
    lines += 3;

    SofteningTable tableB(*this, lines, QStringLiteral(u"ＯＲＶＡＤ＿１＿３＿４＿１"));
    const char16_t* const columnsB[6] = {u"Ａ１", u"ｔ１", u"ｄ１", u"Ａ２", u"ｔ２", u"ｄ２"};
    for (const StrengthReductionRow& record : tables.strengthReduction) {
        const int r = tableB.NextRow();
        out.SetCell(QStringLiteral(u"番号"), r, record.number);
        out.SetCell(QStringLiteral(u"地層名"), r, record.name);
        for (int v = 0; v < 6; ++v)
            out.SetCell(QString::fromUtf16(columnsB[v]), r, record.values[size_t(v)]);
        // Word leaves the template's cell for a model without an argument.
        if (!record.argument.isEmpty())
            out.SetCell(QStringLiteral(u"引数"), r, record.argument);
        tableB.RowDone(record.name);
    }
    tableB.Finish();
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿１＿３＿４＿１＿０"));
    // With 14 one-line rows the count becomes 5 + 14 + 21 = 40, and the next caption stays on the
    // page since 46 is below 47. A 15th row makes 47 and moves it to a new page.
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
    for (const LiquefactionRow& record : tables.liquefaction) {
        const int r = tableA.NextRow();
        out.SetCell(QStringLiteral(u"番号"), r, record.number);
        out.SetCell(QStringLiteral(u"地層名"), r, record.name);
        for (int v = 0; v < 3; ++v)
            out.SetCell(QString::fromUtf16(columnsA[v]), r, record.values[size_t(v)]);
        tableA.RowDone(record.name);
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
    // The last table asks for more room because the closing block after the loop must fit below
    // it: its page is left from a count of 33, the others from 42.
    static const Curve curves[3] = {{"3", u"液状化強度－α(DA)", 5}, {"4", u"液状化強度－β(DA)", 5}, {"5", u"液状化強度－C(DA)", 14}};
    for (int c = 0; c < 3; ++c) {
        out.SetText(QStringLiteral(u"数"), QLatin1String(curves[c].number));
        out.SetText(QStringLiteral(u"タイトル"), QString::fromUtf16(curves[c].title));
        out.Emit(caption);
        lines += 3;
        // Each curve gets a fresh helper at row 0 but the same running count, so short tables can
        // share a page.
        SofteningTable table(*this, lines, QStringLiteral(u"ＯＲＶＡＤ＿１＿３＿４＿３"));
        for (const CurveCoefficientRow& record : tables.curves[size_t(c)]) {
            const int r = table.NextRow();
            out.SetCell(QStringLiteral(u"番号"), r, record.number);
            out.SetCell(QStringLiteral(u"地層名"), r, record.name);
            for (int v = 0; v < 8; ++v)
                out.SetCell(QString::fromUtf16(kCoefficients[v]), r, record.coefficients[size_t(v)]);
            out.SetCell(QStringLiteral(u"関数"), r, record.function);
            table.RowDone(record.name);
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
    const int limit = kSofteningLines;
    // Only tests and breaks; the caller still adds the lines of the part it writes.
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
    // Each counter advances only when its kind of picture is written, and the picture name joins
    // it with the soil index. If soil 0 is written without a strain part and soil 3 follows with
    // one, soil 3 takes FIT_Strain_0:3 and places it at 両見2.
    int strainPicture = 0, srnPicture = 0, daPicture = 0;
    const int n = FittingSoilCount(project);
    for (const FittingSoilTexts& fit : MakeFittingSoils(project)) {
        const int s = fit.soil;
        if (s >= n || !HasFittingChapter(s))
            continue;
        // The first soil stays under the caption, each later one starts its own page.
        if (soilNumber > 0) {
            WordPageBreak();
            lines = 0;
        }
        out.SetText(QStringLiteral(u"地層名"), fit.name);
        out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿１＿３＿４＿５"));
        ++soilNumber;
        const QString i = Ix(soilNumber);
        const QString fullI = ToFullWidth(i);
        // Picture blocks exist for the first 25 soils only.
        const bool pictureBlocks = soilNumber <= 25;
        const QString soil = QStringLiteral(":") + Ix(s);
        lines += 2;

        if (HasSofteningPicture(s)) {
            room(lines, 18);
            const char16_t* const fields[6] = {u"Ａ１", u"ｔ１", u"ｄ１", u"Ａ２", u"ｔ２", u"ｄ２"};
            for (int p = 0; p < 6; ++p)
                out.SetText(QString::fromUtf16(fields[p]), fit.curve[size_t(p)]);
            out.SetText(QStringLiteral(u"残差"), fit.curveResidual);
            // Has to run after the loop above and before the emit: it replaces the last four
            // values and keeps the first two.
            if (fit.curveA1T1Only) {
                for (int p = 2; p < 6; ++p)
                    out.SetText(QString::fromUtf16(fields[p]), kCurveValueUnused);
            }
            out.Emit(QStringLiteral(u"フィッティング＿１＿０"));
            lines += 4;
            out.SetPicture(QStringLiteral(u"両見") + i,
                           TakeWordPicture(QStringLiteral("FIT_Strain_") + Ix(strainPicture) + soil));
            // From the 26th soil on no block is emitted, but the counter below still moves, so
            // later picture names do not shift.
            if (pictureBlocks)
                out.Emit(QStringLiteral(u"フィッティング＿") + fullI + QStringLiteral(u"＿１"));
            ++strainPicture;
            lines += 14;
        }

        const int m = int(fit.srnSets.size());
        if (m > 0) {
            const QString rows = QStringLiteral(u"フィッティング＿１＿２＿１");
            // Keeps the table and its picture together where one page can hold them. Five sets ask
            // for 24 lines, so a page already at 23 is left.
            room(lines, m + 19);
            out.Emit(QStringLiteral(u"フィッティング＿１＿２"));
            int row = 0;
            lines += 2;
            for (int d = 0; d < m; ++d) {
                // Only a table longer than a page gets here: it starts on a new page at a count of
                // 2, so the 45th set is the first to break.
                if (lines + 1 >= limit) {
                    out.Emit(rows);
                    row = 0;
                    out.SetCell(QStringLiteral("all"), -1, QString());
                    WordPageBreak();
                    lines = 0;
                }
                const SrnSetTexts& set = fit.srnSets[size_t(d)];
                out.SetCell(QStringLiteral(u"データ"), row, set.level);
                out.SetCell(QStringLiteral(u"使用"), row, set.used);
                out.SetCell(QStringLiteral(u"α"), row, set.parameters[0]);
                out.SetCell(QStringLiteral(u"β"), row, set.parameters[1]);
                out.SetCell(QStringLiteral(u"Ｃ"), row, set.parameters[2]);
                out.SetCell(QStringLiteral(u"残差"), row, set.residual);
                ++lines;
                ++row;
            }
            out.Emit(rows);
            out.SetCell(QStringLiteral("all"), -1, QString());
            lines += 1;
            // Matters after a long table: 29 sets end at a count of 32 and the picture still fits,
            // 30 end at 33 and send it to the next page.
            room(lines, 14);
            out.SetPicture(QStringLiteral(u"SR-N関係") + i,
                           TakeWordPicture(QStringLiteral("FIT_SR-NRelationship_") + Ix(srnPicture) + soil));
            if (pictureBlocks)
                out.Emit(QStringLiteral(u"フィッティング＿") + fullI + QStringLiteral(u"＿２＿２"));
            ++srnPicture;
            lines += 14;
        }

        if (AlphaCurveFitted(project.m_DamageA.m_SrnParams.GetDsAt(s))) {
            // The table and its two pictures take 6 + 16 + 16 = 38 lines and are kept on one page;
            // a count of 8 or more starts a new one.
            room(lines, 39);
            for (int r = 0; r < 3; ++r) {
                const StrengthConstantTexts& row = fit.constants[size_t(r)];
                out.SetCell(QStringLiteral(u"種類"), r, row.name);
                for (int c = 0; c < 8; ++c)
                    out.SetCell(QString::fromUtf16(kCoefficients[c]), r, row.coefficients[size_t(c)]);
                out.SetCell(QStringLiteral(u"残差"), r, row.residual);
            }
            out.Emit(QStringLiteral(u"フィッティング＿１＿３"));
            out.SetCell(QStringLiteral("all"), -1, QString());
            lines += 6;
            // Both pictures share this name ending, so the counter may advance only after the
            // second.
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
