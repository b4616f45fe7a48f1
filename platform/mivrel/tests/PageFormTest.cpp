/*
 * Checks the page-form parser from XML text to the values a report reads back: lengths in twips,
 * alignments, pens and looked-up blocks. Most tests hand an inline string to the parser through
 * one small helper, and the last goes through the file reader instead. Good input is checked value
 * by value, with line-based positions turned into twips by the pitch that applies. Bad input must
 * give a null form together with an error text. No test leaves state behind for another, so they
 * can run in any order.
 */
#include "PageForm.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<const PageForm> Parse(const char* xml, QString* error = nullptr)
{
    return ParsePageForm(QByteArray(xml), error);
}

TEST(PageForm, ReadsPaperMarginsAndBlockGeometryInLinesOfItsPitch)
{
    // Block 0 has no pitch and takes the form's 200, while block 12 sets its own 450. Having both
    // in one form shows that the override stays inside its block.
    const auto form = Parse(R"(<form paper="A3" orientation="landscape" left="500" top="700" pitch="200" size="10">
        <block key="0" lines="3">
          <field n="7" x="100" y="0.5" w="1000" h="1.5" align="r" bold="1"/>
          <frame name="g_" x="0" y="1" w="400" h="2"/>
        </block>
        <block key="12" lines="2" pitch="450"><text x="0" y="1" w="50" h="1">T</text></block>
      </form>)");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->paper, QPageSize::A3);
    EXPECT_EQ(form->orientation, QPageLayout::Landscape);
    EXPECT_EQ(form->left, 500);
    EXPECT_EQ(form->top, 700);
    // A3 is 297 x 420 mm: 16838 x 23811 twips, turned for landscape.
    EXPECT_EQ(form->PaperSize(), CSize(23811, 16838));

    const FormBlock* b0 = form->Block("0");
    ASSERT_TRUE(b0);
    // 3 lines of 200 twips make 600; x and w below are plain twips and are not scaled by the
    // pitch.
    EXPECT_EQ(b0->Height(), 600);
    ASSERT_EQ(b0->elements.size(), 2u);
    const FormElement& field = b0->elements[0];
    EXPECT_EQ(field.kind, FormElementKind::Field);
    EXPECT_EQ(field.field, 7);
    EXPECT_EQ(field.y, 100);   // 0.5 lines of 200 twips
    EXPECT_EQ(field.h, 300);
    EXPECT_EQ(field.size, 200); // 10 pt
    EXPECT_EQ(field.align, FormAlign::Right);
    EXPECT_TRUE(field.bold);
    // A frame keeps its name in the same text member that holds a text element's string.
    EXPECT_EQ(b0->elements[1].text, QString("g_"));

    // A block's own pitch counts for its height and its y.
    const FormBlock* b12 = form->Block("12");
    ASSERT_TRUE(b12);
    // 2 lines at the block's own 450 make 900; the form's 200 would give 400.
    EXPECT_EQ(b12->Height(), 900);
    EXPECT_EQ(b12->elements[0].y, 450);
    // An absent key gives null, and a key must match whole: "12" is not found by "1".
    EXPECT_EQ(form->Block("1"), nullptr);
}

TEST(PageForm, RowPlacesFieldsAndTextsInItsCellsWithRulesAtTheColumns)
{
    // Four column edges make three cells. The dash leaves the middle cell without a field, and the
    // bars split the texts so that only that cell gets one.
    const auto form = Parse(R"(<form pitch="250"><block key="0" lines="1">
        <row y="0" h="1" cols="0 600 2000 3000" fields="50 - 52" texts="|名|" align="c l" top="20" bottom="10"/>
      </block></form>)");
    ASSERT_TRUE(form);
    const auto& e = form->Block("0")->elements;
    std::vector<const FormElement*> fields, texts, lines;
    // Whatever is neither a field nor a text lands in lines, so the count of six below also shows
    // that the row made no other elements.
    for (const FormElement& x : e)
        (x.kind == FormElementKind::Field ? fields : x.kind == FormElementKind::Text ? texts : lines).push_back(&x);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0]->field, 50);
    EXPECT_EQ(fields[0]->x, 0);
    EXPECT_EQ(fields[0]->w, 600);
    EXPECT_EQ(fields[0]->align, FormAlign::Center);
    EXPECT_EQ(fields[1]->field, 52);
    EXPECT_EQ(fields[1]->x, 2000);
    EXPECT_EQ(fields[1]->w, 1000);
    EXPECT_EQ(fields[1]->align, FormAlign::Left);  // the last alignment holds for the rest
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, QString::fromUtf8("名"));
    EXPECT_EQ(texts[0]->x, 600);
    // Four column rules, one above, one below.
    ASSERT_EQ(lines.size(), 6u);
    // Index 4 relies on the order in which a row emits its rules: the four column rules come
    // first, then the top one, then the bottom one.
    EXPECT_EQ(lines[4]->y, 0);
    EXPECT_EQ(lines[4]->w, 3000);
    EXPECT_EQ(lines[4]->penWidth, 20);
    EXPECT_EQ(lines[5]->y, 250);
}

TEST(PageForm, MalformedFormsAreRefusedWithAReason)
{
    // Some cases turn on a relation rather than a bad word: cols "0 10" has one cell but fields "1
    // 2" names two, and cols "10 0" runs backwards. A block's lines must be whole, although an
    // element's y may be 0.5.
    const char* cases[] = {
        "not xml at all <",
        "<page/>",
        R"(<form paper="A9"/>)",
        R"(<form orientation="sideways"/>)",
        R"(<form pitch="0"/>)",
        R"(<form><block lines="1"/></form>)",
        R"(<form><block key="0" lines="1"/><block key="0" lines="2"/></form>)",
        R"(<form><block key="0" lines="1.5"/></form>)",
        R"(<form><block key="0" lines="x"/></form>)",
        R"(<form><block key="0" lines="1"><circle/></block></form>)",
        R"(<form><block key="0" lines="1"><field x="0" y="0" w="1" h="1"/></block></form>)",
        R"(<form><block key="0" lines="1"><field n="1" x="0" y="0" w="-1" h="1"/></block></form>)",
        R"(<form><block key="0" lines="1"><frame x="0" y="0" w="1" h="1"/></block></form>)",
        R"(<form><block key="0" lines="1"><row y="0" h="1" cols="0 10" fields="1 2"/></block></form>)",
        R"(<form><block key="0" lines="1"><row y="0" h="1" cols="10 0"/></block></form>)",
        R"(<form><block key="0" lines="1"><row y="0" h="1" cols="0 10" fields="a"/></block></form>)",
        R"(<form><block key="0" lines="1"><box x="0" y="0" w="1" h="1" fill="red"/></block></form>)",
        R"(<form><block key="0" lines="1"><text x="0" y="0" w="1" h="1" align="middle">t</text></block></form>)",
    };
    for (const char* xml : cases) {
        // A new string for each case, so that a message left by the case before cannot satisfy the
        // check.
        QString error;
        EXPECT_FALSE(Parse(xml, &error)) << xml;
        EXPECT_FALSE(error.isEmpty()) << xml;
    }
}

TEST(PageForm, AMissingFileIsNoForm)
{
    QString error;
    EXPECT_FALSE(ReadPageForm("/nonexistent/none.gfm", &error));
    EXPECT_TRUE(error.contains("none.gfm"));
}

} // namespace
