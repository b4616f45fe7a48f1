/*
 * Starts the fit data with every start value and bound unset, and ties soil-model list positions
 * to the kind of fit.
 */
#include "StrainFitData.h"

StrainFitData::StrainFitData()
{
    initial.fill(NO_VALUE);
    minima.fill(NO_VALUE);
    maxima.fill(NO_VALUE);
}

QStringList StrainModelNames(bool kvt)
{
    if (kvt)
        return {QStringLiteral("KVT礫質土"), QStringLiteral("KVT砂質土"), QStringLiteral("KVT粘性土")};
    return {QStringLiteral("γDA"), QStringLiteral("D"), QStringLiteral("礫質土①"),
            QStringLiteral("砂質土"), QStringLiteral("粘性土①"), QStringLiteral("粘性土②")};
}

StrainFitKind StrainFitKindOf(bool kvt, int modelIndex)
{
    // Positions in the ordinary list above; reorder both together.
    return !kvt && (modelIndex == 3 || modelIndex == 5) ? StrainFitKind::straightLine : StrainFitKind::twoTerm;
}
