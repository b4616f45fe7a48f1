/*
 * Reads a template package, finds and checks its main document, and indexes the content controls
 * tagged as blocks. Load fills the parts, the parsed document and the block map; FindBlock and
 * Describe then answer from that map, so they find nothing before a successful Load. The map holds
 * pugixml node handles that point into the parsed document, so both are cleared together and are
 * valid only until the next Load. SplitTag is the single place where a control's tag is taken
 * apart, for the block index as well as for the names inside a block.
 */
#include "MivWordTemplate.h"

#include <cstring>

namespace {

// A null node, which tests as false; FindBlock returns it when no name matches.
const pugi::xml_node kNone;

// Accepts a null s, which Load passes when no content type was found for the main part.
bool Contains(const char* s, const char* part)
{
    return s && std::strstr(s, part) != nullptr;
}

// Digits ０ to ９ of the block names.
bool IsFullWidthDigit(QChar c)
{
    return c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19;
}

// Walks the whole subtree, including controls nested in other controls, and lists each name once
// in order of first appearance. An exact block passes an empty number, which removes any '#' from
// its names.
void CollectNames(pugi::xml_node node, const QString& number, MivWordBlockNames* names)
{
    for (pugi::xml_node child : node.children()) {
        if (std::strcmp(child.name(), "w:sdt") == 0) {
            std::string kind;
            QString name;
            if (MivWordTemplate::SplitTag(child, &kind, &name)) {
                name.replace(QLatin1Char('#'), number);
                if (kind == "field" && !names->fields.contains(name))
                    names->fields.append(name);
                else if (kind == "column" && !names->columns.contains(name))
                    names->columns.append(name);
                else if (kind == "picture") {
                    // Only the text before the last '@' is the picture's name: with number 12,
                    // "picture:絵#@50" is listed as 絵12.
                    const qsizetype at = name.lastIndexOf(QLatin1Char('@'));
                    if (at >= 0)
                        name.truncate(at);
                    if (!names->pictures.contains(name))
                        names->pictures.append(name);
                }
            }
        }
        CollectNames(child, number, names);
    }
}

} // namespace

bool MivWordTemplate::SplitTag(pugi::xml_node sdt, std::string* kind, QString* name)
{
    // Missing children and attributes are harmless here: pugixml passes null nodes along and ends
    // with an empty string, never a null pointer.
    const char* tag = sdt.child("w:sdtPr").child("w:tag").attribute("w:val").value();
    // The first colon splits the tag, so "field:a:b" gives kind "field" and name "a:b". A tag
    // without a colon, or starting with one, returns false and leaves both outputs untouched.
    const char* colon = std::strchr(tag, ':');
    if (!colon || colon == tag)
        return false;
    kind->assign(tag, static_cast<size_t>(colon - tag));
    *name = QString::fromUtf8(colon + 1);
    return true;
}

bool MivWordTemplate::Load(const QString& path, QString* error)
{
    // State from an earlier Load goes first, so a failed reload cannot leave the old template's
    // blocks in place.
    parts_.clear();
    blocks_.clear();
    main_.reset();
    mainPart_.clear();
    macroEnabled_ = false;
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        parts_.clear();
        blocks_.clear();
        main_.reset();
        return false;
    };
    if (!ReadPackage(path, &parts_, error))
        return false;

    auto findPart = [&](const std::string& name) -> const MivWordPart* {
        for (const MivWordPart& p : parts_)
            if (p.name == name)
                return &p;
        return nullptr;
    };

    // The main document is the target of the package's officeDocument relationship.
    mainPart_ = "word/document.xml";
    if (const MivWordPart* rels = findPart("_rels/.rels")) {
        pugi::xml_document doc;
        if (doc.load_buffer(rels->data.data(), rels->data.size())) {
            for (pugi::xml_node r : doc.child("Relationships").children("Relationship")) {
                const char* type = r.attribute("Type").value();
                const size_t n = std::strlen(type);
                // "/officeDocument" is 15 characters long. Comparing only the end of the type
                // accepts different namespace prefixes, and the length test keeps the pointer
                // inside the string.
                if (n >= 15 && std::strcmp(type + n - 15, "/officeDocument") == 0) {
                    std::string target = r.attribute("Target").value();
                    // A target may be written from the package root, as "/word/document.xml", but
                    // part names have no leading slash.
                    while (!target.empty() && target.front() == '/')
                        target.erase(0, 1);
                    if (!target.empty())
                        mainPart_ = target;
                    break;
                }
            }
        }
    }

    const MivWordPart* types = findPart("[Content_Types].xml");
    if (!types)
        return fail(QStringLiteral("no content types in %1").arg(path));
    pugi::xml_document typesDoc;
    if (!typesDoc.load_buffer(types->data.data(), types->data.size()))
        return fail(QStringLiteral("damaged content types in %1").arg(path));
    // Content types name parts with a leading slash, so it is put back for the comparison.
    const std::string partName = "/" + mainPart_;
    const char* mainType = nullptr;
    for (pugi::xml_node o : typesDoc.child("Types").children("Override"))
        if (partName == o.attribute("PartName").value())
            mainType = o.attribute("ContentType").value();
    // Four kinds pass: document and template, each with or without macros. A main part without an
    // Override of its own leaves mainType null and is refused.
    if (!Contains(mainType, "wordprocessingml.document.main") && !Contains(mainType, "wordprocessingml.template.main")
        && !Contains(mainType, "ms-word.document.macroEnabled.main") && !Contains(mainType, "ms-word.template.macroEnabled"))
        return fail(QStringLiteral("not a Word document: %1").arg(path));
    macroEnabled_ = Contains(mainType, "macroEnabled");

    const MivWordPart* mainPart = findPart(mainPart_);
    if (!mainPart)
        return fail(QStringLiteral("no main document in %1").arg(path));
    // Text that is a single blank inside its element is kept, while indentation between elements
    // does not become nodes.
    const unsigned flags = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;
    if (!main_.load_buffer(mainPart->data.data(), mainPart->data.size(), flags, pugi::encoding_utf8))
        return fail(QStringLiteral("damaged main document in %1").arg(path));
    const pugi::xml_node body = main_.child("w:document").child("w:body");
    if (!body)
        return fail(QStringLiteral("no document body in %1").arg(path));

    // Only controls directly under the body can be blocks. When a name occurs twice, the first one
    // is kept.
    for (pugi::xml_node child : body.children("w:sdt")) {
        std::string kind;
        QString name;
        if (SplitTag(child, &kind, &name) && kind == "block" && !blocks_.count(name))
            blocks_.emplace(name, child);
    }
    return true;
}

pugi::xml_node MivWordTemplate::FindBlock(const QString& name, QString* number) const
{
    if (number)
        number->clear();
    // An exact name wins over a family that would also match.
    if (auto it = blocks_.find(name); it != blocks_.end())
        return it->second;
    // A family: one run of full-width digits stands for "＃".
    for (qsizetype i = 0; i < name.size();) {
        if (!IsFullWidthDigit(name[i])) {
            ++i;
            continue;
        }
        // A whole run is replaced at once: for "項＿１２", i is 2 and j ends at 4, digits is "12" and
        // the family looked up is "項＿＃". Half-width digits do not start a run, so "項＿12" matches
        // no family.
        qsizetype j = i;
        QString digits;
        while (j < name.size() && IsFullWidthDigit(name[j])) {
            // 0xFF10 is full-width zero, so 0xFF12 gives 2 and becomes '2'.
            digits.append(QChar(u'0' + (name[j].unicode() - 0xFF10)));
            ++j;
        }
        const QString family = name.left(i) + QChar(0xFF03) + name.mid(j);
        if (auto it = blocks_.find(family); it != blocks_.end()) {
            if (number)
                *number = digits;
            return it->second;
        }
        // Runs are tried singly from the left, the others staying as written: "a１b２" is looked up
        // as "a＃b２", then as "a１b＃".
        i = j;
    }
    return kNone;
}

bool MivWordTemplate::Describe(const QString& block, MivWordBlockNames* names) const
{
    *names = {};
    QString number;
    const pugi::xml_node node = FindBlock(block, &number);
    if (!node)
        return false;
    // The search starts inside the content, so the block's own tag is not among the names.
    CollectNames(node.child("w:sdtContent"), number, names);
    return true;
}
