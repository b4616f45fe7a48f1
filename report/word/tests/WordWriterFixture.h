#pragma once
// The chapter writers' tests: a report object with an export class whose
// output is a recording, the report items switched by number, and slices of
// the recorded calls.
#include "PrintReport.h"
#include "RecordingWordOutput.h"
#include "ReportWord.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "[\n";
    for (const QString& s : list)
        *os << "  " << s.toStdString() << "\n";
    *os << "]";
}

class WordWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto recording = std::make_unique<RecordingWordOutput>();
        m_out = recording.get();
        m_word.SetChapterOutput(std::move(recording));
    }

    // Only these report items on.
    void Select(std::initializer_list<int> items)
    {
        m_report.m_PrintSwitches.m_switches.assign(84, false);
        for (int k : items)
            m_report.m_PrintSwitches.m_switches[size_t(k)] = true;
    }
    const QStringList& Calls() const { return m_out->calls; }
    // The recorded calls that start with prefix ("Emit ", "SetCell Ｎｏ", ...).
    QStringList CallsOf(const QString& prefix) const
    {
        QStringList out;
        for (const QString& c : m_out->calls)
            if (c.startsWith(prefix))
                out << c;
        return out;
    }
    // The block names emitted, page breaks included ("ＳｅｔＲｅｔｕｒｎ").
    QStringList Emits() const
    {
        QStringList out;
        for (const QString& c : CallsOf(QStringLiteral("Emit ")))
            out << c.mid(5);
        return out;
    }
    // The calls from the first one equal to `from` up to and including the
    // first `to` after it; empty when `from` is missing.
    QStringList Slice(const QString& from, const QString& to) const
    {
        const qsizetype a = m_out->calls.indexOf(from);
        if (a < 0)
            return {};
        const qsizetype b = m_out->calls.indexOf(to, a + 1);
        return m_out->calls.mid(a, b < 0 ? -1 : b - a + 1);
    }
    // A picture whose size tells it apart.
    static QImage Picture(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
    // Writes a text file in the scratch folder; its path.
    QString WriteFile(const QString& name, const QString& text);

    QTemporaryDir m_dir;
    CPrintReport m_report;
    CReportWord m_word{m_report};
    RecordingWordOutput* m_out = nullptr;
};

// Repeats text n times ("Emit X" × n in an expected list).
inline QStringList Times(int n, const QString& text)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << text;
    return out;
}
