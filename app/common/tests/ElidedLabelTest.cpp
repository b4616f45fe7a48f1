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

} // namespace
