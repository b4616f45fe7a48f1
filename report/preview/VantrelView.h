#pragma once
// The print command of the print jobs. PrintReport shows the print dialog
// (without a print-to-file box) on the system's printers and prints the
// report there; on a machine without printers it asks for a PDF file instead
// (a save dialog, "<project text>.pdf" in the program folder proposed) and
// writes the report as PDF. The pages are built again for the printer
// (ReportPrintLoop.h); the print job and the PDF are titled with the text of
// the project settings. A cancelled dialog prints nothing.
#include "ReportPrintLoop.h"

#include <QString>

class QWidget;

class CVantrelView {
public:
    explicit CVantrelView(CPrintReport& report);

    // The pages printed; 0 when the dialog was cancelled or nothing printed.
    int PrintReport(QWidget* parent = nullptr);
    // The report as a PDF file at path; the pages written.
    int PrintToPdf(const QString& path);
    // The PDF file the save dialog proposes.
    QString DefaultPdfPath() const;

    int m_nReportKind = REPORT_ANALYSIS;

private:
    QString JobTitle() const;
    CPrintReport& m_report;
};
