// The sections of the analysis report whose pages this library does not lay
// out yet: the response-magnification pages of the calculation settings and
// the two response-magnification chapters. Each places nothing, records no
// contents entry and leaves the page state as it was.
#include "PrintReport.h"

void CPrintReport::BuildResponseWaveSettingPages() {}
void CPrintReport::BuildSimpleRatioDetailChapter() {}
void CPrintReport::BuildOneDimRatioDetailChapter() {}
