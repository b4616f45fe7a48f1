// The result figures' values: the circle figures switched on, their kind
// words, page breaks and captions by search and displacement kind, the
// critical heading, the contours' two-a-page rule and the displacement form.
#include "ResultFiguresChapter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a print setting with all 84 switches off and then only the listed items on, so a test
// sees just the figures it asked for. The index isn't checked: items must lie in 0 to 83.
clsKoPrint Switches(std::initializer_list<int> items)
{
    clsKoPrint print;
    print.m_switches.assign(84, false);
    for (int k : items)
        print.m_switches[size_t(k)] = true;
    return print;
}

} // namespace

TEST(ResultFiguresChapter, CircleFiguresSwitchedOnWithKindsAndBreaks)
{
    clsKoProject p;
    p.m_Surface.m_SearchKind = 1;
    p.m_ResultInt2 = 3;
    const ResultFiguresChapter c = MakeResultFiguresChapter(p, Switches({39, 41, 44, 45, 47}));
    // The size is asserted, not just expected, because the lines below index the list; a shorter
    // list ends the test here instead of being read past its end.
    ASSERT_EQ(c.initialFigures.size(), 2u);
    EXPECT_EQ(c.initialFigures[0].kind, "EnumPCSfsmin");
    EXPECT_FALSE(c.initialFigures[0].breakBefore);
    EXPECT_EQ(c.initialFigures[1].kind, u"初期_探索結果"_s);
    EXPECT_TRUE(c.initialFigures[1].breakBefore);
    EXPECT_EQ(c.initialFigures[1].caption, u"探索結果(初期)"_s);
    ASSERT_EQ(c.criticalFigures.size(), 3u);
    EXPECT_EQ((QStringList{c.criticalFigures[0].kind, c.criticalFigures[1].kind, c.criticalFigures[2].kind}),
              (QStringList{"EnumPCSdmax", "EnumPCStmininit", u"臨界_探索結果"_s}));
    // Item 44 comes first in this list and still breaks, so being first among the switched figures
    // isn't enough to go without a break; item 43 below has none.
    for (const CircleFigure& f : c.criticalFigures)
        EXPECT_TRUE(f.breakBefore) << f.kind.toStdString();
    // The expected text is read from the project's own captions, so it follows them if they
    // change. Items 43, 44 and 45 take the slots 7, 8 and 9.
    EXPECT_EQ(c.criticalFigures[1].caption, p.m_SlipCol.GetKindCaption(9));
    EXPECT_EQ(c.criticalFigures[2].caption, u"探索結果(再探索後)"_s);
    // The first of the critical figures opens its heading's page.
    EXPECT_FALSE(MakeResultFiguresChapter(p, Switches({43})).criticalFigures.at(0).breakBefore);
}

// Search kind 0 gives the specified-circle texts for both displacement kinds tried, while with
// search kind 1 the displacement kind decides. In these rows a heading is present exactly where
// the captions are set in Word.
TEST(ResultFiguresChapter, MaximumDisplacementCaptionsAndTheCriticalHeading)
{
    // search kind, displacement kind -> heading (nullptr: none), captions at
    // t = 0 and at the slip ("slot 7"/"slot 8": the host's captions of those
    // circles; "name": the report circle's name), the Word export sets them.
    const struct {
        int search, kind;
        const char16_t* heading;
        const char *initial, *slip;
        bool inWord;
    } cases[] = {
        {0, 1, u"指定円弧すべり", "specified", "specified", true},
        {0, 3, u"指定円弧すべり", "specified", "specified", true},
        {1, 2, u"計算円弧すべり", "name", "name", true},
        {1, 3, u"臨界円弧すべり", "slot", "slot", true},
        {1, 1, nullptr, "slot", "slot", false},
        {1, 0, nullptr, "slot", "slot", false},
    };
    for (const auto& c : cases) {
        // Names the row in each failure message of this pass, since the checks below don't say
        // which case they belong to.
        SCOPED_TRACE(testing::Message() << "search " << c.search << " kind " << c.kind);
        clsKoProject p;
        p.m_Surface.m_SearchKind = c.search;
        p.m_ResultInt2 = c.kind;
        // The "name" row relies on this value: its expected captions begin with 最小安全率円弧, the name
        // for report circle 1.
        p.m_SlipCol.m_ReportCircle = 1;
        const ResultFiguresChapter chapter = MakeResultFiguresChapter(p, Switches({43, 44}));
        // A null heading must come back as no value at all; an empty string would fail the
        // comparison.
        EXPECT_EQ(chapter.criticalHeading, c.heading ? std::optional(QString::fromUtf16(c.heading)) : std::nullopt);
        ASSERT_EQ(chapter.criticalFigures.size(), 2u);
        // Taking the word as std::string makes == compare text, not pointers. Only one of the
        // other arguments counts per word: "name" with "(t=0)" gives 最小安全率円弧(t=0) and ignores the
        // slot.
        const auto expected = [&](const std::string& how, int slot, const char16_t* specified, const char* time) {
            return how == "specified" ? QString::fromUtf16(specified)
                   : how == "name"    ? u"最小安全率円弧"_s + QString::fromLatin1(time)
                                      : p.m_SlipCol.GetKindCaption(slot);
        };
        EXPECT_EQ(chapter.criticalFigures[0].caption, expected(c.initial, 7, u"指定円弧(t=0)", "(t=0)"));
        EXPECT_EQ(chapter.criticalFigures[1].caption, expected(c.slip, 8, u"指定円弧(t=tslip)", "(t=tslip)"));
        EXPECT_EQ(chapter.criticalFigures[0].captionInWord, c.inWord);
        EXPECT_EQ(chapter.criticalFigures[1].captionInWord, c.inWord);
    }
}

// Pages fill by the contours switched on, not by fixed pairs: with 50, 52 and 53 the first two
// share a page and 53 starts the next.
TEST(ResultFiguresChapter, TwoContoursAPage)
{
    // switched contours -> the ones that start a page: the friction angle
    // after two, the strength after two on its page.
    const struct {
        std::initializer_list<int> items;
        std::vector<bool> breaks;
    } cases[] = {
        {{50, 51, 52, 53}, {false, false, true, false}},
        {{50, 52, 53}, {false, false, true}},
        {{50, 51, 53}, {false, false, true}},
        {{51, 52, 53}, {false, false, true}},
        {{52, 53}, {false, false}},
        {{50, 51, 52}, {false, false, true}},
        {{53}, {false}},
    };
    for (const auto& c : cases) {
        const ResultFiguresChapter chapter = MakeResultFiguresChapter(clsKoProject(), Switches(c.items));
        std::vector<bool> breaks;
        std::vector<int> items;
        for (const ContourFigure& f : chapter.contours) {
            breaks.push_back(f.breakBefore);
            items.push_back(f.item);
            // The number follows the item, not the place in the list, so 50, 52 and 53 are
            // numbered 0, 2 and 3.
            EXPECT_EQ(f.number, f.item - 50);
        }
        // Comparing whole lists also catches a missing, extra or reordered contour, which the loop
        // above would let through.
        EXPECT_EQ(items, std::vector<int>(c.items));
        EXPECT_EQ(breaks, c.breaks) << items.size() << " contours from " << items.front();
    }
    const ResultFiguresChapter all = MakeResultFiguresChapter(clsKoProject(), Switches({50, 51, 52, 53}));
    EXPECT_EQ(all.contours[2].title, u"見掛け摩擦角コンター"_s);
}

TEST(ResultFiguresChapter, DisplacementSecondFormForVariantsOneAndFour)
{
    // Runs past both ends of the two accepted variants, so -1, 0, 2, 3 and 5 must all give false.
    for (int variant = -1; variant <= 5; ++variant) {
        clsKoProject p;
        p.m_ResultInt1 = variant;
        EXPECT_EQ(MakeResultFiguresChapter(p, Switches({54})).displacementSecondForm, variant == 1 || variant == 4)
            << variant;
    }
}
