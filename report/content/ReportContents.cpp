// The table of contents of the analysis report: the entries the sections
// record while they lay out their pages, and the contents pages built last.
#include "PrintReport.h"
#include "ContentsChapter.h"
#include "ReportForms.h"

#include <array>

namespace {

constexpr int kContentsLines = 32;

// The fields and block of the common form that show a contents line of one level.
struct ContentsLevel {
    int titleField;
    int pageField;
    const char* key;
};

constexpr std::array<ContentsLevel, 4> kLevels = {{
    {100, 480, "7"},
    {101, 481, "8"},
    {102, 482, "9"},
    {104, 484, "10"},
}};

} // namespace

QString CPrintReport::ContentsTitle(int item) { return ContentsItemTitle(item); }

void CPrintReport::AddContentsEntry(int item)
{
    if (m_PageCounter == 0)
        m_PageCounter = 1;
    m_Contents.push_back({item, m_PageCounter});
}

void CPrintReport::BuildContents()
{
    const QString common = ReportForms::Common();
    int line = 2;
    m_ContentsPageCount = 1;
    if (m_PageUsed) {
        m_layout->SetReturn();
        line = 0;
    }
    m_layout->ContentsCounters().fill(0);
    Place(common, QStringLiteral("6"));
    line += 1;
    m_PageUsed = true;

    for (const ReportContentsEntry& entry : m_Contents) {
        if (line + 1 >= kContentsLines) {
            m_layout->SetReturn();
            Place(ReportForms::Gyokan(), QStringLiteral("0"));
            line = 0;
            ++m_ContentsPageCount;
        }
        const ContentsLine contents = MakeContentsLine(entry.item, m_Project);
        if (contents.level == 0) {
            line += 1;
            continue;
        }
        const ContentsLevel& lv = kLevels[size_t(contents.level - 1)];
        const QString& title = contents.title;
        SetField(lv.titleField, title);
        SetField(lv.pageField, QString::number(entry.page));
        Place(common, QString::fromLatin1(lv.key));
        line += 1;
    }
}
