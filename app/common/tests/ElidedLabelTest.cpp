// The label of outside text: what fits its place, the rest elided; the room it
// asks for and the work it does are bounded whatever the text's length.
#include "ElidedLabel.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

const QChar kEllipsis(0x2026);

TEST(ElidedLabel, ShowsWhatFitsItsPlace)
{
    const QString shortText = QStringLiteral("3 砂質土");
    const struct {
        QString text;
        int width;  // 0: the label's own size hint
        bool elided;
    } cases[] = {
        {shortText, 0, false},
        {QString(200, QLatin1Char('a')), 80, true},
        {QString(2 * CElidedLabel::kLaidOutChars, QLatin1Char('b')), 0, true},
        // The whole beginning would fit, yet more follows: still elided.
        {QString(CElidedLabel::kLaidOutChars, QLatin1Char('i')) + QStringLiteral("tail"), 100000, true},
        {QStringLiteral("two\nlines"), 0, true},
    };
    for (const auto& c : cases) {
        CElidedLabel label(c.text);
        label.resize(c.width > 0 ? c.width : label.sizeHint().width(), label.sizeHint().height());
        label.show();  // a hidden widget gets its resize only when shown
        EXPECT_EQ(label.IsElided(), c.elided) << c.text.left(20).toStdString();
        EXPECT_EQ(label.FullText(), c.text);
        const QFontMetrics fm(label.font());
        EXPECT_LE(fm.horizontalAdvance(label.text()), label.contentsRect().width())
            << c.text.left(20).toStdString();
        EXPECT_FALSE(label.text().contains(QLatin1Char('\n')));
        if (c.elided && c.text.size() > CElidedLabel::kLaidOutChars) {
            EXPECT_TRUE(label.text().endsWith(kEllipsis)) << c.text.left(20).toStdString();
        }
        if (!c.elided) {
            EXPECT_EQ(label.text(), c.text);
        }
    }
}

// A label of megabytes asks for no more than kPreferredChars average
// characters and lays out only its beginning.
TEST(ElidedLabel, AHugeTextAsksForBoundedRoom)
{
    const QString huge(4 << 20, QLatin1Char('m'));
    CElidedLabel label;
    label.SetFullText(huge);
    const QFontMetrics fm(label.font());
    EXPECT_LE(label.sizeHint().width(), fm.averageCharWidth() * CElidedLabel::kPreferredChars + 10);
    EXPECT_LE(label.minimumSizeHint().width(), fm.horizontalAdvance(QStringLiteral("……")) + 10);
    label.resize(label.sizeHint());
    label.show();
    EXPECT_TRUE(label.IsElided());
    EXPECT_LE(label.text().size(), CElidedLabel::kLaidOutChars + 1);
    EXPECT_LE(label.toolTip().size(), CElidedLabel::kLaidOutChars);
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_FALSE(label.wordWrap());
}

// The stratum label's number and name as the split rules give them (by
// hand: the first two tokens at blank, comma, colon and tab, trimmed; one
// token is all name), each label showing its part of the host's text itself.
TEST(ElidedLabel, StratumLabelShowsNumberAndNameAsParts)
{
    const struct {
        QString label;
        QString number;
        QString name;
    } cases[] = {
        {QStringLiteral("3 砂質土"), QStringLiteral("3"), QStringLiteral("砂質土")},
        {QStringLiteral("砂質土"), QString(), QStringLiteral("砂質土")},
        {QStringLiteral("12,  粘性土 下部"), QStringLiteral("12"), QStringLiteral("粘性土")},
        {QStringLiteral(" 5\tx"), QStringLiteral("5"), QStringLiteral("x")},
        {QStringLiteral("7:"), QString(), QStringLiteral("7:")},
        {QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        CElidedLabel number;
        CElidedLabel name;
        ShowStratumLabel(c.label, number, name);
        EXPECT_EQ(number.FullText(), c.number) << c.label.toStdString();
        EXPECT_EQ(name.FullText(), c.name) << c.label.toStdString();
        name.resize(name.sizeHint());
        name.show();
        EXPECT_EQ(name.text(), c.name) << c.label.toStdString();
        EXPECT_FALSE(name.IsElided()) << c.label.toStdString();
    }

    // A name of megabytes: its label points into the host's text, shows its
    // beginning elided and keeps its whole length.
    const QString huge = QStringLiteral("3 ") + QString(4 << 20, QChar(0x571F)) + QStringLiteral(" tail");
    CElidedLabel number;
    CElidedLabel name;
    ShowStratumLabel(huge, number, name);
    EXPECT_EQ(name.FullText().data(), huge.constData() + 2);
    EXPECT_EQ(name.FullText().size(), 4 << 20);
    name.resize(name.sizeHint());
    name.show();
    EXPECT_TRUE(name.IsElided());
    EXPECT_TRUE(name.text().startsWith(QChar(0x571F)));
    EXPECT_TRUE(name.text().endsWith(kEllipsis));
}

// A part beyond the text is clamped to it.
TEST(ElidedLabel, PartsAreClampedToTheText)
{
    const QString text = QStringLiteral("abcdef");
    const struct {
        qsizetype from, length;
        QString shown;
    } cases[] = {{0, 6, "abcdef"}, {2, 3, "cde"}, {4, 100, "ef"}, {-3, 2, "ab"}, {6, 1, ""}, {9, 1, ""}, {1, -1, ""}};
    for (const auto& c : cases) {
        CElidedLabel label;
        label.SetFullText(text, c.from, c.length);
        EXPECT_EQ(label.FullText(), c.shown) << c.from << " " << c.length;
    }
}

} // namespace
