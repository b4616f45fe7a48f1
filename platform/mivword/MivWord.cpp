/*
 * Builds a Word document in memory by copying blocks out of a template and filling them, then
 * writes the package with the changed parts swapped in. Values set by the caller wait in maps
 * until a block is emitted; emitting copies the block into the body, repeats its table rows, and
 * replaces its content controls with runs of text or drawings. Pictures are numbered when placed,
 * encoded in batches on several threads, and tied to the document by relationships written at
 * saving. The public class is a thin shell whose state decides whether a call reaches the
 * document, so a template must be opened before values are set.
 */
#include "MivWord.h"

#include "MivWordTemplate.h"

#include <QBuffer>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <map>
#include <sstream>
#include <vector>

namespace {

// English Metric Units, the length unit of DrawingML: 914400 to the inch, so 914400 / 25.4 = 36000
// to the millimetre.
constexpr double kEmuPerMm = 36000.0;
constexpr double kDefaultPictureWidthMm = 160.0;
constexpr double kDefaultPictureHeightMm = 100.0;
// zlib level 1 through Qt's quality scale: the fastest compression, still small
// for the mostly white graphs of the reports.
constexpr int kPngQuality = 80;

// Pictures are encoded a batch at a time on a few threads: PNG encoding is most
// of the time a long report takes, and a batch bounds the pictures held in memory.
constexpr size_t kPictureBatch = 8;
// Counts the calling thread too, so at most three more are started.
constexpr unsigned kEncodeThreads = 4;

const char* const kImageRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

// A null node has an empty name in pugixml, so this is false for it; callers pass last_child() or
// previous_sibling() without testing them first.
bool Is(pugi::xml_node node, const char* name)
{
    return std::strcmp(node.name(), name) == 0;
}

std::string Utf8(const QString& s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// Characters that XML 1.0 cannot carry; Word refuses a document holding them.
QString XmlSafe(const QString& s)
{
    // Carriage returns go as well, so "a\r\nb" becomes "a\nb" and PutText makes one line break of
    // it, not two.
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u >= 0x20 || u == u'\t' || u == u'\n')
            out.append(c);
        else if (u == u'\r')
            continue;
    }
    return out;
}

std::vector<std::string> GridOf(pugi::xml_node tbl)
{
    // The widths stay as text and are compared as text: tables count as having the same grid only
    // when the number of columns and every w:w string agree.
    std::vector<std::string> widths;
    for (pugi::xml_node col : tbl.child("w:tblGrid").children("w:gridCol"))
        widths.emplace_back(col.attribute("w:w").value());
    return widths;
}

// "NAME@160x90" -> NAME and the box in millimetres.
void SplitPictureName(QString* name, double* widthMm, double* heightMm)
{
    *widthMm = kDefaultPictureWidthMm;
    *heightMm = kDefaultPictureHeightMm;
    // The last '@' splits, so a name may hold one itself: "A@B@50x40" gives "A@B" and 50 x 40.
    const qsizetype at = name->lastIndexOf(QLatin1Char('@'));
    if (at < 0)
        return;
    // The separator is a lower-case x only. "P@160X90" and "P@big" both yield a single piece, so
    // the default box stays.
    const QStringList box = name->mid(at + 1).split(QLatin1Char('x'));
    bool okW = false, okH = false;
    const double w = box.size() == 2 ? box[0].toDouble(&okW) : 0;
    const double h = box.size() == 2 ? box[1].toDouble(&okH) : 0;
    if (okW && okH && w > 0 && h > 0) {
        *widthMm = w;
        *heightMm = h;
    }
    // The suffix is cut even when the box was unreadable, so the lookup in PutPicture uses the
    // bare name either way.
    name->truncate(at);
}

pugi::xml_node FirstRun(pugi::xml_node node)
{
    // Depth first in document order, so a run inside a paragraph or another wrapper is found too.
    // Without any run the result is a null node, on which further child() calls are harmless.
    for (pugi::xml_node child : node.children()) {
        if (Is(child, "w:r"))
            return child;
        if (pugi::xml_node r = FirstRun(child))
            return r;
    }
    return {};
}

} // namespace

// The document being filled. The template tree is kept apart from the output tree, so a block can
// be emitted any number of times; body and sectPr are handles into out and hold only until out is
// reset.
struct CMivWord::Document {
    MivWordTemplate tmpl;
    pugi::xml_document out;
    pugi::xml_node body;
    pugi::xml_node sectPr;
    std::map<QString, QString> texts;
    // Column name, then row. The inner map is ordered, which lets ExpandRows read the highest row
    // from its last entry.
    std::map<QString, std::map<int, QString>> cells;
    std::map<QString, QImage> pictures;
    std::vector<MivWordPart> media;
    // Runs parallel to media: entry i is the relationship id of media[i], and both grow together
    // in PutPicture.
    std::vector<std::string> mediaIds;
    // Holds an index rather than a pointer because media may reallocate as more pictures are
    // placed.
    std::vector<std::pair<size_t, QImage>> unencoded;   // media index, picture
    int nextDrawingId = 1;

    bool Open(const QString& path);
    void Emit(const QString& name);
    int SaveAs(const QString& path);
    void EncodePictures();

private:
    bool Fill(pugi::xml_node node, const QString& number);
    void ExpandRows(pugi::xml_node node, const QString& number);
    void ReplaceControls(pugi::xml_node node, const QString& number);
    void ReplaceControl(pugi::xml_node sdt, const QString& number, int row);
    void PutText(pugi::xml_node sdt, const QString& text);
    void PutPicture(pugi::xml_node sdt, QString name);
    std::string MediaFolder() const;
};

bool CMivWord::Document::Open(const QString& path)
{
    if (!tmpl.Load(path))
        return false;
    // A deep copy: taking the blocks out of it below leaves the template's own tree whole.
    out.reset(tmpl.MainDocument());
    pugi::xml_node root = out.child("w:document");
    body = root.child("w:body");
    // The document as opened is the body without its blocks.
    for (pugi::xml_node child = body.first_child(); child;) {
        // Fetched before the removal, since a removed node no longer leads to its sibling.
        pugi::xml_node next = child.next_sibling();
        std::string kind;
        QString name;
        if (Is(child, "w:sdt") && MivWordTemplate::SplitTag(child, &kind, &name) && kind == "block")
            body.remove_child(child);
        child = next;
    }
    // Stays null when the body does not end with section properties; Emit then appends at the end
    // instead of inserting before them.
    sectPr = Is(body.last_child(), "w:sectPr") ? body.last_child() : pugi::xml_node();
    // The pictures need these prefixes on the root, as Word declares them.
    if (!root.attribute("xmlns:r"))
        root.append_attribute("xmlns:r") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    if (!root.attribute("xmlns:wp"))
        root.append_attribute("xmlns:wp") = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
    return true;
}

void CMivWord::Document::Emit(const QString& name)
{
    QString number;
    const pugi::xml_node block = tmpl.FindBlock(name, &number);
    if (!block)
        return;
    // All nodes are copied in before any is filled, because filling may remove a node or merge it
    // into the table before it.
    std::vector<pugi::xml_node> added;
    for (pugi::xml_node child : block.child("w:sdtContent").children())
        added.push_back(sectPr ? body.insert_copy_before(child, sectPr) : body.append_copy(child));
    bool first = true;
    // A node that Fill empties does not clear the first flag. If a block opens with a table that
    // lost its rows, the next node is treated as the start of the block and may still join the
    // table before it.
    for (pugi::xml_node node : added) {
        if (!Fill(node, number)) {
            body.remove_child(node);
            continue;
        }
        // A table at the start of a block goes on with the table before it.
        if (first && Is(node, "w:tbl")) {
            pugi::xml_node prev = node.previous_sibling();
            if (Is(prev, "w:tbl") && GridOf(prev) == GridOf(node)) {
                // Only the rows move over; the properties and grid of the second table are dropped
                // with it, so the joined table looks as the earlier one does.
                for (pugi::xml_node tr = node.child("w:tr"); tr;) {
                    pugi::xml_node next = tr.next_sibling("w:tr");
                    prev.append_move(tr);
                    tr = next;
                }
                body.remove_child(node);
            }
        }
        first = false;
    }
}

// Fills one top-level node of an emitted block; false when nothing of it is left.
bool CMivWord::Document::Fill(pugi::xml_node node, const QString& number)
{
    // Rows must be expanded first: ReplaceControls would fill every column control with row 0 and
    // leave no pattern to repeat.
    ExpandRows(node, number);
    if (Is(node, "w:tbl") && !node.child("w:tr"))
        return false;
    ReplaceControls(node, number);
    return true;
}

void CMivWord::Document::ExpandRows(pugi::xml_node node, const QString& number)
{
    // Rows are collected before any is changed, as copying and removing rows during the traversal
    // would disturb it.
    std::vector<pugi::xml_node> rows;
    struct Walker : pugi::xml_tree_walker {
        std::vector<pugi::xml_node>* rows;
        bool for_each(pugi::xml_node& n) override
        {
            if (Is(n, "w:tr"))
                rows->push_back(n);
            return true;
        }
    } walker;
    walker.rows = &rows;
    // traverse() visits only the descendants of its starting node, so a row passed in directly has
    // to be added by hand.
    if (Is(node, "w:tr"))
        rows.push_back(node);
    node.traverse(walker);

    for (pugi::xml_node tr : rows) {
        // The columns of this row pattern and how many rows they were given.
        std::vector<pugi::xml_node> controls;
        struct Finder : pugi::xml_tree_walker {
            std::vector<pugi::xml_node>* controls;
            bool for_each(pugi::xml_node& n) override
            {
                if (Is(n, "w:sdt")) {
                    std::string kind;
                    QString name;
                    if (MivWordTemplate::SplitTag(n, &kind, &name) && kind == "column")
                        controls->push_back(n);
                }
                return true;
            }
        } finder;
        finder.controls = &controls;
        tr.traverse(finder);
        // A row without column controls, such as a heading row, is written once as it stands.
        if (controls.empty())
            continue;
        // The longest column decides. With cells set in rows 0 and 4 of one column and row 1 of
        // another, count becomes 5, and the cells that were never set come out empty.
        int count = 0;
        for (pugi::xml_node sdt : controls) {
            std::string kind;
            QString name;
            MivWordTemplate::SplitTag(sdt, &kind, &name);
            // With number "12" the column "Damage#" is looked up as "Damage12"; ReplaceControl
            // makes the same substitution, so counting and filling read the same cells.
            name.replace(QLatin1Char('#'), number);
            if (auto it = cells.find(name); it != cells.end() && !it->second.empty())
                count = std::max(count, it->second.rbegin()->first + 1);
        }
        pugi::xml_node parent = tr.parent();
        if (count == 0) {
            parent.remove_child(tr);
            continue;
        }
        // Copies for rows 1 .. count-1, then every row filled with its own cells.
        std::vector<pugi::xml_node> copies{tr};
        // All copies are made while tr is still the unfilled pattern. Filling row 0 first would
        // remove its controls, and each copy would then repeat the text of row 0. Inserting after
        // the latest copy keeps the rows in ascending order.
        pugi::xml_node after = tr;
        for (int r = 1; r < count; ++r) {
            after = parent.insert_copy_after(tr, after);
            copies.push_back(after);
        }
        for (int r = 0; r < count; ++r) {
            std::vector<pugi::xml_node> own;
            // The finder is reused with a new target list, because the controls found earlier
            // belong to the pattern row and not to its copies.
            finder.controls = &own;
            copies[static_cast<size_t>(r)].traverse(finder);
            for (pugi::xml_node sdt : own)
                ReplaceControl(sdt, number, r);
        }
    }
    // Nested tables that lost all their rows go as well.
    std::vector<pugi::xml_node> tables;
    struct TableFinder : pugi::xml_tree_walker {
        std::vector<pugi::xml_node>* tables;
        bool for_each(pugi::xml_node& n) override
        {
            if (Is(n, "w:tbl") && !n.child("w:tr"))
                tables->push_back(n);
            return true;
        }
    } tableFinder;
    tableFinder.tables = &tables;
    // The starting node itself is not visited, so a top-level table without rows is left for Fill
    // to detect.
    node.traverse(tableFinder);
    for (pugi::xml_node t : tables) {
        pugi::xml_node parent = t.parent();
        // A cell must keep a paragraph.
        if (Is(parent, "w:tc") && !parent.child("w:p"))
            parent.insert_child_after("w:p", t);
        parent.remove_child(t);
    }
}

void CMivWord::Document::ReplaceControls(pugi::xml_node node, const QString& number)
{
    // Controls are gathered first and replaced after the loop, since replacing one removes it from
    // the children being walked. The walk does not enter a control; what lies inside is handled by
    // ReplaceControl if the control is unwrapped.
    std::vector<pugi::xml_node> controls;
    for (pugi::xml_node child : node.children()) {
        if (Is(child, "w:sdt"))
            controls.push_back(child);
        else
            ReplaceControls(child, number);
    }
    // Column controls in table rows are already gone by now, so row 0 applies to those standing
    // outside a row.
    for (pugi::xml_node sdt : controls)
        ReplaceControl(sdt, number, 0);
}

void CMivWord::Document::ReplaceControl(pugi::xml_node sdt, const QString& number, int row)
{
    std::string kind;
    QString name;
    const bool named = MivWordTemplate::SplitTag(sdt, &kind, &name);
    name.replace(QLatin1Char('#'), number);
    if (named && kind == "field") {
        // A missing text is treated like an empty one: PutText then removes the control and adds
        // no run.
        auto it = texts.find(name);
        PutText(sdt, it != texts.end() ? it->second : QString());
    } else if (named && kind == "column") {
        QString text;
        if (auto it = cells.find(name); it != cells.end())
            if (auto jt = it->second.find(row); jt != it->second.end())
                text = jt->second;
        PutText(sdt, text);
    } else if (named && kind == "picture") {
        PutPicture(sdt, name);
    } else {
        // A control of no kind of ours: its content stays, the control goes.
        pugi::xml_node parent = sdt.parent();
        // The children are moved out in front of the control one by one, which keeps their order.
        // They are remembered because controls among them must be replaced too, and only once they
        // stand at their final place.
        std::vector<pugi::xml_node> moved;
        for (pugi::xml_node c = sdt.child("w:sdtContent").first_child(); c;) {
            pugi::xml_node next = c.next_sibling();
            moved.push_back(parent.insert_move_before(c, sdt));
            c = next;
        }
        parent.remove_child(sdt);
        for (pugi::xml_node m : moved) {
            // A moved control goes to ReplaceControl directly, as ReplaceControls looks only at
            // the children of the node it is given. This also carries the row on to it.
            if (Is(m, "w:sdt"))
                ReplaceControl(m, number, row);
            else
                ReplaceControls(m, number);
        }
    }
}

void CMivWord::Document::PutText(pugi::xml_node sdt, const QString& text)
{
    // The new run takes the control's place among its siblings. The control is removed last
    // because its formatting is read and it marks the insertion point.
    pugi::xml_node parent = sdt.parent();
    const QString safe = XmlSafe(text);
    if (!safe.isEmpty()) {
        pugi::xml_node run = parent.insert_child_before("w:r", sdt);
        // Run properties must be the first child of a run, so they are copied before any text is
        // added.
        if (pugi::xml_node rPr = FirstRun(sdt.child("w:sdtContent")).child("w:rPr"))
            run.append_copy(rPr);
        // "a\tb\n\nc" becomes text a, tab, text b, break, break, text c: the empty line adds no
        // text element but still gets its break.
        const QStringList lines = safe.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                run.append_child("w:br");
            const QStringList pieces = lines[i].split(QLatin1Char('\t'));
            for (qsizetype j = 0; j < pieces.size(); ++j) {
                if (j > 0)
                    run.append_child("w:tab");
                if (pieces[j].isEmpty())
                    continue;
                pugi::xml_node t = run.append_child("w:t");
                // Without this, Word drops spaces at the start and end of the text.
                t.append_attribute("xml:space") = "preserve";
                t.text().set(Utf8(pieces[j]).c_str());
            }
        }
    }
    parent.remove_child(sdt);
}

std::string CMivWord::Document::MediaFolder() const
{
    const std::string& main = tmpl.MainPartName();
    // The slash is kept: "word/document.xml" gives "word/", and a main part at the package root
    // gives an empty folder.
    const size_t slash = main.rfind('/');
    return slash == std::string::npos ? std::string() : main.substr(0, slash + 1);
}

void CMivWord::Document::PutPicture(pugi::xml_node sdt, QString name)
{
    double boxW = 0, boxH = 0;
    SplitPictureName(&name, &boxW, &boxH);
    pugi::xml_node parent = sdt.parent();
    auto it = pictures.find(name);
    // A null image is used up like a real one: its entry is erased, and the place comes out empty.
    if (it == pictures.end() || it->second.isNull()) {
        if (it != pictures.end())
            pictures.erase(it);
        parent.remove_child(sdt);
        return;
    }
    // Taking the picture out of the map means a second place with the same name stays empty until
    // SetPicture is called again.
    const QImage image = std::move(it->second);
    pictures.erase(it);

    // media never shrinks while the document is open, so the number, and with it the part name and
    // relationship id, is not used twice.
    const int n = static_cast<int>(media.size()) + 1;
    const std::string file = "media/mivword" + std::to_string(n) + ".png";
    const std::string id = "rIdMivWord" + std::to_string(n);
    // The part is entered with empty data to reserve its place; EncodePictures fills it in later.
    media.push_back({MediaFolder() + file, std::string()});
    mediaIds.push_back(id);
    // QImage shares its pixels between copies, so queueing it costs no second picture, and the
    // size stays readable below even if the batch is encoded and cleared at once.
    unencoded.emplace_back(media.size() - 1, image);
    if (unencoded.size() >= kPictureBatch)
        EncodePictures();

    // The tighter side decides. An image of 1600 x 800 pixels in a box of 160 x 100 mm gives
    // min(0.1, 0.125) = 0.1, so 160 x 80 mm, or 5760000 x 2880000 EMU. A small image is enlarged
    // to the box in the same way.
    const double scale = std::min(boxW / image.width(), boxH / image.height());
    const long long cx = std::llround(image.width() * scale * kEmuPerMm);
    const long long cy = std::llround(image.height() * scale * kEmuPerMm);
    const int drawingId = nextDrawingId++;
    const std::string title = Utf8(name);

    pugi::xml_node run = parent.insert_child_before("w:r", sdt);
    pugi::xml_node inl = run.append_child("w:drawing").append_child("wp:inline");
    for (const char* a : {"distT", "distB", "distL", "distR"})
        inl.append_attribute(a) = "0";
    pugi::xml_node extent = inl.append_child("wp:extent");
    extent.append_attribute("cx") = cx;
    extent.append_attribute("cy") = cy;
    pugi::xml_node effect = inl.append_child("wp:effectExtent");
    for (const char* a : {"l", "t", "r", "b"})
        effect.append_attribute(a) = "0";
    pugi::xml_node docPr = inl.append_child("wp:docPr");
    docPr.append_attribute("id") = drawingId;
    docPr.append_attribute("name") = title.c_str();
    pugi::xml_node locks = inl.append_child("wp:cNvGraphicFramePr").append_child("a:graphicFrameLocks");
    // The a and pic prefixes are declared on the elements that use them, because Open ensures only
    // r and wp on the root.
    locks.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
    locks.append_attribute("noChangeAspect") = "1";
    pugi::xml_node graphic = inl.append_child("a:graphic");
    graphic.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
    pugi::xml_node data = graphic.append_child("a:graphicData");
    data.append_attribute("uri") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
    pugi::xml_node pic = data.append_child("pic:pic");
    pic.append_attribute("xmlns:pic") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
    pugi::xml_node nv = pic.append_child("pic:nvPicPr");
    pugi::xml_node cNvPr = nv.append_child("pic:cNvPr");
    cNvPr.append_attribute("id") = drawingId;
    cNvPr.append_attribute("name") = (title + ".png").c_str();
    nv.append_child("pic:cNvPicPr");
    pugi::xml_node fill = pic.append_child("pic:blipFill");
    // This id is the link to the image part; SaveAs writes the relationship with the same id.
    fill.append_child("a:blip").append_attribute("r:embed") = id.c_str();
    fill.append_child("a:stretch").append_child("a:fillRect");
    pugi::xml_node spPr = pic.append_child("pic:spPr");
    pugi::xml_node xfrm = spPr.append_child("a:xfrm");
    pugi::xml_node off = xfrm.append_child("a:off");
    off.append_attribute("x") = 0;
    off.append_attribute("y") = 0;
    pugi::xml_node ext = xfrm.append_child("a:ext");
    // The same size as wp:extent above: that one reserves the room in the text, this one sizes the
    // picture itself.
    ext.append_attribute("cx") = cx;
    ext.append_attribute("cy") = cy;
    pugi::xml_node geom = spPr.append_child("a:prstGeom");
    geom.append_attribute("prst") = "rect";
    geom.append_child("a:avLst");
    parent.remove_child(sdt);
}

void CMivWord::Document::EncodePictures()
{
    // The threads share only this counter. Each fetched index belongs to one thread, which writes
    // to its own element of media, so no lock is needed as long as neither vector changes size
    // before the joins.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < unencoded.size(); i = next++) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            // A picture that cannot be encoded stays an empty part; no reader shows it.
            if (unencoded[i].second.save(&buffer, "PNG", kPngQuality))
                media[unencoded[i].first].data.assign(png.constData(), static_cast<size_t>(png.size()));
        }
    };
    const unsigned threads = std::min<unsigned>(kEncodeThreads, static_cast<unsigned>(unencoded.size()));
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: eight pictures use three new threads and
    // this one. With nothing queued no thread starts, and work() returns at once.
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    // Releases the queued images; the PNG bytes in media are what remains.
    unencoded.clear();
}

int CMivWord::Document::SaveAs(const QString& path)
{
    // Pictures left over from an unfinished batch are still unencoded, and their parts would be
    // written empty.
    EncodePictures();
    const std::string& mainName = tmpl.MainPartName();
    const size_t slash = mainName.rfind('/');
    // "word/document.xml" gives "word/_rels/document.xml.rels", the place where the package format
    // looks for the relationships of that part.
    const std::string relsName = (slash == std::string::npos ? std::string() : mainName.substr(0, slash + 1))
        + "_rels/" + mainName.substr(slash == std::string::npos ? 0 : slash + 1) + ".rels";

    std::ostringstream os;
    out.save(os, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    MivWordPart mainPart{mainName, os.str()};

    // The main document's relationships with one image relationship per picture.
    pugi::xml_document rels;
    bool haveRels = false;
    // Always starts from the template's part, so saving twice does not list the pictures twice.
    // The declaration is parsed to keep it: format_no_declaration below only stops pugixml from
    // adding one of its own.
    for (const MivWordPart& p : tmpl.Parts())
        if (p.name == relsName)
            haveRels = rels.load_buffer(p.data.data(), p.data.size(), pugi::parse_default | pugi::parse_declaration);
    if (!haveRels || !rels.child("Relationships")) {
        // Clears whatever a failed load may have left before a new root is made.
        rels.reset();
        rels.append_child("Relationships").append_attribute("xmlns") =
            "http://schemas.openxmlformats.org/package/2006/relationships";
    }
    pugi::xml_node relRoot = rels.child("Relationships");
    for (size_t i = 0; i < media.size(); ++i) {
        pugi::xml_node r = relRoot.append_child("Relationship");
        r.append_attribute("Id") = mediaIds[i].c_str();
        r.append_attribute("Type") = kImageRelType;
        // Targets are relative to the folder of the main part: "word/media/mivword1.png" is
        // written as "media/mivword1.png".
        r.append_attribute("Target") = media[i].name.substr(MediaFolder().size()).c_str();
    }
    std::ostringstream relsOs;
    rels.save(relsOs, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    MivWordPart relsPart{relsName, relsOs.str()};

    // Content types: PNG pictures need a default entry; the main part keeps its type.
    std::string typesData;
    for (const MivWordPart& p : tmpl.Parts())
        if (p.name == "[Content_Types].xml")
            typesData = p.data;
    pugi::xml_document types;
    types.load_buffer(typesData.data(), typesData.size(), pugi::parse_default | pugi::parse_declaration);
    pugi::xml_node typesRoot = types.child("Types");
    if (!media.empty()) {
        bool havePng = false;
        // Extensions in content types are compared without regard to case, so an existing "PNG"
        // entry counts and no second one is added.
        for (pugi::xml_node d : typesRoot.children("Default"))
            havePng = havePng || QString::fromUtf8(d.attribute("Extension").value()).compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
        if (!havePng) {
            pugi::xml_node d = typesRoot.prepend_child("Default");
            d.append_attribute("Extension") = "png";
            d.append_attribute("ContentType") = "image/png";
        }
    }
    std::ostringstream typesOs;
    types.save(typesOs, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    MivWordPart typesPart{"[Content_Types].xml", typesOs.str()};

    // Holds pointers only, so the replaced parts, the template and media must stay unchanged until
    // WritePackage returns. The content types go first, and the remaining template parts keep
    // their order.
    std::vector<const MivWordPart*> order{&typesPart};
    bool relsWritten = false;
    for (const MivWordPart& p : tmpl.Parts()) {
        if (p.name == "[Content_Types].xml")
            continue;
        if (p.name == mainName)
            order.push_back(&mainPart);
        else if (p.name == relsName) {
            order.push_back(&relsPart);
            relsWritten = true;
        } else
            order.push_back(&p);
    }
    // A template whose main part had no relationships gets the new part here.
    if (!relsWritten)
        order.push_back(&relsPart);
    for (const MivWordPart& m : media)
        order.push_back(&m);

    const QByteArray bytes = WritePackage(order);
    if (bytes.isEmpty())
        return 0;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that replaces the target at commit(). If opening or
    // writing fails, commit() is not reached and an existing file at path stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return 0;
    return 1;
}

// Defined here, where Document is complete, because the unique_ptr to it cannot be destroyed where
// the type is only declared.
CMivWord::CMivWord() = default;
CMivWord::~CMivWord() = default;

bool CMivWord::CreateDispatch(const QString& progId)
{
    if (progId != QLatin1String(ProgId))
        return false;
    // Connecting again changes nothing: an open document and its state are kept.
    if (state_ == MivWordState::Disconnected)
        state_ = MivWordState::Connected;
    return true;
}

void CMivWord::ReleaseDispatch()
{
    doc_.reset();
    state_ = MivWordState::Disconnected;
}

void CMivWord::Open(const QString& templatePath, bool /*flag*/)
{
    if (state_ == MivWordState::Disconnected)
        return;
    // Replaces any document opened before, along with its values and unsaved content.
    doc_ = std::make_unique<Document>();
    if (doc_->Open(templatePath)) {
        state_ = MivWordState::Open;
    } else {
        // Between calls doc_ is set only in the Open state; the methods below test the state and
        // then use doc_ without a null check.
        doc_.reset();
        state_ = MivWordState::NoTemplate;
    }
}

void CMivWord::SetText(const QString& field, const QString& text)
{
    if (state_ == MivWordState::Open)
        doc_->texts[field] = text;
}

void CMivWord::SetCell(const QString& column, int row, const QString& text)
{
    // An empty text still counts as a row: SetCell("A", 3, "") alone makes a pattern with column A
    // four rows long.
    if (state_ != MivWordState::Open)
        return;
    // All three values must match to clear. "all" with a row of 0 or more is an ordinary column
    // name.
    if (column == QLatin1String("all") && row == -1 && text.isEmpty())
        doc_->cells.clear();
    else if (row >= 0)
        doc_->cells[column][row] = text;
}

void CMivWord::SetPicture(const QString& picture, QImage image)
{
    // The key is the bare name, without the "@WxH" of the template tag. Setting it again before an
    // Emit replaces the waiting picture.
    if (state_ == MivWordState::Open)
        doc_->pictures[picture] = std::move(image);
}

void CMivWord::Emit(const QString& block)
{
    if (state_ == MivWordState::Open)
        doc_->Emit(block);
}

int CMivWord::SaveAs(const QString& path)
{
    return state_ == MivWordState::Open ? doc_->SaveAs(path) : 0;
}

void CMivWord::Close()
{
    // Without this test, closing a released wrapper would connect it again. After a failed Open,
    // closing leads back to Connected.
    if (state_ == MivWordState::Disconnected)
        return;
    doc_.reset();
    state_ = MivWordState::Connected;
}
