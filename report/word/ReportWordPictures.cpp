#include "ReportWord.h"

#include "PrintReport.h"

void CReportWord::StoreWordPicture(const QString& graphName, QImage image)
{
    m_Pictures[graphName] = std::move(image);
}

QImage CReportWord::TakeWordPicture(const QString& graphName)
{
    const auto it = m_Pictures.find(graphName);
    if (it == m_Pictures.end())
        return {};
    QImage image = std::move(it->second);
    m_Pictures.erase(it);
    return image;
}

bool CReportWord::HasWordPicture(const QString& graphName) const
{
    return m_Pictures.count(graphName) != 0;
}
