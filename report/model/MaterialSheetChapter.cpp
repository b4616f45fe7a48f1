// The material sheet as values.
#include "MaterialSheetChapter.h"
#include "NumberText.h"
#include "ReportValues.h"

namespace {

// Turns a material record into the values of its sheet. MakeMaterialSheetChapter drives the work
// and calls Properties twice, with element 0 of the record's arrays for the strain block and
// element 1 for the liquefaction block. Entries missing from a short vector are read as NO_VALUE
// instead of past its end. The set and strength-constant builders depend on their argument alone,
// so they can be used without the rest of the sheet.
double At(const std::vector<double>& v, int i) { return i >= 0 && i < int(v.size()) ? v[size_t(i)] : NO_VALUE; }

QString T6(double x) { return TrimTrailingZeros(FormatFixed(x, 6)); }

QString FunctionKindText(int k)
{
    // The position is the function code; other codes give an empty text, which StrengthConstantsOf
    // relies on when it passes -1.
    static const char16_t* const texts[] = {u"多項式", u"指数関数1", u"指数関数2", u"指数べき乗"};
    return k >= 0 && k <= 3 ? QString::fromUtf16(texts[k]) : QString();
}

MaterialPropertyTexts Properties(QString model, int classCode, const clsKoVaruga& varuga, const clsKoKvtmodel& kvt)
{
    MaterialPropertyTexts p;
    p.model = std::move(model);
    p.classCode = classCode;
    p.soilClass = MaterialClassText(classCode);
    p.choice = varuga.m_AutoChoice ? QStringLiteral(u"自動") : QStringLiteral(u"指定");
    // The last of the eight values is shown with 4 decimals, the others with 3.
    for (int i = 0; i < 8; ++i)
        p.soilValues[size_t(i)] = FormatFixed(varuga.m_values[size_t(i)], i == 7 ? 4 : 3);
    for (int i = 0; i < 10; ++i) {
        const double v = At(kvt.m_values, i);
        // The size test is needed because At returns NO_VALUE, not necessarily kNotGiven, past the
        // end. Such an entry is marked as not given, but its text still comes from the formatter.
        p.kvtGiven[size_t(i)] = i < int(kvt.m_values.size()) && v != clsKoKvtmodel::kNotGiven;
        p.kvtValues[size_t(i)] = v == clsKoKvtmodel::kNotGiven ? QString() : FormatFixed(v, 3);
    }
    return p;
}

} // namespace

QString MaterialClassText(int c)
{
    static const char16_t* const texts[] = {u"γDA", u"D", u"礫質土①", u"砂質土", u"粘性土①",
                                            u"粘性土②", u"礫質土", u"砂質土", u"粘性土"};
    return c >= 0 && c <= 8 ? QString::fromUtf16(texts[c]) : QString();
}

SrnSetTexts SrnSetTextsOf(const clsKoSrnData& set)
{
    SrnSetTexts s;
    // The integer marker is mapped to NO_VALUE instead of being cast, so that the formatter
    // receives the marker meant for doubles.
    const double level = set.m_SetNumber == NO_VALUE_INT ? NO_VALUE : double(set.m_SetNumber);
    s.level = QStringLiteral("DA ") + TrimNumberText(FormatFixed(level, 6));
    for (int p = 0; p < 3; ++p)
        s.parameters[size_t(p)] = T6(At(set.m_Parameters, p));
    s.residual = FormatExponent(set.m_Residual, 6);
    s.used = set.m_Selected ? QStringLiteral(u"○") : QString();
    return s;
}

std::array<StrengthConstantTexts, 3> StrengthConstantsOf(const clsKoDsParameter& ds)
{
    std::array<StrengthConstantTexts, 3> rows;
    static const char16_t* const rowNames[] = {u"α(DA)", u"β(DA)", u"C(DA)"};
    for (int r = 0; r < 3; ++r) {
        StrengthConstantTexts& k = rows[size_t(r)];
        k.name = QString::fromUtf16(rowNames[r]);
        // Index 0 of the results holds the residual, so coefficients 0 to 7 are read from indices
        // 1 to 8, with r choosing the constant.
        for (int v = 0; v < 8; ++v)
            k.coefficients[size_t(v)] = T6(TableValue(ds.m_Results, v + 1, r));
        k.residual = FormatExponent(TableValue(ds.m_Results, 0, r), 6);
        k.function = FunctionKindText(r < int(ds.m_Choices.size()) ? ds.m_Choices[size_t(r)] : -1);
    }
    return rows;
}

MaterialSheetChapter MakeMaterialSheetChapter(const clsKoMaterial& m)
{
    MaterialSheetChapter c;
    c.name = m.m_Name;
    c.comment = m.m_Comment;

    const clsKoSdParameter& sd = m.m_SdParameter;
    const int model = sd.m_ModelIndex;
    // Models 0 to 5 show soil values and 6 to 8 the KVT values; outside 0 to 8 both flags are
    // false. The label is a separate choice: model 4 shows soil values under 文献, as does any model
    // that is neither 0, 1 nor KVT.
    c.strainSoilValues = model >= 0 && model <= 5;
    c.strainKvt = model >= 6 && model <= 8;
    c.strain = Properties(model == 0 || model == 1 ? QStringLiteral(u"標準")
                          : c.strainKvt             ? QStringLiteral("KVT")
                                                    : QStringLiteral(u"文献"),
                          model, m.m_Varuga[0], m.m_Kvt[0]);
    // Here the first index stays 0 and the second runs, the reverse of the strength constants.
    for (int i = 0; i < 6; ++i)
        c.curve[size_t(i)] = T6(TableValue(sd.m_Results, 0, i));
    c.curveA1T1Only = model == 3 || model == 5;
    c.curveResidual = FormatExponent(sd.m_Residual, 6);

    const int type = m.m_Type;
    c.kvtMaterial = type == 3;
    // The type decides the label and also which record supplies the class code: the KVT record for
    // type 3, the other one otherwise. Both records are passed on either way, so both sets of
    // values are filled.
    c.liquefaction = Properties(type == 1   ? QStringLiteral(u"標準")
                                : type == 2 ? QStringLiteral(u"文献")
                                : type == 3 ? QStringLiteral("KVT")
                                            : QString(),
                                type == 3 ? m.m_Kvt[1].m_ModelNo : m.m_Varuga[1].m_ModelNo, m.m_Varuga[1], m.m_Kvt[1]);

    const clsKoSrnParameter& srn = m.m_SrnParameter;
    // Unselected sets are listed too; the used mark tells them apart.
    for (int i = 0; i < srn.GetCount(); ++i)
        c.srnSets.push_back(SrnSetTextsOf(srn.GetAt(i)));
    c.constants = StrengthConstantsOf(m.m_DsParameter);
    return c;
}
