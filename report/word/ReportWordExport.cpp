/*
 * Writes the analysis report and the material sheet as Word documents. Each export first draws its
 * pictures into memory, then starts an output object, opens a template, runs the chapter writers
 * and saves. The writers share m_word, the page state and the report's contents list, so these are
 * set or reset before the first writer runs. For the analysis report one table fixes which writers
 * can run and in what order. The pictures are freed on every way out, and a failed start or a
 * template that does not open gives 0.
 */
#include "ReportWord.h"

#include "AppFolder.h"
#include "MivWord.h"
#include "PrintReport.h"
#include "ReportFigures.h"
#include "UiLocale.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

const QString kServer = QString::fromLatin1(CMivWord::ProgId);

}  // namespace

// One row of the chapter table. The writer text and the member pointer must name the same method,
// because AnalysisChapterOrder reports the first while the export calls the second.
struct CReportWord::AnalysisChapter {
    int item;
    int within;  // the chapter item that must be selected too, or -1
    const char* writer;
    void (CReportWord::*write)();
};

// The chapters of the analysis report in document order; the conditions and
// the calculation settings belong to the input data.
const CReportWord::AnalysisChapter CReportWord::kAnalysisChapters[] = {
    {kItemCover, -1, "WriteCoverToWord", &CReportWord::WriteCoverToWord},
    {kItemContents, -1, "WriteContentsToWord", &CReportWord::WriteContentsToWord},
    {kItemInputData, -1, "WriteInputDataToWord", &CReportWord::WriteInputDataToWord},
    {kItemConditions, kItemInputData, "WriteConditionsToWord", &CReportWord::WriteConditionsToWord},
    {kItemCalculationSettings, kItemInputData, "WriteCalcSettingsToWord", &CReportWord::WriteCalcSettingsToWord},
    {kItemResults, -1, "WriteStabilityResultsToWord", &CReportWord::WriteStabilityResultsToWord},
    {kItemFigures, -1, "WriteResultFiguresToWord", &CReportWord::WriteResultFiguresToWord},
    {kItemDetails, -1, "WriteAnalysisDetailsToWord", &CReportWord::WriteAnalysisDetailsToWord},
    {kItemSimpleRatioDetails, -1, "WriteSimpleRatioDetailsToWord", &CReportWord::WriteSimpleRatioDetailsToWord},
    {kItemOneDimRatioDetails, -1, "WriteOneDimRatioDetailsToWord", &CReportWord::WriteOneDimRatioDetailsToWord},
};

// Keeps the table's order. A nested chapter needs both switches: with kItemConditions on but
// kItemInputData off, the conditions are left out. The pointers refer to the static table, so they
// stay valid after the return.
std::vector<const CReportWord::AnalysisChapter*> CReportWord::SelectedChapters(const clsKoPrint& print)
{
    std::vector<const AnalysisChapter*> chapters;
    for (const AnalysisChapter& c : kAnalysisChapters) {
        if (print.IsSelected(c.item) && (c.within < 0 || print.IsSelected(c.within)))
            chapters.push_back(&c);
    }
    return chapters;
}

// Uses the same filter as the export, so the names match the writers it would call, and Word is
// not started.
QStringList CReportWord::AnalysisChapterOrder(const clsKoPrint& print)
{
    QStringList names;
    for (const AnalysisChapter* c : SelectedChapters(print))
        names << QString::fromLatin1(c->writer);
    return names;
}

void CReportWord::WriteContentsToWord()
{
    // The template's contents block; the next chapter starts on this page.
    m_word->Emit(u"ＯＲＶＡＤ＿Ｉｎｄｅｘ"_s);
    m_PageUsed = false;
}

// The three default painters capture this, so they are valid only while the object stays at its
// address. The output is not made here: each export asks m_makeOutput for a new one.
CReportWord::CReportWord(CPrintReport& report)
    : m_report(report), m_painter(report), m_makeOutput(MakeMivWordOutput)
{
    m_figures[int(FrameFamily::SlopeStability)] = [this](const FrameRequest& r) {
        return DrawSlopeStabilityFrame(m_painter, r);
    };
    m_figures[int(FrameFamily::ResponseWave)] = [this](const FrameRequest& r) {
        return DrawResponseWaveFrame(m_painter, r);
    };
    m_figures[int(FrameFamily::Fitting)] = [this](const FrameRequest& r) { return DrawFittingFrame(m_painter, r); };
}

CReportWord::~CReportWord() = default;

void CReportWord::ShowMessage(const QString& text) const
{
    if (m_message)
        m_message(text);
    else
        qWarning().noquote() << text;
}

// Adds a separator only when the folder lacks one: "tpl" and "tpl/" both give "tpl/ORVAD.docm".
QString CReportWord::TemplatePath(const QString& name) const
{
    const QString folder = m_templateFolder.isEmpty() ? GetAppFolder() + u"PrnFiles/"_s : m_templateFolder;
    return folder.endsWith(u'/') || folder.endsWith(u'\\') ? folder + name : folder + u'/' + name;
}

// The page counter and the progress step advance even when there is no output object.
void CReportWord::WordPageBreak()
{
    if (m_word)
        m_word->Emit(u"ＳｅｔＲｅｔｕｒｎ"_s);
    ++m_WordPageCounter;
    if (m_progressStep)
        m_progressStep();
}

// Returns what SaveAs gives, or 0 when the output cannot start or the template does not open. The
// pictures are drawn before the output starts, straight from the project's own switches, so they
// do not depend on m_PrintSwitches being set further down.
int CReportWord::ExportAnalysisReportToWord(const QString& path)
{
    // The pictures' language and colours, as the user has them now.
    m_painter.m_Language = GetUiLocale();
    m_painter.m_GraphColors.Load();
    MakeAnalysisWordPictures();
    // Whatever happens below, the pictures and the waveform series go with
    // the export.
    const auto freeAll = [this] {
        FreeAnalysisWordPictures();
        m_report.FreeWaveSeries();
    };

    m_word = m_makeOutput();
    if (!m_word->CreateDispatch(kServer)) {
        ShowMessage(u"Word出力モジュールが起動できません"_s);
        m_word->Close();
        freeAll();
        return 0;
    }
    if (!m_word->Open(TemplatePath(u"ORVAD.docm"_s), true)) {
        // No template, no document: nothing is written.
        m_word->Close();
        freeAll();
        m_word->ReleaseDispatch();
        return 0;
    }
    // The chapter writers read the switches of the running export.
    const clsKoPrint print = m_report.m_Project.m_Print;
    m_report.m_PrintSwitches = print;
    m_WordPageCounter = 0;
    m_PageUsed = false;
    m_report.m_Contents.clear();

    for (const AnalysisChapter* chapter : SelectedChapters(print))
        (this->*chapter->write)();

    m_word->Emit(u"Ｅｎｄ"_s);
    // The result is kept in a local because the output still has to be closed and released after
    // saving.
    const int saved = m_word->SaveAs(path);
    m_word->Close();
    freeAll();
    m_word->ReleaseDispatch();
    return saved;
}

// Follows the same steps as the analysis export but has a fixed set of three writers, and takes
// language and colours from the report instead of loading the user's current ones.
int CReportWord::ExportMaterialSheetToWord(const QString& path)
{
    // 47 lines a page for this export only: a later build of the sheet in the
    // same run keeps its own pagination.
    const int linesPerPage = m_report.m_LinesPerPage;
    m_report.m_LinesPerPage = 47;
    m_painter.m_Language = m_report.m_Language;
    m_painter.m_GraphColors = m_report.m_GraphColors;
    MakeMaterialWordPictures();
    // For the early returns: the report's own line count must be put back on every way out, or
    // later output would keep 47 lines a page.
    const auto finish = [this, linesPerPage](int result) {
        FreeMaterialWordPictures();
        m_report.m_LinesPerPage = linesPerPage;
        return result;
    };

    m_word = m_makeOutput();
    if (!m_word->CreateDispatch(kServer)) {
        ShowMessage(u"Word出力モジュールが起動できません"_s);
        m_word->Close();
        return finish(0);
    }
    if (!m_word->Open(TemplatePath(u"MaterialParam.docx"_s), true)) {
        m_word->Close();
        m_word->ReleaseDispatch();
        return finish(0);
    }
    m_WordPageCounter = 0;
    m_PageUsed = false;
    m_report.m_Contents.clear();

    WriteMaterialTitleToWord();
    WriteStrainFittingToWord();
    WriteSrnFittingToWord();

    m_word->Emit(u"Ｅｎｄ"_s);
    const int saved = m_word->SaveAs(path);
    m_word->Close();
    FreeMaterialWordPictures();
    m_word->ReleaseDispatch();
    m_report.m_LinesPerPage = linesPerPage;
    return saved;
}

// Each input unit adds at most one output unit, so the reserved size is enough. Characters without
// a rule here, among them those already full-width, pass through unchanged.
QString ToFullWidth(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u' ') {
            out += QChar(u'\u3000');
        } else if (c >= 0x21 && c <= 0x7E) {
            // The printable ASCII range maps by a constant offset: 'A' is 0x41, and 0x41 - 0x21 +
            // 0xFF01 = 0xFF21.
            out += QChar(char16_t(c - 0x21 + 0xFF01));
        } else if (c >= 0xFF61 && c <= 0xFF9D) {
            // Half-width katakana and punctuation; a following voiced or
            // semi-voiced mark joins the kana where a composed form exists.
            QString kana = QChar(c).decomposition();
            // U+FF76 followed by U+FF9E becomes U+30AB plus the combining mark U+3099, which
            // composes to the single U+30AC.
            if (i + 1 < text.size() && (text.at(i + 1) == u'\uFF9E' || text.at(i + 1) == u'\uFF9F')) {
                const QString joined =
                    (kana + QChar(text.at(i + 1) == u'\uFF9E' ? u'\u3099' : u'\u309A'))
                        .normalized(QString::NormalizationForm_C);
                // Two units left means that no composed form exists, as for U+FF71 with U+FF9E.
                // The mark is then not skipped, and the next pass writes it as the spacing mark
                // U+309B.
                if (joined.size() == 1) {
                    kana = joined;
                    ++i;
                }
            }
            out += kana;
        } else if (c == 0xFF9E) {
            out += QChar(u'\u309B');
        } else if (c == 0xFF9F) {
            out += QChar(u'\u309C');
        } else {
            switch (c) {
            case 0xA2: out += QChar(u'\uFFE0'); break;
            case 0xA3: out += QChar(u'\uFFE1'); break;
            case 0xA5: out += QChar(u'\uFFE5'); break;
            case 0xA6: out += QChar(u'\uFFE4'); break;
            case 0xAC: out += QChar(u'\uFFE2'); break;
            case 0xAF: out += QChar(u'\uFFE3'); break;
            default: out += QChar(c); break;
            }
        }
    }
    return out;
}
