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
