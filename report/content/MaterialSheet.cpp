// The material sheet of the job "ToPrintMat": a title, the strength-reduction
// input properties with the approximation curve, and the liquefaction-strength
// input properties with the SR-N data sets and the constants of the
// liquefaction-strength curve. Only the SR-N table counts lines.
#include "PrintReport.h"
#include "AppFolder.h"
#include "NumberText.h"
#include "ReportForms.h"
#include "ReportIds.h"
#include "UiLocale.h"

#include <QDir>
#include <QFile>

namespace {

QString Key(int k) { return QString::number(k); }

// The soil class of a strain model or a KVT block.
QString ClassText(int c)
{
    static const char16_t* const texts[] = {u"γDA", u"D", u"礫質土①", u"砂質土", u"粘性土①",
                                            u"粘性土②", u"礫質土", u"砂質土", u"粘性土"};
    return c >= 0 && c <= 8 ? QString::fromUtf16(texts[c]) : QString();
}

QString FunctionKindText(int k)
{
    static const char16_t* const texts[] = {u"多項式", u"指数関数1", u"指数関数2", u"指数べき乗"};
    return k >= 0 && k <= 3 ? QString::fromUtf16(texts[k]) : QString();
}

QString AutoText(bool automatic) { return automatic ? QStringLiteral(u"自動") : QStringLiteral(u"指定"); }

// Value i of a list, none past its end.
double At(const std::vector<double>& v, int i) { return i >= 0 && i < int(v.size()) ? v[size_t(i)] : NO_VALUE; }

// Value column of row r of a table, none outside it.
double At(const clsKoTable& t, int column, int r)
{
    if (r < 0 || r >= t.GetRowCount())
        return NO_VALUE;
    return At(t.GetRow(r), column);
}

QString T6(double x) { return TrimTrailingZeros(FormatFixed(x, 6)); }

} // namespace

bool CPrintReport::BuildMaterialSheet()
{
    if (!m_layout)
        return false;
    m_Language = GetUiLocale();
    const QString folder = FormsFolder();
    QString missing;
    const QDir dir(folder);
    for (const QString& name : ReportForms::MaterialSheetForms()) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            missing = name;  // the last one that fails is named
    }
    if (!missing.isEmpty()) {
        ShowMessage(LoadResString(IDS_REPORT_FORM_MISSING).arg(missing));
        return false;
    }
    m_layout->SetStart(&m_Fields, folder);
    m_PageUsed = false;
    m_PageCounter = 0;
    m_PictureCounter = 0;
    m_Contents.clear();
    BuildMaterialTitle();
    BuildStrengthReductionPages();
    BuildLiquefactionPages();
    m_layout->SetEnd();
    return true;
}

void CPrintReport::BuildMaterialTitle()
{
    SetField(20, m_Material.m_Name);
    SetField(21, m_Material.m_Comment);
    Place(ReportForms::Material(), Key(0));
}

namespace {

// The input properties of a soil-parameter block: fields 33 to 40.
void SetVarugaFields(CPrintReport& r, const clsKoVaruga& v)
{
    for (int i = 0; i < 7; ++i)
        r.SetField(33 + i, FormatFixed(v.m_values[size_t(i)], 3));
    r.SetField(40, FormatFixed(v.m_values[7], 4));
}

// The input properties of a KVT block: values 1 to 8 in fields 33 to 40, value
// 9 in field 50, value 10 in field 51; a value not given shows nothing.
void SetKvtFields(CPrintReport& r, const clsKoKvtmodel& k)
{
    const auto text = [&](int i) {
        const double v = At(k.m_values, i);
        return v == clsKoKvtmodel::kNotGiven ? QString() : FormatFixed(v, 3);
    };
    for (int i = 0; i < 8; ++i)
        r.SetField(33 + i, text(i));
    r.SetField(50, text(8));
    r.SetField(51, text(9));
}

} // namespace

void CPrintReport::BuildStrengthReductionPages()
{
    const QString common = ReportForms::Common();
    const QString material = ReportForms::Material();
    const QString kvt = ReportForms::Kvt();
    const clsKoSdParameter& sd = m_Material.m_SdParameter;
    const int c = sd.m_ModelIndex;
    const bool standard = c >= 0 && c <= 5;
    const bool kvtModel = c >= 6 && c <= 8;

    SetField(100, kvtModel ? QStringLiteral(u"強度低下モデル") : QStringLiteral(u"強度低下"));
    Place(common, Key(0));
    SetField(101, QStringLiteral(u"入力物性値"));
    Place(common, Key(1));
    m_PageUsed = true;

    SetField(30, c == 0 || c == 1 ? QStringLiteral(u"標準") : kvtModel ? QStringLiteral("KVT") : QStringLiteral(u"文献"));
    SetField(31, ClassText(c));
    SetField(32, AutoText(m_Material.m_Varuga[0].m_AutoChoice));
    if (standard) {
        SetVarugaFields(*this, m_Material.m_Varuga[0]);
        Place(material, Key(2));
    } else if (kvtModel) {
        SetKvtFields(*this, m_Material.m_Kvt[0]);
        Place(kvt, Key(1));
    }

    SetField(101, QStringLiteral(u"近似曲線"));
    Place(common, Key(1));
    m_PageUsed = true;
    for (int i = 0; i < 6; ++i)
        SetField(41 + i, T6(At(sd.m_Results, 0, i)));
    SetField(47, FormatExponent(sd.m_Residual, 6));
    if (c == 3 || c == 5) {
        for (int f = 43; f <= 46; ++f)
            SetField(f, QStringLiteral(u"－    "));
    }
    if (standard)
        Place(material, Key(3));
    else if (kvtModel)
        Place(kvt, Key(3));
    ++m_PictureCounter;
}

void CPrintReport::BuildLiquefactionPages()
{
    const QString common = ReportForms::Common();
    const QString material = ReportForms::Material();
    const QString kvt = ReportForms::Kvt();
    const int type = m_Material.m_Type;
    const int pageLines = m_LinesPerPage;
    int lines = 3;
    const auto pageBreak = [&] {
        BreakPage();
    };

    if (m_PageUsed)
        NewPage();
    SetField(100, type == 3 ? QStringLiteral(u"液状化強度モデル") : QStringLiteral(u"損傷定義"));
    Place(common, Key(0));
    SetField(101, QStringLiteral(u"入力物性値"));
    Place(common, Key(1));
    lines += 2;
    m_PageUsed = true;

    SetField(30, type == 1   ? QStringLiteral(u"標準")
                 : type == 2 ? QStringLiteral(u"文献")
                 : type == 3 ? QStringLiteral("KVT")
                             : QString());
    SetField(31, ClassText(type == 3 ? m_Material.m_Kvt[1].m_ModelNo : m_Material.m_Varuga[1].m_ModelNo));
    SetField(32, AutoText(m_Material.m_Varuga[1].m_AutoChoice));
    if (type == 3) {
        SetKvtFields(*this, m_Material.m_Kvt[1]);
        Place(kvt, Key(2));
        lines += 16;
    } else {
        SetVarugaFields(*this, m_Material.m_Varuga[1]);
        Place(material, Key(2));
        lines += 14;
    }

    SetField(101, QStringLiteral(u"近似曲線"));
    Place(common, Key(1));
    m_PageUsed = true;
    Place(material, Key(4));
    lines += 4;

    const clsKoSrnParameter& srn = m_Material.m_SrnParameter;
    for (int i = 0; i < srn.GetCount(); ++i) {
        if (lines + 1 >= pageLines) {
            Place(material, Key(6));
            pageBreak();
            Place(material, Key(4));
            lines = 2;
        }
        const clsKoSrnData& set = srn.GetAt(i);
        SetField(1, QStringLiteral("DA ") + TrimNumberText(FormatFixed(set.m_SetNumber, 6)));
        for (int p = 0; p < 3; ++p)
            SetField(2 + p, T6(At(set.m_Parameters, p)));
        SetField(5, FormatExponent(set.m_Residual, 6));
        SetField(6, set.m_Selected ? QStringLiteral(u"○") : QString());
        Place(material, Key(5));
        ++lines;
    }
    Place(material, Key(6));
    if (lines + 17 >= pageLines) {
        pageBreak();
        lines = 0;
    }
    Place(material, Key(7));
    ++m_PictureCounter;
    lines += 17;

    // The constants always start a page of their own.
    pageBreak();
    lines = 2;
    SetField(101, QStringLiteral(u"液状化強度曲線の定数　DA - α,β,C図"));
    Place(common, Key(1));

    const clsKoDsParameter& ds = m_Material.m_DsParameter;
    static const char* const rowNames[] = {"α(DA)", "β(DA)", "C(DA)"};
    for (int r = 0; r < 3; ++r) {
        SetField(0, QString::fromUtf8(rowNames[r]));
        for (int v = 1; v <= 8; ++v)
            SetField(v, T6(At(ds.m_Results, v, r)));
        SetField(9, FormatExponent(At(ds.m_Results, 0, r), 6));
        const int kind = r < int(ds.m_Choices.size()) ? ds.m_Choices[size_t(r)] : -1;
        SetField(10 + r, FunctionKindText(kind));
        Place(material, r == 0 ? Key(9) : Key(10));
    }
    Place(material, Key(11));
    Place(material, Key(12));
    Place(material, Key(13));
    ++m_PictureCounter;
    Place(material, Key(14));
    ++m_PictureCounter;
}
