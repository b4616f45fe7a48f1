#pragma once
// A report with its Word export writing into a recording, for the chapter
// writers' tests: report items by number, the recorded calls, the emitted
// blocks with runs folded ("block*n"), and scratch files in CP932.
#include "PrintReport.h"
#include "RecordingWordOutput.h"
#include "ReportWord.h"
#include "TextFile.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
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

class WordChapterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto out = std::make_unique<RecordingWordOutput>();
        m_rec = out.get();
        m_word.SetChapterOutput(std::move(out));
    }

    // Selects exactly these report items.
    void Select(std::initializer_list<int> items)
    {
        auto& switches = m_report.m_Project.m_Print.m_switches;
        switches.assign(82, false);
        for (int item : items)
            switches[size_t(item)] = true;
    }
    void Select(const std::vector<int>& items)
    {
        auto& switches = m_report.m_Project.m_Print.m_switches;
        switches.assign(82, false);
        for (int item : items)
            switches[size_t(item)] = true;
    }

    const QStringList& Calls() const { return m_rec->calls; }
    void ClearCalls() { m_rec->calls.clear(); }

    // The emitted block names in order, a run of one name as "name*n";
    // "|" for a page break.
    QStringList Emits() const
    {
        QStringList names;
        for (const QString& call : m_rec->calls) {
            if (call.startsWith(QLatin1String("Emit ")))
                names << (call.mid(5) == QStringLiteral(u"ＳｅｔＲｅｔｕｒｎ") ? QStringLiteral("|") : call.mid(5));
        }
        QStringList folded;
        for (int i = 0; i < names.size();) {
            int j = i;
            while (j < names.size() && names[j] == names[i])
                ++j;
            folded << (j - i == 1 ? names[i] : names[i] + QLatin1Char('*') + QString::number(j - i));
            i = j;
        }
        return folded;
    }

    // The calls that begin with prefix, in order.
    QStringList Matching(const QString& prefix) const
    {
        QStringList out;
        for (const QString& call : m_rec->calls) {
            if (call.startsWith(prefix))
                out << call;
        }
        return out;
    }

    // The calls from the first that equals `first`, n of them (fewer at the end).
    QStringList SliceFrom(const QString& first, int n) const
    {
        const qsizetype at = m_rec->calls.indexOf(first);
        if (at < 0)
            return {QStringLiteral("<missing> ") + first};
        return m_rec->calls.mid(at, n);
    }

    // Writes text (CP932, CR LF) into the scratch folder; its path.
    QString WriteFile(const QString& name, const QString& text)
    {
        const QString path = m_dir.filePath(name);
        CTextFile file;
        EXPECT_TRUE(file.Open(path, CTextFile::modeWrite));
        file.WriteString(text);
        file.Close();
        return path;
    }

    QTemporaryDir m_dir;
    CPrintReport m_report;
    CReportWord m_word{m_report};
    RecordingWordOutput* m_rec = nullptr;
};
