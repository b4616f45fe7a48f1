#pragma once
// The base of the chapter writers' tests: a report whose Word export writes
// into a recording, the recorded calls, scratch files in CP932, and readable
// texts in the failure messages.
#include "PrintReport.h"
#include "RecordingWordOutput.h"
#include "ReportWord.h"
#include "TextFile.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "[\n";
    for (const QString& s : list)
        *os << "  " << s.toStdString() << '\n';
    *os << ']';
}

class WordRecordingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto recording = std::make_unique<RecordingWordOutput>();
        m_out = recording.get();
        m_word.SetChapterOutput(std::move(recording));
    }

    const QStringList& Calls() const { return m_out->calls; }
    // The recorded calls that start with prefix ("Emit ", "SetCell Ｎｏ", ...), in order.
    QStringList CallsOf(const QString& prefix) const
    {
        QStringList out;
        for (const QString& c : m_out->calls)
            if (c.startsWith(prefix))
                out << c;
        return out;
    }
    // Writes text (CP932, CR LF) into the scratch folder; its path.
    QString WriteFile(const QString& name, const QString& text)
    {
        const QString path = m_dir.filePath(name);
        CTextFile file;
        EXPECT_TRUE(file.Open(path, CTextFile::modeWrite));
        file.WriteString(text);
        EXPECT_TRUE(file.Close());
        return path;
    }

    QTemporaryDir m_dir;
    CPrintReport m_report;
    CReportWord m_word{m_report};
    RecordingWordOutput* m_out = nullptr;
};
