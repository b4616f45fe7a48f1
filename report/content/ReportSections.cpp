// The sections of the analysis report whose pages this library does not lay
// out yet: analysis conditions, calculation settings, results, result figures,
// analysis details and the two response-magnification chapters. Each places
// nothing, records no contents entry and leaves the page state as it was.
#include "PrintReport.h"

void CPrintReport::BuildAnalysisConditions() {}
void CPrintReport::BuildCalculationSettings() {}
void CPrintReport::BuildResultPages() {}
void CPrintReport::BuildFigurePages() {}
void CPrintReport::BuildAnalysisDetails() {}
void CPrintReport::BuildSimpleRatioDetailChapter() {}
void CPrintReport::BuildOneDimRatioDetailChapter() {}
