#include "VantrelView.h"

#include "AppFolder.h"
#include "PrintReport.h"
#include "ReportFigures.h"

#include <QAbstractPrintDialog>
#include <QFileDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

CVantrelView::CVantrelView(CPrintReport& report) : m_report(report) {}

QString CVantrelView::JobTitle() const
{
    const QString text = m_report.m_Project.m_Setting.m_ProjectText.trimmed();
    return text.isEmpty() ? u"Vantrel"_s : text;
}

QString CVantrelView::DefaultPdfPath() const
{
    // Only characters a file name may hold on every system.
    QString name = JobTitle();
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
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    ReportPrintLoop loop(m_report, m_nReportKind);
    InstallReportFigures(loop.Painter());
    return loop.Print(printer);
}
