#include "ReportWord.h"

#include "PrintReport.h"

void CReportWord::WriteOneDimRatioDetailsToWord() {}
