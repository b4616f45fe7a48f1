/*
 * Reads the host data of a print job, attaches a layout and runs the analysis report from its
 * first section to its last. Reading fills m_Project or m_Material from the same temporary file.
 * Attaching sizes m_Fields, the numbered texts that SetField writes and the layout shows when
 * Place puts a block on the page. BuildAnalysisReport checks the forms, resets the build state and
 * calls the section builders in order, as the report item switches allow. The contents pages are
 * built last and then moved forward.
 */
#include "PrintReport.h"

#include "AppFolder.h"
#include "NumberText.h"
#include "ReportForms.h"
#include "ReportIds.h"
#include "TextFile.h"
#include "UiLocale.h"
#include "VantrelError.h"

#include <QDebug>
#include <QDir>
#include <QFile>

CPrintReport::CPrintReport()
{
    m_SlipResults.Reset();
    InitState();
}

CPrintReport::~CPrintReport() { FreeWaveSeries(); }

void CPrintReport::InitState()
{
    m_layout = nullptr;
    m_insLayout.reset();
    m_PrinterOutput = 0;
    m_PageNumbers = true;
    m_ContentsPageCount = 0;
    m_PageCounter = 1;
    m_PictureCounter = 0;
    for (auto& s : m_WaveSeries)
        s.reset();
}

void CPrintReport::FreeWaveSeries()
{
    for (auto& s : m_WaveSeries)
        s.reset();
}

bool CPrintReport::ReadPrintData()
{
    CTextFile file;
    if (file.Open(GetAppFolder() + QStringLiteral("temp.txt"), CTextFile::modeRead)) {
        const bool read = m_Project.Read(file);
        file.Close();
        if (!read)
            throw VantrelError(LoadResString(IDS_REPORT_PRINT_DATA_UNREADABLE).toStdString());
    }
    clsKoResData& resData = m_Project.m_ResData;
    // The settings keep a pointer into m_Project, so this must be set before they are loaded or
    // recomputed, and m_ResData must stay at the same address.
    m_ResponseSettings.m_hostData = &resData;
    // A print job only reads: a project folder that does not exist holds no
    // settings files, and loading would create it.
    if (!resData.m_ProjectFolder.isEmpty() && QDir(resData.m_ProjectFolder).exists()) {
        const SettingsFileResult loaded = m_ResponseSettings.Load();
        if (!loaded.Ok())
            ShowMessage(SettingsFileMessage(loaded));
    }
    if (resData.m_WaveMethod == WAVE_METHOD_ONE_DIM)
        m_ResponseSettings.Recompute(RecomputeKind::Everything);
    else
        resData.Recalculate(1);
    for (int i = 0; i < 20; ++i)
        m_LayerColors.Add(0xFFFFFF);
    return true;
}

bool CPrintReport::ReadMaterialData()
{
    CTextFile file;
    if (!file.Open(GetAppFolder() + QStringLiteral("temp.txt"), CTextFile::modeRead))
        return true;
    const bool read = m_Material.Read(file);
    file.Close();
    if (!read)
        throw VantrelError(LoadResString(IDS_REPORT_MATERIAL_DATA_UNREADABLE).toStdString());
    return true;
}

void CPrintReport::AttachPrinter(CInsAll3* layout)
{
    if (layout) {
        m_insLayout = std::make_unique<CInsAll3Layout>(*layout);
        AttachLayout(m_insLayout.get());
    } else {
        AttachLayout(nullptr);
        m_insLayout.reset();
    }
}

void CPrintReport::AttachLayout(CReportLayout* layout)
{
    // AttachPrinter stores its wrapper in m_insLayout before it comes here, so the wrapper
    // survives this test; a different layout or null drops it, and m_layout is replaced straight
    // after.
    if (m_insLayout && layout != m_insLayout.get())
        m_insLayout.reset();
    m_layout = layout;
    if (layout) {
        while (m_Fields.size() < kFieldCount)
            m_Fields.append(QString());
        while (m_Fields.size() > kFieldCount)
            m_Fields.removeLast();
    } else {
        m_Fields.clear();
    }
}

void CPrintReport::SetField(int index, const QString& text)
{
    if (index < 0)
        return;
    while (m_Fields.size() <= index)
        m_Fields.append(QString());
    m_Fields[index] = text;
}

void CPrintReport::NewPage()
{
    m_layout->SetReturn();
    ++m_PageCounter;
}

void CPrintReport::Place(const QString& form, const QString& key) { m_layout->SetPage(form, 1, key); }

void CPrintReport::ShowMessage(const QString& text) const
{
    if (m_messageHandler)
        m_messageHandler(text);
    else
        qWarning().noquote() << text;
}

QString CPrintReport::FormsFolder() { return GetAppFolder() + QStringLiteral("PrnFiles/"); }

QString CPrintReport::FindMissingForms(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& name : ReportForms::AnalysisReportForms()) {
        // Opening the file, not just testing that it exists, also catches a form that is present
        // but cannot be read.
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return name;
        f.close();
    }
    return QString();
}

bool CPrintReport::BuildAnalysisReport()
{
    if (!m_layout)
        return false;
    const QString folder = FormsFolder();
    const QString missing = FindMissingForms(folder);
    if (!missing.isEmpty()) {
        ShowMessage(LoadResString(IDS_REPORT_FORM_MISSING).arg(missing));
        return false;
    }
    m_layout->SetStart(&m_Fields, folder);
    m_PageUsed = false;
    m_PrintSwitches = m_Project.m_Print;
    // Starts at 0, unlike the 1 of InitState, so the first NewPage of the build makes body page 1.
    m_PageCounter = 0;
    m_PictureCounter = 0;
    m_Contents.clear();

    if (IsOn(kItemCover))
        BuildCover();
    if (IsOn(kItemInputData))
        BuildInputData();
    // A subsection needs the switch of the input-data chapter as well as its own.
    if (IsOn(kItemInputData) && IsOn(kItemConditions))
        BuildAnalysisConditions();
    if (IsOn(kItemInputData) && IsOn(kItemCalculationSettings))
        BuildCalculationSettings();
    if (IsOn(kItemResults))
        BuildResultPages();
    if (IsOn(kItemFigures))
        BuildFigurePages();
    if (IsOn(kItemDetails))
        BuildAnalysisDetails();
    if (IsOn(kItemSimpleRatioDetails))
        BuildSimpleRatioDetailChapter();
    if (IsOn(kItemOneDimRatioDetails))
        BuildOneDimRatioDetailChapter();
    // Comes after the other sections because the list in m_Contents is complete only once they
    // have added their entries.
    if (IsOn(kItemContents))
        BuildContents();

    m_layout->SetEnd();

    if (IsOn(kItemContents)) {
        // The contents pages were appended last: each move brings the then
        // last page in front of the first body page, so they keep their order.
        const int before = IsOn(kItemCover) ? 1 : 0;
        const int last = m_layout->PageCount() - 1;
        if (last >= 0) {
            // With a cover, five body pages and two contents pages, last is 7 and before is 1: the
            // second contents page moves to index 1, then the first one, now last, moves in front
            // of it.
            for (int i = 0; i < m_ContentsPageCount; ++i)
                m_layout->MovePageBefore(last, before);
        }
    }
    return true;
}
