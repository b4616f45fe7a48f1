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
