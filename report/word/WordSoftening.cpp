#include "ReportWord.h"

#include "PrintReport.h"

bool CReportWord::HasSofteningPicture(int) const
{
    return false;
}

void CReportWord::WriteSofteningToWord() {}

void CReportWord::WriteFittingParametersToWord() {}
