/*
 * Moves packages between zip archives, memory and unpacked folders, with libzip for the archives
 * and pugixml for the XML. Parts travel as name and data pairs held whole in memory. PackFolder
 * reads a folder into parts, shrinks the XML ones, sorts them and hands pointers to WritePackage,
 * whose bytes it then puts on disk; ReadPackage goes the other way, from an archive to parts.
 * Failure is all or nothing: the reader leaves no parts behind and the writer returns no bytes.
 */
#include "MivWordPackage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <sstream>

namespace {

// A part larger than this is not read: no template or document of ours comes near it.
constexpr zip_uint64_t kMaxPartSize = 256u * 1024u * 1024u;

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The comparison is case-sensitive, so "a.PNG" does not count as ending in ".png".
bool EndsWith(const std::string& s, const char* tail)
{
    const size_t n = std::char_traits<char>::length(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// The XML text without the indentation between elements; the declaration stays.
bool MinifyXml(const std::string& in, std::string* out)
{
    pugi::xml_document doc;
    // Whitespace-only text is kept only where it is the sole child of its element: the blank in
    // <w:t> </w:t> survives, while line breaks and indentation between sibling elements are
    // dropped.
    const unsigned flags = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;
    if (!doc.load_buffer(in.data(), in.size(), flags, pugi::encoding_utf8))
        return false;
    std::ostringstream os;
    // The parsed declaration is a node of doc and is saved with it; format_no_declaration only
    // stops pugixml from adding one to a file that had none.
    doc.save(os, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    *out = os.str();
    return true;
}

} // namespace

bool ReadPackage(const QString& path, std::vector<MivWordPart>* parts, QString* error)
{
    parts->clear();
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!za) {
        SetError(error, QStringLiteral("not a readable package: %1").arg(path));
        return false;
    }
    bool ok = true;
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count && ok; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // The size is needed before reading, because the buffer is allocated from it. One entry
        // over the limit fails the whole package, not just that part.
        if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)
            || !(st.valid & ZIP_STAT_SIZE) || st.size > kMaxPartSize) {
            ok = false;
            break;
        }
        std::string name = st.name;
        // Folder entries end in a slash and carry no data, so they do not become parts.
        if (name.empty() || name.back() == '/')
            continue;
        zip_file_t* zf = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        if (!zf) {
            ok = false;
            break;
        }
        std::string data(static_cast<size_t>(st.size), '\0');
        // An empty part is valid and skips the read; for the others, a count short of the stated
        // size is treated as damage below.
        const zip_int64_t got = data.empty() ? 0 : zip_fread(zf, data.data(), st.size);
        zip_fclose(zf);
        if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
            ok = false;
            break;
        }
        parts->push_back({std::move(name), std::move(data)});
    }
    // Nothing was changed, so the archive is discarded rather than closed with a write.
    zip_discard(za);
    if (!ok) {
        // Parts read before the damaged entry are dropped too, so a caller never works with part
        // of a package.
        parts->clear();
        SetError(error, QStringLiteral("damaged package: %1").arg(path));
    }
    return ok;
}

QByteArray WritePackage(const std::vector<const MivWordPart*>& parts)
{
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* mem = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!mem)
        return {};
    // Closing the archive gives up its reference to the source. This extra one keeps the buffer
    // alive so that the finished bytes can be read back below.
    zip_source_keep(mem);
    zip_t* za = zip_open_from_source(mem, ZIP_TRUNCATE, &ze);
    bool ok = za != nullptr;
    for (const MivWordPart* p : parts) {
        if (!ok)
            break;
        // The last argument 0 means libzip neither copies nor frees the data. It is read only in
        // zip_close, so the parts must stay alive and unchanged until then.
        zip_source_t* s = zip_source_buffer(za, p->data.data(), p->data.size(), 0);
        // With the overwrite flag a repeated name replaces the earlier entry instead of failing.
        const zip_int64_t idx = s ? zip_file_add(za, p->name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (idx < 0) {
            // The archive owns the source only after a successful add; until then it has to be
            // freed here.
            if (s)
                zip_source_free(s);
            ok = false;
            break;
        }
        // Pictures are compressed already; storing them saves the time of deflating.
        const zip_int32_t method = EndsWith(p->name, ".png") ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), method, 0);
    }
    if (za) {
        if (!ok)
            zip_discard(za);
        else if (zip_close(za) != 0) {
            // A failed zip_close leaves the archive open, so it still has to be discarded.
            zip_discard(za);
            ok = false;
        }
    }
    QByteArray bytes;
    if (ok && zip_source_open(mem) == 0) {
        zip_source_seek(mem, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(mem);
        zip_source_seek(mem, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(static_cast<qsizetype>(size));
            // A short read clears the array, since empty is the one sign of failure the caller
            // gets.
            if (zip_source_read(mem, bytes.data(), static_cast<zip_uint64_t>(size)) != size)
                bytes.clear();
        }
        zip_source_close(mem);
    }
    zip_source_free(mem);
    zip_error_fini(&ze);
    return bytes;
}

bool PackFolder(const QString& folder, const QString& zipPath, QString* error)
{
    const QDir root(folder);
    if (!root.exists()) {
        SetError(error, QStringLiteral("no such folder: %1").arg(folder));
        return false;
    }
    std::vector<MivWordPart> parts;
    // Hidden files are included because "_rels/.rels" starts with a dot, which hides it on Unix;
    // without the flag the package would lose its relationships.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            SetError(error, QStringLiteral("cannot read %1").arg(file));
            return false;
        }
        const QByteArray raw = f.readAll();
        // The relative path uses forward slashes, as zip names do, and toStdString gives the UTF-8
        // that WritePackage declares.
        MivWordPart part{root.relativeFilePath(file).toStdString(), std::string(raw.constData(), raw.size())};
        if (EndsWith(part.name, ".xml") || EndsWith(part.name, ".rels")) {
            std::string minified;
            if (!MinifyXml(part.data, &minified)) {
                SetError(error, QStringLiteral("not well-formed XML: %1").arg(file));
                return false;
            }
            part.data = std::move(minified);
        }
        parts.push_back(std::move(part));
    }
    // Directory iteration has no fixed order, so sorting makes the part order repeatable. The
    // special case is needed because plain byte order would put "Custom.xml" before
    // "[Content_Types].xml": 'C' is 0x43 and '[' is 0x5B.
    std::sort(parts.begin(), parts.end(), [](const MivWordPart& a, const MivWordPart& b) {
        const bool ta = a.name == "[Content_Types].xml", tb = b.name == "[Content_Types].xml";
        return ta != tb ? ta : a.name < b.name;
    });
    if (parts.empty() || parts.front().name != "[Content_Types].xml") {
        SetError(error, QStringLiteral("no [Content_Types].xml in %1").arg(folder));
        return false;
    }
    // These pointers refer into parts, so parts must not grow or be reordered from here on.
    std::vector<const MivWordPart*> order;
    for (const MivWordPart& p : parts)
        order.push_back(&p);
    const QByteArray bytes = WritePackage(order);
    QSaveFile out(zipPath);
    // The tests run left to right: with no bytes the target is never opened, and unless commit
    // succeeds QSaveFile leaves an existing file at zipPath as it was.
    if (bytes.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        SetError(error, QStringLiteral("cannot write %1").arg(zipPath));
        return false;
    }
    return true;
}
