/*
 * Looks up the editor's display texts; an RwText value is itself the resource number passed to
 * LoadResString.
 */
#include "ResWaveStrings.h"
#include "KoResData.h"
#include "UiLocale.h"

QString ResWaveText(RwText id) { return LoadResString(static_cast<unsigned>(id)); }

QString ResWaveStepName(int step, int method)
{
    static const RwText steps[] = {RwText::StepMethod, RwText::StepWave, RwText::StepPosition,
                                   RwText::StepCalcRatio, RwText::StepRatioEdit, RwText::StepCheck,
                                   RwText::StepTopography, RwText::StepConditions, RwText::StepPullBack};
    // In the one-dimensional method step 4 shares the name of step 3; a step outside 0 to 8 gives
    // an empty string.
    if (step == 4 && method == WAVE_METHOD_ONE_DIM)
        return ResWaveText(RwText::StepCalcRatio);
    return step >= 0 && step < 9 ? ResWaveText(steps[step]) : QString();
}
