/*
 * Reads a zip package into a map from part name to bytes, writes such a map back through libzip,
 * and answers questions about the Word XML inside. LoadMainDocument takes its part from
 * ReadZipParts and fills a tree that the caller owns; the text, table and counting functions then
 * read nodes of that tree without changing it. Elements are matched by their literal "w:" prefix.
 */
#include "MivWordTestSupport.h"

#include <QDir>
#include <QFile>
#include <zip.h>

#include <cstring>

std::map<std::string, std::string> ReadZipParts(const QString& path)
{
    std::map<std::string, std::string> parts;
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!za)
        return parts;
    const zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) != 0)
            continue;
        zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        if (!f)
            continue;
        // The string gets its full length before the read because zip_fread fills memory that must
        // already exist. A part of 0 bytes still gets its entry, with an empty string.
        std::string data(static_cast<size_t>(st.size), '\0');
        if (st.size > 0)
            zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        parts[st.name] = data;
    }
    zip_discard(za);
    return parts;
}

bool WriteZipParts(const QString& path, const std::map<std::string, std::string>& parts)
{
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za)
        return false;
    for (const auto& [name, data] : parts) {
        // The last argument 0 leaves the bytes with the caller. libzip reads them in zip_close, so
        // parts must stay unchanged until then.
        zip_source_t* s = zip_source_buffer(za, data.data(), data.size(), 0);
        if (!s || zip_file_add(za, name.c_str(), s, ZIP_FL_ENC_UTF_8) < 0) {
            zip_discard(za);
            return false;
        }
    }
    return zip_close(za) == 0;
}

bool LoadMainDocument(const QString& path, pugi::xml_document* doc)
{
    const auto parts = ReadZipParts(path);
    auto it = parts.find("word/document.xml");
    // parse_ws_pcdata_single keeps blank text that is the sole child of its element, so a w:t
    // holding one space is not lost.
    return it != parts.end() && doc->load_buffer(it->second.data(), it->second.size(),
                                                 pugi::parse_default | pugi::parse_ws_pcdata_single);
}

namespace {
// Walks depth first in document order: text "A", a tab and text "B" give "A\tB". A paragraph end
// adds nothing, so two paragraphs "A" and "B" give "AB".
void AppendText(pugi::xml_node node, QString* out)
{
    for (pugi::xml_node c : node.children()) {
        if (std::strcmp(c.name(), "w:t") == 0)
            out->append(QString::fromUtf8(c.text().get()));
        else if (std::strcmp(c.name(), "w:br") == 0 && !c.attribute("w:type"))
            out->append(QLatin1Char('\n'));
        else if (std::strcmp(c.name(), "w:tab") == 0)
            out->append(QLatin1Char('\t'));
        else
            AppendText(c, out);
    }
}
} // namespace

QString NodeText(pugi::xml_node node)
{
    QString s;
    AppendText(node, &s);
    return s;
}

QList<QStringList> TableRows(pugi::xml_node tbl)
{
    QList<QStringList> rows;
    for (pugi::xml_node tr : tbl.children("w:tr")) {
        QStringList cells;
        for (pugi::xml_node tc : tr.children("w:tc"))
            cells.append(NodeText(tc));
        rows.append(cells);
    }
    return rows;
}

int CountPageBreaks(pugi::xml_node node)
{
    // The two kinds are added up. A pageBreakBefore with w:val='0' is not counted.
    return static_cast<int>(node.select_nodes(".//w:br[@w:type='page']").size()
                            + node.select_nodes(".//w:pageBreakBefore[not(@w:val) or @w:val='1' or @w:val='true']").size());
}

int CountElements(pugi::xml_node node, const char* name)
{
    return static_cast<int>(node.select_nodes((std::string(".//") + name).c_str()).size());
}

QString ScratchFolder(const QString& name)
{
    const QString base = qEnvironmentVariable("VANTREL_BUILD_DIR", QDir::tempPath());
    const QString dir = base + QStringLiteral("/test-scratch/mivword/") + name;
    // Earlier content is wiped, so a second call with the same name deletes what the first caller
    // put there.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    return dir;
}
