#pragma once
// The tokeniser of host-data rows and other text lines. Its rules for runs of
// delimiters are part of the file formats it reads: see Split.
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class CStringSplit {
public:
    CStringSplit() = default;
    virtual ~CStringSplit() = default;

    // Splits text at any of the count delimiters. The returned list belongs to
    // this object and stays valid until the next Split. With maxTokens of 0 or
    // more only the first maxTokens tokens are made (the same ones a whole
    // split gives first): the text is read no further than their end, so a
    // caller needing two tokens of a huge line pays for those two only.
    const QStringList& Split(const QString& text, const QChar* delimiters, int count, qsizetype maxTokens = -1);
    const QStringList& Split(const QString& text, const QString& delimiters, qsizetype maxTokens = -1)
    {
        return Split(text, delimiters.constData(), static_cast<int>(delimiters.size()), maxTokens);
    }

    // The same tokens as Split, as views into text: nothing is copied, so a
    // token of megabytes costs no more than finding its ends. The views are
    // valid while text is, and the list until the next split.
    const QList<QStringView>& SplitViews(QStringView text, const QChar* delimiters, int count,
                                         qsizetype maxTokens = -1);
    const QList<QStringView>& SplitViews(QStringView text, const QString& delimiters, qsizetype maxTokens = -1)
    {
        return SplitViews(text, delimiters.constData(), static_cast<int>(delimiters.size()), maxTokens);
    }

    const QStringList& Tokens() const { return m_tokens; }

    // The usual delimiter set of the host's rows: blank, comma, colon, tab.
    static const QString& StandardDelimiters();

private:
    QStringList m_tokens;
    QList<QStringView> m_views;
};
