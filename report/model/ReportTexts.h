#pragma once
// Texts of host codes that the report pages and the Word chapters print alike.
#include "LabPoint.h"
#include "MaterialForZelk.h"

#include <QString>

#include <vector>

// A range text "a-b" with one decimal on each side ("1-2" gives "1.0-2.0");
// a text without "-" comes back unchanged.
QString FormatRangeText(const QString& text);
// The name of a report circle kind (0 to 4); "エラー" for any other.
QString CircleKindName(int kind);
// The response-ratio distribution model of the simple method (0 to 3); empty
// for any other.
QString DistributionModelName(int model);
// The soil kind of the response data's soils: 1 sandy, 2 clayey; empty otherwise.
QString SoilKindName(int kind);
// The label of the first row of the simple ratio table: a constant model has
// one row, which is neither crest nor base.
QString FirstRatioRowLabel(int model);
// The argument of a strain-form model (0 to 8); empty for any other.
QString StrainModelText(int model);
// The material choice of a one-dimensional column material: "線形粘弾性体",
// "HDモデル"/"GHEモデル", "実験データ"; empty for other type codes.
QString MaterialTypeName(const CMaterialForZelk& m);
// The laboratory points of a GHE/HD or laboratory-data material; none for others.
std::vector<LabPoint> LabPointsOf(const CMaterialForZelk& m);
