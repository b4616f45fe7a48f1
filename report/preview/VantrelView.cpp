/*
 * Sends the report held in m_report to a printer, a PDF file or a Word document. The two paged
 * routes meet in the same steps: a ReportPrintLoop is made for m_nReportKind, the figures are
 * installed on its painter, and Print then runs on the chosen device. The Word route goes through
 * WordExport, which settles the path before it hands the work to m_word. The page and picture
 * counters must already stand in the report by then, because they size the progress bar.
 */
#include "VantrelView.h"

#include "AppFolder.h"
#include "EnglishMessageBox.h"
#include "MessageBox.h"
#include "PrintReport.h"
#include "ReportFigures.h"
#include "SubWordProgressDlg.h"
#include "UiLocale.h"

#include <QAbstractPrintDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

CVantrelView::CVantrelView(CPrintReport& report) : m_report(report), m_word(report)
{
    m_word.SetMessageHandler([](const QString& text) { AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION); });
}

// Surrounding blanks are cut first, so a project text of spaces alone also falls back to the fixed
// title.
QString CVantrelView::JobTitle() const
{
    const QString text = m_report.m_Project.m_Setting.m_ProjectText.trimmed();
    return text.isEmpty() ? u"Vantrel"_s : text;
}

QString CVantrelView::DefaultPdfPath() const
{
    // Only characters a file name may hold on every system.
    QString name = JobTitle();
    // The project text "堤防/A:1" becomes "堤防_A_1": each refused character is replaced one for one,
    // control characters below 0x20 included.
    for (QChar& c : name) {
        if (QStringView(u"\\/:*?\"<>|").contains(c) || c < QChar(0x20))
            c = u'_';
    }
    return GetAppFolder() + name + u".pdf"_s;
}

int CVantrelView::PrintToPdf(const QString& path)
{
    QPdfWriter writer(path);
    writer.setTitle(JobTitle());
    writer.setCreator(u"Vantrel"_s);
    writer.setResolution(600);
    ReportPrintLoop loop(m_report, m_nReportKind);
    InstallReportFigures(loop.Painter());
    return loop.Print(writer);
}

int CVantrelView::PrintReport(QWidget* parent)
{
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        const QString path = QFileDialog::getSaveFileName(parent, u"PDF"_s, DefaultPdfPath(), u"PDF (*.pdf)"_s);
        if (path.isEmpty())
            return 0;
        return PrintToPdf(path);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(JobTitle());
    // With full page on, the painter's origin is the paper's corner rather than that of the
    // printable area.
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    ReportPrintLoop loop(m_report, m_nReportKind);
    InstallReportFigures(loop.Painter());
    return loop.Print(printer);
}

void CVantrelView::WordExportAnalysisReport() { WordExport(REPORT_ANALYSIS); }

void CVantrelView::WordExportMaterialSheet() { WordExport(REPORT_MATERIAL); }

void CVantrelView::WordExport(int kind)
{
    if (AfxMessageBox(u"Wordに印刷帳票を出力します、よろしいですか？"_s, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const bool analysis = kind == REPORT_ANALYSIS;
    QFileDialog dialog(nullptr, QString(), GetAppFolder(),
                       (analysis ? u"Word マクロ有効文書 (*.docm)"_s : u"Wordファイル形式 (*.docx)"_s) + u";;すべて (*)"_s);
    dialog.setDefaultSuffix(analysis ? u"docm"_s : u"docx"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Either way of running the dialog is judged by IDOK, the answer tested below.
    const int answer = IsJapaneseUi() ? DoModalJapanese(dialog) : DoModalEnglish(dialog);
    QString path = dialog.selectedFiles().value(0);
    const bool chosen = answer == IDOK && !path.isEmpty();
    // A name typed without extension gets the document's (the dialog has
    // confirmed an existing file of that name).
    if (chosen && QFileInfo(path).suffix().isEmpty())
        path += u'.' + dialog.defaultSuffix();
    // Leaving here also empties the picture store, so no picture from before stays in memory.
    if (!chosen) {
        if (analysis)
            m_word.FreeAnalysisWordPictures();
        else
            m_word.FreeMaterialWordPictures();
        return;
    }

    // The window stays up to the result message.
    CSubWordProgressDlg progress(nullptr);
    // Three pages and four pictures give a range of 7.
    progress.SetRange(m_report.m_PageCounter + m_report.m_PictureCounter);
    progress.SetPos(0);
    progress.DisableCancel();
    m_word.SetProgressStep([&progress] { progress.StepIt(); });
    const int result = analysis ? m_word.ExportAnalysisReportToWord(path) : m_word.ExportMaterialSheetToWord(path);
    // The step callback holds a reference to the local progress window, so it is taken back before
    // that window goes out of scope.
    m_word.SetProgressStep({});
    AfxMessageBox(result != 0 ? u"Word 出力しました"_s : u"Word 出力に失敗しました"_s, MB_OK);
}
