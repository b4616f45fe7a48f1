// The Word-output library on a small template of its own (fixtures/Probe.docm.d):
// every call in order, what stays set between blocks, and the calls that must do
// nothing.
#include "MivWord.h"
#include "MivWordTestSupport.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <cstring>

namespace {

const QString kProbe = QStringLiteral(MIVWORD_PROBE_TEMPLATE);

// A 400 x 100 picture, red with one blue pixel at (10, 20).
QImage ProbePicture()
{
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    image.setPixelColor(10, 20, QColor(0, 0, 255));
    return image;
}

pugi::xml_node Body(const pugi::xml_document& doc)
{
    return doc.child("w:document").child("w:body");
}

// The top-level elements of the body: "p:<text>", "tbl", "pagebreak", "picture", "sectPr".
QStringList Outline(pugi::xml_node body)
{
    QStringList out;
    for (pugi::xml_node n : body.children()) {
        if (std::strcmp(n.name(), "w:tbl") == 0)
            out << QStringLiteral("tbl");
        else if (std::strcmp(n.name(), "w:sectPr") == 0)
            out << QStringLiteral("sectPr");
        else if (CountPageBreaks(n) > 0)
            out << QStringLiteral("pagebreak");
        else if (CountElements(n, "w:drawing") > 0)
            out << QStringLiteral("picture:") + NodeText(n);
        else
            out << QStringLiteral("p:") + NodeText(n);
    }
    return out;
}

bool WriteBytes(const QString& path, const char* bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == static_cast<qint64>(std::strlen(bytes));
}

// Opens the probe template on a connected wrapper.
void OpenProbe(CMivWord& w)
{
    ASSERT_TRUE(w.CreateDispatch(QString::fromLatin1(CMivWord::ProgId)));
    w.Open(kProbe, true);
    ASSERT_EQ(w.State(), MivWordState::Open);
}

// Saves and parses the main document.
void SaveAndLoad(CMivWord& w, const QString& name, pugi::xml_document* doc)
{
    const QString path = ScratchFolder(name) + QStringLiteral("/out.docm");
    ASSERT_EQ(w.SaveAs(path), 1);
    ASSERT_TRUE(LoadMainDocument(path, doc));
}

} // namespace

TEST(MivWordDocument, EveryCallInOrderGivesTheBlocksTheirValues)
{
    const QString out = ScratchFolder(QStringLiteral("in-order")) + QStringLiteral("/report.docm");
    CMivWord w;
    ASSERT_TRUE(w.CreateDispatch(QStringLiteral("MivWord0.MivWord.1")));
    w.Open(kProbe, true);
    w.SetText(QStringLiteral("題名"), QStringLiteral("盛土 & <解析>"));
    w.SetText(QStringLiteral("副題"), QStringLiteral("一行目\n二行目"));
    w.Emit(QStringLiteral("Ｔｉｔｌｅ"));
    w.SetCell(QStringLiteral("番号"), 0, QStringLiteral("1"));
    w.SetCell(QStringLiteral("名前"), 0, QStringLiteral("砂"));
    w.SetCell(QStringLiteral("名前"), 1, QStringLiteral("粘土"));
    w.SetCell(QStringLiteral("番号"), 2, QStringLiteral("3"));
    w.Emit(QStringLiteral("表"));
    w.SetCell(QStringLiteral("all"), -1, QString());
    w.SetText(QStringLiteral("番号１"), QStringLiteral("4"));
    w.SetText(QStringLiteral("名前１"), QStringLiteral("礫"));
    w.Emit(QStringLiteral("行"));
    w.Emit(QStringLiteral("ＳｅｔＲｅｔｕｒｎ"));
    w.SetPicture(QStringLiteral("図１"), ProbePicture());
    w.Emit(QStringLiteral("図"));
    w.Emit(QStringLiteral("ＳｅｔＲｅｔｕｒｎ"));
    w.Emit(QStringLiteral("Ｅｎｄ"));
    ASSERT_EQ(w.SaveAs(out), 1);
    w.Close();
    w.ReleaseDispatch();

    const auto parts = ReadZipParts(out);
    ASSERT_FALSE(parts.empty());
    pugi::xml_document doc;
    ASSERT_TRUE(LoadMainDocument(out, &doc));
    const pugi::xml_node body = Body(doc);

    // The front of the template, then the blocks in emit order; the row block
    // continues the table of the block before it.
    EXPECT_EQ(Outline(body), (QStringList{
        "p:前文", "p:題：盛土 & <解析>", "p:一行目\n二行目", "p:表の見出し", "tbl",
        "pagebreak", "picture:", "pagebreak", "p:以上", "sectPr"}));
    EXPECT_EQ(TableRows(body.child("w:tbl")), (QList<QStringList>{
        {"番号", "名前"}, {"1", "砂"}, {"", "粘土"}, {"3", ""}, {"4", "礫"}}));
    // The field took the formatting of its placeholder run.
    EXPECT_TRUE(body.select_node(".//w:r[w:rPr/w:b][w:t='盛土 & <解析>']"));
    EXPECT_EQ(CountPageBreaks(body), 2);
    EXPECT_EQ(CountElements(body, "w:sdt"), 0);

    // 400 x 100 pixels fitted into 80 x 40 mm: 80 x 20 mm, in EMU (36000 per mm).
    const pugi::xml_node extent = body.select_node(".//wp:inline/wp:extent").node();
    EXPECT_EQ(extent.attribute("cx").as_llong(), 2880000);
    EXPECT_EQ(extent.attribute("cy").as_llong(), 720000);
    const std::string rid = body.select_node(".//a:blip").node().attribute("r:embed").value();

    pugi::xml_document rels;
    const std::string& relsXml = parts.at("word/_rels/document.xml.rels");
    ASSERT_TRUE(rels.load_buffer(relsXml.data(), relsXml.size()));
    const pugi::xml_node rel = rels.select_node(("//Relationship[@Id='" + rid + "']").c_str()).node();
    ASSERT_TRUE(rel);
    EXPECT_STREQ(rel.attribute("Type").value(), "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");
    // The template's own relationship stays.
    EXPECT_TRUE(rels.select_node("//Relationship[@Target='styles.xml']"));
    const std::string imagePart = std::string("word/") + rel.attribute("Target").value();
    ASSERT_TRUE(parts.count(imagePart)) << imagePart;
    QImage image;
    ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(parts.at(imagePart).data()),
                                   static_cast<int>(parts.at(imagePart).size()), "PNG"));
    EXPECT_EQ(image.size(), QSize(400, 100));
    EXPECT_EQ(image.pixelColor(10, 20), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(200, 50), QColor(255, 0, 0));

    // Content types: the macro-enabled main document stays so, PNG is declared.
    pugi::xml_document types;
    const std::string& typesXml = parts.at("[Content_Types].xml");
    ASSERT_TRUE(types.load_buffer(typesXml.data(), typesXml.size()));
    EXPECT_STREQ(types.select_node("//Override[@PartName='/word/document.xml']").node().attribute("ContentType").value(),
                 "application/vnd.ms-word.document.macroEnabled.main+xml");
    EXPECT_STREQ(types.select_node("//Default[@Extension='png']").node().attribute("ContentType").value(), "image/png");

    // Parts the library does not write are copied as they are in the template.
    EXPECT_EQ(parts.at("word/styles.xml"), ReadZipParts(kProbe).at("word/styles.xml"));
}

TEST(MivWordDocument, ValuesStayOrGoAsTheContractSays)
{
    CMivWord w;
    OpenProbe(w);
    // A text stays set for later blocks; a field never set comes out empty.
    w.SetText(QStringLiteral("題名"), QStringLiteral("A"));
    w.Emit(QStringLiteral("Ｔｉｔｌｅ"));
    w.Emit(QStringLiteral("Ｔｉｔｌｅ"));
    // Cells stay until cleared; after clearing, only the header row is left.
    w.SetCell(QStringLiteral("番号"), 1, QStringLiteral("2"));
    w.Emit(QStringLiteral("表"));
    w.Emit(QStringLiteral("表"));
    w.SetCell(QStringLiteral("all"), -1, QString());
    w.Emit(QStringLiteral("表"));
    // A picture goes into the first block with its place only; a null image
    // leaves the place empty.
    w.SetPicture(QStringLiteral("図１"), ProbePicture());
    w.Emit(QStringLiteral("図"));
    w.Emit(QStringLiteral("図"));
    w.SetPicture(QStringLiteral("図１"), QImage());
    w.Emit(QStringLiteral("図"));
    // An unknown block appends nothing.
    w.Emit(QStringLiteral("無い"));
    pugi::xml_document doc;
    SaveAndLoad(w, QStringLiteral("stay-or-go"), &doc);
    const pugi::xml_node body = Body(doc);

    EXPECT_EQ(Outline(body), (QStringList{
        "p:前文", "p:題：A", "p:", "p:題：A", "p:",
        "p:表の見出し", "tbl", "p:表の見出し", "tbl", "p:表の見出し", "tbl",
        "picture:", "p:", "p:", "sectPr"}));
    const auto tables = body.select_nodes("w:tbl");
    ASSERT_EQ(tables.size(), 3u);
    const QList<QStringList> twoRows{{"番号", "名前"}, {"", ""}, {"2", ""}};
    EXPECT_EQ(TableRows(tables[0].node()), twoRows);
    EXPECT_EQ(TableRows(tables[1].node()), twoRows);
    EXPECT_EQ(TableRows(tables[2].node()), (QList<QStringList>{{"番号", "名前"}}));
    EXPECT_EQ(CountElements(body, "w:drawing"), 1);
}

TEST(MivWordDocument, FamiliesRowBlocksAndAwkwardTexts)
{
    CMivWord w;
    OpenProbe(w);
    // A family block takes its number from the name: "項＿１２" fills 項目12 and 絵12.
    w.SetText(QStringLiteral("項目12"), QStringLiteral("十二"));
    w.SetText(QStringLiteral("項目1"), QStringLiteral("一"));
    w.SetPicture(QStringLiteral("絵12"), ProbePicture());
    w.Emit(QStringLiteral("項＿１２"));
    w.Emit(QStringLiteral("項＿"));        // no number: no block
    w.Emit(QStringLiteral("項＿12"));      // half-width digits: no block
    // A row block after a paragraph starts a table of its own.
    w.Emit(QStringLiteral("空"));
    w.SetText(QStringLiteral("番号１"), QStringLiteral("a\x01" "b\tc"));
    w.Emit(QStringLiteral("行"));
    pugi::xml_document doc;
    SaveAndLoad(w, QStringLiteral("families"), &doc);
    const pugi::xml_node body = Body(doc);

    EXPECT_EQ(Outline(body), (QStringList{"p:前文", "p:項目：十二", "picture:", "p:間", "tbl", "sectPr"}));
    // 400 x 100 into 50 x 50 mm: 50 x 12.5 mm.
    const pugi::xml_node extent = body.select_node(".//wp:extent").node();
    EXPECT_EQ(extent.attribute("cx").as_llong(), 1800000);
    EXPECT_EQ(extent.attribute("cy").as_llong(), 450000);
    // The control character is dropped (XML cannot carry it), the tab is a w:tab.
    EXPECT_EQ(TableRows(body.child("w:tbl")), (QList<QStringList>{{"ab\tc", ""}}));
}

TEST(MivWordDocument, CallsWithoutAServerOrATemplateWriteNothing)
{
    const QString folder = ScratchFolder(QStringLiteral("no-server"));
    const QString notAPackage = folder + QStringLiteral("/plain.docx");
    ASSERT_TRUE(WriteBytes(notAPackage, "this is not a zip archive"));
    // A zip whose main part is not a word-processing document.
    const QString noDocument = folder + QStringLiteral("/sheet.xlsx");
    ASSERT_TRUE(WriteZipParts(noDocument, {
        {"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                "<Override PartName=\"/word/document.xml\" ContentType=\"application/xml\"/></Types>"},
        {"word/document.xml", "<w:document xmlns:w=\"w\"><w:body/></w:document>"}}));
    struct Case {
        const char* what;
        const char* progId;     // nullptr: CreateDispatch is not called
        QString templatePath;
        bool closeFirst;
        bool releaseFirst;
        MivWordState state;     // after the set-up
    };
    const Case cases[] = {
        {"never created", nullptr, kProbe, false, false, MivWordState::Disconnected},
        {"unknown server", "Word.Application", kProbe, false, false, MivWordState::Disconnected},
        {"missing template", CMivWord::ProgId, folder + QStringLiteral("/none.docm"), false, false, MivWordState::NoTemplate},
        {"not a package", CMivWord::ProgId, notAPackage, false, false, MivWordState::NoTemplate},
        {"a package of no Word document", CMivWord::ProgId, noDocument, false, false, MivWordState::NoTemplate},
        {"closed", CMivWord::ProgId, kProbe, true, false, MivWordState::Connected},
        {"released", CMivWord::ProgId, kProbe, false, true, MivWordState::Disconnected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMivWord w;
        if (c.progId) {
            EXPECT_EQ(w.CreateDispatch(QString::fromLatin1(c.progId)), std::strcmp(c.progId, CMivWord::ProgId) == 0);
        }
        w.Open(c.templatePath, true);
        if (c.closeFirst)
            w.Close();
        if (c.releaseFirst)
            w.ReleaseDispatch();
        EXPECT_EQ(w.State(), c.state);
        w.SetText(QStringLiteral("題名"), QStringLiteral("x"));
        w.SetCell(QStringLiteral("番号"), 0, QStringLiteral("1"));
        w.SetPicture(QStringLiteral("図１"), ProbePicture());
        w.Emit(QStringLiteral("Ｔｉｔｌｅ"));
        w.Emit(QStringLiteral("Ｅｎｄ"));
        const QString out = folder + QStringLiteral("/out.docm");
        EXPECT_EQ(w.SaveAs(out), 0);
        EXPECT_FALSE(QFile::exists(out));
        w.Close();
    }
}

TEST(MivWordDocument, SaveAsReplacesAFileOnlyWithAWholeDocument)
{
    const QString folder = ScratchFolder(QStringLiteral("save-as"));
    const QString path = folder + QStringLiteral("/report.docm");
    ASSERT_TRUE(WriteBytes(path, "old"));
    CMivWord w;
    OpenProbe(w);
    w.Emit(QStringLiteral("Ｅｎｄ"));
    // A folder that does not exist: nothing written, nothing replaced.
    EXPECT_EQ(w.SaveAs(folder + QStringLiteral("/missing/report.docm")), 0);
    EXPECT_EQ(w.SaveAs(path), 1);
    // The document stays open: a later save holds what came after the first.
    w.Emit(QStringLiteral("空"));
    EXPECT_EQ(w.SaveAs(path), 1);
    pugi::xml_document doc;
    ASSERT_TRUE(LoadMainDocument(path, &doc));
    EXPECT_EQ(Outline(Body(doc)), (QStringList{"p:前文", "p:以上", "p:間", "sectPr"}));
}
