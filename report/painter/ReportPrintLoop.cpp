/*
 * Print lends the report a local layout, lets it build its pages there, then paints them one by
 * one on the device through m_painter and returns how many were finished.
 */
#include "ReportPrintLoop.h"

#include "PrintReport.h"

#include <QPagedPaintDevice>

ReportPrintLoop::ReportPrintLoop(CPrintReport& report, int kind) : m_report(report), m_kind(kind), m_painter(report) {}

bool ReportPrintLoop::BeginPrinting(CInsAll3& layout) { return layout.BeginPrinting(); }

int ReportPrintLoop::Print(QPagedPaintDevice& device)
{
    CInsAll3 layout;
    if (!BeginPrinting(layout))
        return 0;
    layout.SetSpace(0, 0);
    layout.SetSoejiFlag(1);
    layout.SetPrintPageNum(0);
    m_report.AttachPrinter(&layout);
    m_report.m_PrinterOutput = 1;
    if (m_kind == REPORT_ANALYSIS)
        m_report.BuildAnalysisReport();
    else if (m_kind == REPORT_MATERIAL)
        m_report.BuildMaterialSheet();
    const int count = layout.pageCount;
    int printed = 0;
    if (count > 0) {
        layout.SetDrawPaper(&device, 1);
        CDC dc(&device);
        for (int page = 1; page <= count; ++page) {
            if (page > 1) {
                // The paper is set before StartPage because a paged device applies a changed page
                // size to the page begun next.
                layout.SetDrawPaper(&device, page);
                if (!dc.StartPage())
                    break;
            }
            m_painter.Refresh();
            dc.SetMapMode(MM_TWIPS);
            const CSize paper = layout.GetPage(page)->PaperTwips();
            // In twips y runs upwards, so the height goes in negative: 11906 x 16838 becomes
            // (11906, -16838).
            m_painter.PaintPage(layout, dc, m_kind, page, CSize(paper.cx, -paper.cy), ReportTarget::Printer);
            layout.OnPrintEnd(&dc);
            dc.EndPage();
            ++printed;
        }
    }
    // A failed StartPage also comes through here, so the report is detached before the local
    // layout goes.
    layout.EndPrinting();
    m_report.AttachPrinter(nullptr);
    return printed;
}
