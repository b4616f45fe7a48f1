#pragma once
// A recording layout for the report builders' tests: every call in order, and
// for every block placed its form, key, body page and the fields as they were
// at that moment. A scratch program folder with a copy of the page forms.
#include "PrintReport.h"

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

    QTemporaryDir m_dir;
    CPrintReport m_report;
    RecordingLayout m_layout;
    QStringList m_messages;
};

// The folder for the rendered pages: <build>/screenshots/report.
QString ScreenshotFolder();
