#pragma once
// A Word template read into memory: its parts, its parsed main document and the
// blocks named in it (see the template convention in MivWord.h).
#include "MivWordPackage.h"

#include <QString>
#include <QStringList>
#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

// The names one block offers, with a family's "#" already replaced by its number.
struct MivWordBlockNames {
    QStringList fields;
    QStringList columns;
    QStringList pictures;
};

class MivWordTemplate {
public:
    // False, with a reason, when the file is not a word-processing package.
    bool Load(const QString& path, QString* error = nullptr);

    const std::vector<MivWordPart>& Parts() const { return parts_; }
    const std::string& MainPartName() const { return mainPart_; }
    const pugi::xml_document& MainDocument() const { return main_; }
    bool IsMacroEnabled() const { return macroEnabled_; }

    // The block control of name: exact name first, then a family. number gets the
    // family's number in half-width digits (empty for an exact block).
    pugi::xml_node FindBlock(const QString& name, QString* number = nullptr) const;
    // The fields, columns and pictures of a block; false when there is no such block.
    bool Describe(const QString& block, MivWordBlockNames* names) const;

    // The kind and the name of a content control's tag: "field:番号" gives
    // kind "field" and name "番号". False when the tag has no kind.
    static bool SplitTag(pugi::xml_node sdt, std::string* kind, QString* name);

private:
    std::vector<MivWordPart> parts_;
    std::string mainPart_;
    pugi::xml_document main_;
    bool macroEnabled_ = false;
    std::map<QString, pugi::xml_node> blocks_;   // exact names and families
};
