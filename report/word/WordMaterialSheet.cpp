#include "ReportWord.h"

#include "KoMaterialCol.h"
#include "NumberText.h"
#include "PrintReport.h"

using namespace Qt::StringLiterals;

namespace {

// The soil-model text of a model type.
QString SoilModelText(int t)
{
    static const char16_t* const kTexts[] = {u"γDA",   u"D",      u"礫質土①", u"砂質土", u"粘性土①",
                                             u"粘性土②", u"礫質土", u"砂質土",   u"粘性土"};
    return t >= 0 && t <= 8 ? QString::fromUtf16(kTexts[t]) : QString();
}

QString Fixed6(double value) { return TrimTrailingZeros(FormatFixed(value, 6)); }

double ValueAt(const std::vector<double>& values, size_t i) { return i < values.size() ? values[i] : NO_VALUE; }

// Value `column` of row `row`, the no-value when the table lacks it.
double TableValue(const clsKoTable& table, int column, int row)
{
    if (row < 0 || row >= table.GetRowCount())
        return NO_VALUE;
    return ValueAt(table.GetRow(row), size_t(column));
}

}  // namespace

// The property block of a chapter: the eight soil values for the model types
// 0 to 5, the given KVT values (-9999: not given) for 6 to 8, none otherwise.
static void WritePropertyBlock(WordOutput& word, int t, const clsKoVaruga& varuga, const clsKoKvtmodel& kvt,
                               bool strainChapter)
{
    if (t >= 0 && t <= 5) {
        static const char16_t* const kNames[] = {u"γｔ", u"φｐｅａｋ", u"ρｓ", u"ｗｎ",
                                                 u"ρｔ", u"ρｄ",       u"ＦＣ", u"Ｄ５０"};
        for (int i = 0; i < 8; ++i)
            word.SetText(QString::fromUtf16(kNames[i]), FormatFixed(varuga.m_values[size_t(i)], i == 7 ? 4 : 3));
        word.Emit(u"ＯＲＶＡＤ＿１＿４"_s);
    } else if (t >= 6 && t <= 8) {
        static const char16_t* const kNames[] = {u"Ｄｃ", u"ｃｕ", u"φｕ", u"Ｃ", u"ρｄ", u"ＦＣ", u"Ｄ５０", u"Ｉｐ"};
        for (size_t i = 0; i < 10; ++i) {
            const double value = ValueAt(kvt.m_values, i);
            if (i >= kvt.m_values.size() || value == clsKoKvtmodel::kNotGiven)
                continue;
            QString name;
            if (i < 8)
                name = QString::fromUtf16(kNames[i]);
            else if (strainChapter)
                name = i == 8 ? u"ｔ１"_s : u"ｄ１"_s;
            else
                name = i == 8 ? u"ＳＲ２０"_s : u"τｕ５０"_s;
            word.SetText(name, FormatFixed(value, 3));
        }
        word.Emit(strainChapter ? u"ＯＲＶＡＤ＿ＫＶＴ＿ＳＴＲＡＩＮ＿１＿４"_s : u"ＯＲＶＡＤ＿ＫＶＴ＿ＳＲＮ＿１＿４"_s);
    }
}

void CReportWord::WriteMaterialTitleToWord()
{
    const clsKoMaterial& material = m_report.m_Material;
    m_word->SetText(u"材料名"_s, material.m_Name);
    m_word->SetText(u"コメント"_s, material.m_Comment);
    m_word->Emit(u"ＭＡＴ＿ＴＩＴＬＥ"_s);
}

void CReportWord::WriteStrainFittingToWord()
{
    const clsKoMaterial& material = m_report.m_Material;
    const clsKoSdParameter& sd = material.m_SdParameter;
    const int t = sd.m_ModelIndex;
    const bool kvt = t >= 6 && t <= 8;
    m_word->Emit(kvt ? u"ＯＲＶＡＤ＿４＿ＫＶＴ"_s : u"ＯＲＶＡＤ＿４"_s);
    m_PageUsed = true;
    m_word->SetText(u"モデル"_s, t == 0 || t == 1 ? u"標準"_s : kvt ? u"KVT"_s : u"文献"_s);
    m_word->SetText(u"土質モデル"_s, SoilModelText(t));
    m_word->SetText(u"土質モデル判別"_s, material.m_Varuga[0].m_AutoChoice ? u"自動"_s : u"指定"_s);
    WritePropertyBlock(*m_word, t, material.m_Varuga[0], material.m_Kvt[0], true);

    // The six curve parameters in their row order: A1, t1, d1, A2, t2, d2.
    static const char16_t* const kNames[] = {u"Ａ１", u"ｔ１", u"ｄ１", u"Ａ２", u"ｔ２", u"ｄ２"};
    for (int row = 0; row < 6; ++row)
        m_word->SetText(QString::fromUtf16(kNames[row]), Fixed6(TableValue(sd.m_Results, 0, row)));
    m_word->SetText(u"残差"_s, FormatExponent(sd.m_Residual, 6));
    if (t == 3 || t == 5) {
        // These models use A1 and t1 only.
        for (const QString& name : {u"ｄ１"_s, u"Ａ２"_s, u"ｄ２"_s, u"ｔ２"_s})
            m_word->SetText(name, u"－    "_s);
    }
    m_word->Emit(u"フィッティング＿１＿０"_s);
    m_word->SetPicture(u"両見"_s, TakeWordPicture(u"FIT_Strain"_s));
    m_word->Emit(u"フィッティング＿１＿１"_s);
}

void CReportWord::WriteSrnFittingToWord()
{
    const clsKoMaterial& material = m_report.m_Material;
    const int lpp = m_report.m_LinesPerPage;
    int line = 3;
    if (m_PageUsed)
        WordPageBreak();
    m_word->Emit(material.m_Type == 3 ? u"Ｍａｔ＿２＿ＫＶＴ"_s : u"Ｍａｔ＿２"_s);
    line += 2;
    m_PageUsed = true;
    const QString model = material.m_Type == 1   ? u"標準"_s
                          : material.m_Type == 2 ? u"文献"_s
                          : material.m_Type == 3 ? u"KVT"_s
                                                 : QString();
    m_word->SetText(u"モデル"_s, model);
    const int t = material.m_Type == 3 ? material.m_Kvt[1].m_ModelNo : material.m_Varuga[1].m_ModelNo;
    m_word->SetText(u"土質モデル"_s, SoilModelText(t));
    m_word->SetText(u"土質モデル判別"_s, material.m_Varuga[1].m_AutoChoice ? u"自動"_s : u"指定"_s);
    WritePropertyBlock(*m_word, t, material.m_Varuga[1], material.m_Kvt[1], false);
    line += 14;
    int r = 0;

    m_word->Emit(u"フィッティング＿１＿２"_s);
    line += 4;
    const clsKoSrnParameter& srn = material.m_SrnParameter;
    for (int i = 0; i < srn.GetCount(); ++i) {
        const clsKoSrnData& set = srn.GetAt(i);
        if (line + 1 >= lpp) {
            // The rows so far, then the table goes on on the next page.
            m_word->Emit(u"フィッティング＿１＿２＿１"_s);
            r = 0;
            m_word->SetCell(u"all"_s, -1, QString());
            WordPageBreak();
            line = 2;
        }
        m_word->SetCell(u"データ"_s, r, u"DA "_s + TrimNumberText(FormatFixed(set.m_SetNumber, 6)));
        m_word->SetCell(u"使用"_s, r, set.m_Selected ? u"○"_s : QString());
        m_word->SetCell(u"α"_s, r, Fixed6(ValueAt(set.m_Parameters, 0)));
        m_word->SetCell(u"β"_s, r, Fixed6(ValueAt(set.m_Parameters, 1)));
        m_word->SetCell(u"Ｃ"_s, r, Fixed6(ValueAt(set.m_Parameters, 2)));
        m_word->SetCell(u"残差"_s, r, FormatExponent(set.m_Residual, 6));
        ++line;
        ++r;
    }
    m_word->Emit(u"フィッティング＿１＿２＿１"_s);
    r = 0;
    m_word->SetCell(u"all"_s, -1, QString());
    line += 1;
    if (line + 17 >= lpp) {
        WordPageBreak();
        line = 0;
    }
    m_word->SetPicture(u"SR-N関係"_s, TakeWordPicture(u"FIT_SR-NRelationship"_s));
    m_word->Emit(u"フィッティング＿１＿２＿２"_s);
    line += 17;

    // The strain-inversion part on a page of its own.
    WordPageBreak();
    line = 2;
    m_PageUsed = true;
    const clsKoDsParameter& ds = material.m_DsParameter;
    static const char16_t* const kKinds[] = {u"α(DA)", u"β(DA)", u"C(DA)"};
    static const char16_t* const kCoefficients[] = {u"Ａ０", u"Ａ１", u"Ａ２", u"Ａ３",
                                                    u"Ａ４", u"Ａ５", u"Ａ６", u"Ａ７"};
    static const char16_t* const kCurves[] = {u"多項式", u"指数関数1", u"指数関数2", u"指数べき乗", u""};
    for (int k = 0; k < 3; ++k) {
        m_word->SetCell(u"種類"_s, k, QString::fromUtf16(kKinds[k]));
        for (int j = 0; j < 8; ++j)
            m_word->SetCell(QString::fromUtf16(kCoefficients[j]), k, Fixed6(TableValue(ds.m_Results, j + 1, k)));
        m_word->SetCell(u"残差"_s, k, FormatExponent(TableValue(ds.m_Results, 0, k), 6));
        const int curve = size_t(k) < ds.m_Choices.size() ? ds.m_Choices[size_t(k)] : -1;
        m_word->SetCell(u"関数"_s, k, curve >= 0 && curve <= 4 ? QString::fromUtf16(kCurves[curve]) : QString());
    }
    m_word->Emit(u"フィッティング＿１＿３"_s);
    m_word->SetCell(u"all"_s, -1, QString());
    line += 6;
    m_word->SetPicture(u"DA"_s, TakeWordPicture(u"FIT_DA"_s));
    m_word->Emit(u"フィッティング＿１＿３＿１"_s);
    line += 16;
    m_word->SetPicture(u"SR-N図"_s, TakeWordPicture(u"FIT_SRNDiagram"_s));
    m_word->Emit(u"フィッティング＿１＿３＿２"_s);
}
