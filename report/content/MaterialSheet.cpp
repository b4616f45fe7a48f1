// The material sheet of the job "ToPrintMat" laid out on the page forms: the
// values of MakeMaterialSheetChapter (a title, the strength-reduction input
// properties with the approximation curve, and the liquefaction-strength
// input properties with the SR-N data sets and the constants of the
// liquefaction-strength curve). Only the SR-N table counts lines.
#include "PrintReport.h"
#include "AppFolder.h"
#include "MaterialSheetChapter.h"
#include "ReportForms.h"
#include "ReportIds.h"
#include "UiLocale.h"

#include <QDir>
#include <QFile>

namespace {

QString Key(int k) { return QString::number(k); }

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
    const MaterialSheetChapter sheet = MakeMaterialSheetChapter(m_Material);
    SetField(20, sheet.name);
    SetField(21, sheet.comment);
    Place(ReportForms::Material(), Key(0));
}

namespace {

enum class PropertyValues { None, Soil, Kvt };

// The input properties of a part: fields 30 to 32, and the soil-parameter
// block's values in 33 to 40 or the KVT block's: values 1 to 8 in 33 to 40,
// value 9 in 50, value 10 in 51 (a value not given shows nothing).
void SetPropertyFields(CPrintReport& r, const MaterialPropertyTexts& p, PropertyValues values)
{
    r.SetField(30, p.model);
    r.SetField(31, p.soilClass);
    r.SetField(32, p.choice);
    if (values == PropertyValues::Kvt) {
        for (int i = 0; i < 8; ++i)
            r.SetField(33 + i, p.kvtValues[size_t(i)]);
        r.SetField(50, p.kvtValues[8]);
        r.SetField(51, p.kvtValues[9]);
    } else if (values == PropertyValues::Soil) {
        for (int i = 0; i < 8; ++i)
            r.SetField(33 + i, p.soilValues[size_t(i)]);
    }
}

} // namespace

void CPrintReport::BuildStrengthReductionPages()
{
    const QString common = ReportForms::Common();
    const QString material = ReportForms::Material();
    const QString kvt = ReportForms::Kvt();
    const MaterialSheetChapter sheet = MakeMaterialSheetChapter(m_Material);

    SetField(100, sheet.strainKvt ? QStringLiteral(u"強度低下モデル") : QStringLiteral(u"強度低下"));
    Place(common, Key(0));
    SetField(101, QStringLiteral(u"入力物性値"));
    Place(common, Key(1));
    m_PageUsed = true;

    // Fields 30 to 32 for every class; the values only with a block.
    SetPropertyFields(*this, sheet.strain,
                      sheet.strainSoilValues ? PropertyValues::Soil
                      : sheet.strainKvt      ? PropertyValues::Kvt
                                             : PropertyValues::None);
    if (sheet.strainSoilValues)
        Place(material, Key(2));
    else if (sheet.strainKvt)
        Place(kvt, Key(1));

    SetField(101, QStringLiteral(u"近似曲線"));
    Place(common, Key(1));
    m_PageUsed = true;
    for (int i = 0; i < 6; ++i)
        SetField(41 + i, sheet.curve[size_t(i)]);
    SetField(47, sheet.curveResidual);
    if (sheet.curveA1T1Only) {
        for (int f = 43; f <= 46; ++f)
            SetField(f, kCurveValueUnused);
    }
    if (sheet.strainSoilValues)
        Place(material, Key(3));
    else if (sheet.strainKvt)
        Place(kvt, Key(3));
    ++m_PictureCounter;
}

void CPrintReport::BuildLiquefactionPages()
{
    const QString common = ReportForms::Common();
    const QString material = ReportForms::Material();
    const QString kvt = ReportForms::Kvt();
    const MaterialSheetChapter sheet = MakeMaterialSheetChapter(m_Material);
    const int pageLines = m_LinesPerPage;
    int lines = 3;
    const auto pageBreak = [&] {
        BreakPage();
    };

    if (m_PageUsed)
        NewPage();
    SetField(100, sheet.kvtMaterial ? QStringLiteral(u"液状化強度モデル") : QStringLiteral(u"損傷定義"));
    Place(common, Key(0));
    SetField(101, QStringLiteral(u"入力物性値"));
    Place(common, Key(1));
    lines += 2;
    m_PageUsed = true;

    SetPropertyFields(*this, sheet.liquefaction, sheet.kvtMaterial ? PropertyValues::Kvt : PropertyValues::Soil);
    if (sheet.kvtMaterial) {
        Place(kvt, Key(2));
        lines += 16;
    } else {
        Place(material, Key(2));
        lines += 14;
    }

    SetField(101, QStringLiteral(u"近似曲線"));
    Place(common, Key(1));
    m_PageUsed = true;
    Place(material, Key(4));
    lines += 4;

    for (const SrnSetTexts& set : sheet.srnSets) {
        if (lines + 1 >= pageLines) {
            Place(material, Key(6));
            pageBreak();
            Place(material, Key(4));
            lines = 2;
        }
        SetField(1, set.level);
        for (int p = 0; p < 3; ++p)
            SetField(2 + p, set.parameters[size_t(p)]);
        SetField(5, set.residual);
        SetField(6, set.used);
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

    for (int r = 0; r < 3; ++r) {
        const StrengthConstantTexts& k = sheet.constants[size_t(r)];
        SetField(0, k.name);
        for (int v = 0; v < 8; ++v)
            SetField(1 + v, k.coefficients[size_t(v)]);
        SetField(9, k.residual);
        SetField(10 + r, k.function);
        Place(material, r == 0 ? Key(9) : Key(10));
    }
    Place(material, Key(11));
    Place(material, Key(12));
    Place(material, Key(13));
    ++m_PictureCounter;
    Place(material, Key(14));
    ++m_PictureCounter;
}
