#pragma once
// A recording layout for the report builders' tests: every call in order, and
// for every block placed its form, key, body page and the fields as they were
// at that moment. A scratch program folder with a copy of the page forms.
#include "LabPoint.h"
#include "NoValue.h"
#include "PrintReport.h"
#include "ScreenshotFolder.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

// Readable texts in the failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << '[' << list.join(" | ").toStdString() << ']'; }

struct RecordedBlock {
    QString form;
    QString key;
    int page = 0;        // 1-based page of the layout, before any move
    QStringList fields;  // the whole field array when it was placed

    QString Field(int n) const { return n < fields.size() ? fields[n] : QString(); }
};

class RecordingLayout : public CReportLayout {
public:
    void SetStart(QStringList* fields, const QString& folder) override;
    void SetPage(const QString& form, int count, const QString& key) override;
    void SetReturn() override;
    void SetEnd() override;
    void MovePageBefore(int page, int before) override;
    int PageCount() const override { return m_pages; }
    CInsPage* CurrentPage() override { return &m_page; }
    std::array<int, 4>& ContentsCounters() override { return m_counters; }

    // The blocks of one form (and key, when given), in placing order.
    std::vector<RecordedBlock> Of(const QString& form, const QString& key = QString()) const;
    // The field array to record when a builder runs without SetStart.
    void Watch(QStringList* fields) { m_fields = fields; }
    // "form key" of every block, in placing order.
    QStringList Keys() const;
    // The keys placed of one form in order, "|" for a page end, "_" for the
    // spacer "Gyokan.gfm" 0 and "~" for its "1"; a run of one key is "key*n".
    QStringList Sequence(const QString& form) const;

    std::vector<RecordedBlock> blocks;
    QStringList calls;  // "SetStart", "SetPage <form> <key>", "SetReturn", "SetEnd", "Move <p> <b>"
    QString folder;

private:
    QStringList* m_fields = nullptr;
    int m_pages = 0;
    bool m_open = false;
    CInsPage m_page;
    std::array<int, 4> m_counters{{7, 7, 7, 7}};
};

// Copies the bundled page forms into "PrnFiles" of a program folder.
void CopyPageForms(const QString& programFolder);

// A report attached to a recording layout, with its program folder in a
// scratch directory that holds the page forms in "PrnFiles".
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Attaches a layout of the test's own to the report.
    void Attach(RecordingLayout& layout)
    {
        m_report.AttachLayout(&layout);
        layout.Watch(&m_report.m_Fields);
    }
    // Copies a bundled example's "temp.txt" into the program folder, with the
    // project folder of its response data in the scratch folder, their
    // wave-creation method set to method, and the result files it names by
    // file name alone taken from the example's folder.
    void UseExample(const QString& name, const QByteArray& method = "0");
    // Writes "temp.txt" in the program folder (CP932).
    void WriteTemp(const QString& text);
    void RemoveForm(const QString& name);
    // As at the start of a build: only these report items on, page counter 0,
    // nothing on the current page.
    void StartBuild(std::initializer_list<int> items);
    // Writes a host result file (CP932) in the scratch folder; its path.
    QString WriteResultFile(const QString& name, const QString& text);
    QString ProgramFolder() const { return m_dir.path() + "/"; }
    // The layout of a printer build (no space, footers, page numbers from 0),
    // attached to the report.
    void AttachPrinterLayout(CInsAll3& layout);
    // Our own one-dimensional column on the print sample read with method 1:
    // the embankment soil an HD model (18/19 kN/m3, nu 0.33, phi 30, c 10,
    // Hmax 22, betaH 1, Vs 150 m/s; G0 in MN/m2 unless NO_VALUE) of hdPoints,
    // the foundation laboratory data (19/20 kN/m3, nu 0.45, Vs 300 m/s) of
    // labPoints, the analysis base at Vs 400 m/s, the mesh recomputed; the
    // pull-back of the sample wave times 0.8 observed at y = 5 over [start,
    // end] s, the sample wave as the input wave file, and ratio rows at 5,
    // 1.667, 0 and -10 m.
    void UseOneDimColumn(const std::vector<LabPoint>& hdPoints, double hdG0, const std::vector<LabPoint>& labPoints,
                         double start, double end);

    QTemporaryDir m_dir;
    CPrintReport m_report;
    RecordingLayout m_layout;
    QStringList m_messages;
};

// Runs a poppler tool (pdfinfo, pdftotext, pdftoppm) on the test's PDF; its
// standard output into out (when given). False when it did not start or did
// not end within timeoutMs.
bool RunPoppler(const QString& program, const QStringList& args, QString* out = nullptr, int timeoutMs = 30000);

