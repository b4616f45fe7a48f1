#include "InsAll3.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two forms of the test's own: margins 500 left and 1000 top, 200 twips a line.
const char* kSmallForm = R"(<form paper="A4" left="500" top="1000" pitch="200" size="10">
  <block key="0" lines="3">
    <field n="5" x="0" y="0" w="4000" h="1"/>
    <frame name="g_" x="100" y="1" w="2000" h="2"/>
  </block>
  <block key="1" lines="2">
    <field n="6" x="1000" y="0" w="3000" h="2" align="r"/>
    <line x1="0" y1="2" x2="3000" width="20"/>
  </block>
  <block key="2" lines="1">
    <field n="7" x="0" y="0" w="700" h="1"/>
  </block>
  <block key="empty" lines="2"/>
</form>)";

const char* kWideForm = R"(<form paper="A3" orientation="landscape" left="800" top="800" pitch="250">
  <block key="0" lines="4">
    <box x="0" y="0" w="5000" h="4" fill="#DDDDDD"/>
    <field n="1" x="0" y="1" w="5000" h="2" align="c"/>
  </block>
</form>)";

class InsAll3Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        Write("small.gfm", kSmallForm);
        Write("wide.gfm", kWideForm);
        Write("broken.gfm", "<form><block key=\"0\"");
        fields_.resize(1000);
        layout_.SetSpace(0, 0);
        layout_.SetSoejiFlag(1);
        layout_.SetPrintPageNum(0);
        ASSERT_TRUE(layout_.BeginPrinting());
        layout_.SetStart(&fields_, dir_.path() + "\\");
    }

    void Write(const QString& name, const char* text)
    {
        QFile f(dir_.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // The texts of a page's field items, in placing order.
    static QStringList FieldTexts(const CInsPage* page)
    {
        QStringList texts;
        for (const CInsItem& item : page->items)
            if (item.type == INS_ITEM_FIELD)
                texts << item.text;
        return texts;
    }

    // What a report builder does after placing a block with a generic frame name:
    // walk the page's items from the last one back and rename the first match.
    void RenameLastFrame(const QString& name, const QString& suffix)
    {
        auto& items = layout_.currentPage->items;
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (it->type == 9 && it->text == name) {
                it->text = name + suffix;
                return;
            }
    }

    QTemporaryDir dir_;
    QStringList fields_;
    CInsAll3 layout_;
};

TEST_F(InsAll3Test, BlocksStackInCallOrderFromTheTopMargin)
{
    layout_.SetPage("small.gfm", 1, "1");
    layout_.SetPage("small.gfm", 1, "0");
    layout_.SetPage("small.gfm", 1, "1");
    layout_.SetEnd();
    ASSERT_EQ(layout_.pageCount, 1);
    const CInsPage* page = layout_.GetPage(1);
    ASSERT_EQ(page->blocks.size(), 3u);
    // Heights 400, 600, 400 from y = -1000 downward; x from the left margin.
    EXPECT_EQ(page->blocks[0].key, "1");
    EXPECT_EQ(page->blocks[0].rect.top, -1000);
    EXPECT_EQ(page->blocks[0].rect.bottom, -1400);
    EXPECT_EQ(page->blocks[1].key, "0");
    EXPECT_EQ(page->blocks[1].rect.top, -1400);
    EXPECT_EQ(page->blocks[1].rect.bottom, -2000);
    EXPECT_EQ(page->blocks[2].rect.top, -2000);
    EXPECT_EQ(page->blocks[2].rect.left, 500);
    // The rule at the bottom of the last block "1": y = 2 lines below -2000.
    const CInsItem& rule = page->items.back();
    ASSERT_EQ(rule.type, INS_ITEM_LINE);
    EXPECT_EQ(rule.rect, CRect(500, -2400, 3500, -2400));
}

TEST_F(InsAll3Test, FieldsAreTakenFromTheArrayWhenTheBlockIsPlaced)
{
    fields_[5] = "first";
    layout_.SetPage("small.gfm", 1, "0");
    fields_[5] = "second";
    layout_.SetPage("small.gfm", 1, "0");
    fields_[5] = "third";  // after the last block: shows nowhere
    layout_.SetEnd();
    EXPECT_EQ(FieldTexts(layout_.GetPage(1)), QStringList({"first", "second"}));
}

TEST_F(InsAll3Test, FieldsBeyondTheArrayAndWithoutAnArrayAreEmpty)
{
    QStringList shortFields{"a", "b"};
    layout_.SetStart(&shortFields, dir_.path());
    layout_.SetPage("small.gfm", 1, "2");
    layout_.SetStart(nullptr, dir_.path());
    layout_.SetPage("small.gfm", 1, "2");
    layout_.SetEnd();
    ASSERT_EQ(layout_.pageCount, 1);
    EXPECT_EQ(FieldTexts(layout_.GetPage(1)), QStringList({""}));
}

TEST_F(InsAll3Test, SetReturnOpensTheNextPageOnTheNextBlockOnly)
{
    layout_.SetPage("small.gfm", 1, "0");
    layout_.SetReturn();
    layout_.SetReturn();   // no page between: nothing was placed
    EXPECT_EQ(layout_.pageCount, 1);
    layout_.SetPage("small.gfm", 1, "empty");  // a block without items still opens a page
    layout_.SetPage("small.gfm", 1, "1");
    layout_.SetReturn();
    layout_.SetPage("wide.gfm", 1, "0");
    layout_.SetEnd();
    ASSERT_EQ(layout_.pageCount, 3);
    // On page 2 the block after the empty one starts two lines lower.
    EXPECT_EQ(layout_.GetPage(2)->blocks[1].rect.top, -1400);
    EXPECT_EQ(layout_.GetPage(3)->blocks[0].form, "wide.gfm");
    EXPECT_EQ(layout_.GetPage(4), nullptr);
    EXPECT_EQ(layout_.GetPage(0), nullptr);
}

TEST_F(InsAll3Test, MissingFormsKeysAndBrokenFilesPlaceNothing)
{
    for (const char* form : {"none.gfm", "broken.gfm", "../small.gfm", ""})
        layout_.SetPage(form, 1, "0");
    layout_.SetPage("small.gfm", 1, "9");
    layout_.SetEnd();
    EXPECT_EQ(layout_.pageCount, 0);
    EXPECT_FALSE(layout_.Form("broken.gfm"));

    // Between real blocks they leave the page as it was.
    layout_.SetStart(&fields_, dir_.path());
    layout_.SetPage("small.gfm", 1, "2");
    layout_.SetPage("none.gfm", 1, "0");
    layout_.SetPage("small.gfm", 1, "2");
    layout_.SetEnd();
    ASSERT_EQ(layout_.pageCount, 1);
    EXPECT_EQ(layout_.GetPage(1)->blocks[1].rect.top, -1200);
}

TEST_F(InsAll3Test, MovePageBeforeBringsThePageInFrontOfTheGivenIndex)
{
    for (const char* label : {"A", "B", "C", "D", "E"}) {
        fields_[7] = label;
        layout_.SetPage("small.gfm", 1, "2");
        layout_.SetReturn();
    }
    layout_.SetEnd();
    ASSERT_EQ(layout_.pageCount, 5);
    auto order = [&] {
        QString s;
        for (int p = 1; p <= layout_.pageCount; ++p)
            s += FieldTexts(layout_.GetPage(p)).join("");
        return s;
    };
    // Two contents pages D and E at the end go behind the cover A: the page at
    // the last index to index 1, twice, which keeps them in their own order.
    layout_.MovePageBefore(4, 1);
    EXPECT_EQ(order(), "AEBCD");
    layout_.MovePageBefore(4, 1);
    EXPECT_EQ(order(), "ADEBC");
    layout_.MovePageBefore(0, 3);   // forward: in front of what was at index 3
    EXPECT_EQ(order(), "DEABC");
    layout_.MovePageBefore(2, 2);   // in place
    layout_.MovePageBefore(5, 0);   // out of range
    layout_.MovePageBefore(-1, 0);
    EXPECT_EQ(order(), "DEABC");
    EXPECT_EQ(layout_.pageCount, 5);
}

TEST_F(InsAll3Test, ACallerRenamesTheLastFrameOfANameByWalkingTheItemsBackwards)
{
    layout_.SetPage("small.gfm", 1, "0");
    RenameLastFrame("g_", "0");
    layout_.SetPage("small.gfm", 1, "0");
    layout_.SetPage("small.gfm", 1, "0");
    RenameLastFrame("g_", "2");
    RenameLastFrame("g_", "1");   // the one placed before the last
    RenameLastFrame("g_", "x");   // none of that name is left
    layout_.SetEnd();
    const auto frames = layout_.GetPage(1)->GraphFrames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].name, "g_0");
    EXPECT_EQ(frames[1].name, "g_1");
    EXPECT_EQ(frames[2].name, "g_2");
}

TEST_F(InsAll3Test, FramesAreReportedInPageCoordinates)
{
    layout_.SetPage("small.gfm", 1, "1");   // 400 twips
    layout_.SetPage("small.gfm", 1, "0");
    layout_.SetEnd();
    const auto frames = layout_.GetPage(1)->GraphFrames();
    ASSERT_EQ(frames.size(), 1u);
    // Block "0" starts at 1000 + 400; the frame 1 line (200) below it, 2 lines high,
    // 100 right of the 500 margin, 2000 wide; y upward, so top > bottom.
    EXPECT_EQ(frames[0].rect, CRect(600, -1600, 2600, -2000));
}

TEST_F(InsAll3Test, SetSpaceMovesWhatIsPlacedAfterIt)
{
    layout_.SetSpace(100, 300);
    layout_.SetPage("small.gfm", 1, "0");
    layout_.SetEnd();
    EXPECT_EQ(layout_.GetPage(1)->GraphFrames()[0].rect, CRect(700, -1500, 2700, -1900));
}

TEST_F(InsAll3Test, TextsAreCutToTheirFieldsWidth)
{
    const QString dots = QString(4, ' ') + QString(85, QChar(0xFF65));
    fields_[7] = "入力データ" + dots;   // the contents leader is far wider than the field
    layout_.SetPage("small.gfm", 1, "2");
    fields_[7] = "12";
    layout_.SetPage("small.gfm", 1, "2");
    layout_.SetEnd();
    const QStringList texts = FieldTexts(layout_.GetPage(1));
    // 700 twips less the two 60-twip insets leave 580 twips: two full-width
    // characters of a 200-twip em (400), not three (600).
    EXPECT_EQ(texts[0], QString("入力"));
    EXPECT_EQ(texts[1], QString("12"));
}

TEST_F(InsAll3Test, DrawPageDrawsTheFieldsOfThatPageAndMakesItCurrent)
{
    fields_[5] = "one";
    layout_.SetPage("small.gfm", 1, "0");
    layout_.SetReturn();
    fields_[6] = "two";
    layout_.SetPage("small.gfm", 1, "1");
    layout_.SetEnd();

    DcRecord record;
    CDC dc(&record, 2000, 3000, 96, 96);
    dc.SetMapMode(MM_TWIPS);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    ASSERT_TRUE(layout_.DrawPage(&dc, 2, 2));
    EXPECT_EQ(layout_.currentPage, layout_.GetPage(2));
    const auto texts = record.Calls("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "two");
    // Right-aligned 60 twips inside the field's right edge (500 + 4000), on a
    // baseline inside its two lines (y from -1000 to -1400).
    EXPECT_EQ(texts[0].points[0].x, 4440);
    EXPECT_LT(texts[0].points[0].y, -1000);
    EXPECT_GT(texts[0].points[0].y, -1400);
    EXPECT_EQ(texts[0].textAlign, TA_RIGHT | TA_BASELINE);
    EXPECT_EQ(texts[0].font.lfHeight, -200);
    const auto lines = record.Calls("LineTo");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.lopnWidth, 20);
    // The caller's footer finds the DC as it left it.
    EXPECT_EQ(dc.GetTextAlign(), TA_LEFT | TA_TOP);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetCurrentPen(), GetStockObject(BLACK_PEN));

    EXPECT_FALSE(layout_.DrawPage(&dc, 3, 3));
    EXPECT_FALSE(layout_.DrawPage(nullptr, 1, 1));
}

TEST_F(InsAll3Test, DeleteGraphDcUndoesWhatAPainterLeftBehind)
{
    DcRecord record;
    CDC page(&record, 2000, 3000);
    CDC* graph = layout_.GetGraphDC(&page);
    ASSERT_EQ(graph, &page);
    CPen pen(PS_SOLID, 30, RGB(255, 0, 0));
    graph->SelectObject(&pen);
    graph->SetBkMode(TRANSPARENT);
    graph->SetTextAlign(TA_CENTER);
    graph->IntersectClipRect(0, 0, 10, 10);
    layout_.DeleteGraphDC(graph);
    EXPECT_EQ(page.GetCurrentPen(), GetStockObject(BLACK_PEN));
    EXPECT_EQ(page.GetBkMode(), OPAQUE);
    EXPECT_EQ(page.GetTextAlign(), TA_LEFT | TA_TOP);
    EXPECT_FALSE(page.HasClip());
}

// Paper sizes (width, height) of every page of a PDF, in points, from pdfinfo.
std::vector<std::pair<double, double>> PdfPageSizes(const QString& path, int pages)
{
    QProcess p;
    p.start("pdfinfo", {"-f", "1", "-l", QString::number(pages), path});
    if (!p.waitForFinished(30000))
        return {};
    std::vector<std::pair<double, double>> sizes;
    const QRegularExpression re(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)");
    auto it = re.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        sizes.push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return sizes;
}

TEST_F(InsAll3Test, EachPageKeepsThePaperOfItsFirstFormInOnePdf)
{
    fields_[5] = "A4 portrait";
    layout_.SetPage("small.gfm", 1, "0");
    layout_.SetPage("wide.gfm", 1, "0");   // joins the A4 page
    layout_.SetReturn();
    fields_[1] = "A3 landscape";
    layout_.SetPage("wide.gfm", 1, "0");
    layout_.SetEnd();
    ASSERT_EQ(layout_.pageCount, 2);

    layout_.currentPage = layout_.GetPage(1);
    EXPECT_EQ(layout_.GetPaperSize(), CSize(11906, -16838));
    layout_.currentPage = layout_.GetPage(2);
    EXPECT_EQ(layout_.GetPaperSize(), CSize(23811, -16838));

    QPageLayout pageLayout;
    ASSERT_TRUE(layout_.SetDrawPaper(pageLayout, 2));
    EXPECT_EQ(pageLayout.pageSize().id(), QPageSize::A3);
    EXPECT_EQ(pageLayout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(pageLayout.mode(), QPageLayout::FullPageMode);
    EXPECT_FALSE(layout_.SetDrawPaper(pageLayout, 3));

    const QString path = dir_.filePath("paper.pdf");
    {
        QPdfWriter writer(path);
        ASSERT_TRUE(layout_.SetDrawPaper(&writer, 1));
        CDC dc(&writer);
        for (int page = 1; page <= layout_.pageCount; ++page) {
            if (page > 1) {
                layout_.SetDrawPaper(&writer, page);
                ASSERT_TRUE(dc.StartPage());
            }
            dc.SetMapMode(MM_TWIPS);
            ASSERT_TRUE(layout_.DrawPage(&dc, page, page));
            dc.EndPage();
        }
    }
    const auto sizes = PdfPageSizes(path, 2);
    ASSERT_EQ(sizes.size(), 2u);
    // A4 is 210 x 297 mm, 595.3 x 841.9 points; A3 landscape 420 x 297 mm.
    // The PDF rounds to whole points.
    EXPECT_NEAR(sizes[0].first, 595.3, 0.5);
    EXPECT_NEAR(sizes[0].second, 841.9, 0.5);
    EXPECT_NEAR(sizes[1].first, 1190.6, 0.5);
    EXPECT_NEAR(sizes[1].second, 841.9, 0.5);
}

TEST_F(InsAll3Test, EndPrintingDropsThePagesAndTheFieldArray)
{
    layout_.SetPage("small.gfm", 1, "0");
    layout_.SetEnd();
    layout_.EndPrinting();
    EXPECT_EQ(layout_.pageCount, 0);
    EXPECT_EQ(layout_.currentPage, nullptr);
    EXPECT_EQ(layout_.GetPaperSize(), CSize(11906, -16838));
    fields_[5] = "after";  // the array is no longer read
    layout_.SetPage("small.gfm", 1, "0");
    EXPECT_EQ(layout_.pageCount, 0);
}

} // namespace
