#include "ReportWord.h"

#include "PrintReport.h"

void CReportWord::SetChapterOutput(std::unique_ptr<WordOutput> output)
{
    m_word = std::move(output);
}
