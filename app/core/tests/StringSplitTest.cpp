#include "StringSplit.h"

#include <gtest/gtest.h>

TEST(StringSplit, DelimiterRunsFollowTheFileFormatRules)
{
    const QString comma = QStringLiteral(",");
    const QString standard = CStringSplit::StandardDelimiters();
    const struct { QString delims; QString text; QStringList tokens; } cases[] = {
        {comma, "a,b,c", {"a", "b", "c"}},
        {comma, "a,,b", {"a", ",b"}},
        {comma, "a,,,b", {"a", "b"}},
        {comma, " a , b ", {"a", " b "}},
        {comma, "a,", {"a"}},
        {comma, ",a", {",a"}},
        {comma, ",,", {",,"}},
        {comma, "abc", {"abc"}},
        {comma, "", {}},
        {standard, "1, 2, 3", {"1", "2", " 3"}},
        {standard, "1,2,3", {"1", "2", "3"}},
        {standard, "1\t2:3 4", {"1", "2", "3", "4"}},
        {standard, "  10  20", {"10", " 20"}},
        {standard, "x\t\ty", {"x", "\ty"}},
    };
    CStringSplit split;
    for (const auto& c : cases)
        EXPECT_EQ(split.Split(c.text, c.delims), c.tokens) << c.text.toStdString();
}

TEST(StringSplit, EachCallStartsAfresh)
{
    CStringSplit split;
    split.Split(QStringLiteral("a b c"), QStringLiteral(" "));
    const QStringList& again = split.Split(QStringLiteral("z"), QStringLiteral(" "));
    EXPECT_EQ(again, QStringList{"z"});
    EXPECT_EQ(&again, &split.Tokens());
}

// A split asked for its first tokens only gives exactly the first tokens of
// the whole split: expected values derived by hand from the rules above.
TEST(StringSplit, FirstTokensAreThoseOfTheWholeSplit)
{
    const QString standard = CStringSplit::StandardDelimiters();
    const QString longName(100000, QLatin1Char('a'));
    const struct { QString text; qsizetype maxTokens; QStringList tokens; } cases[] = {
        {"", 2, {}},
        {"", 0, {}},
        {"abc", 0, {}},
        {"abc", 1, {"abc"}},             // no delimiter: the whole text
        {"abc", 2, {"abc"}},
        {" a", 2, {" a"}},               // a delimiter at the start opens the tail
        {"a ", 2, {"a"}},                // one at the end closes the only token
        {"a,", 1, {"a"}},
        {",,", 2, {",,"}},
        {"1 2", 1, {"1"}},
        {"1 2", 2, {"1", "2"}},          // the second token is the tail
        {"1 2 3", 2, {"1", "2"}},        // stops at the second delimiter
        {"1 2 3", 3, {"1", "2", "3"}},
        {"1 2 3", 5, {"1", "2", "3"}},   // fewer than asked: the whole split
        {"1,,,2 3", 2, {"1", "2"}},      // a dropped run is no token
        {"1  2 3", 2, {"1", "2"}},       // a blank after a delimiter opens the next token, trimmed
        {"  10  20", 2, {"10", " 20"}},
        {"x\t\ty", 2, {"x", "\ty"}},
        {"3 " + longName, 2, {"3", longName}},
        {"3 " + longName + " tail", 2, {"3", longName}},
        {"3 " + longName + ",", 2, {"3", longName}},
    };
    CStringSplit whole;
    CStringSplit first;
    for (const auto& c : cases) {
        const QString what = c.text.left(40) + " / " + QString::number(c.maxTokens);
        EXPECT_EQ(first.Split(c.text, standard, c.maxTokens), c.tokens) << what.toStdString();
        EXPECT_EQ(whole.Split(c.text, standard).mid(0, c.maxTokens), c.tokens) << what.toStdString();
    }
}

// One delimiter at every place of runs of "a" whose lengths straddle the
// eight- and sixteen-character steps of the search: " a…a" is one token as it
// stands, "a…a " one token, "a…a a…a" two (derived from the rules above).
// Characters whose low or high byte equals a delimiter's ("〠" U+3020, "‬"
// U+202C, "Ġ" U+0120) are no delimiters.
TEST(StringSplit, DelimitersAreFoundAtEveryPlace)
{
    const QString standard = CStringSplit::StandardDelimiters();
    CStringSplit split;
    for (const QChar filler : {QChar(u'a'), QChar(0x3020), QChar(0x202C), QChar(0x0120)}) {
        for (const QChar delimiter : standard) {
            for (int length : {1, 2, 7, 8, 9, 15, 16, 17, 24, 33}) {
                for (int at = 0; at < length; ++at) {
                    QString text(length, filler);
                    text[at] = delimiter;
                    QStringList expected;
                    if (length == 1)
                        expected = {text};
                    else if (at == 0)
                        expected = {text};
                    else if (at == length - 1)
                        expected = {QString(length - 1, filler)};
                    else
                        expected = {QString(at, filler), QString(length - at - 1, filler)};
                    const std::string what = QStringLiteral("U+%1 / U+%2 at %3 of %4")
                                                 .arg(filler.unicode(), 4, 16)
                                                 .arg(delimiter.unicode(), 4, 16)
                                                 .arg(at)
                                                 .arg(length)
                                                 .toStdString();
                    EXPECT_EQ(split.Split(text, standard), expected) << what;
                }
                EXPECT_EQ(split.Split(QString(length, filler), standard), QStringList{QString(length, filler)});
            }
        }
    }
}

// The views are the tokens of Split, pointing into the text itself: the name
// of a huge label is found, not copied.
TEST(StringSplit, ViewsPointIntoTheText)
{
    const QString label = QStringLiteral("3  ") + QString(1 << 20, QLatin1Char('n')) + QStringLiteral(":x");
    CStringSplit split;
    const QList<QStringView>& views = split.SplitViews(label, CStringSplit::StandardDelimiters(), 2);
    ASSERT_EQ(views.size(), 2);
    EXPECT_EQ(views[0], QStringLiteral("3"));
    EXPECT_EQ(views[1].data(), label.constData() + 3);  // trimmed of its leading blank
    EXPECT_EQ(views[1].size(), 1 << 20);
    const QString tail = QStringLiteral("1 ") + QString(1 << 20, QLatin1Char('t'));
    const QList<QStringView>& tailViews = split.SplitViews(tail, CStringSplit::StandardDelimiters(), 2);
    ASSERT_EQ(tailViews.size(), 2);
    EXPECT_EQ(tailViews[1].data(), tail.constData() + 2);
    EXPECT_EQ(tailViews[1].size(), 1 << 20);
}
