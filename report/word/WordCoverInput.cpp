#include "ReportWord.h"

#include "PrintReport.h"

void CReportWord::WriteCoverToWord() {}

void CReportWord::WriteInputDataToWord() {}

void CReportWord::WriteConditionsToWord() {}

void CReportWord::WriteCalcSettingsToWord() {}
