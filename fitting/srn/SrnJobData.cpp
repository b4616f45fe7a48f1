/*
 * Answers questions about the job's lists by scanning them, with the presence of parameters, not
 * the residual, as the mark of a fitted equation.
 */
#include "SrnJobData.h"

bool IsFittedSrnEquation(const CEqBase& equation)
{
    return !equation.Params().empty();
}

QString LiquefactionCurveName(int curve)
{
    switch (curve) {
    case 0: return QStringLiteral("α");
    case 1: return QStringLiteral("β");
    default: return QStringLiteral("C");
    }
}

int SrnJobData::FindDataSet(const QString& name) const
{
    for (size_t i = 0; i < dataSets.size(); ++i)
        if (dataSets[i].name == name)
            return static_cast<int>(i);
    return -1;
}

bool SrnJobData::AllSrnFitted() const
{
    // The count is checked before the host exception, so host results must also match the data
    // sets in number.
    if (srnEquations.empty() || srnEquations.size() != dataSets.size())
        return false;
    if (srnFromHost)
        return true;  // the host's results count as they came, blank ones too
    for (const auto& eq : srnEquations)
        if (!IsFittedSrnEquation(*eq))
            return false;
    return true;
}
