#pragma once
// The material sheet of the job "ToPrintMat" as values: the title, the input
// properties and the approximation curve of the strength reduction, the input
// properties and the SR-N data sets of the liquefaction strength, and the
// constants of the liquefaction-strength curve, read from the host's material.
// The page builder (CPrintReport::BuildMaterialSheet) and the Word export
// (CReportWord::WriteMaterialTitleToWord, WriteStrainFittingToWord,
// WriteSrnFittingToWord) lay them out, each choosing its own blocks and
// counting its own lines.
#include "KoMaterialCol.h"

#include <QString>

#include <array>
#include <vector>

// The text of a strain-curve parameter that the model does not use.
inline const QString kCurveValueUnused = QStringLiteral(u"－    ");

// The class text of a strain model or a KVT block (0 to 8); empty otherwise.
QString MaterialClassText(int c);

// The input properties of one part.
struct MaterialPropertyTexts {
    QString model;       // "標準", "文献", "KVT" or empty
    QString soilClass;   // MaterialClassText of the part's class
    int classCode = -1;  // the part's class
    QString choice;      // "自動" or "指定" (the soil-parameter block's flag)
    // The soil-parameter block: γt, φpeak, ρs, wn, ρt, ρd, FC with 3
    // decimals, D50 with 4.
    std::array<QString, 8> soilValues;
    // The KVT block's ten values with 3 decimals; a value not given (-9999 or
    // past the list's end) is empty and not given.
    std::array<QString, 10> kvtValues;
    std::array<bool, 10> kvtGiven{};
};

// An SR-N data set.
struct SrnSetTexts {
    QString level;  // "DA " and the DA level (an unset level shows none)
    std::array<QString, 3> parameters;  // α, β, C
    QString residual;
    QString used;  // "○" when selected
};

SrnSetTexts SrnSetTextsOf(const clsKoSrnData& set);

// A row α(DA), β(DA), C(DA) of the liquefaction-strength constants.
struct StrengthConstantTexts {
    QString name;
    std::array<QString, 8> coefficients;  // A0 to A7, 6 decimals trimmed
    QString residual;
    QString function;  // the function kind's text; empty outside 0 to 3
};
// The three rows of a strain-inversion set: values 1 to 8 of a row are its
// coefficients, value 0 its residual.
std::array<StrengthConstantTexts, 3> StrengthConstantsOf(const clsKoDsParameter& ds);

struct MaterialSheetChapter {
    QString name, comment;
    // The strength reduction: the class of the strain model chooses the
    // soil-parameter block (0 to 5), the KVT block (6 to 8) or none.
    MaterialPropertyTexts strain;
    bool strainSoilValues = false;  // class 0 to 5
    bool strainKvt = false;         // class 6 to 8
    // The strain curve: A1, t1, d1, A2, t2, d2. The classes 3 and 5 use A1
    // and t1 only: d1 to d2 show kCurveValueUnused in place of the value.
    std::array<QString, 6> curve;
    bool curveA1T1Only = false;
    QString curveResidual;
    // The liquefaction strength (material type 3: KVT).
    MaterialPropertyTexts liquefaction;
    bool kvtMaterial = false;
    std::vector<SrnSetTexts> srnSets;
    std::array<StrengthConstantTexts, 3> constants;
};

MaterialSheetChapter MakeMaterialSheetChapter(const clsKoMaterial& material);
