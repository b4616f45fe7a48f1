#pragma once
// A report with its Word export writing into a recording, for the chapter
// writers' tests: report items by number, the recorded calls, the emitted
// blocks with runs folded ("block*n"), and scratch files in CP932.
#include "WordRecordingFixture.h"

#include <initializer_list>
#include <vector>

class WordChapterTest : public WordRecordingTest {
protected:
    // Selects exactly these report items.
    void Select(std::initializer_list<int> items) { Select(std::vector<int>(items)); }
    void Select(const std::vector<int>& items)
    {
        auto& switches = m_report.m_Project.m_Print.m_switches;
        switches.assign(82, false);
        for (int item : items)
            switches[size_t(item)] = true;
    }

    void ClearCalls() { m_out->calls.clear(); }

    // The emitted block names in order, a run of one name as "name*n";
    // "|" for a page break.
    QStringList Emits() const
    {
        QStringList names;
        for (const QString& call : m_out->calls) {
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

    // The calls from the first that equals `first`, n of them (fewer at the end).
    QStringList SliceFrom(const QString& first, int n) const
    {
        const qsizetype at = m_out->calls.indexOf(first);
        if (at < 0)
            return {QStringLiteral("<missing> ") + first};
        return m_out->calls.mid(at, n);
    }
};
