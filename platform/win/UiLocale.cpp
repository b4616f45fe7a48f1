/*
 * Looks up interface texts by numeric id in a table built from the .tsv files under ":/strings".
 * The first lookup fills the table under a once flag, and later ones only read it. The language is
 * held apart from the table and read at each one-argument lookup, so changing it needs no reload.
 */
#include "UiLocale.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>
#include <atomic>
#include <mutex>

namespace {

std::atomic<unsigned> g_locale{LOCALE_JAPANESE};

struct Entry {
    QString ja;
    QString en;
};

// Turns a backslash and the character after it into one character: n gives a line feed, t a tab,
// any other itself. A lone backslash at the end is kept.
QString Unescape(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
            QChar c = s[++i];
            if (c == QLatin1Char('n'))
                out += QLatin1Char('\n');
            else if (c == QLatin1Char('t'))
                out += QLatin1Char('\t');
            else
                out += c;
        } else {
            out += s[i];
        }
    }
    return out;
}

const QHash<unsigned, Entry>& Table()
{
    static QHash<unsigned, Entry> table;
    static std::once_flag once;
    std::call_once(once, [] {
        const QDir dir(QStringLiteral(":/strings"));
        for (const QString& name : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (QString line : lines) {
                if (line.endsWith(QLatin1Char('\r')))
                    line.chop(1);
                if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                    continue;
                // Splitting comes before Unescape, so an escaped tab inside a text does not start
                // a new column.
                const QStringList cols = line.split(QLatin1Char('\t'));
                bool ok = false;
                unsigned id = cols[0].toUInt(&ok);
                if (!ok || cols.size() < 2)
                    continue;
                Entry e{Unescape(cols[1]), cols.size() > 2 ? Unescape(cols[2]) : QString()};
                // insert replaces an existing entry, so for a duplicate id the later line wins, or
                // the file later in name order.
                table.insert(id, e);
            }
        }
    });
    return table;
}

} // namespace

void SetUiLocale(unsigned lcid) { g_locale = lcid; }
unsigned GetUiLocale() { return g_locale; }

QString LoadResString(unsigned id) { return LoadResString(id, GetUiLocale()); }

QString LoadResString(unsigned id, unsigned lcid)
{
    const auto& t = Table();
    auto it = t.constFind(id);
    if (it == t.constEnd())
        return {};
    if (lcid != LOCALE_JAPANESE && !it->en.isEmpty())
        return it->en;
    return it->ja;
}
