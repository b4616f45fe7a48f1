#pragma once
// The chapter writers' tests: a report object with an export class whose
// output is a recording, the report items switched by number, and slices of
// the recorded calls.
#include "WordRecordingFixture.h"

#include <QImage>

#include <initializer_list>

class WordWriterTest : public WordRecordingTest {
protected:
    // Only these report items on.
    void Select(std::initializer_list<int> items)
    {
        m_report.m_PrintSwitches.m_switches.assign(84, false);
        for (int k : items)
            m_report.m_PrintSwitches.m_switches[size_t(k)] = true;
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
};

// Repeats text n times ("Emit X" × n in an expected list).
inline QStringList Times(int n, const QString& text)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << text;
    return out;
}
