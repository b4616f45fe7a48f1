#pragma once
// The tokeniser of host-data rows and other text lines. Its rules for runs of
// delimiters are part of the file formats it reads: see Split.
#include <QString>
#include <QStringList>

class CStringSplit {
public:
    CStringSplit() = default;
    virtual ~CStringSplit() = default;

    // Splits text at any of the count delimiters. The returned list belongs to
    // this object and stays valid until the next Split.
    const QStringList& Split(const QString& text, const QChar* delimiters, int count);
    const QStringList& Split(const QString& text, const QString& delimiters)
    {
        return Split(text, delimiters.constData(), static_cast<int>(delimiters.size()));
    }

    const QStringList& Tokens() const { return m_tokens; }

    // The usual delimiter set of the host's rows: blank, comma, colon, tab.
    static const QString& StandardDelimiters();

private:
    QStringList m_tokens;
};
