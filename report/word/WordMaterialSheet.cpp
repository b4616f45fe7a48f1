// The material sheet in Word: the values of MakeMaterialSheetChapter laid out
// in the blocks of the material sheet's template, the report's lines a page.
#include "ReportWord.h"

#include "MaterialSheetChapter.h"
#include "PrintReport.h"

using namespace Qt::StringLiterals;

// The property block of a part: the eight soil values for the classes 0 to 5,
// the KVT values for 6 to 8, none otherwise. Word leaves a KVT value not given
// unset in its template (the pages print it empty).
static void WritePropertyBlock(WordOutput& word, const MaterialPropertyTexts& p, bool strainChapter)
{
    const int t = p.classCode;
    if (t >= 0 && t <= 5) {
        static const char16_t* const kNames[] = {u"γｔ", u"φｐｅａｋ", u"ρｓ", u"ｗｎ",
                                                 u"ρｔ", u"ρｄ",       u"ＦＣ", u"Ｄ５０"};
        for (int i = 0; i < 8; ++i)
            word.SetText(QString::fromUtf16(kNames[i]), p.soilValues[size_t(i)]);
        word.Emit(u"ＯＲＶＡＤ＿１＿４"_s);
    } else if (t >= 6 && t <= 8) {
        static const char16_t* const kNames[] = {u"Ｄｃ", u"ｃｕ", u"φｕ", u"Ｃ", u"ρｄ", u"ＦＣ", u"Ｄ５０", u"Ｉｐ"};
        for (size_t i = 0; i < 10; ++i) {
            if (!p.kvtGiven[i])
                continue;
            QString name;
            if (i < 8)
                name = QString::fromUtf16(kNames[i]);
            else if (strainChapter)
                name = i == 8 ? u"ｔ１"_s : u"ｄ１"_s;
            else
                name = i == 8 ? u"ＳＲ２０"_s : u"τｕ５０"_s;
            word.SetText(name, p.kvtValues[i]);
        }
        word.Emit(strainChapter ? u"ＯＲＶＡＤ＿ＫＶＴ＿ＳＴＲＡＩＮ＿１＿４"_s : u"ＯＲＶＡＤ＿ＫＶＴ＿ＳＲＮ＿１＿４"_s);
    }
}

void CReportWord::WriteMaterialTitleToWord()
{
    const MaterialSheetChapter sheet = MakeMaterialSheetChapter(m_report.m_Material);
    m_word->SetText(u"材料名"_s, sheet.name);
    m_word->SetText(u"コメント"_s, sheet.comment);
    m_word->Emit(u"ＭＡＴ＿ＴＩＴＬＥ"_s);
}

void CReportWord::WriteStrainFittingToWord()
{
    const MaterialSheetChapter sheet = MakeMaterialSheetChapter(m_report.m_Material);
    m_word->Emit(sheet.strainKvt ? u"ＯＲＶＡＤ＿４＿ＫＶＴ"_s : u"ＯＲＶＡＤ＿４"_s);
    m_PageUsed = true;
    m_word->SetText(u"モデル"_s, sheet.strain.model);
    m_word->SetText(u"土質モデル"_s, sheet.strain.soilClass);
    m_word->SetText(u"土質モデル判別"_s, sheet.strain.choice);
    WritePropertyBlock(*m_word, sheet.strain, true);

    // The six curve parameters in their row order: A1, t1, d1, A2, t2, d2.
    static const char16_t* const kNames[] = {u"Ａ１", u"ｔ１", u"ｄ１", u"Ａ２", u"ｔ２", u"ｄ２"};
    for (int row = 0; row < 6; ++row)
        m_word->SetText(QString::fromUtf16(kNames[row]), sheet.curve[size_t(row)]);
    m_word->SetText(u"残差"_s, sheet.curveResidual);
    if (sheet.curveA1T1Only) {
        for (const QString& name : {u"ｄ１"_s, u"Ａ２"_s, u"ｄ２"_s, u"ｔ２"_s})
            m_word->SetText(name, kCurveValueUnused);
    }
    m_word->Emit(u"フィッティング＿１＿０"_s);
    m_word->SetPicture(u"両見"_s, TakeWordPicture(u"FIT_Strain"_s));
    m_word->Emit(u"フィッティング＿１＿１"_s);
}

void CReportWord::WriteSrnFittingToWord()
{
    const MaterialSheetChapter sheet = MakeMaterialSheetChapter(m_report.m_Material);
    const int lpp = m_report.m_LinesPerPage;
    int line = 3;
    if (m_PageUsed)
        WordPageBreak();
    m_word->Emit(sheet.kvtMaterial ? u"Ｍａｔ＿２＿ＫＶＴ"_s : u"Ｍａｔ＿２"_s);
    line += 2;
    m_PageUsed = true;
    m_word->SetText(u"モデル"_s, sheet.liquefaction.model);
    m_word->SetText(u"土質モデル"_s, sheet.liquefaction.soilClass);
    m_word->SetText(u"土質モデル判別"_s, sheet.liquefaction.choice);
    // Word chooses the block by the part's class (the pages by the material type).
    WritePropertyBlock(*m_word, sheet.liquefaction, false);
    line += 14;
    int r = 0;

    m_word->Emit(u"フィッティング＿１＿２"_s);
    line += 4;
    for (const SrnSetTexts& set : sheet.srnSets) {
        if (line + 1 >= lpp) {
            // The rows so far, then the table goes on on the next page.
            m_word->Emit(u"フィッティング＿１＿２＿１"_s);
            r = 0;
            m_word->SetCell(u"all"_s, -1, QString());
            WordPageBreak();
            line = 2;
        }
        m_word->SetCell(u"データ"_s, r, set.level);
        m_word->SetCell(u"使用"_s, r, set.used);
        m_word->SetCell(u"α"_s, r, set.parameters[0]);
        m_word->SetCell(u"β"_s, r, set.parameters[1]);
        m_word->SetCell(u"Ｃ"_s, r, set.parameters[2]);
        m_word->SetCell(u"残差"_s, r, set.residual);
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
    static const char16_t* const kCoefficients[] = {u"Ａ０", u"Ａ１", u"Ａ２", u"Ａ３",
                                                    u"Ａ４", u"Ａ５", u"Ａ６", u"Ａ７"};
    for (int k = 0; k < 3; ++k) {
        const StrengthConstantTexts& row = sheet.constants[size_t(k)];
        m_word->SetCell(u"種類"_s, k, row.name);
        for (int j = 0; j < 8; ++j)
            m_word->SetCell(QString::fromUtf16(kCoefficients[j]), k, row.coefficients[size_t(j)]);
        m_word->SetCell(u"残差"_s, k, row.residual);
        m_word->SetCell(u"関数"_s, k, row.function);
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
